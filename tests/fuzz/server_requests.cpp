// The local server's handlers, given a request body of any text from a signed-in player: each answers, or refuses the
// body with `JsonError` (a bad request). Each request is rolled back afterwards, so that every input meets the same
// database.
#include "engine/core/json.h"
#include "fuzz_support.h"
#include "server/api.h"
#include "server/schema.h"

namespace {

using namespace Backend;

struct RolledBack {};

constexpr Json (*Handlers[])(Call&) = {
    &Accounts::Login,     &Accounts::FindByDevice, &Accounts::Link,
    &Accounts::Subscribe, &Accounts::Erase,        &Games::Load,
    &Games::Save,         &Games::Report,          &Ledger::Initialise,
    &Ledger::Earn,        &Ledger::Spend,          &Mail::Unread,
    &Settings::Document,
};

// A player with a token, and a game saved once, as the game leaves them after its first start.
struct Server {
    Server() : Db(OpenDatabase(FuzzSupport::SharedHost().DataFolder)) {
        Call login{.Db = Db, .DeviceId = "fuzzing-device", .BaseUrl = "http://127.0.0.1:1"};
        login.Body = Json::Parse(R"({"socialType": 6, "userId": "fuzzing-device"})");
        const Json answer = Db.Transaction([&] { return Accounts::Login(login); });
        if (!Accounts::Authenticate(login, answer["access_token"].AsString())) std::abort();
        Player = login.Player;
    }

    Database Db;
    std::int64_t Player = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server server;
    const auto [way, body] = FuzzSupport::Choose(data, size, std::size(Handlers));
    Call call{.Db = server.Db, .DeviceId = "fuzzing-device", .BaseUrl = "http://127.0.0.1:1", .Player = server.Player};
    try {
        server.Db.Transaction([&]() -> int {
            call.Body = Json::Parse(body).AsObject();
            Handlers[way](call);
            throw RolledBack{};
        });
    } catch (const Engine::JsonError&) {
        return 0;  // a body that does not read is turned away, as it should be
    } catch (const RolledBack&) {
        return 0;  // every call is undone, so that the next input meets the same database
    }
    return 0;
}
