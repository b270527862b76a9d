#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "platform/accounts/player_account_manager.h"
#include "platform/client/platform_server.h"
#include "server/local_server.h"
#include "server/post_office.h"
#include "server/schema.h"
#include "services/mail/mailbox_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shop/currency/currency_feedback_manager.h"

namespace Purrlane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The mailbox of a player signed in to the game's own server, with the café's wallet and item codes bound beside it.
class MailboxTest : public GameTest {
protected:
    MailboxTest()
        : _server(Backend::ServerOptions{_serverFolder.Path}), _db(Backend::OpenDatabase(_serverFolder.Path)) {
        StartProject({.ServerUrl = _server.Url()});
        Get<WorldManager>().InitialiseState();
        const auto account = std::make_shared<AccountInformationInstance>();
        bool isSignedIn = false;
        Get<PlayerAccountManager>().Login(account, {&_owner, [&] { isSignedIn = true; }});
        EXPECT_TRUE(RunUntil([&] { return isSignedIn; }, 5));
        _player = _db.Row("SELECT id FROM players")["id"].AsInt64();

        _cafe = std::make_unique<Container>(Ref<Container>(Scenes::ProjectContainer()));
        _cafe->Bind<StatisticsManager>();
        _cafe->Bind<InventoryManager>();
        _cafe->Bind<ItemManager>();
        _cafe->Bind<CurrencyFeedbackManager>();
        _cafe->Bind<MailboxManager>();
        _cafe->Start();
        _cafe->Resolve<StatisticsManager>()->SetupEventLists();
        Mailbox().OnMailItemReceived.Subscribe(&_owner, [this](const MailboxItemReceivedEventArgs& mail) {
            _received.push_back(mail.Gift + " " + mail.Message);
        });
    }
    ~MailboxTest() override { _cafe->Dispose(); }

    MailboxManager& Mailbox() { return *_cafe->Resolve<MailboxManager>(); }
    static std::int64_t Gems() { return Get<WorldManager>().WorldInstance->InventoryInstance->HC; }

    /// A mail as the server stores it, for bodies that its keeper's commands do not write.
    std::int64_t Post(const std::string& body) {
        return _db
            .Row("INSERT INTO mail (player, sender, data, created_on) VALUES (?, 'Quillmoor', ?, 0) RETURNING id",
                 {_player, body})["id"]
            .AsInt64();
    }
    std::int64_t LastMail() { return _db.Row("SELECT max(id) AS id FROM mail")["id"].AsInt64(); }
    bool IsRead(std::int64_t mail) {
        return _db.Row("SELECT is_read FROM mail WHERE id = ?", {mail})["is_read"].AsInt() != 0;
    }
    /// One look at the mailbox, and the read marks that it sends.
    void Poll() {
        Mailbox().CheckForMail();
        Frames(6);
    }

    TemporaryFolder _serverFolder;
    Backend::LocalServer _server;
    Backend::Database _db;
    std::int64_t _player = 0;
    std::unique_ptr<Container> _cafe;
    std::vector<std::string> _received;
};

// Each kind of mail: what it grants, whether the player hears of it and whether it is marked read.
TEST_F(MailboxTest, GrantsAndMarksEachKindOfMailAsItsTypeSays) {
    struct Case {
        std::string Name;
        std::function<void()> Send;
        int Gems;
        std::vector<std::string> Heard;
        bool IsRead;
    };
    const std::vector<Case> cases{
        {"support gift",
         [&] { Backend::PostOffice::SendSupportMail(_db, _player, "Sorry!", "HC", 50); },
         50,
         {"HC:50 Sorry!"},
         true},
        {"support letter without a gift",
         [&] { Backend::PostOffice::SendSupportMail(_db, _player, "Hello", "N", 1); },
         0,
         {"N:1 Hello"},
         true},
        {"support gift without a message",
         [&] { Backend::PostOffice::SendSupportMail(_db, _player, "", "HC", 7); },
         7,
         {},
         true},
        {"coupon", [&] { Backend::PostOffice::SendCoupon(_db, _player, "Enjoy", "HC:3"); }, 3, {"HC:3 Enjoy"}, true},
        {"coupon for another game only",
         [&] { Post(R"({"mailType": 6, "data": {"Reefmoor": {"giftID": "HC:9", "messageText": "Ahoy"}}})"); },
         0,
         {},
         true},
        {"friend's gift", [&] { Post(R"({"mailType": 0, "fromName": "Ann", "giftId": "HC:5"})"); }, 0, {}, false},
    };
    for (const Case& mail : cases) {
        SCOPED_TRACE(mail.Name);
        _received.clear();
        const std::int64_t before = Gems();
        mail.Send();
        Poll();
        EXPECT_EQ(Gems() - before, mail.Gems);
        EXPECT_EQ(_received, mail.Heard);
        EXPECT_EQ(IsRead(LastMail()), mail.IsRead);
        // The next look finds nothing new to give.
        Poll();
        EXPECT_EQ(Gems() - before, mail.Gems);
        EXPECT_EQ(_received, mail.Heard);
    }
}

// Two looks at the mailbox before the first read mark has gone through both bring the mail: it is paid once, and the
// second only marks it read again.
TEST_F(MailboxTest, AMailStillUnreadOnTheServerIsPaidOnceInARun) {
    Backend::PostOffice::SendSupportMail(_db, _player, "MAIL_SUPPORT_SORRY", "HC", 20);
    Mailbox().CheckForMail();
    Mailbox().CheckForMail();
    Frames(10);
    EXPECT_EQ(Gems(), 20);
    EXPECT_THAT(_received, ElementsAre("HC:20 MAIL_SUPPORT_SORRY"));
    EXPECT_TRUE(IsRead(LastMail()));
    EXPECT_TRUE(Mailbox().HasHandled(static_cast<int>(LastMail())));

    // An answer that still holds it, as when a read mark was lost, is not paid either.
    Lumaro::MailboxData stale;
    stale.mailItems.push_back(
        {.id = static_cast<std::int32_t>(LastMail()), .data = Lumaro::SupportMailBody{"MAIL_SUPPORT_SORRY", "HC", 20}});
    Mailbox().HandleCheckMailboxComplete(stale);
    Frames(6);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(_received.size(), 1u);
}

// A count that is not a number spoils neither the answer nor the mail after it: that mail is refused with a warning
// and marked read, so that it does not come back at every start.
TEST_F(MailboxTest, AGiftWhoseCountIsNoNumberIsRefusedAndMarkedRead) {
    const std::int64_t support = Post(R"({"mailType": 1, "data": "HC", "amount": "lots", "message": "Many gems"})");
    Backend::PostOffice::SendCoupon(_db, _player, "A few gems", "HC:few");
    const std::int64_t coupon = LastMail();
    Backend::PostOffice::SendSupportMail(_db, _player, "Two gems", "HC", 2);
    Poll();
    EXPECT_EQ(Gems(), 2);
    EXPECT_THAT(_received, ElementsAre("HC:2 Two gems"));
    EXPECT_TRUE(IsRead(support));
    EXPECT_TRUE(IsRead(coupon));
    const auto warnings = Logged(LogType::Warning);
    EXPECT_EQ(
        std::ranges::count_if(
            warnings, [](const std::string& line) { return Strings::Contains(line, "whose count is not a number"); }),
        2);
}

}  // namespace
}  // namespace Purrlane
