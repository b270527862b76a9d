#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "shell/app/item_instance.h"
#include "shell/app/item_instance_provider.h"

namespace Purrlane {

struct DeliveryInfoData;

/// One basket. An earned one is waiting, counting down or openable.
struct DeliveryInstance : ItemInstance {
    /// The row's `ID`; for an instant basket, its `PackID`.
    std::string DeliveryID;
    bool TimerIsCountingDown = false;
    bool IsOpenable = false;
    /// The place in the rack.
    int SlotIndex = 0;
    bool IsEventBasket = false;
    /// Has had its one video hurry.
    bool HasBeenHurried = false;
    std::string PackID;
    /// These five are from saves before version 25, for the migration.
    int DeliverySlot = 0;
    bool IsOpening = false;
    bool IsFreeDelivery = false;
    bool IsReadyToOpen = false;
    bool IsStored = false;
    /// Made from an item code and opened at once.
    bool IsInstantBasket = false;
    /// When the countdown began.
    DateTime DeliveryOpenStartTime;
    /// Linked again after a load; null when the table no longer has the row.
    std::shared_ptr<Purrlane::DeliveryInfoData> DeliveryInfoData;

    DeliveryInstance() = default;
    DeliveryInstance(std::shared_ptr<Purrlane::DeliveryInfoData> data, int slotIndex);

    void Fields(Archive& archive) override;
};

using DeliveryProvider = ItemInstanceProvider<DeliveryInstance>;

}  // namespace Purrlane
