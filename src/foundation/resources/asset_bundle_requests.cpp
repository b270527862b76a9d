// The part of `AssetBundleManager` that serves assets.

#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "foundation/resources/asset_bundle_manager.h"

namespace Quillmoor {
namespace {

// Serves the direct and the deferred getter alike, so both give null and a warning in the same two
// cases. The wording tells a missing atlas from a sprite the atlas lacks.
SpritePtr SpriteOf(const AssetPtr<SpriteAtlas>& atlas, const std::string& atlasName, const std::string& spriteName) {
    if (!atlas) {
        Log::Warning("Unable to find SpriteAtlas {1} for Sprite ({0})", spriteName, atlasName);
        return nullptr;
    }
    SpritePtr sprite = atlas->Find(spriteName);
    if (!sprite) Log::Warning("Unable to find Sprite ({0}) in SpriteAtlas {1}", spriteName, atlasName);
    return sprite;
}

}  // namespace

// Runs the action within this call when the bundle is already loaded, and otherwise passes it to
// the load. Callers must therefore cope with the action running before this returns. The two
// events bracket the request: false before it, true after it has been made.
void AssetBundleManager::WhenLoaded(const std::string& bundleId, const std::function<void()>& action) {
    TriggerOnAssetLoadingEvent(false);
    if (IsBundleLoaded(bundleId)) {
        action();
    } else {
        LoadAssetBundle(bundleId, {this, action});
    }
    TriggerOnAssetLoadingEvent(true);
}

// Looks the bundle up by its lower-case ID but matches the asset name as given. A bundle that
// isn't loaded and an asset that isn't there both give an empty value. `dontWarnIfMissing`
// silences the second case alone.
std::any AssetBundleManager::FindAsset(std::string_view bundleId, const std::string& assetName,
                                       bool dontWarnIfMissing) const {
    const std::string id = Strings::ToLower(bundleId);
    const auto bundle = GetLoadedAssetBundle(id);
    if (!bundle) {
        Log::Warning("Attempt to access Asset \"{0}\" from BundleID {1}, but bundle wasn't loaded", assetName, id);
        return {};
    }
    if (const std::any* asset = bundle->Contents.Find(assetName)) return *asset;
    if (!dontWarnIfMissing) Log::Warning("Asset \"{0}\" not found in BundleID {1}", assetName, id);
    return {};
}

void AssetBundleManager::UnloadAfterUse(std::string_view bundleId) {
    const DefinitionPtr definition = GetAssetBundle(bundleId);
    if (definition && definition->AutoUnloadAfterUse) UnloadAssetBundle(bundleId, false);
}

// An empty list can mean an unloaded bundle or one without contents. The error in the log is what
// tells them apart.
std::vector<std::string> AssetBundleManager::GetAllAssetNamesFromBundle(std::string_view bundleId) const {
    const auto bundle = GetLoadedAssetBundle(bundleId);
    if (!bundle) {
        Log::Error("Attempt to access BundleID {0}, but bundle wasn't loaded", Strings::ToLower(bundleId));
        return {};
    }
    std::vector<std::string> names;
    // `emplace_back` returns the element just added, so one expression stores the name and logs
    // it.
    for (const auto& entry : bundle->Contents) Log::Info("Found asset {0}", names.emplace_back(entry.first));
    return names;
}

void AssetBundleManager::GetAllAssetNamesFromBundleAsync(const std::string& bundleId,
                                                         Callback<std::vector<std::string>> onLoadAction) {
    // The bundle ID and the callback are captured by value because the action may run after the
    // caller's own have gone.
    WhenLoaded(bundleId, [=, this] { onLoadAction(GetAllAssetNamesFromBundle(bundleId)); });
}

SpritePtr AssetBundleManager::GetSpriteFromAtlas(const std::string& bundleId, const std::string& spriteAtlasName,
                                                 const std::string& spriteName) {
    return SpriteOf(GetAssetFromBundle<SpriteAtlas>(bundleId, spriteAtlasName), spriteAtlasName, spriteName);
}

void AssetBundleManager::GetSpriteFromAtlasAsync(const std::string& bundleId, const std::string& spriteAtlasName,
                                                 const std::string& spriteName, Callback<SpritePtr> onLoadAction) {
    // Copies the names and the callback, since the atlas can arrive after this call has returned.
    const auto deliver = [=](const AssetPtr<SpriteAtlas>& atlas) {
        onLoadAction(SpriteOf(atlas, spriteAtlasName, spriteName));
    };
    Run(GetAssetFromBundleRoutine<SpriteAtlas>(bundleId, spriteAtlasName, {this, deliver}));
}

void AssetBundleManager::GetSpriteFromAtlasIntoImage(const std::string& bundleId, const std::string& spriteAtlasName,
                                                     const std::string& spriteName, Ref<Image> targetImage) {
    // A null image stops the request itself, so no bundle is loaded for a picture that has nowhere
    // to go.
    if (targetImage) GetSpriteFromAtlasAsync(bundleId, spriteAtlasName, spriteName, {&*targetImage, &Image::SetSprite});
}

}  // namespace Quillmoor
