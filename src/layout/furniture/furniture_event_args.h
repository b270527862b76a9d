#pragma once

#include <memory>

#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

struct FurnitureInstance;
struct TransactionReceiptInstance;

/// A piece of furniture has been selected, picked up, dropped or deselected.
struct FurnitureEventArgs {
    std::shared_ptr<Purrlane::FurnitureInstance> FurnitureInstance;
    /// A drop left the piece on a valid spot.
    bool Placed = false;
    std::shared_ptr<TransactionReceiptInstance> PaymentReceipt;
};

using FurnitureEventHandler = Event<const FurnitureEventArgs&>;

}  // namespace Purrlane
