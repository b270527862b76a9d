#pragma once

#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

struct FurnitureInfoData;

/// One piece of furniture that stands in a map, or that is being bought.
struct FurnitureInstance : ItemInstance {
    /// Dragged out of the panel and not paid for yet. A preview is never in the saved list.
    bool IsPurchasePreview = false;
    /// False from the first frame of a drag until a valid drop.
    bool IsPlaced = false;
    /// Where the piece returns to when a drag ends badly.
    float preDraggingPositionX = 0;
    float preDraggingPositionY = 0;
    /// A piece that has never been dropped on a valid spot returns to storage instead.
    bool HasPreDragPosition = false;

    FurnitureInstance() = default;
    explicit FurnitureInstance(std::shared_ptr<FurnitureInfoData> data);

    void Fields(Archive& archive) override;
    void OnBeforeSerialize() override;
};

/// The stock of one kind of furniture, not counting the pieces that stand in a map.
struct FurnitureStorageInstance : ItemInstance {
    int Quantity = 0;

    FurnitureStorageInstance() = default;
    explicit FurnitureStorageInstance(std::shared_ptr<FurnitureInfoData> data);

    void Fields(Archive& archive) override;
};

using FurnitureProvider = ItemInstanceProvider<FurnitureInstance>;
using FurnitureStorageProvider = ItemInstanceProvider<FurnitureStorageInstance>;

}  // namespace Purrlane
