/*
 * Turns stored text back into plain text, taking the AES vector from the text itself.
 */
#include "foundation/data/encryption_manager.h"

#include "engine/core/crypto.h"

namespace Purrlane {

std::optional<std::string> EncryptionManager::Decrypt(std::string_view stored) const {
    constexpr std::size_t SaltLength = 16;
    if (stored.size() < SaltLength + 2) return std::nullopt;
    // Must run before the Base64 step, as it also shortens `stored`: the first 18 characters go,
    // and those at 1 to 16, counted from 0, become the vector.
    const std::string_view vector = RemoveSalt(stored, SaltLength);
    const auto cipher = Crypto::FromBase64(stored);
    return cipher ? Crypto::AesDecrypt(*cipher, KEY, vector) : std::nullopt;
}

std::string_view EncryptionManager::RemoveSalt(std::string_view& text, std::size_t length) {
    const std::string_view salt = text.substr(1, length);
    text = text.substr(length + 2);
    return salt;
}

}  // namespace Purrlane
