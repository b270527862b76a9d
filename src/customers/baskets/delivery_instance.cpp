/*
 * Builds a basket from its table row and lists the fields that pass through the archive; the row
 * itself is left out and has to be found again by DeliveryID.
 */
#include "customers/baskets/delivery_instance.h"

#include "customers/baskets/delivery_info_data.h"

namespace Purrlane {

DeliveryInstance::DeliveryInstance(std::shared_ptr<Purrlane::DeliveryInfoData> data, int slotIndex)
    : SlotIndex(slotIndex), DeliveryInfoData(std::move(data)) {
    // Tests the member, since the parameter of the constructor has been moved from.
    if (DeliveryInfoData) DeliveryID = PackID = DeliveryInfoData->ID;
}

void DeliveryInstance::Fields(Archive& archive) {
    ItemInstance::Fields(archive);
    archive("DeliveryID", DeliveryID);
    archive("TimerIsCountingDown", TimerIsCountingDown);
    archive("IsOpenable", IsOpenable);
    archive("SlotIndex", SlotIndex);
    archive("IsEventBasket", IsEventBasket);
    archive("HasBeenHurried", HasBeenHurried);
    archive("PackID", PackID);
    archive("DeliverySlot", DeliverySlot);
    archive("IsOpening", IsOpening);
    archive("IsFreeDelivery", IsFreeDelivery);
    archive("IsReadyToOpen", IsReadyToOpen);
    archive("IsStored", IsStored);
    archive("IsInstantBasket", IsInstantBasket);
    // This key differs from the member's name, and saved data is found by the key.
    archive("DeliveryOpenStartTimeProxy", DeliveryOpenStartTime);
}

}  // namespace Purrlane
