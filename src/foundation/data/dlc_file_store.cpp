/*
 * Reads and writes the downloaded data files in the data folder and holds the manifest rows that
 * say which of them count. Contents stay enciphered on disk: saving writes the text as given, and
 * loading deciphers it afterwards. A manifest is accepted only as a whole, once the names in each
 * row are checked, and `ManifestContains` answers from the rows that `LoadDLCManifest` stores.
 */
#include "foundation/data/dlc_file_store.h"

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "foundation/data/encryption_manager.h"

namespace Purrlane {
namespace {

// With ".json" added this must equal `DLCManager::MANIFEST_ASSET_NAME`, under which the manifest
// is saved.
constexpr const char* ManifestBlob = "_manifest";
/// The JSON files that the game itself keeps in the same folder.
constexpr std::string_view OwnFiles[] = {ManifestBlob, "WorldInstance", "PlayerAccountInstance", "credentials",
                                         "preferences"};

bool IsPlainName(std::string_view name) {
    // `unsigned char` matters, as `std::isalnum` is undefined for most negative values. Dots and
    // slashes fail, so a name like "../a" cannot lead out of the folder.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return !name.empty() && std::ranges::all_of(name, isPlain);
}

bool IsSafe(const ManifestItemData& row) {
    return IsPlainName(row.file) && IsPlainName(row.type) && std::ranges::count(OwnFiles, row.file) == 0;
}

}  // namespace

bool DLCFileStore::SaveDLCToFile(const std::string& assetName, std::string_view text) const {
    try {
        Files::Write(Host::Current().DataFolder / assetName, text);
        return true;
    } catch (const FileError& error) {
        Log::Info("Error writing to file: {0}", assetName);
        Log::Info(error.what());
        return false;
    }
}

std::optional<std::string> DLCFileStore::LoadRawFromFile(const std::string& assetName) const {
    const std::filesystem::path path = Host::Current().DataFolder / (assetName + ".json");
    auto text = Files::Read(path);
    if (!text) {
        // `Read` gives nothing in either case, so this second look only picks the message.
        Log::Info(Files::Exists(path) ? "Error loading {0} from file:" : "File does not exist at {0}", path.string());
    }
    return text;
}

std::optional<std::string> DLCFileStore::LoadAndDecryptRawFromFile(const std::string& assetName) const {
    const auto stored = LoadRawFromFile(assetName);
    return stored ? Decrypt(assetName, *stored) : std::nullopt;
}

std::optional<std::string> DLCFileStore::Decrypt(const std::string& assetName, std::string_view stored) const {
    auto text = _encryptionManager->Decrypt(stored);
    if (!text) Log::Info("Error decrypting file contents: {0}", assetName);
    return text;
}

std::optional<DLCFileStore::Manifest> DLCFileStore::ReadManifest(std::string_view stored) const {
    const auto text = Decrypt(ManifestBlob, stored);
    if (!text) return std::nullopt;
    try {
        Manifest rows;
        FromJson(Json(Json::Parse(*text)["Items"].AsArray()), rows);
        // One bad row, such as a file called "credentials", rejects the manifest just as broken
        // JSON does.
        if (!std::ranges::all_of(rows, IsSafe)) throw JsonError("a row does not name a data file");
        return rows;
    } catch (const JsonError& error) {
        Log::Info("Error loading {0} data blob:", ManifestBlob);
        Log::Info(error.what());
        return std::nullopt;
    }
}

bool DLCFileStore::LoadDLCManifest() {
    const auto stored = LoadRawFromFile(ManifestBlob);
    const auto manifest = stored ? ReadManifest(*stored) : std::nullopt;
    // A failure empties the list, so no blob counts as downloaded until a manifest loads.
    DLCManifestItems = manifest.value_or(Manifest());
    return manifest.has_value();
}

bool DLCFileStore::ManifestContains(std::string_view blobName) const {
    return std::ranges::find(DLCManifestItems, blobName, &ManifestItemData::file) != DLCManifestItems.end();
}

}  // namespace Purrlane
