/*
 * Keeps text in files of the data folder, either plain or enciphered with AES and spelled out in
 * decimal digits. Encode and Decode follow the same flag, so a file must be read with the setting
 * and key it was written with. A failed write is only logged, whereas a file that can't be read
 * back is deleted and reported by an exception.
 */
#include "platform/client/returned_data_serialiser.h"

#include <charconv>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace Lumaro {
namespace {

constexpr std::size_t DigitsPerByte = 3;

std::string ToDigits(std::string_view bytes) {
    std::string digits;
    digits.reserve(bytes.size() * DigitsPerByte);
    for (const unsigned char byte : bytes) {
        // Leading zeros are kept, so 7 becomes "007" and 255 becomes "255"; the fixed width lets
        // FromDigits split the text without separators.
        for (const int place : {100, 10, 1}) digits += static_cast<char>('0' + byte / place % 10);
    }
    return digits;
}

std::string FromDigits(std::string_view digits) {
    // Checked first, so that the steps of three below never run past the end.
    if (digits.size() % DigitsPerByte != 0) throw InvalidDataException("it is cut off");
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(DigitsPerByte)) {
        const char* end = digits.data() + DigitsPerByte;
        unsigned char byte = 0;
        const auto [stop, error] = std::from_chars(digits.data(), end, byte);
        // "256" fails as out of range for a byte, and "12x" because parsing stops before the third
        // character.
        if (error != std::errc() || stop != end) throw InvalidDataException("it holds something other than bytes");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace

ReturnedDataSerialiser::ReturnedDataSerialiser(const CacheCipher& cipher, bool enc)
    : _key(Crypto::FromHex(cipher.Key).value_or("")),
      _vector(Crypto::FromHex(cipher.Vector).value_or("")),
      _isEncrypting(enc) {
    // Found out any later, a mistyped key would have every file deleted as unreadable.
    if (enc && !Crypto::AesEncrypt("", _key, _vector)) {
        throw std::invalid_argument("The cache's key and vector must be 32 hexadecimal digits each");
    }
}

void ReturnedDataSerialiser::Serialise(std::string_view saveme, std::string_view fileName) const {
    try {
        Files::Write(PathOf(fileName), Encode(saveme), Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        // The caller isn't told, so it can't count on the file being there afterwards.
        Log::Warning(error.what());
    }
}

std::string ReturnedDataSerialiser::Deserialise(std::string_view cacheFileName) const {
    try {
        const auto stored = Files::Read(PathOf(cacheFileName));
        if (!stored) throw InvalidDataException("it cannot be opened");
        return Decode(*stored);
    } catch (const InvalidDataException& error) {
        Log::Warning("The cache file {0} is unreadable: {1}", cacheFileName, error.what());
        // Deleted so that the same bad content isn't met again at the next read. A file that can't
        // be opened takes this path too, and also ends in the exception.
        Files::Delete(PathOf(cacheFileName));
        throw InvalidDataException("Failed to deserialise. File is deleted.");
    }
}

std::filesystem::path ReturnedDataSerialiser::PathOf(std::string_view fileName) {
    // `+=` joins without a separator, so the data folder's path has to end in one.
    return std::filesystem::path(Host::Current().DataFolder) += fileName;
}

std::string ReturnedDataSerialiser::Encode(std::string_view text) const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a key or vector of a wrong size fails, and throws.
    return _isEncrypting ? ToDigits(Crypto::AesEncrypt(text, _key, _vector).value()) : std::string(text);
}

std::string ReturnedDataSerialiser::Decode(std::string_view digits) const {
    // The content isn't examined for its form: a plain "8" read with encryption on is refused by
    // FromDigits for its length, and the file is deleted.
    if (!_isEncrypting) return std::string(digits);
    auto text = Crypto::AesDecrypt(FromDigits(digits), _key, _vector);
    if (!text) throw InvalidDataException("it does not decipher");
    return std::move(*text);
}

}  // namespace Lumaro
