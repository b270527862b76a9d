#pragma once

#include <optional>
#include <string>

namespace Purrlane {

/// The struck-through price, rounded as a price tag would be: to 5 from 50, to 10 from 130.
int RoundOldPrice(int oldPrice);
/// The old price in the player's currency, or none when the store's own price text is in another currency, since
/// the two would not compare.
std::optional<std::string> OldPriceText(int oldPrice, const std::string& storePriceText);
/// A price as plain decimal text, for reports: "0.99".
std::string FormatDecimal(double price);

}  // namespace Purrlane
