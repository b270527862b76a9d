#pragma once

#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/platform_server.h"
#include "platform/tapped_server.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"

namespace Purrlane {

/// The game's real services against the real server. Every test also fails when a token has reached the log.
class OnlineTest : public GameTest {
protected:
    using ErrorCode = Lumaro::ErrorCode;
    using CacheKey = Lumaro::CacheKey;

    ~OnlineTest() override;

    /// Starts the game anew, as after a crash: nothing is saved first.
    void Launch(bool saveLocally = false);
    /// Launches, and does what the login scene does: settings, data files, login, load.
    [[nodiscard]] bool Play();
    [[nodiscard]] bool FetchSettings();
    [[nodiscard]] bool Download(bool forceAll = false);
    [[nodiscard]] bool LogIn(std::shared_ptr<AccountInformationInstance> account);
    [[nodiscard]] bool Load();
    [[nodiscard]] bool Save();
    /// Starts something, and tells whether its continuation ran within a few frames.
    [[nodiscard]] bool Completes(const std::function<void(Callback<>)>& start);
    /// Plugs the cable in and waits until the client has come back.
    void Reconnect();

    static Lumaro::PlatformServer& Client() { return Get<Lumaro::PlatformServer>(); }
    static PlayerAccountManager& Accounts() { return Get<PlayerAccountManager>(); }
    static PersistenceManager& Saves() { return Get<PersistenceManager>(); }
    static WorldInstance& World() { return *Get<WorldManager>().WorldInstance; }
    static std::int64_t& Coins() { return World().InventoryInstance->SC; }
    /// Of the first player; -1 before a world has been saved.
    std::int64_t CoinsOnServer();
    std::int64_t SequenceOnServer();
    int TimesLogged(std::string_view part);

    Backend::TappedServer _server;
};

}  // namespace Purrlane
