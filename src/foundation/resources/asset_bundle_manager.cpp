#include "foundation/resources/asset_bundle_manager.h"

#include "engine/core/assets.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace Quillmoor {
namespace {

constexpr const char* HostName = "AssetBundleManager_CoroutineObject";

std::string ParentOf(std::string path) {
    path.erase(path.find_last_not_of("/\\") + 1);
    const std::size_t separator = path.find_last_of("/\\");
    return separator == 0 ? path : path.substr(0, separator);
}

}  // namespace

AssetBundleManager::AssetBundleManager() : _webCache(Host::Current().DataFolder / "AssetBundleCache") {
    GetRoutineHostObject();
    std::error_code error;
    std::filesystem::create_directories(_webCache, error);
    if (error) Log::Info("Cache path is invalid {0}", _webCache.string());
    Scenes::OnActiveSceneChanged().Subscribe(this, &AssetBundleManager::OnActiveSceneChanged);
}

void AssetBundleManager::Dispose() {
    Log::Info("AssetBundleManager disposed.  Unloading AssetBundles");
    UnloadAllAssetBundles(true);
}

void AssetBundleManager::OnActiveSceneChanged() {
    _host = nullptr;
    if (UnloadOnSceneChange) UnloadAllAssetBundles(true);
}

Ref<AssetBundleManager::RoutineHostObject> AssetBundleManager::GetRoutineHostObject() {
    if (_host) return _host;
    const Ref<Node> node = Scenes::FindNode(HostName);
    return _host = node ? node->GetComponent<RoutineHostObject>()
                        : Scenes::CreatePersistentNode(HostName)->AddComponent<RoutineHostObject>();
}

void AssetBundleManager::TriggerOnAssetLoadingEvent(bool isComplete) {
    _assetLoadingLevel += isComplete ? -1 : 1;
    OnAssetLoading.Raise(_assetLoadingLevel < 1);
}

Routine AssetBundleManager::RegisterBundleManifestFromStreamingAssets(bool autoLoadAssets,
                                                                      Callback<bool> onCompleteAction,
                                                                      bool allowHttps) {
    _manifestURL = "StreamingAssets";
    co_await RegisterManifest(Assets::PathOf("bundles") / BUILD_TARGET, autoLoadAssets, onCompleteAction, allowHttps);
}

Routine AssetBundleManager::RegisterBundleManifestFromUrl(std::string url, bool autoLoadAssets,
                                                          Callback<bool> onCompleteAction, bool allowHttps) {
    _manifestURL = Strings::Replace(url, "[BUILD_TARGET]", BUILD_TARGET);
    Log::Info("DLC URL={0}", _manifestURL);
    co_await RegisterManifest(_manifestURL, autoLoadAssets, onCompleteAction, allowHttps);
}

Routine AssetBundleManager::RegisterManifest(std::string path, bool autoLoadAssets, Callback<bool> onCompleteAction,
                                             bool allowHttps) {
    TriggerOnAssetLoadingEvent(false);
    co_await BlockOnManifestLoading();
    co_await RegisterBundleManifestRoutine(path, autoLoadAssets ? nullptr : onCompleteAction, allowHttps);
    if (autoLoadAssets) {
        co_await Run(LoadAssetBundlesRoutine({}));
        onCompleteAction(true);
    }
    TriggerOnAssetLoadingEvent(true);
}

Routine AssetBundleManager::RegisterBundleManifestRoutine(std::string manifestPath, Callback<bool> onCompleteAction,
                                                          bool allowHttps) {
    TriggerOnAssetLoadingEvent(false);
    _isLoadingManifest = true;
    RegisterBundle("Manifest", std::nullopt, 0, manifestPath, false, true, allowHttps);
    co_await LoadAssetBundle(ManifestID);
    const auto bundle = GetLoadedAssetBundle(ManifestID);
    if (bundle) {
        for (const auto& entry : bundle->Contents) {
            const auto manifest = AssetBundle::As<AssetBundleManifest>(entry.second);
            if (!manifest) continue;
            for (const auto& [name, hash] : manifest->Hashes) {
                RegisterBundle(name, hash, 0, ParentOf(manifestPath) + "/" + name, true, false, allowHttps);
            }
        }
    }
    onCompleteAction(bundle != nullptr);
    _isLoadingManifest = false;
    TriggerOnAssetLoadingEvent(true);
}

void AssetBundleManager::RegisterBundle(const std::string& bundleId, std::optional<std::string> bundleHash,
                                        std::uint32_t bundleCRC, const std::string& assetURL, bool autoLoadOnStartup,
                                        bool autoUnloadAfterUse, bool allowHttps) {
    if (IsBundleRegistered(bundleId))
        return Log::Warning("Attempt to register AssetBundle ({0}) multiple times", bundleId);
    _assetBundleList.push_back(std::make_shared<AssetBundleDefinition>(AssetBundleDefinition{
        .BundleID = Strings::ToLower(bundleId),
        .BundleHash = std::move(bundleHash),
        .BundleCRC = bundleCRC,
        .AssetURL = allowHttps ? assetURL : Strings::Replace(assetURL, "{0}", BUILD_TARGET),
        .AutoLoadOnStartup = autoLoadOnStartup,
        .AutoUnloadAfterUse = autoUnloadAfterUse,
    }));
}

AssetBundleManager::DefinitionPtr AssetBundleManager::FindRegistered(std::string_view bundleId) const {
    const auto found =
        std::ranges::find(_assetBundleList, Strings::ToLower(bundleId), &AssetBundleDefinition::BundleID);
    return found != _assetBundleList.end() ? *found : nullptr;
}

void AssetBundleManager::ResetManager() {
    UnloadAllAssetBundles(true);
    _assetBundleList.clear();
}

bool AssetBundleManager::IsSceneBundleLoaded(std::string_view bundleId) const {
    return _loadedSceneBundles.contains(Strings::ToLower(bundleId));
}

AssetBundleManager::DefinitionPtr AssetBundleManager::GetAssetBundle(std::string_view bundleId) const {
    const auto found = _loadedAssetBundles.find(Strings::ToLower(bundleId));
    return found != _loadedAssetBundles.end() ? found->second : nullptr;
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetLoadedAssetBundle(std::string_view bundleId) const {
    const DefinitionPtr definition = GetAssetBundle(bundleId);
    return definition ? definition->Bundle : nullptr;
}

void AssetBundleManager::PreserveAssetBundle(const std::string& bundleId) {
    const DefinitionPtr definition = FindRegistered(bundleId);
    if (!definition) return Log::Warning("marking asset {0} to not unload, but it doesn't exist", bundleId);
    definition->AutoUnloadAfterUse = false;
    ++definition->ReferenceCount;
}

void AssetBundleManager::ReleaseAssetBundle(const std::string& bundleId) {
    const DefinitionPtr definition = FindRegistered(bundleId);
    if (!definition) return Log::Warning("marking asset {0} to unload, but it doesn't exist", bundleId);
    if (--definition->ReferenceCount != 0) return;
    definition->AutoUnloadAfterUse = true;
    UnloadAssetBundle(bundleId, false);
}

void AssetBundleManager::UnloadAssetBundle(std::string_view bundleId, bool) {
    const DefinitionPtr definition = GetAssetBundle(bundleId);
    if (!definition) return;
    Log::Info("Unloading Bundle {0} from memory", definition->BundleID);
    definition->Bundle->Unload();
    _loadedAssetBundles.erase(definition->BundleID);
}

void AssetBundleManager::UnloadAllAssetBundles(bool) {
    Log::Info("UnloadAllAssetBundles");
    StopAllDownloads();
    AssetBundle::UnloadAll();
    _loadedAssetBundles.clear();
    OnAssetBundlesUnloaded.Raise();
}

void AssetBundleManager::StopAllDownloads() {
    if (const auto host = std::exchange(_host, nullptr)) {
        // This ends its routines now, and keeps it from being found again before it is gone.
        host->GetNode().SetActive(false);
        Destroy(host->GetNode());
    }
    for (const auto& [id, transfer] : std::exchange(_processingBundles, {})) {
        if (transfer) transfer->Abort();
    }
}

void AssetBundleManager::UnloadUnusedAssets(Callback<> onCompleteCallback) {
    // An asset is freed with its last user, so all there is to wait for is this frame's destructions.
    Run([](Callback<> onComplete) -> Routine {
        co_await NextFrame();
        onComplete();
    }(std::move(onCompleteCallback)));
}

}  // namespace Quillmoor
