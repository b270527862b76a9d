/*
 * Offers two queues in front of `AssetBundleManager`: one fetches an asset per item, the other
 * fetches one atlas and picks a sprite per item. Callers add items, each with its own callback,
 * and then call `LoadAllItems`, which empties the queue from the front and reports completion.
 */
#pragma once

#include <deque>

#include "foundation/resources/asset_bundle_manager.h"

namespace Quillmoor {

/// Loads assets of one type from any bundles, strictly one after another.
template <class T>
class AssetBundleBulkLoader : public Object {
public:
    explicit AssetBundleBulkLoader(Ref<AssetBundleManager> assetBundleManager)
        : _assetBundleManager(assetBundleManager) {}

    /// Only the last completion callback given is called.
    void AddItem(std::string bundleID, std::string assetID, Callback<AssetPtr<T>> onLoadedAction,
                 Callback<> onCompleteAction) {
        _items.push_back({std::move(bundleID), std::move(assetID), std::move(onLoadedAction)});
        _onCompleteAction = std::move(onCompleteAction);
    }

    // Handles one item per call, and the arrival of its asset makes the next call. Two items thus
    // take three calls: the first two each load one, the third finds the queue empty and reports
    // completion. Items added during the run join it.
    void LoadAllItems() {
        if (_items.empty()) return _onCompleteAction();
        const AssetLoadItem item = std::move(_items.front());
        _items.pop_front();
        const auto handOver = [this, item](AssetPtr<T> asset) {
            // The item's callback may destroy this loader, so the reference is tested before going
            // on.
            const Ref self(this);
            item.OnloadAction(std::move(asset));
            if (self) LoadAllItems();
        };
        _assetBundleManager->GetAssetFromBundleAsync<T>(item.BundleID, item.AssetID, {this, handOver});
    }

private:
    struct AssetLoadItem {
        std::string BundleID;
        std::string AssetID;
        Callback<AssetPtr<T>> OnloadAction;
    };

    Ref<AssetBundleManager> _assetBundleManager;
    std::deque<AssetLoadItem> _items;
    Callback<> _onCompleteAction;
};

/// Takes several sprites from one atlas, holding its bundle meanwhile. Without the atlas, every item gets null.
class SpriteAtlasBulkLoader : public Object {
public:
    SpriteAtlasBulkLoader(Ref<AssetBundleManager> assetBundleManager, std::string assetBundleName,
                          std::string spriteAtlasName);

    void AddLoadItem(std::string spriteName, Callback<SpritePtr> onLoadAction);
    void LoadAllItems(Callback<> onBulkLoadComplete = {});

private:
    struct SpriteAtlasLoadItem {
        std::string SpriteName;
        Callback<SpritePtr> OnLoadAction;
    };

    // Answers up to `count` items from the front and stops early if the queue runs out.
    void Serve(const AssetPtr<SpriteAtlas>& atlas, std::size_t count);

    Ref<AssetBundleManager> _assetBundleManager;
    std::string _assetBundleName;
    std::string _spriteAtlasName;
    std::deque<SpriteAtlasLoadItem> _items;
    // True from the request until the atlas has been served. A second `LoadAllItems` in that time
    // is refused with an error.
    bool _loadInProgress = false;
};

}  // namespace Quillmoor
