// The ledger records and never refuses: after a spell offline, the spends arrive before the earnings that paid for
// them.
#include <algorithm>

#include "server/api.h"
#include "server/schema.h"

namespace Backend::Ledger {
namespace {

std::int64_t Balance(const Call& call) {
    const Json last =
        call.Db.Row("SELECT balance FROM ledger WHERE player = ? ORDER BY id DESC LIMIT 1", {call.Player});
    return last.IsNull() ? 0 : last["balance"].AsInt64();
}

Json Enter(const Call& call, std::string_view kind, const Json& reason, int amount, std::int64_t before) {
    if (call.IsErased) return Json::Object({{"hc_transaction_id", 0}, {"current_hc", 0}});
    return call.Db.Row(R"(INSERT INTO ledger (player, kind, reason, amount, balance, created_on)
                          VALUES (?, ?, ?, ?, ?, ?) RETURNING id AS hc_transaction_id, balance AS current_hc)",
                       {call.Player, kind, reason, amount,
                        std::clamp<std::int64_t>(before + amount, INT32_MIN, INT32_MAX), UnixNow()});
}

}  // namespace

// The first starting balance counts on top of the spends that overtook it. A later one is that of a new saved game.
Json Initialise(Call& call) {
    const bool isFirst =
        call.Db.Row("SELECT id FROM ledger WHERE player = ? AND kind = 'initialise' LIMIT 1", {call.Player}).IsNull();
    return Enter(call, "initialise", OptionalText(call.Body, "source"), call.Body["amount"].AsInt(),
                 isFirst ? Balance(call) : 0);
}

Json Earn(Call& call) {
    return Enter(call, "earn", OptionalText(call.Body, "source"), call.Body["amount"].AsInt(), Balance(call));
}

Json Spend(Call& call) {
    return Enter(call, "spend", OptionalText(call.Body, "item"), call.Body["cost"].AsInt(), Balance(call));
}

}  // namespace Backend::Ledger
