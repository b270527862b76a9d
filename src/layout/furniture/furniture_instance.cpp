#include "layout/furniture/furniture_instance.h"

#include "layout/furniture/furniture_info_data.h"

namespace Purrlane {

FurnitureInstance::FurnitureInstance(std::shared_ptr<FurnitureInfoData> data) : ItemInstance(std::move(data)) {}

void FurnitureInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("IsPurchasePreview", IsPurchasePreview);
    archive("IsPlaced", IsPlaced);
    archive("preDraggingPositionX", preDraggingPositionX);
    archive("preDraggingPositionY", preDraggingPositionY);
    archive("HasPreDragPosition", HasPreDragPosition);
}

// In the middle of a drag the piece is saved where it would return to, not under the pointer.
void FurnitureInstance::OnBeforeSerialize() {
    ItemInstance::OnBeforeSerialize();
    if (IsPlaced) return;
    PositionX = preDraggingPositionX;
    PositionY = preDraggingPositionY;
}

FurnitureStorageInstance::FurnitureStorageInstance(std::shared_ptr<FurnitureInfoData> data)
    : ItemInstance(std::move(data)) {}

void FurnitureStorageInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("Quantity", Quantity);
}

}  // namespace Purrlane
