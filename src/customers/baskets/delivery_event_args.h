#pragma once

#include <memory>

#include "customers/baskets/delivery_type.h"

namespace Purrlane {

struct DeliveryInstance;

/// A basket has been opened.
struct DeliveryEventArgs {
    std::shared_ptr<Purrlane::DeliveryInstance> DeliveryInstance;
    Purrlane::DeliveryType DeliveryType = Purrlane::DeliveryType::Normal;
};

}  // namespace Purrlane
