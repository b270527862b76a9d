#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/core/archive.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Reads and writes the text form of a table: `{"Items": [...]}`.
struct JsonHelper {
    template <class T>
    struct Wrapper {
        std::optional<std::vector<std::shared_ptr<T>>> Items;

        void Fields(Archive& archive) { archive("Items", Items); }
    };

    /// Nothing when the text has no `Items`. Throws `JsonError` when it is not JSON or a row is malformed.
    template <class T>
    static std::optional<std::vector<std::shared_ptr<T>>> FromJson(std::string_view text,
                                                                   JsonForm form = JsonForm::Save) {
        Wrapper<T> wrapper;
        FromJsonText(text, wrapper, form);
        return std::move(wrapper.Items);
    }

    template <class T>
    static std::string ToJson(std::vector<std::shared_ptr<T>> rows) {
        Wrapper<T> wrapper{std::move(rows)};
        return ToJsonText(wrapper);
    }
};

}  // namespace Quillmoor
