/*
 * Follows a player's account through linking, sign-in, logout and recovery against the test
 * server, and checks the mail, data version and calendar that the same services read. A test
 * starts from the logged-in player that SetUp leaves, and then logs in, links or breaks something
 * and lets frames pass for the answer. Outcomes are seen through callbacks and event subscriptions
 * that write into lists of the test, so the subscriptions have to be in place before the step they
 * watch.
 */
#include "device/credential_store.h"
#include "device/desktop/test_account_sign_in.h"
#include "foundation/resources/localization_manager.h"
#include "platform/accounts/platform_settings_manager.h"
#include "platform/accounts/remote_error_handler.h"
#include "platform/online_test.h"
#include "server/post_office.h"

namespace Purrlane {
namespace {

using Lumaro::AccountTypes;

class AccountsTest : public OnlineTest {
protected:
    void SetUp() override { ASSERT_TRUE(Play()); }

    /// The titles of the dialogues that the remote-error handler asks for from now on, until the next launch.
    std::shared_ptr<std::vector<std::string>> WatchDialogues() {
        // The list is shared between the subscription and the caller, so it lives as long as the
        // longer-lived of the two.
        auto titles = std::make_shared<std::vector<std::string>>();
        Get<RemoteErrorHandler>().OnErrorWithAction.Subscribe(
            &_owner, [titles](const RemoteErrorWithActionEventArgs& shown) { titles->push_back(shown.ErrorTitle); });
        return titles;
    }
    static std::string Text(const std::string& key) { return Get<LocalizationManager>().GetString(key); }

    // The two logins take their callbacks in different orders: the taken callback comes last for
    // Apple but second for Facebook. Swapping them would still compile, as the callbacks have the
    // same type.
    static void Link(AccountTypes type, Callback<> onLinked, Callback<> onTaken) {
        type == AccountTypes::APPLE ? Accounts().LoginCurrentGuestWithAppleID(onLinked, {}, onTaken)
                                    : Accounts().LoginCurrentGuestWithFacebook(onLinked, onTaken, {});
    }
    static std::shared_ptr<AccountInformationInstance> NewAccount(AccountTypes type) {
        return std::make_shared<AccountInformationInstance>(AccountInformationInstance{.AccountType = type});
    }
};

TEST_F(AccountsTest, ALinkedAccountLeadsToTheSameCafeAndCannotBeLinkedTwice) {
    for (const AccountTypes type : {AccountTypes::FACEBOOK, AccountTypes::APPLE}) {
        // Each pass begins with a new guest, so the café linked to Facebook is not the one then
        // linked to Apple.
        ASSERT_TRUE(LogIn(NewAccount(AccountTypes::GUEST)) && Load());
        const std::string cafe = Accounts().AccountID();
        ASSERT_TRUE(Completes([=](Callback<> linked) { Link(type, linked, {}); }));
        // Writes the linked account to the device before the next Play(), which must come back to
        // the same café.
        AccountFile::Save(*Accounts().AccountInformation, Get<ICredentialStore>());
        ASSERT_TRUE(Play());
        EXPECT_EQ(Accounts().AccountID(), cafe);
        // Only the Facebook link brings a name along; after the Apple link the player is still
        // called Guest.
        EXPECT_EQ(Accounts().UserName(), type == AccountTypes::FACEBOOK ? "Test Account" : "Guest");

        Accounts().LogOut();
        ASSERT_TRUE(LogIn(NewAccount(type)) && Load());
        EXPECT_EQ(Accounts().AccountID(), cafe);

        // A second guest now asks for the external account that the first café holds. The taken
        // callback has to run, the guest has to stay unlinked, and one dialogue has to appear. Its
        // title is the Facebook one for both account types.
        ASSERT_TRUE(LogIn(NewAccount(AccountTypes::GUEST)));
        const auto dialogues = WatchDialogues();
        EXPECT_TRUE(Completes([=](Callback<> taken) { Link(type, {}, taken); }));
        EXPECT_FALSE(Accounts().IsAccountLinkedToExternal());
        EXPECT_THAT(*dialogues, testing::ElementsAre(Text("ERROR_FACEBOOK_LOGIN_FAILED_TITLE")));
    }
}

TEST_F(AccountsTest, ACancelledOrFailedSignInIsReported) {
    std::vector<std::string> events;
    Accounts().OnExternalAccountLoginCancelled.Subscribe(&_owner, [&] { events.push_back("cancelled"); });
    Accounts().OnErrorDuringLogin.Subscribe(&_owner, [&] { events.push_back("failed"); });
    // The cast to a reference throws if another sign-in service is registered, so the test cannot
    // go on with the wrong one.
    auto& social = dynamic_cast<TestAccountSocialSignIn&>(Get<ISocialSignIn>());
    const auto dialogues = WatchDialogues();

    // An unavailable service counts as a failure and brings up a dialogue, while a player who
    // declines counts as a cancellation and brings up none. Two attempts therefore give two events
    // but a single title.
    social.IsAvailable = false;
    EXPECT_FALSE(LogIn(NewAccount(AccountTypes::FACEBOOK)));
    EXPECT_EQ(Accounts().AccountInformation, nullptr);
    social.IsAvailable = true;
    social.PlayerAgrees = false;
    EXPECT_FALSE(LogIn(NewAccount(AccountTypes::FACEBOOK)));
    EXPECT_THAT(events, testing::ElementsAre("failed", "cancelled"));
    EXPECT_THAT(*dialogues, testing::ElementsAre(Text("ERROR_EXTERNAL_LOGIN_FAILED_TITLE")));
}

TEST_F(AccountsTest, FindsTheDevicesCafesAfterALogout) {
    // The level is saved before the logout, so the 7 found below can only have come from the
    // server's copy.
    World().InventoryInstance->Level = 7;
    ASSERT_TRUE(Save());
    Accounts().LogOut();

    std::vector<Lumaro::RecoveredUser> found;
    Accounts().GetAccountsRegisteredToDevice({&_owner, [&](const auto& users) { found = users; }});
    Frames(3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(PurrlanePublicData::Of(found[0].userGame).level, 7);
}

TEST_F(AccountsTest, MovesAnOldFilesTokenIntoTheProtectedStore) {
    const std::filesystem::path file = _dataFolder.Path / "PlayerAccountInstance.json";
    Files::Write(file, R"({"UserID":"u","AccountID":"a","AccessToken":"s3cret","AccountType":6})");
    // The first load finds the token in the plain file. The second must return the same token
    // although the file no longer contains it, which shows that it was kept in the credential
    // store.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(AccountFile::Load(Get<ICredentialStore>())->AccessToken, "s3cret");
    EXPECT_THAT(*Files::Read(file), testing::Not(testing::HasSubstr("s3cret")));
    // An empty user ID and JSON that breaks off both count as having no account: loading gives
    // null and does not throw.
    for (const char* unusable : {R"({"UserID":""})", "{"}) {
        Files::Write(file, unusable);
        EXPECT_EQ(AccountFile::Load(Get<ICredentialStore>()), nullptr);
    }
}

TEST_F(AccountsTest, ReadsBothKindsOfMailThatTheServerSends) {
    Backend::PostOffice::SendSupportMail(_server.Db(), 1, "Sorry", "HC", 5);
    Backend::PostOffice::SendCoupon(_server.Db(), 1, "Enjoy", "SC:9");
    Lumaro::MailboxData mailbox;
    Client().CheckMailbox({&_owner, [&](const auto& answer) { mailbox = answer; }});
    Frames();
    ASSERT_EQ(mailbox.mailItems.size(), 2u);
    EXPECT_EQ(std::get<Lumaro::SupportMailBody>(mailbox.mailItems[0].data).amount, 5);
    EXPECT_EQ(std::get<Lumaro::CouponMailBody>(mailbox.mailItems[1].data).Find("PURRLANE")->giftId, "SC:9");
}

TEST_F(AccountsTest, PicksTheDataVersionAndTheActiveEventFromTheSettings) {
    PlatformSettingsManager& settings = Get<PlatformSettingsManager>();
    settings.Data->dlc_url = "https://data/";
    // Entry 1 is chosen over entry 0, and 99,999 is passed over although it is the highest, so the
    // address ends in b. With 99,999 alone there is no end point at all.
    settings.Data->settings.dlcVersionsAndroid = {{1, "b"}, {0, "a"}, {99'999, "c"}};
    EXPECT_EQ(settings.GetDLCEndPoint(), "https://data/b");
    settings.Data->settings.dlcVersionsAndroid = {{99'999, "c"}};
    EXPECT_EQ(settings.GetDLCEndPoint(), std::nullopt);

    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    // The first entry ends exactly now and must count as over; the second starts exactly now and
    // must count as running.
    settings.Data->settings.platformSettings.Reefmoor.calendar = {
        {.type = "event", .endTime = now}, {.type = "weekendBonus", .startTime = now, .endTime = now + 1}};
    EXPECT_EQ(settings.GetActiveEventTypeForGame(QuillmoorGame::Reefmoor), CalendarEventType::Bonus);
    EXPECT_FALSE(settings.IsEventActiveForGame(QuillmoorGame::Wingdale));
}

}  // namespace
}  // namespace Purrlane
