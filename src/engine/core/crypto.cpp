/*
 * Wraps OpenSSL's digests, AES, random bytes and Base64, and adds hex, all on byte strings and
 * with no state between calls. Both digests run through Digest and both cipher directions through
 * Aes. Malformed input yields an empty optional, while a digest or random source that fails
 * throws.
 */
#include "engine/core/crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr std::size_t BlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
        throw std::runtime_error("The digest is not available");
    }
    return digest;
}

std::optional<std::string> Aes(std::string_view input, std::string_view key, std::string_view vector, bool encrypt) {
    // The key length picks the cipher: 16 bytes ask for aes-128-cbc, while 10 would ask for
    // aes-80-cbc, which does not exist and leaves `kind` null.
    const EVP_CIPHER* kind = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", key.size() * 8).c_str());
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    // OpenSSL reads the vector through a bare pointer, so its length is checked before the call.
    if (!kind || vector.size() != BlockSize ||
        !EVP_CipherInit_ex(context.get(), kind, nullptr, In(key), In(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
        return std::nullopt;
    }
    // Five plain bytes give a body of 0 and a tail of 16, so the 21-byte buffer shrinks to 16.
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes can report failure as -1 as well as 0, hence the comparison with 1.
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("There is no source of chance");
    return bytes;
}

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    return Aes(plain, key, vector, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Aes(cipher, key, vector, false);
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing stops at the first character that is no hex digit, so "4g" ends one short and is
        // refused.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte takes the terminator that EVP_EncodeBlock writes but does not count.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts from the first '=' to the end: "QQ==" gives 2, and so does "AB=C", which the check on
    // the last character refuses.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding == 2 && digits.back() != '=')) return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) return {};
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Engine::Crypto
