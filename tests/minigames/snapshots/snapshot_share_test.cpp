/*
 * Checks the prompt that offers a picture for sharing: the size of its photo, unreadable files,
 * the reward badge, the answer to each share result and the storage permission. Most tests write
 * their own PNG into the data folder and queue a prompt for it through ModalDialogueManager, while
 * the permission test also takes a real picture. Dialogues come in and go out over time and queue
 * behind one another, so the tests run the game until the expected one is showing and has stopped
 * animating. Each test opens snapshot mode first, because the café and its managers are reached
 * through it.
 */
#include <gmock/gmock.h>

#include "customers/baskets/delivery_tracker_instances.h"
#include "device/desktop/desktop_storage_permission.h"
#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text.h"
#include "game_support/game_test.h"
#include "minigames/snapshots/snapshot_camera_size.h"
#include "minigames/snapshots/snapshot_mode_ui_controller.h"
#include "minigames/snapshots/snapshot_share_base.h"
#include "minigames/snapshots/snapshot_share_dialogue.h"
#include "minigames/snapshots/snapshot_ui_behaviour.h"
#include "minigames/snapshots/snapshot_widget.h"
#include "services/sharing/share_incentive_manager.h"
#include "services/sharing/share_result.h"
#include "shell/app/world_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {
namespace {

using testing::Contains;
using testing::HasSubstr;

const DateTime Opening(2027, 3, 2, 11, 0, 0);

/// A café of level 3 with snapshot mode open, whose share prompts are queued as a picture would queue them.
class SnapshotShareTest : public GameTest {
protected:
    SnapshotShareTest() { StartOffline(Opening); }

    void OpenSnapshotMode() {
        WorldInstance world = ReturningWorld(3);
        world.InventoryInstance->firstTimeGoalSetup = false;
        // Set to the very time the clock starts at, so no time has passed since the last delivery
        // when the café opens.
        world.FreeDeliveryTrackerInstance->LastDeliveryArrivedTime = Opening;
        ASSERT_TRUE(OpenCafeOn(world));
        SnapshotModeUIController& mode = Cafe<SnapshotModeUIController>();
        mode.ShowUI();
        ASSERT_TRUE(RunUntil([&] { return mode.Content() && !mode.IsAnimating(); }, 5));
    }

    static ModalDialogueController& Dialogues() { return Cafe<ModalDialogueController>(); }

    std::string Picture(const char* name, int width, int height) {
        const std::string path = (_dataFolder.Path / name).string();
        Files::Write(path, Bitmap(width, height, Color::White()).ToPng());
        return path;
    }

    /// The prompt for that file, once it has come in; none when it never did.
    Ref<SnapshotShareDialogue> Prompt(const std::string& path, SnapshotCameraSize size) {
        Cafe<ModalDialogueManager>().CreateSnapshotSharePrompt(path, size);
        // Matching the path as well as the type keeps another dialogue, or a prompt for a
        // different file, from being taken for this one. The cast gives null for other dialogue
        // types, which simply keeps the wait going.
        const auto shown = [&] {
            const auto request = std::dynamic_pointer_cast<SnapshotShareBase>(Dialogues().CurrentModalBase);
            return Dialogues().IsShowing && !Dialogues().IsAnimating() && request &&
                   request->SnapshotSaveLocation == path;
        };
        if (!RunUntil(shown, 5)) return nullptr;
        return Dialogues().CurrentModalPanel.As<SnapshotShareDialogue>();
    }

    void Close() {
        // False closes the dialogue without accepting it; the permission test passes true to take
        // up the offer instead.
        Dialogues().TriggerCloseOfCurrentDialogue(false);
        ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));
    }
};

TEST_F(SnapshotShareTest, ThePhotoTakesTheFramesSizeOrFitsAPanoramaIn400) {
    OpenSnapshotMode();
    struct Case {
        SnapshotCameraSize Size;
        int Width, Height;
        Vec2 Shown;
    };
    // Medium and Small show the frame's own size whatever the file holds, so even a 100x100
    // picture appears at 403x309. Large scales the longer side to 400 and keeps the proportions:
    // 2000x1000 is scaled by 0.2 to 400x200, and 720x1152 by 400/1152 to 250x400.
    const Case cases[] = {
        {SnapshotCameraSize::Medium, 806, 618, {403, 309}}, {SnapshotCameraSize::Medium, 100, 100, {403, 309}},
        {SnapshotCameraSize::Small, 580, 418, {290, 209}},  {SnapshotCameraSize::Large, 2000, 1000, {400, 200}},
        {SnapshotCameraSize::Large, 720, 1152, {250, 400}},
    };
    for (const Case& c : cases) {
        // Every case writes to the same file name, so the two Large cases also show that the photo
        // is read anew: an image kept from the first would give 400x200 again.
        const Ref<SnapshotShareDialogue> prompt = Prompt(Picture("MyPurrlane.png", c.Width, c.Height), c.Size);
        ASSERT_TRUE(prompt) << EnumName(c.Size);
        EXPECT_TRUE(prompt->HasPhoto());
        const Vec2 shown = prompt->PhotoPreferredSize();
        EXPECT_NEAR(shown.x, c.Shown.x, 0.01f) << EnumName(c.Size) << " " << c.Width << "x" << c.Height;
        EXPECT_NEAR(shown.y, c.Shown.y, 0.01f) << EnumName(c.Size) << " " << c.Width << "x" << c.Height;
        Close();
        // Passes both when the handle has become null and when the panel is still there without
        // its photo.
        EXPECT_FALSE(prompt && prompt->HasPhoto()) << "the photo goes with the prompt";
    }
}

TEST_F(SnapshotShareTest, APictureThatCannotBeReadIsNotOfferedAndThePromptGoes) {
    OpenSnapshotMode();
    const std::string notAPicture = (_dataFolder.Path / "Broken.png").string();
    Files::Write(notAPicture, "these bytes are no PNG");
    // Two ways to fail: a file that does not exist, and one that exists but does not hold a PNG.
    for (const std::string& path : {(_dataFolder.Path / "Missing.png").string(), notAPicture}) {
        Cafe<ModalDialogueManager>().CreateSnapshotSharePrompt(path, SnapshotCameraSize::Medium);
        // The prompt has to be seen first. Otherwise the next wait, for nothing showing and
        // nothing queued, could be met before the prompt had even come in.
        ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing; }, 5)) << path;
        ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing && Dialogues().QueuedCount() == 0; }, 5)) << path;
        EXPECT_THAT(Logged(LogType::Warning), Contains(HasSubstr(path)));
    }
    // An unreadable picture is logged as a warning, never as an error.
    EXPECT_TRUE(TakeErrors().empty());
    // Snapshot mode stays open, and the next picture is offered as ever.
    EXPECT_TRUE(Cafe<SnapshotModeUIController>().IsShowing);
    const Ref<SnapshotShareDialogue> prompt = Prompt(Picture("MyPurrlane.png", 806, 618), SnapshotCameraSize::Medium);
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->HasPhoto());
}

TEST_F(SnapshotShareTest, TheBadgeShowsTheRewardWhileTheIncentiveIsOn) {
    OpenSnapshotMode();
    ShareIncentiveManager& incentive = Cafe<ShareIncentiveManager>();
    const std::string path = Picture("MyPurrlane.png", 806, 618);
    Ref<SnapshotShareDialogue> prompt = Prompt(path, SnapshotCameraSize::Medium);
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->IsIncentiveBadgeShown());
    EXPECT_EQ(prompt->GetNode()
                  .Find("Container/ButtonGroup/TwitterButton/IncentiveBadge/AmountText")
                  ->GetComponent<Text>()
                  ->GetText(),
              std::to_string(incentive.GetIncentivisedShareReward()));
    // The next prompt uses the same path, so this one has to be gone; left on screen, it could
    // satisfy the wait in Prompt() itself.
    Close();

    // Paying out the incentive ends the offer, so a prompt made after this has no badge.
    incentive.GiveSnapshotIncentive();
    prompt = Prompt(path, SnapshotCameraSize::Medium);
    ASSERT_TRUE(prompt);
    EXPECT_FALSE(prompt->IsIncentiveBadgeShown());
}

TEST_F(SnapshotShareTest, AShareAnswersWithADialogueAndPaysOnlyForASuccessWhileOnOffer) {
    OpenSnapshotMode();
    SnapshotUIBehaviour& content = *Cafe<SnapshotModeUIController>().Content();
    InventoryManager& inventory = Cafe<InventoryManager>();
    // The balance before any result. Paid in the table is the total above this, not the gain of
    // one case, which is why both successes list the same reward though only the first adds coins.
    const std::int64_t coins = inventory.GetCurrency(Currency::SC);
    const int reward = Cafe<ShareIncentiveManager>().GetIncentivisedShareReward();
    struct Case {
        ShareResult Result;
        const char* Title;  // None: no dialogue.
        std::int64_t Paid;
    };
    // The order matters: the failures come while the incentive is still on offer, which shows that
    // they do not use it up, and the first success then spends it for the second.
    const Case cases[] = {
        {ShareResult::Cancelled, nullptr, 0},
        {ShareResult::LogInError, "SNAPSHOT_SHARE_FAILURE_TITLE", 0},
        {ShareResult::ServerPostError, "SNAPSHOT_SHARE_FAILURE_TITLE", 0},
        {ShareResult::Success, "Shared!", reward},
        // The incentive has been paid: a second success says so plainly.
        {ShareResult::Success, "SNAPSHOT_SHARE_SUCCESS_TITLE", reward},
    };
    for (const Case& c : cases) {
        // Hands the result straight to the handler, with no share actually made. The balance is
        // checked before any frame runs, so payment has to happen within this call.
        content.HandleOnShareComplete(c.Result, "");
        EXPECT_EQ(inventory.GetCurrency(Currency::SC), coins + c.Paid) << EnumName(c.Result);
        if (!c.Title) {
            // There is no event to wait for when nothing should appear, so a couple of frames are
            // run to give a dialogue the chance to come up.
            Frames(2);
            EXPECT_FALSE(Dialogues().IsShowing) << EnumName(c.Result);
            continue;
        }
        ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 5));
        EXPECT_EQ(Dialogues().CurrentModalBase->Title, c.Title);
        EXPECT_FALSE(Dialogues().CurrentModalBase->CanDeny);
        Close();
    }
}

TEST_F(SnapshotShareTest, TwitterAsksForThePermissionFirstAndARefusalLeadsToTheSettings) {
    OpenSnapshotMode();
    // The cast to a reference throws std::bad_cast if another implementation is bound, so the test
    // cannot go on with the wrong one.
    auto& system = dynamic_cast<DesktopStoragePermission&>(Get<IStoragePermission>());
    system.Grants = false;
    const Ref<SnapshotShareDialogue> prompt = Prompt(Picture("MyPurrlane.png", 806, 618), SnapshotCameraSize::Medium);
    ASSERT_TRUE(prompt);
    prompt->HandleTwitterButtonPressed();
    Frames(3);
    EXPECT_EQ(system.RequestCount, 1);
    // The prompt stays; the refusal waits behind it.
    EXPECT_TRUE(Dialogues().IsShowingDialogueOfType<SnapshotShareBase>());
    EXPECT_EQ(Dialogues().QueuedCount(), 1u);
    // Close() waits for a moment with no dialogue showing. That moment comes even with the refusal
    // queued, as the queued dialogue appears only after the prompt has gone, hence the second
    // wait.
    Close();
    ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 5));
    const std::string title = Cafe<SnapshotModeUIController>().Content()->PERMISSION_DENIED_TITLE;
    EXPECT_EQ(title, "Photos need your say-so") << "the text, not its key";
    EXPECT_EQ(Dialogues().CurrentModalBase->Title, title);
    EXPECT_TRUE(Dialogues().CurrentModalBase->CanDeny);
    // Accepting the refusal's offer opens the settings at once; the count is checked before any
    // more frames run.
    Dialogues().TriggerCloseOfCurrentDialogue(true);
    EXPECT_EQ(system.SettingsOpenedCount, 1);
    ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowing; }, 5));

    // Granted, the share of the picture just taken goes at once: the prompt closes and the result comes.
    system.Grants = true;
    // Uses the real shutter instead of Prompt(), so the prompt that appears is the one the capture
    // itself queues.
    Cafe<SnapshotModeUIController>().Content()->Frame()->SnapshotTaken();
    ASSERT_TRUE(RunUntil(
        [] { return Dialogues().IsShowingDialogueOfType<SnapshotShareBase>() && !Dialogues().IsAnimating(); }, 5));
    Dialogues().CurrentModalPanel.As<SnapshotShareDialogue>()->HandleTwitterButtonPressed();
    // Waits for the prompt to leave before waiting for a dialogue to show, since the prompt itself
    // would meet the second condition while still on screen.
    ASSERT_TRUE(RunUntil([] { return !Dialogues().IsShowingDialogueOfType<SnapshotShareBase>(); }, 5));
    ASSERT_TRUE(RunUntil([] { return Dialogues().IsShowing && !Dialogues().IsAnimating(); }, 5));
    EXPECT_EQ(Dialogues().CurrentModalBase->Title, "Shared!");
    // The count covers both presses: one request refused and one granted.
    EXPECT_EQ(system.RequestCount, 2);
}

}  // namespace
}  // namespace Purrlane
