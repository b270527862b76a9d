/*
 * Builds, prints and archives currency changes and the receipts that wrap them. A receipt holds
 * its transaction by shared pointer and adds the balance before and after, so it can be printed or
 * stored as one record.
 */
#include "shell/economy/transaction_instance.h"

#include "engine/core/format.h"

namespace Purrlane {

// The id folds the upper half of the ticks into the lower: ticks of 0x200000005 give 5 ^ 2 = 7.
// Equal times therefore give equal ids.
TransactionInstance::TransactionInstance(Purrlane::Currency currency, std::int64_t delta, DateTime time)
    : TransactionTime(time),
      TransactionID(static_cast<int>(time.Ticks() ^ (time.Ticks() >> 32))),
      Currency(currency),
      Delta(delta) {}

// Only currency, amount and time are passed on; the other fields start at their defaults.
std::shared_ptr<TransactionInstance> TransactionInstance::GetRollbackTransaction() const {
    return std::make_shared<TransactionInstance>(Currency, -Delta, TransactionTime + TimeSpan{1});
}

std::string TransactionInstance::ToString() const {
    // A negative amount brings its own sign, so only zero and above need the plus: "+50", "-50".
    return Format("{0} [{1}]: {2}{3} {4}", TransactionID, TransactionTime.ToString("HH:mm:ss"), Delta >= 0 ? "+" : "",
                  Delta, Currency);
}

void TransactionInstance::Fields(Archive& archive) {
    // The key differs from the member's name, and renaming it would change the archived form.
    archive("TransactionTimeProxy", TransactionTime);
    archive("TransactionID", TransactionID);
    archive("Currency", Currency);
    archive("Delta", Delta);
    archive("IsFakeTransaction", IsFakeTransaction);
    archive("Description", Description);
}

void TransactionFeedbackInstance::Fields(Archive& archive) {
    archive("PositionX", Origin.x);
    archive("PositionY", Origin.y);
    archive("WaitForFeedback", WaitForFeedback);
}

TransactionReceiptInstance::TransactionReceiptInstance(std::shared_ptr<Purrlane::TransactionInstance> transaction,
                                                       std::int64_t originalValue, std::int64_t newValue,
                                                       bool isSuccessful)
    : TransactionInstance(std::move(transaction)),
      OriginalValue(originalValue),
      NewValue(newValue),
      TransactionSuccessful(isSuccessful) {}

std::string TransactionReceiptInstance::ToString() const {
    // A receipt without a transaction prints an empty text before the colon.
    return Format("{0}: {1} ({2} -> {3})", TransactionInstance ? TransactionInstance->ToString() : "",
                  TransactionSuccessful ? "success" : "failure", OriginalValue, NewValue);
}

void TransactionReceiptInstance::Fields(Archive& archive) {
    archive("TransactionInstance", TransactionInstance);
    archive("TransactionFeedbackInstance", TransactionFeedbackInstance);
    archive("OriginalValue", OriginalValue);
    archive("NewValue", NewValue);
    archive("TransactionSuccessful", TransactionSuccessful);
    archive("BarFills", BarFills);
}

}  // namespace Purrlane
