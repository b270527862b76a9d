/*
 * Writes mail for a player as JSON in one of two shapes: support mail with an item and amount, or
 * a coupon with a gift code. Both go through `Send`, which throws when the player does not exist
 * or is erased.
 */
#include "server/post_office.h"

#include "engine/core/format.h"
#include "server/schema.h"

namespace Backend::PostOffice {
namespace {

constexpr int SupportMail = 1;
constexpr int CouponMail = 6;

void Send(Database& db, std::int64_t player, const Json& data) {
    // Selecting from `players` joins the check and the insert in one statement: an unknown or
    // erased player gives no row, so nothing is stored and the result is null.
    const Json sent = db.Row(R"(INSERT INTO mail (player, sender, data, created_on)
                                SELECT id, 'Quillmoor', ?, ? FROM players WHERE id = ? AND NOT is_erased RETURNING id)",
                             {data.ToString(), UnixNow(), player});
    if (sent.IsNull()) throw std::invalid_argument(Format("There is no player {0}", player));
}

}  // namespace

void SendSupportMail(Database& db, std::int64_t player, const std::string& message, const std::string& item,
                     int amount) {
    Send(db, player,
         Json::Object({{"mailType", SupportMail}, {"data", item}, {"amount", amount}, {"message", message}}));
}

void SendCoupon(Database& db, std::int64_t player, const std::string& message, const std::string& gift) {
    const Json coupon = Json::Object({{"giftID", gift}, {"messageText", message}});
    Send(db, player, Json::Object({{"mailType", CouponMail}, {"data", Json::Object({{"Purrlane", coupon}})}}));
}

}  // namespace Backend::PostOffice
