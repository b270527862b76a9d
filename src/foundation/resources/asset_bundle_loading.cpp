// The part of `AssetBundleManager` that brings bundles in, from the game's files or from the web.

#include "engine/core/assets.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "foundation/resources/asset_bundle_manager.h"

namespace Quillmoor {
namespace {

namespace fs = std::filesystem;

// Ids and hashes may come from a server, so they never enter a path as they are.
std::string AsFileName(std::string_view text) {
    return Crypto::ToHex(Crypto::Md5(text));
}

bool RemoveAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

// The files of an index's pages: each page's strips, "0-0.png", "0-1.png" and so on, or its one file, "0.png", as the
// bake wrote a page before; nothing when the index is damaged or names other files.
std::optional<std::vector<std::string>> PagesOf(std::string_view indexText) {
    try {
        const Json index = Json::Parse(indexText);
        std::vector<std::string> files;
        int number = 0;
        for (const Json& page : index["pages"].AsArray()) {
            if (const Json* strips = page.Find("strips")) {
                int strip = 0;
                for (const Json& file : strips->AsArray()) {
                    files.push_back(Format("{0}-{1}.png", number, strip++));
                    if (file.AsString() != files.back()) return std::nullopt;
                }
            } else {
                files.push_back(Format("{0}.png", number));
                if (page["file"].AsString() != files.back()) return std::nullopt;
            }
            ++number;
        }
        return files;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool Store(const fs::path& path, std::string_view bytes) {
    try {
        Files::Write(path, bytes);
        return true;
    } catch (const FileError& error) {
        Log::Warning(error.what());
        return false;
    }
}

}  // namespace

void AssetBundleManager::LoadAssetBundles(Callback<> onCompleteAction) {
    Run(LoadAssetBundlesRoutine(std::move(onCompleteAction)));
}

RoutineHandle AssetBundleManager::LoadAssetBundle(const std::string& bundleId, Callback<> onLoadCallback) {
    return Run(LoadAssetBundleRoutine(bundleId, &AssetBundleManager::_loadedAssetBundles, std::move(onLoadCallback)));
}

RoutineHandle AssetBundleManager::LoadSceneBundle(const std::string& bundleId, Callback<> onLoadCallback) {
    return Run(LoadAssetBundleRoutine(bundleId, &AssetBundleManager::_loadedSceneBundles, std::move(onLoadCallback)));
}

Routine AssetBundleManager::LoadAssetBundlesRoutine(Callback<> onCompleteAction) {
    TriggerOnAssetLoadingEvent(false);
    for (std::size_t i = 0; i < _assetBundleList.size(); ++i) {
        if (_assetBundleList[i]->AutoLoadOnStartup)
            co_await LoadBundleRoutine(_assetBundleList[i], &AssetBundleManager::_loadedAssetBundles, {});
    }
    onCompleteAction();
    TriggerOnAssetLoadingEvent(true);
}

Routine AssetBundleManager::LoadAssetBundleRoutine(std::string bundleId, MapMember target, Callback<> onLoadCallback) {
    TriggerOnAssetLoadingEvent(false);
    if (const DefinitionPtr definition = FindRegistered(bundleId)) {
        co_await LoadBundleRoutine(definition, target, onLoadCallback);
    } else {
        onLoadCallback();
    }
    TriggerOnAssetLoadingEvent(true);
}

Routine AssetBundleManager::LoadBundleRoutine(DefinitionPtr definition, MapMember target, Callback<> onLoadCallback) {
    const std::string id = definition->BundleID;
    const auto isLoaded = [&] { return (this->*target).contains(id); };
    TriggerOnAssetLoadingEvent(false);
    if (!isLoaded()) co_await While([&] { return _processingBundles.contains(id); });
    if (!isLoaded()) {
        _processingBundles[id] = std::nullopt;
        fs::path path = definition->AssetURL;
        const bool isShipped =
            Strings::Contains(definition->AssetURL, Assets::PathOf("bundles").string()) && fs::exists(path);
        if (isShipped) {
            OnDownloadAssetProgress.Raise(0);
            co_await NextFrame();
        } else {
            path = CacheFolderOf(id) / AsFileName(definition->BundleHash.value_or(""));
            co_await Download(definition, path);
        }
        const bool isStillWanted = _processingBundles.erase(id) > 0;
        if (const auto bundle = isStillWanted ? AssetBundle::LoadFromFile(path, definition->BundleCRC) : nullptr) {
            Log::Info("AssetBundle loaded: {0}", id);
            definition->Bundle = bundle;
            (this->*target)[id] = definition;
        } else {
            if (!isShipped) RemoveAll(path);
            Log::Warning("Unknown failure loading AssetBundle ({0})", id);
            OnDownloadFailure.Raise(id, "Bundle");
        }
    }
    TriggerOnAssetLoadingEvent(true);
    onLoadCallback();
}

// A server offers the bake's files as they are. The index is stored last, so a bundle that has one is whole.
Routine AssetBundleManager::Download(DefinitionPtr definition, fs::path path) {
    const std::string id = definition->BundleID, url = definition->AssetURL;
    const bool isManifest = id == ManifestID;
    const fs::path indexPath = isManifest ? path : path / AssetBundle::IndexFile;
    const auto response = std::make_shared<HttpResponse>(HttpResponse{.Status = 200});
    OnDownloadAsset.Raise(true);
    if (!definition->BundleHash || !Files::Exists(indexPath)) {
        Files::Delete(indexPath);
        co_await DownloadFile(id, isManifest ? url : url + "/" + AssetBundle::IndexFile, response);
        const std::string index = response->Body;
        const auto pages = isManifest ? std::vector<std::string>() : PagesOf(index);
        bool isWhole = response->IsSuccess() && pages;
        for (std::size_t i = 0; isWhole && i < pages->size(); ++i) {
            co_await DownloadFile(id, url + "/" + (*pages)[i], response);
            isWhole = response->IsSuccess() && Store(path / (*pages)[i], response->Body);
        }
        if (isWhole) Store(indexPath, index);
    }
    OnDownloadAsset.Raise(false);

    if (response->Status != 0 && response->Status != 200)
        Log::Info("AssetBundle ({1}) Response Code = {0}", response->Status, id);
    if (!response->IsSuccess()) {
        const char* reason = response->IsNetworkError() ? "Network Error"
                             : response->Status >= 400  ? "Http Error"
                                                        : "Unknown Error";
        Log::Warning("Unable to download Asset bundle from {0}, because {1}, StatusCode {2}, Error {3}", url, reason,
                     response->Status, response->Error);
        OnDownloadFailure.Raise(id, url);
    }
}

Routine AssetBundleManager::DownloadFile(std::string bundleId, std::string url,
                                         std::shared_ptr<HttpResponse> response) {
    const HttpTransfer transfer = HttpTransfer::Send({.Url = url});
    if (_processingBundles.contains(bundleId)) _processingBundles[bundleId] = transfer;
    while (!transfer.IsDone()) {
        OnDownloadAssetProgress.Raise(transfer.Progress());
        co_await NextFrame();
    }
    *response = transfer.Response();
}

fs::path AssetBundleManager::CacheFolderOf(std::string_view bundleId) const {
    return _webCache / AsFileName(Strings::ToLower(bundleId));
}

bool AssetBundleManager::ClearCache(std::string_view bundleId) {
    return RemoveAll(CacheFolderOf(bundleId));
}

bool AssetBundleManager::ClearCache() {
    return RemoveAll(_webCache);
}

}  // namespace Quillmoor
