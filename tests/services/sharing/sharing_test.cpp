/*
 * Checks picture sharing from the request to the answer, the reward for sharing, and the storage
 * permission. The share tests open a saved café at a fixed time, pass a callback that records what
 * it hears, and run frames so that late answers can arrive. The parsing of native result messages
 * and the naming of copied pictures are tested as plain functions without a café. The permission
 * tests build on the same fixture and swap the desktop's answer between granting and refusing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "customers/baskets/delivery_tracker_instances.h"
#include "device/desktop/desktop_picture_share.h"
#include "device/desktop/desktop_storage_permission.h"
#include "device/storage_permission.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "services/sharing/purrlane_permission_manager.h"
#include "services/sharing/share_callback_object.h"
#include "services/sharing/share_incentive_manager.h"
#include "services/sharing/share_provider.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tests' clock starts here, so the paid time and the interval after it can be compared
// exactly.
const DateTime Opening(2027, 3, 2, 11, 0, 0);

/// What a result callback heard.
struct Heard {
    // A list rather than a single value, so that a callback that fires twice, or not at all, fails
    // the comparison.
    std::vector<std::pair<ShareResult, std::string>> Results;
};

class SharingTest : public GameTest {
protected:
    SharingTest() { StartOffline(Opening); }

    // The callback keeps a reference to heard, so heard must outlive the answer. Callers run their
    // frames before it goes out of scope.
    ShareResultCallback Listen(Heard& heard) {
        return {&_owner,
                [&heard](ShareResult result, const std::string& text) { heard.Results.emplace_back(result, text); }};
    }

    /// A café of level 3 with 40 fish coins, from a hand-written save.
    void OpenTheCafe() {
        WorldInstance world = ReturningWorld(3);
        world.InventoryInstance->firstTimeGoalSetup = false;
        // The starting balance behind the sums of 40 + reward in the incentive test.
        world.InventoryInstance->SC = 40;
        // Set to the opening time, so no time has passed since the last delivery when the café
        // opens.
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = Opening;
        ASSERT_TRUE(OpenCafeOn(world));
    }
};

TEST_F(SharingTest, TheDispatcherFindsAProviderForFacebookAndTwitterOnly) {
    OpenTheCafe();
    ShareProvider& shares = Cafe<ShareProvider>();
    const std::string picture = (_dataFolder.Path / "MyPurrlane.png").string();
    // A real picture on disk, because the Twitter share below has to leave an existing copy of it.
    Files::Write(picture, Bitmap(8, 4, Color::White()).ToPng());

    struct Case {
        SharePlatform Platform;
        bool Started;
        std::vector<std::pair<ShareResult, std::string>> Results;
    };
    // The order of the rows matters: the two Facebook rows make the same call, and only the first
    // one's start of the SDK gives the second its different error.
    const Case cases[] = {
        {SharePlatform::Instagram, false, {{ShareResult::InvalidProvider, "Instagram share platform not implemented"}}},
        {SharePlatform::Native, false, {{ShareResult::InvalidProvider, "Native share platform not implemented"}}},
        // The social network's SDK starts on first use and answers later, so the first share finds it not ready.
        {SharePlatform::Facebook, false, {{ShareResult::LogInError, "ShareProviderUser not logged in"}}},
        // Started now, and with nobody signed in to it.
        {SharePlatform::Facebook, false, {{ShareResult::LogInError, "Not logged in to Facebook"}}},
    };
    for (const Case& c : cases) {
        Heard heard;
        // A share that can't start returns false and still reports its reason through the
        // callback, so both are compared.
        EXPECT_EQ(shares.ShareLocalImage(c.Platform, picture, "Image.png", "link", "#tag", Listen(heard)), c.Started)
            << EnumName(c.Platform);
        // Besides delivering late answers, these frames give the SDK time to become ready between
        // the two Facebook rows.
        Frames(2);
        EXPECT_EQ(heard.Results, c.Results) << EnumName(c.Platform);
    }

    // Twitter goes through the desktop's transport, which keeps a copy and answers in the next frame.
    Heard heard;
    EXPECT_TRUE(shares.ShareLocalImage(SharePlatform::Twitter, picture, "Image.png", "link", "#tag", Listen(heard)));
    // True means only that the share has started. The callback must not run inside the call, and
    // the share counts as in progress until it has answered.
    EXPECT_TRUE(heard.Results.empty());
    EXPECT_EQ(shares.SharesInProgress(), 1u);
    Frames(2);
    ASSERT_EQ(heard.Results.size(), 1u);
    EXPECT_EQ(heard.Results[0].first, ShareResult::Success);
    // On success the text is the path of the copy; in the failed shares above it is an error
    // message.
    EXPECT_TRUE(Files::Exists(heard.Results[0].second)) << heard.Results[0].second;
    EXPECT_EQ(std::filesystem::path(heard.Results[0].second).parent_path(), _host.PicturesFolder);
    EXPECT_EQ(shares.SharesInProgress(), 0u);

    // Signed out of the transport, Twitter answers as the basic provider does.
    dynamic_cast<DesktopPictureShare&>(Cafe<ISocialShareService>()).IsSignedIn = false;
    Heard signedOut;
    EXPECT_FALSE(
        shares.ShareLocalImage(SharePlatform::Twitter, picture, "Image.png", "link", "#tag", Listen(signedOut)));
    // No frame has run since the call, so a refusal for being signed out is reported at once,
    // unlike a success.
    EXPECT_THAT(signedOut.Results,
                ElementsAre(std::pair(ShareResult::LogInError, std::string("ShareProviderUser not logged in"))));
}

TEST(ShareCallbackMessage, ReadsThePiecesOfANativeResult) {
    struct Case {
        const char* Message;
        const char* ActionName;
        ShareResult Result;
        const char* Reason;
        const char* Data;
    };
    // A message is split at its hyphens into action, result, reason and data.
    // "share-success-Reason:posted-Data:42" gives four pieces and fills all four fields. An absent
    // or unknown result counts as ServerPostError, and a third piece not of the form "Reason:text"
    // turns the reason into "Invalid format", as the empty one in "share--" does. The last row has
    // five pieces, so nothing is taken from it, not even the action name.
    const Case cases[] = {
        {"", "", ShareResult::ServerPostError, "", ""},
        {"share", "share", ShareResult::ServerPostError, "", ""},
        {"share-CANCELLED", "share", ShareResult::Cancelled, "", ""},
        {"share-success-Reason:posted-Data:42", "share", ShareResult::Success, "posted", "42"},
        {"share-success-Cause:posted", "share", ShareResult::Success, "Invalid format", ""},
        {"share-success-reason:a:b", "share", ShareResult::Success, "Invalid format", ""},
        {"share--", "share", ShareResult::ServerPostError, "Invalid format", ""},
        {"a-success-Reason:x-Data:y-z", "", ShareResult::ServerPostError, "", ""},
    };
    for (const Case& c : cases) {
        const ShareCallbackMessage parsed = ShareCallbackMessage::Parse(c.Message);
        EXPECT_EQ(parsed.ActionName, c.ActionName) << c.Message;
        EXPECT_EQ(parsed.Result, c.Result) << c.Message;
        EXPECT_EQ(parsed.Reason, c.Reason) << c.Message;
        EXPECT_EQ(parsed.Data, c.Data) << c.Message;
    }
}

TEST(DesktopPictureShare, NamesItsCopiesSafely) {
    EXPECT_EQ(DesktopPictureShare::CopyNameFor("/data/MyPurrlane.png", "2027-03-02-110000"),
              "MyPurrlane-2027-03-02-110000.png");
    // The folders, ".." included, are dropped, and each space or semicolon becomes a hyphen. The
    // double hyphen is the replaced space followed by the hyphen already in the name.
    EXPECT_EQ(DesktopPictureShare::CopyNameFor("/data/../a b;rm -rf.png", "t"), "a-b-rm--rf-t.png");
    // A name that would begin with a dot gets "Picture" in front, so the copy is neither hidden
    // nor starts with a hyphen.
    EXPECT_EQ(DesktopPictureShare::CopyNameFor("/data/.hidden.png", "t"), "Picture-hidden-t.png");
    // With nothing before the dot, "png" counts as the name rather than the ending, so it appears
    // in the copy's name as well.
    EXPECT_EQ(DesktopPictureShare::CopyNameFor("/data/.png", "t"), "Picture-png-t.png");
}

TEST_F(SharingTest, TheIncentiveIsOfferedFromTheStartAndPaysOnceAnInterval) {
    OpenTheCafe();
    ShareIncentiveManager& incentive = Cafe<ShareIncentiveManager>();
    InventoryManager& inventory = Cafe<InventoryManager>();
    const int reward = incentive.GetIncentivisedShareReward();
    // With a reward of zero the balance checks below would pass even if nothing were paid.
    ASSERT_GT(reward, 0);
    EXPECT_TRUE(incentive.IsSharingIncentiveActive()) << "a new café has never shared";

    incentive.GiveSnapshotIncentive();
    EXPECT_EQ(inventory.GetCurrency(Currency::SC), 40 + reward);
    EXPECT_FALSE(incentive.IsSharingIncentiveActive());
    // Paying also records the time of the share, from which the next interval is counted.
    const DateTime paid = Get<WorldManager>().GetLastSnapshotIncentivisedShareTime();
    EXPECT_EQ(paid, Get<TimeManager>().GetTime());

    // Still off at the share's time plus the interval, on again a moment later.
    const int interval = Get<DataManager>().MiscConfigData->IncentivisedShareIntervalSeconds;
    _host.Advance(interval);
    // Makes sure that the clock stands exactly on the boundary; otherwise the next check would not
    // show that the interval must be exceeded, not just reached.
    ASSERT_EQ((Get<TimeManager>().GetTime() - paid).TotalSeconds(), interval);
    EXPECT_FALSE(incentive.IsSharingIncentiveActive());
    _host.Advance(0.01);
    EXPECT_TRUE(incentive.IsSharingIncentiveActive());
    incentive.GiveSnapshotIncentive();
    EXPECT_EQ(inventory.GetCurrency(Currency::SC), 40 + 2 * reward);

    // The offer is off here because the reward was just paid. Each time it is switched on, the
    // clock moves a little before the check, while switching it off shows at once.
    incentive.ToggleIncentivisedShareRewardActive();
    _host.Advance(0.01);
    EXPECT_TRUE(incentive.IsSharingIncentiveActive());
    incentive.ToggleIncentivisedShareRewardActive();
    EXPECT_FALSE(incentive.IsSharingIncentiveActive());
    incentive.ToggleIncentivisedShareRewardActive();
    _host.Advance(1);
    EXPECT_TRUE(incentive.IsSharingIncentiveActive());
    EXPECT_EQ(inventory.GetCurrency(Currency::SC), 40 + 2 * reward) << "switching it on and off pays nothing";
}

class PermissionTest : public SharingTest {
protected:
    PurrlanePermissionManager& Permissions() { return Get<PurrlanePermissionManager>(); }
    // The cast to a reference throws if another kind of permission service is bound, so a wrong
    // set-up stops the test here.
    DesktopStoragePermission& System() { return dynamic_cast<DesktopStoragePermission&>(Get<IStoragePermission>()); }
    PurrlanePermissionManager::PermissionRequestHandler Ask(std::vector<PurrlanePermissionStatus>& heard) {
        return {&_owner, [&heard](PurrlanePermissionStatus status) { heard.push_back(status); }};
    }
};

// Follows one refusal and one grant, and checks that neither answer arrives inside the request
// itself.
TEST_F(PermissionTest, EachRequestIsAnsweredLater) {
    EXPECT_FALSE(Permissions().IsStoragePermissionGranted()) << "a run starts with no answer";
    System().Grants = false;
    std::vector<PurrlanePermissionStatus> denied;
    Permissions().RequestStoragePermission(Ask(denied));
    EXPECT_TRUE(denied.empty());
    Frames(2);
    EXPECT_THAT(denied, ElementsAre(PurrlanePermissionStatus::Denied));
    EXPECT_FALSE(Permissions().IsStoragePermissionGranted());

    // A refused permission is asked for again.
    System().Grants = true;
    std::vector<PurrlanePermissionStatus> granted;
    Permissions().RequestStoragePermission(Ask(granted));
    Frames(2);
    EXPECT_THAT(granted, ElementsAre(PurrlanePermissionStatus::Granted));
    EXPECT_TRUE(Permissions().IsStoragePermissionGranted());
    // Two requests reached the system, so the earlier refusal was not kept as a final answer.
    EXPECT_EQ(System().RequestCount, 2);
}

// The manager holds one handler at a time: the second request replaces the first asker's, and the
// first answer from the system uses it up.
TEST_F(PermissionTest, TwoQuickRequestsAnswerOnlyTheSecondAsker) {
    std::vector<PurrlanePermissionStatus> first, second;
    Permissions().RequestStoragePermission(Ask(first));
    Permissions().RequestStoragePermission(Ask(second));
    Frames(2);
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(second, ElementsAre(PurrlanePermissionStatus::Granted));
    // The system answers both; the second answer finds nobody, which is worth a warning and no more.
    EXPECT_THAT(Logged(LogType::Warning), testing::Contains(HasSubstr("Storage permission request handler not set!")));
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Purrlane
