/*
 * Queues sprite requests and answers them in order from a single load of one atlas. `LoadAllItems`
 * preserves the bundle and asks for the atlas; on arrival, `Serve` hands out the sprites, the
 * bundle is released and the completion runs.
 */
#include "foundation/resources/bulk_loaders.h"

namespace Quillmoor {

SpriteAtlasBulkLoader::SpriteAtlasBulkLoader(Ref<AssetBundleManager> assetBundleManager, std::string assetBundleName,
                                             std::string spriteAtlasName)
    : _assetBundleManager(assetBundleManager),
      _assetBundleName(std::move(assetBundleName)),
      _spriteAtlasName(std::move(spriteAtlasName)) {}

void SpriteAtlasBulkLoader::AddLoadItem(std::string spriteName, Callback<SpritePtr> onLoadAction) {
    _items.push_back({std::move(spriteName), std::move(onLoadAction)});
}

void SpriteAtlasBulkLoader::LoadAllItems(Callback<> onBulkLoadComplete) {
    if (_loadInProgress) return Log::Error("Bulk atlas load already in progress for atlas {0}", _spriteAtlasName);
    _loadInProgress = true;
    _assetBundleManager->PreserveAssetBundle(_assetBundleName);
    // The count is fixed at the start. With three items queued and two added during the load,
    // three are served before the completion and two after it.
    const auto serveAll = [this, onBulkLoadComplete, queued = _items.size()](const AssetPtr<SpriteAtlas>& atlas) {
        Serve(atlas, queued);
        _assetBundleManager->ReleaseAssetBundle(_assetBundleName);
        // Cleared before the completion runs, so that callback may start another load.
        _loadInProgress = false;
        const Ref self(this);
        onBulkLoadComplete();
        // Those queued since the start are served too, after the completion.
        if (self) Serve(atlas, _items.size());
    };
    _assetBundleManager->GetAssetFromBundleAsync<SpriteAtlas>(_assetBundleName, _spriteAtlasName, {this, serveAll});
}

void SpriteAtlasBulkLoader::Serve(const AssetPtr<SpriteAtlas>& atlas, std::size_t count) {
    for (; count > 0 && !_items.empty(); --count) {
        // The item leaves the queue before its callback runs, so a callback may add items.
        const SpriteAtlasLoadItem item = std::move(_items.front());
        _items.pop_front();
        item.OnLoadAction(atlas ? atlas->Find(item.SpriteName) : nullptr);
    }
}

}  // namespace Quillmoor
