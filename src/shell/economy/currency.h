#pragma once

#include "engine/core/enum.h"

namespace Purrlane {

/// What can be earned and spent. `HC` is the hard currency and `SC` the fish coins.
NAMED_ENUM(Currency, HC, SC, Tokens, Hearts, KittenCurrency, XP, RealCurrency, EventCurrency, CatHearts);

}  // namespace Purrlane
