/*
 * Splits the text of an enum declaration into names and values, then searches them in either
 * direction. The names are views, so the text must outlive the table, as the literal from
 * `NAMED_ENUM` does.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace Engine {

EnumTable::EnumTable(std::string_view declaration) {
    std::int32_t next = 0;
    while (!Strings::Trim(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // The last item has no comma after it, so the step is capped at what is left.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));
        const std::size_t equals = item.find('=');
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a declaration is code; a bad number throws at once.
        if (equals != item.npos) next = Strings::ParseInt(item.substr(equals + 1)).value();
        // "A, B = 5, C" gives 0, 5 and 6.
        Entries.push_back({Strings::Trim(item.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(std::int32_t value) const {
    // Where names share a value, the first declared wins.
    const auto entry = std::ranges::find(Entries, value, &Entry::Value);
    return entry != Entries.end() ? std::string(entry->Name) : std::to_string(value);
}

std::optional<std::int32_t> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(Entries, name, &Entry::Name);
    return entry != Entries.end() ? std::optional(entry->Value) : std::nullopt;
}

}  // namespace Engine
