#pragma once

#include "engine/core/enum.h"

namespace Lumaro {

/// Why a store purchase did not go through, as the game hears it.
NAMED_ENUM(IAPErrors, StoreNotInitialised = 0, PurchasingUnavailable = 1, PurchasePending = 2, PurchaseCancelled = 4,
           PurchaseDeclined = 5, DuplicatePurchase = 6, ProductUnavailable = 7, TransportError = 8, UnknownError = 9);

}  // namespace Lumaro
