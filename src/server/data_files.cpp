/*
 * Keeps published tables as plain text in the database and enciphers them anew, with a fresh
 * vector, at each download. The manifest is not stored but built from the rows when asked for, so
 * it follows every Publish and Withdraw. Its md5 values are those of the plain text, since the
 * enciphered form differs each time.
 */
#include "server/data_files.h"

#include <algorithm>

#include "engine/core/crypto.h"
#include "engine/core/format.h"

namespace Backend::DataFiles {
namespace {

constexpr std::string_view Manifest = "_manifest";
constexpr std::size_t VectorLength = 16;

bool IsPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    // The manifest's name would pass the character test, so it is excluded by itself: Download
    // answers that name first, and a table stored under it could not be fetched.
    return !name.empty() && name != Manifest && std::ranges::all_of(name, isPlain);
}

// The vector travels as text, between two characters that the game skips.
std::string Encipher(std::string_view text, std::string_view key) {
    // 16 random bytes make 24 Base64 characters, of which the first 16 are kept. The cipher takes
    // those characters themselves as its vector, not the bytes they encode.
    const std::string vector = Crypto::ToBase64(Crypto::RandomBytes(VectorLength)).substr(0, VectorLength);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a key or vector of a wrong size fails, and throws.
    return "[" + vector + "]" + Crypto::ToBase64(Crypto::AesEncrypt(text, key, vector).value());
}

}  // namespace

void Publish(Database& db, const std::string& name, const std::string& text) {
    if (!IsPlainName(name)) throw std::invalid_argument(Format("\"{0}\" is not the name of a table", name));
    if (!Json::Parse(text)["Items"].IsArray()) throw std::invalid_argument(Format("{0} has no list \"Items\"", name));
    db.Run("INSERT OR REPLACE INTO data_files VALUES (?, ?, ?)", {name, Crypto::ToHex(Crypto::Md5(text)), text});
}

bool Withdraw(Database& db, const std::string& name) {
    return !db.Row("DELETE FROM data_files WHERE name = ? RETURNING name", {name}).IsNull();
}

std::optional<std::string> Download(Database& db, const std::string& name, std::string_view key) {
    if (name == Manifest) {
        const Json::Array rows =
            db.Rows("SELECT name AS ID, name AS file, 'json' AS type, md5 FROM data_files ORDER BY name");
        return Encipher(Json::Object({{"Items", rows}}).ToString(), key);
    }
    const Json row = db.Row("SELECT text FROM data_files WHERE name = ?", {name});
    return row.IsNull() ? std::nullopt : std::optional(Encipher(row["text"].AsString(), key));
}

}  // namespace Backend::DataFiles
