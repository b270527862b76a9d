#pragma once

#include "server/database.h"

/// How the server's keeper sends mail. A player is named by the number that the game shows in its settings.
namespace Backend::PostOffice {

/// A message from support with `amount` of an item ("HC", "CAT_010"); the item "N" is no gift at all.
void SendSupportMail(Database& db, std::int64_t player, const std::string& message, const std::string& item,
                     int amount);
/// A coupon whose gift is an item code with its count ("HC:20").
void SendCoupon(Database& db, std::int64_t player, const std::string& message, const std::string& gift);

}  // namespace Backend::PostOffice
