/*
 * Fetches the manifest, then the files it calls for, as a chain of callbacks: each stored file
 * leads back into `RetrieveRequiredDLC`, which takes the next row until the queue is empty and
 * then calls `onDLCAllDownloaded`. A body is checked before it is written, so a bad one leaves the
 * stored copy alone. A failure raises an event that carries the callback, and the rest of the
 * queue stays in place for a later call.
 */
#include "foundation/data/dlc_manager.h"

#include "engine/core/crypto.h"
#include "engine/core/log.h"
#include "foundation/data/dlc_file_store.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/client/platform_server.h"

namespace Purrlane {

void DLCManager::RetrieveManifestAndRequiredDLC(bool forceAll, Callback<> onDLCAllDownloaded) {
    // A queue left from an interrupted run would otherwise be continued with rows of the old
    // manifest.
    _requiredDLC.reset();
    if (!_platformServer->IsOnline() || !DLCEndPoint()) {
        _fileStore->LoadDLCManifest();
        return onDLCAllDownloaded();
    }
    const auto isManifest = [this](std::string_view body) { return _fileStore->ReadManifest(body).has_value(); };
    DoRetrieveFileSSL(MANIFEST_ASSET_NAME, isManifest, [=, this](bool isStored) {
        if (isStored && _fileStore->LoadDLCManifest()) return RetrieveRequiredDLC(forceAll, onDLCAllDownloaded);
        OnRetrieveManifestError.Raise({std::nullopt, onDLCAllDownloaded});
    });
}

void DLCManager::RetrieveRequiredDLC(bool forceAll, Callback<> onDLCAllDownloaded) {
    if (!_requiredDLC) {
        // `forceAll` counts only when the queue is built. The total is fixed here too: of 3 files,
        // the first fetch leaves 2, so `CurrentDLCIndex` gives 3 - 2 = 1.
        _requiredDLC = forceAll ? GetTotalAssetListFromManifest() : GetRequiredAssetListFromManifest();
        _totalFilesToDownload = Remaining();
    }
    if (_requiredDLC->empty()) {
        // No queue, unlike an empty one, makes the next call build a fresh list.
        _requiredDLC.reset();
        return onDLCAllDownloaded();
    }
    const ManifestItemData next = _requiredDLC->back();
    // The row is gone before its fetch ends, so a retry must put it back through
    // `AddFileToRetrievalStack`, which makes it the next one taken.
    _requiredDLC->pop_back();
    RetrieveFile(next, onDLCAllDownloaded);
}

void DLCManager::AddFileToRetrievalStack(const ManifestItemData& item) {
    if (_requiredDLC) _requiredDLC->push_back(item);
}

void DLCManager::RetrieveFile(const ManifestItemData& item, Callback<> onDLCAllDownloaded) {
    // Files are only ever read as JSON, so one of another type could never be found to match.
    const auto matches = [=, this](std::string_view body) {
        const auto text = _fileStore->Decrypt(item.file, body);
        // The sum is that of the deciphered text, compared as an exact string, so the case of the
        // hex digits counts.
        return text && item.type == "json" && CalculateMD5(*text) == item.md5;
    };
    DoRetrieveFileSSL(item.FullPath(), matches, [=, this](bool isStored) {
        isStored ? RetrieveRequiredDLC(false, onDLCAllDownloaded)
                 : OnRetrieveFileError.Raise({item, onDLCAllDownloaded});
    });
}

void DLCManager::DoRetrieveFileSSL(const std::string& assetName, Check isSound, std::function<void(bool)> onDone) {
    const auto store = [=, this](const HttpResponse& response) {
        // Stops at the first failure, so the write comes only after status and check.
        onDone(response.IsSuccess() && isSound(response.Body) && _fileStore->SaveDLCToFile(assetName, response.Body));
    };
    HttpTransfer::Send({.Url = DLCEndPoint().value_or("") + "/" + assetName}, {this, store});
}

bool DLCManager::RequiresDownload(const std::string& file, std::string_view md5) const {
    if (DoesFileMD5Match(file, md5)) return false;
    Log::Info("{0} asset missing locally OR MD5 differs from manifest MD5 - requires download", file);
    return true;
}

std::string DLCManager::CalculateMD5(std::string_view text) {
    return text.empty() ? "" : Crypto::ToHex(Crypto::Md5(text));
}

std::string DLCManager::CalculateLocalFileMD5(const std::string& file) const {
    // A missing or unreadable file gives an empty sum, which differs from any real one.
    return CalculateMD5(_fileStore->LoadAndDecryptRawFromFile(file).value_or(""));
}

bool DLCManager::DoesFileMD5Match(const std::string& file, std::string_view md5) const {
    return CalculateLocalFileMD5(file) == md5;
}

std::vector<ManifestItemData> DLCManager::GetTotalAssetListFromManifest() const {
    return _fileStore->DLCManifestItems;
}

std::vector<ManifestItemData> DLCManager::GetRequiredAssetListFromManifest() const {
    std::vector<ManifestItemData> rows = GetTotalAssetListFromManifest();
    std::erase_if(rows, [this](const ManifestItemData& row) { return !RequiresDownload(row.file, row.md5); });
    return rows;
}

std::optional<std::string> DLCManager::DLCEndPoint() const {
    return _platformSettingsManager->GetDLCEndPoint();
}

}  // namespace Purrlane
