#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// The kind of thing that an item code names.
NAMED_ENUM(ItemType, Cats, Furniture, FurnitureStorage, GenericCurrency, UpgradeItem, HC, SC, FC, Delivery,
           PlushSubscription, EventBooster, EC, CatHearts);

}  // namespace Purrlane
