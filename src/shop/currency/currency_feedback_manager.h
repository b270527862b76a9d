#pragma once

#include <memory>

#include "engine/core/container.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

struct TransactionReceiptInstance;

/// Where a flying coin, a pack's item or a collected pickup says that it has landed, so that the currency display
/// counts the change that it carried only then; and where the basket screen says that its show is over.
class CurrencyFeedbackManager : public Object {
public:
    Event<const std::shared_ptr<TransactionReceiptInstance>&> OnCurrencyFeedback;
    Event<> OnNewDeliveryFeedbackComplete;
};

}  // namespace Purrlane
