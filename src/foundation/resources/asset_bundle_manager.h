#pragma once

#include <map>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"
#include "foundation/resources/asset_bundle.h"

namespace Engine {
class Image;
}

namespace Quillmoor {

/// Keeps the registry of asset bundles, loads them on demand and serves their assets. Capitals in a bundle's id do not
/// matter. A failure is a line in the log and a null in place of the asset.
class AssetBundleManager : public Object {
public:
    static constexpr const char* BUILD_TARGET = "Android";

    struct AssetBundleDefinition {
        std::string BundleID;
        std::optional<std::string> BundleHash;
        /// 0 for no check.
        std::uint32_t BundleCRC = 0;
        std::string AssetURL;
        bool AutoLoadOnStartup = false;
        bool AutoUnloadAfterUse = false;
        int ReferenceCount = 0;
        std::shared_ptr<AssetBundle> Bundle;
    };
    using DefinitionPtr = std::shared_ptr<AssetBundleDefinition>;
    /// Carries the manager's routines, across scenes.
    class RoutineHostObject : public Component {};

    AssetBundleManager();
    void Dispose();

    // The registry.
    Routine RegisterBundleManifestFromStreamingAssets(bool autoLoadAssets = false, Callback<bool> onCompleteAction = {},
                                                      bool allowHttps = false);
    Routine RegisterBundleManifestFromUrl(std::string url, bool autoLoadAssets, Callback<bool> onCompleteAction,
                                          bool allowHttps);
    /// Without `allowHttps`, "{0}" in the address becomes the build target.
    void RegisterBundle(const std::string& bundleId, std::optional<std::string> bundleHash, std::uint32_t bundleCRC,
                        const std::string& assetURL, bool autoLoadOnStartup, bool autoUnloadAfterUse, bool allowHttps);
    bool IsBundleRegistered(std::string_view bundleId) const { return FindRegistered(bundleId) != nullptr; }
    const std::string& ManifestURL() const { return _manifestURL; }
    void ResetManager();

    // Loading and unloading.
    void LoadAssetBundles(Callback<> onCompleteAction = {});
    RoutineHandle LoadAssetBundle(const std::string& bundleId, Callback<> onLoadCallback = {});
    RoutineHandle LoadSceneBundle(const std::string& bundleId, Callback<> onLoadCallback = {});
    bool IsBundleLoaded(std::string_view bundleId) const { return GetAssetBundle(bundleId) != nullptr; }
    bool IsSceneBundleLoaded(std::string_view bundleId) const;
    DefinitionPtr GetAssetBundle(std::string_view bundleId) const;
    std::shared_ptr<AssetBundle> GetLoadedAssetBundle(std::string_view bundleId) const;
    /// Takes a hold on a bundle; giving back the last one unloads it.
    void PreserveAssetBundle(const std::string& bundleId);
    void ReleaseAssetBundle(const std::string& bundleId);
    /// Assets in use are never pulled from under their users, whatever the flag says.
    void UnloadAssetBundle(std::string_view bundleId, bool unloadAllLoadedObjects);
    void UnloadAllAssetBundles(bool unloadAllLoadedObjects);
    void StopAllDownloads();
    void UnloadUnusedAssets(Callback<> onCompleteCallback = {});
    bool ClearCache(std::string_view bundleId);
    bool ClearCache();
    Ref<RoutineHostObject> GetRoutineHostObject();
    void TriggerOnAssetLoadingEvent(bool isComplete);

    // Assets only ever come from bundles.
    void EnableLocalAssets() {}
    bool IsUsingLocalAssets() const { return false; }
    template <class T>
    AssetPtr<T> LoadAssetLocal(const std::string&) {
        throw std::logic_error("Local assets are not implemented");
    }

    // Assets. The plain forms need the bundle to be loaded; the others load it first.
    template <class T>
    AssetPtr<T> GetAssetFromBundle(const std::string& bundleId, const std::string& assetName,
                                   bool dontWarnIfMissing = false) {
        const std::any found = FindAsset(bundleId, assetName, dontWarnIfMissing);
        const auto asset = AssetBundle::As<T>(found);
        if (asset) {
            UnloadAfterUse(bundleId);
        } else if (found.has_value() && !dontWarnIfMissing) {
            Log::Warning("Unable to find asset named {0} with type = {1}", assetName, TypeName<T>());
        }
        return asset;
    }

    template <class T>
    Routine GetAssetFromBundleRoutine(std::string bundleId, std::string assetName, Callback<AssetPtr<T>> onLoadAction,
                                      bool dontWarnIfMissing = false) {
        co_await BlockOnManifestLoading();
        if (!IsBundleLoaded(bundleId)) co_await LoadAssetBundle(bundleId);
        const std::any found = FindAsset(bundleId, assetName, dontWarnIfMissing);
        if (found.has_value()) co_await NextFrame();
        onLoadAction(AssetBundle::As<T>(found));
        if (found.has_value()) UnloadAfterUse(bundleId);
    }

    template <class T>
    void GetAssetFromBundleAsync(const std::string& bundleId, const std::string& assetName,
                                 Callback<AssetPtr<T>> onLoadAction, bool dontWarnIfMissing = false) {
        WhenLoaded(bundleId, [=, this] {
            Run(GetAssetFromBundleRoutine<T>(bundleId, assetName, onLoadAction, dontWarnIfMissing));
        });
    }

    template <class T>
    void GetAllAssetsFromBundleAsync(const std::string& bundleId, Callback<std::vector<AssetPtr<T>>> onLoadAction) {
        WhenLoaded(bundleId, [=, this] { Run(GetAllAssetsFromBundleRoutine<T>(bundleId, onLoadAction)); });
    }

    std::vector<std::string> GetAllAssetNamesFromBundle(std::string_view bundleId) const;
    void GetAllAssetNamesFromBundleAsync(const std::string& bundleId, Callback<std::vector<std::string>> onLoadAction);
    SpritePtr GetSpriteFromAtlas(const std::string& bundleId, const std::string& spriteAtlasName,
                                 const std::string& spriteName);
    void GetSpriteFromAtlasAsync(const std::string& bundleId, const std::string& spriteAtlasName,
                                 const std::string& spriteName, Callback<SpritePtr> onLoadAction);
    void GetSpriteFromAtlasIntoImage(const std::string& bundleId, const std::string& spriteAtlasName,
                                     const std::string& spriteName, Ref<Image> targetImage);

    bool UnloadOnSceneChange = true;
    /// Whenever a loading operation starts or ends: true when none is left.
    Event<bool> OnAssetLoading;
    /// True when a download starts, false when it has ended.
    Event<bool> OnDownloadAsset;
    Event<float> OnDownloadAssetProgress;
    /// The bundle's id, and its address or "Bundle".
    Event<const std::string&, const std::string&> OnDownloadFailure;
    Event<> OnAssetBundlesUnloaded;

private:
    using BundleMap = std::map<std::string, DefinitionPtr>;
    using MapMember = BundleMap AssetBundleManager::*;
    static constexpr const char* ManifestID = "manifest";

    void OnDestroy() override { Dispose(); }
    void OnActiveSceneChanged();
    RoutineHandle Run(Routine routine) { return GetRoutineHostObject()->StartRoutine(std::move(routine)); }
    DefinitionPtr FindRegistered(std::string_view bundleId) const;
    Wait BlockOnManifestLoading() {
        return While([this] { return _isLoadingManifest; });
    }
    Routine RegisterManifest(std::string path, bool autoLoadAssets, Callback<bool> onCompleteAction, bool allowHttps);
    Routine RegisterBundleManifestRoutine(std::string manifestPath, Callback<bool> onCompleteAction, bool allowHttps);
    Routine LoadAssetBundlesRoutine(Callback<> onCompleteAction);
    Routine LoadAssetBundleRoutine(std::string bundleId, MapMember target, Callback<> onLoadCallback);
    Routine LoadBundleRoutine(DefinitionPtr definition, MapMember target, Callback<> onLoadCallback);
    Routine Download(DefinitionPtr definition, std::filesystem::path folder);
    Routine DownloadFile(std::string bundleId, std::string url, std::shared_ptr<HttpResponse> response);
    std::filesystem::path CacheFolderOf(std::string_view bundleId) const;

    void WhenLoaded(const std::string& bundleId, const std::function<void()>& action);
    std::any FindAsset(std::string_view bundleId, const std::string& assetName, bool dontWarnIfMissing) const;
    void UnloadAfterUse(std::string_view bundleId);

    template <class T>
    Routine GetAllAssetsFromBundleRoutine(std::string bundleId, Callback<std::vector<AssetPtr<T>>> onLoadAction) {
        std::vector<AssetPtr<T>> assets;
        if (const auto bundle = GetLoadedAssetBundle(bundleId)) {
            for (const auto& entry : bundle->Contents) assets.push_back(AssetBundle::As<T>(entry.second));
            std::erase(assets, nullptr);
            co_await NextFrame();
        } else {
            Log::Warning("Attempt to access Assets from BundleID {0}, but bundle wasn't loaded", bundleId);
        }
        onLoadAction(std::move(assets));
    }

    std::string _manifestURL;
    int _assetLoadingLevel = 0;
    bool _isLoadingManifest = false;
    std::vector<DefinitionPtr> _assetBundleList;
    BundleMap _loadedAssetBundles;
    BundleMap _loadedSceneBundles;
    std::map<std::string, std::optional<HttpTransfer>> _processingBundles;
    Ref<RoutineHostObject> _host;
    std::filesystem::path _webCache;
};

}  // namespace Quillmoor
