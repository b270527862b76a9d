#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/currency.h"

namespace Purrlane {

/// One change of one currency.
struct TransactionInstance {
    DateTime TransactionTime;
    /// A hash of the time.
    int TransactionID = 0;
    Purrlane::Currency Currency{};
    /// Negative for a spend.
    std::int64_t Delta = 0;
    bool IsFakeTransaction = false;
    std::string Description;

    TransactionInstance() = default;
    TransactionInstance(Purrlane::Currency currency, std::int64_t delta, DateTime time);

    /// The opposite change, one tick later so that it has an id of its own.
    std::shared_ptr<TransactionInstance> GetRollbackTransaction() const;
    std::string ToString() const;
    void Fields(Archive& archive);
};

/// Tells the currency display how to show a change.
struct TransactionFeedbackInstance {
    Vec2 Origin;
    /// The display counts the change only when its collect effect lands.
    bool WaitForFeedback = false;

    TransactionFeedbackInstance() = default;
    explicit TransactionFeedbackInstance(bool waitForFeedback) : WaitForFeedback(waitForFeedback) {}
    TransactionFeedbackInstance(float x, float y) : Origin(x, y) {}

    void Fields(Archive& archive);
};

/// The wallet's answer to one change.
struct TransactionReceiptInstance {
    std::shared_ptr<Purrlane::TransactionInstance> TransactionInstance;
    std::shared_ptr<Purrlane::TransactionFeedbackInstance> TransactionFeedbackInstance;
    std::int64_t OriginalValue = 0;
    std::int64_t NewValue = 0;
    bool TransactionSuccessful = false;
    /// For hearts the baskets earned, for XP the levels gained.
    int BarFills = 0;

    TransactionReceiptInstance() = default;
    TransactionReceiptInstance(std::shared_ptr<Purrlane::TransactionInstance> transaction, std::int64_t originalValue,
                               std::int64_t newValue, bool isSuccessful);

    std::string ToString() const;
    void Fields(Archive& archive);
};

}  // namespace Purrlane
