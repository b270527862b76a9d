#pragma once

#include "customers/baskets/delivery_instance.h"

namespace Purrlane {

/// One entry of a draw bag or of the scripted queue.
struct PooledEarnedDeliveryInstance {
    std::string DeliveryID;
    /// Draws left.
    int PoolQuantity = 0;

    PooledEarnedDeliveryInstance() = default;
    explicit PooledEarnedDeliveryInstance(std::string id, int quantity = 1)
        : DeliveryID(std::move(id)), PoolQuantity(quantity) {}

    void Fields(Archive& archive) {
        archive("DeliveryID", DeliveryID);
        archive("PoolQuantity", PoolQuantity);
    }
};

/// The rack of earned baskets, and what the next ones are drawn from.
struct EarnedDeliveryTrackerInstance {
    /// How many have ever been earned; the next one's price in hearts grows with it.
    int NumDeliveries = 0;
    bool firstTimeDeliverySetup = true;
    InstanceList<PooledEarnedDeliveryInstance> EarnedDeliveryPool;
    /// The scripted first baskets, head first.
    InstanceList<PooledEarnedDeliveryInstance> BurntInDeliveryPool;
    DeliveryProvider EarnedDeliveries;

    void Fields(Archive& archive) {
        archive("NumDeliveries", NumDeliveries);
        archive("firstTimeDeliverySetup", firstTimeDeliverySetup);
        archive("EarnedDeliveryPool", EarnedDeliveryPool);
        archive("BurntInDeliveryPool", BurntInDeliveryPool);
        archive("EarnedDeliveries", EarnedDeliveries);
    }
};

/// The free baskets that wait to be collected, and the clock that brings them.
struct FreeDeliveryTrackerInstance {
    DateTime LastDeliveryArrivedTime;
    DeliveryProvider CurrentDeliveries;

    void Fields(Archive& archive) {
        archive("LastDeliveryArrivedTimeProxy", LastDeliveryArrivedTime);
        archive("CurrentDeliveries", CurrentDeliveries);
    }
};

}  // namespace Purrlane
