#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// A pack's kind, which is also its section of the shop. `VirirOzav` packs hold hard currency.
NAMED_ENUM(ShopPackType, StarterPack, Item, Customisation, Delivery, VirirOzav, Fish, Tokens, Other, TieredIAP, Plush,
           Event, SurveyOffer);

/// The kind of a store product.
NAMED_ENUM(SKUType, Consumable, NonConsumable, Subscription);

}  // namespace Purrlane
