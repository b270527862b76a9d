#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and encodings. A `std::string` here is a run of bytes.
namespace Engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// From the system's source, never from the game's seed.
std::string RandomBytes(std::size_t count);

/// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; anything else gives nothing,
/// as does a cipher text that is cut off or badly padded.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector);

/// In lower case.
std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
/// Blanks and line breaks are skipped.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Engine::Crypto
