#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Deciphers downloaded data files. One holds its vector between two spare characters, then the cipher text as Base64.
class EncryptionManager : public Object {
public:
    explicit EncryptionManager(std::string key) : KEY(std::move(key)) {}

    /// Nothing when the text is damaged or was enciphered with another key.
    std::optional<std::string> Decrypt(std::string_view stored) const;
    /// Takes the vector off the front of a text that is long enough to hold it.
    static std::string_view RemoveSalt(std::string_view& text, std::size_t length);

private:
    const std::string KEY;
};

}  // namespace Purrlane
