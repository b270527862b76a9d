#pragma once

#include <optional>

#include "server/database.h"

// The routes' handlers. Each runs inside one transaction, and a `JsonError` from it means a bad request.
namespace Backend {

/// What a handler gets to see of a request.
struct Call {
    Database& Db;
    /// Null for a GET.
    Json Body;
    std::string DeviceId;
    /// The server's own address.
    std::string BaseUrl;
    /// Whose token came with the request. The only player whose rows a handler may touch.
    std::int64_t Player = 0;
    /// What such a player still sends is acknowledged and dropped.
    bool IsErased = false;
};

/// The protocol's error codes that this server uses.
enum class Refusal { SocialAccountExists = 9, AccountNotFoundToClaim = 12, GameInMaintenance = 23 };

inline Json Refuse(Refusal code) {
    return Json::Object({{"errors", Json::Array{static_cast<int>(code)}}});
}

/// A short text that the request must have.
std::string RequiredText(const Json& body, std::string_view name);
/// The same, or null.
Json OptionalText(const Json& body, std::string_view name);

namespace Accounts {
/// Fills in the call's player. False when nobody has that token.
bool Authenticate(Call& call, std::string_view token);
Json Login(Call& call);
Json FindByDevice(Call& call);
Json Link(Call& call);
Json Erase(Call& call);
Json Subscribe(Call& call);
}  // namespace Accounts

namespace Games {
/// The members "user" and "userGame".
Json Describe(Database& db, std::int64_t player);
Json Load(Call& call);
Json Save(Call& call);
Json Report(Call& call);
}  // namespace Games

namespace Ledger {
Json Initialise(Call& call);
Json Earn(Call& call);
Json Spend(Call& call);
}  // namespace Ledger

namespace Mail {
Json Unread(Call& call);
Json MarkRead(Call& call, const Json::Array& marks);
}  // namespace Mail

namespace Settings {
Json Document(Call& call);
}  // namespace Settings

}  // namespace Backend
