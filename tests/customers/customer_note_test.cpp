/*
 * Plays through the note that a served customer leaves in a running café: its picture, the tap,
 * the payment of its hearts, saving, the limit on open notes and the placing of panels. Each test
 * opens a returning player's café with one table and one cat; LeaveNote creates the collectible,
 * and its panel is reached through the collectible's mind. A tapped note pays when its panel
 * releases the hearts, and its record leaves the save at that point. The tests therefore watch the
 * saved list and the cat's total side by side.
 */
#include <gmock/gmock.h>

#include "customers/looks/mix_and_match.h"
#include "customers/notes/customer_note.h"
#include "engine/os/preferences.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_instance.h"
#include "platform/accounts/player_account_manager.h"
#include "shell/app/loading_screen_ui.h"
#include "shell/app/persistence_manager.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectable_canvas.h"
#include "simulation/collectibles/collectible_ai.h"
#include "simulation/collectibles/collectible_behaviour.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {
namespace {

using testing::Contains;

// The looks a note's customer has unless a test passes others. The reload test compares the saved
// parts with this list's size, so parts can be added here without touching it.
const std::vector<std::string> TessLooks = {"196",
                                            "197",
                                            "Skins_2",
                                            "Hairstyles_wrap-rose",
                                            "Eyes_lashes-blue",
                                            "Mouths_grin",
                                            "Noses_button",
                                            "Brows_fine",
                                            "Shirts_jumper-teal",
                                            "Pants_jeans-navy",
                                            "Shoes_strapped-berry",
                                            "Socks_kitten-charcoal"};

/// A café with a table and a cat, in which served customers' notes are left by hand.
class CustomerNoteTest : public GameTest {
protected:
    static constexpr const char* CatID = "CAT_001";

    // The cat and the table are put into the world's data first, and the café is then opened on
    // that data.
    void SetUp() override {
        GameTest::SetUp();
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        const auto cat = AddCat(world, CatID);
        cat->PositionX = -2;
        cat->PositionY = -3.5f;
        // The table stands clear of the buttons down the right of the screen.
        PlaceFurniture(world, "FURN_002", {0.3f, -1.9f}, "table-1");
        ASSERT_TRUE(OpenCafeOn(world));
    }

    // Opens the café without handing it a world, so the caller has to save first. A failed ASSERT
    // in here ends only this helper and not the calling test.
    void LoadCafe() { ASSERT_TRUE(OpenCafe()); }

    static CollectibleManager& Pickups() { return Cafe<CollectibleManager>(); }
    static InstanceList<CollectibleInstance> Saved() { return Get<WorldManager>().GetAllCollectables(); }
    static std::int64_t CatHearts() { return Get<WorldManager>().GetCatForItemID(CatID)->TotalHeartsEarned(); }
    // Looks for the very same record object, not an equal one. Saved() returns a list by value, so
    // one copy is kept for both find and end.
    static bool IsSaved(const std::shared_ptr<CollectibleInstance>& record) {
        const auto saved = Saved();
        return std::ranges::find(saved, record) != saved.end();
    }

    /// A note left by a customer who spent 6 min 30 s with the cat, and its panel, once the note has set it up.
    Ref<CollectibleBehaviour> LeaveNote(std::int64_t amount, const std::vector<std::string>& looks = TessLooks) {
        InstanceList<CustomerComponentInstance> parts;
        for (const std::string& id : looks) parts.push_back(std::make_shared<CustomerComponentInstance>(id));
        const Ref<CollectibleBehaviour> note = Pickups().CreateCollectible(
            Currency::Hearts, amount, {0, -3}, false, parts, CatID, "Tess", TimeSpan::FromSeconds(390), false);
        // The panel is made by the note itself, so a frame has to pass before PanelOf can be used.
        Frames();
        return note;
    }
    // Needs a note that has already been set up. The reference tests false once the panel is
    // destroyed, which is how the tests see a note close.
    static Ref<CustomerNote> PanelOf(const Ref<CollectibleBehaviour>& note) { return note->Mind()->Panel(); }

    // True once two checks in a row find the note in the same place, false if it still moves after
    // 4 s. The remembered position starts one unit off on both axes so that the first check cannot
    // match; exchange then stores the new position and hands back the old one to compare.
    bool Settle(const Ref<CollectibleBehaviour>& note) {
        Vec2 last = note->GetNode().Position() + Vec2(1);
        return RunUntil([&] { return std::exchange(last, note->GetNode().Position()) == last; }, 4);
    }
    void Tap(const Ref<CollectibleBehaviour>& note) { TapWorld(note->GetNode().Position()); }
};

// Counted from the tap, the panel is fully open at 1.5 s with nothing paid yet, and by 2 s the
// hearts are released and the record is gone. The total reaches 12 within another second, and
// after that the panel destroys itself.
TEST_F(CustomerNoteTest, ATappedNoteShowsItsVisitSendsItsHeartsAndCloses) {
    const Ref<CollectibleBehaviour> note = LeaveNote(12);
    // Held separately because the record is still compared with the save after the note has been
    // played.
    const auto record = note->CollectibleInstance;
    const Ref<CustomerNote> panel = PanelOf(note);
    ASSERT_TRUE(panel);
    EXPECT_THAT(Pickups().CustomerNotes, testing::ElementsAre(panel));
    ASSERT_TRUE(RunUntil([&] { return panel->Picture()->Picture != nullptr; }, 5));
    EXPECT_FALSE(panel->UsesStaticPortrait());
    EXPECT_FALSE(panel->CustomerSkeleton()) << "the skeletons go once the picture is taken";
    const Bitmap picture = panel->Picture()->Picture->Read();
    EXPECT_EQ(picture.Width(), CustomerNote::PictureSize);
    // Counts the pixels that are not fully clear. An empty picture would give 0, so asking for
    // more than a fifth shows that something was really drawn.
    int drawn = 0;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) drawn += picture.Data()[i].A > 0;
    EXPECT_GT(drawn, picture.Width() * picture.Height() / 5) << "the cat and the customer fill the picture";

    const auto cat = Get<DataManager>().CatsDB.GetByID(CatID);
    EXPECT_EQ(panel->AmountText()->GetText(), "12");
    EXPECT_EQ(panel->FooterText()->GetText(), Cafe<LocalizationManager>().GetString(cat->Name) + " & Tess");
    EXPECT_EQ(panel->TimerText()->GetText(), TimeManager::GetFriendlyTimeString(TimeSpan::FromSeconds(390), true));
    EXPECT_EQ(panel->Background()->Scale(), Vec2(0)) << "hidden until tapped";

    ASSERT_TRUE(Settle(note));
    Tap(note);
    EXPECT_TRUE(panel->IsPlaying());
    RunFor(1.5f);
    EXPECT_TRUE(IsSaved(record)) << "the note stays saved until its hearts leave";
    EXPECT_EQ(CatHearts(), 0);
    EXPECT_EQ(panel->Background()->Scale(), Vec2(1));
    RunFor(0.5f);
    EXPECT_TRUE(panel->HasReleasedHearts());
    EXPECT_FALSE(IsSaved(record));
    ASSERT_TRUE(RunUntil([] { return CatHearts() == 12; }, 1)) << "the released heart pays in full";
    ASSERT_TRUE(RunUntil([&] { return !panel; }, 3));
    EXPECT_TRUE(Pickups().CustomerNotes.empty());
    RunFor(2);
    EXPECT_EQ(CatHearts(), 12) << "and only once";
    EXPECT_TRUE(Saved().empty());
}

// There are two ways to have no picture at the tap: it is still loading, or low graphics is on, in
// which case the panel counts as loaded from the start.
TEST_F(CustomerNoteTest, ANoteTappedBeforeItsPictureIsReadyShowsTheCatsPortraitAndStillPays) {
    for (const bool lowGraphics : {false, true}) {
        SCOPED_TRACE(lowGraphics ? "low graphics" : "picture still loading");
        Preferences::SetInt("LowGraphicsMode", lowGraphics ? 1 : 0);
        // The café is kept for both runs and the hearts add up, so each run measures from its own
        // starting total.
        const std::int64_t before = CatHearts();
        const Ref<CollectibleBehaviour> note = LeaveNote(12);
        const Ref<CustomerNote> panel = PanelOf(note);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->FinishedLoading, lowGraphics);
        // Tapped without waiting for the note to settle, since the wait would give the picture
        // time to load.
        Tap(note);
        EXPECT_TRUE(panel->UsesStaticPortrait());
        RunFor(2.2f);
        EXPECT_EQ(CatHearts(), before + 12);
        ASSERT_TRUE(RunUntil([&] { return !panel; }, 3));
    }
    // Set back so that later tests run with normal graphics.
    Preferences::SetInt("LowGraphicsMode", 0);
}

// One second after the tap lies before the release, which comes between 1.5 s and 2 s. The save
// must therefore still hold the note and no hearts.
TEST_F(CustomerNoteTest, ANoteTappedJustBeforeTheGameIsClosedIsStillThereToPay) {
    const Ref<CollectibleBehaviour> note = LeaveNote(12);
    // Copied because the reloaded café has new record objects, and only the id can tie the two
    // together.
    const std::string id = note->CollectibleInstance->InstanceID;
    ASSERT_TRUE(Settle(note));
    Tap(note);
    RunFor(1);
    Get<PersistenceManager>().SaveGame();
    LoadCafe();
    EXPECT_EQ(CatHearts(), 0);
    ASSERT_EQ(Saved().size(), 1u);
    const auto again = Saved().front();
    EXPECT_EQ(again->InstanceID, id);
    ASSERT_TRUE(again->CustomerComponents);
    EXPECT_EQ(again->CustomerComponents->size(), TessLooks.size());

    // The reloaded record leads to a new body with a panel of its own, and tapping it has to pay
    // just as a fresh note does.
    const Ref<CollectibleBehaviour> body = again->Behaviour.As<CollectibleBehaviour>();
    ASSERT_TRUE(body && PanelOf(body));
    Frames();
    Tap(body);
    RunFor(2.5f);
    EXPECT_EQ(CatHearts(), 12);
    EXPECT_TRUE(Saved().empty());
}

// Fills the list to its limit and then adds one note more, which pushes out the oldest. Both cases
// expect 5 hearts in the end: a waiting note is paid as it is removed, while a played one has paid
// already and its removal must add nothing.
TEST_F(CustomerNoteTest, TheEleventhNotePaysTheOldestOnceWithoutItsPanel) {
    struct Case {
        const char* Name;
        bool OldestPlayed;
    };
    for (const Case& scenario : {Case{"the oldest still waits", false}, Case{"the oldest was played", true}}) {
        SCOPED_TRACE(scenario.Name);
        const std::int64_t before = CatHearts();
        const Ref<CollectibleBehaviour> oldest = LeaveNote(5);
        const auto oldestRecord = oldest->CollectibleInstance;
        const Ref<CustomerNote> oldestPanel = PanelOf(oldest);
        if (scenario.OldestPlayed) {
            ASSERT_TRUE(Settle(oldest));
            Tap(oldest);
            // Late enough for the hearts to have been paid, but early enough for the panel to be
            // still open and in the list.
            RunFor(2.2f);
            ASSERT_EQ(CatHearts(), before + 5);
            ASSERT_TRUE(oldestPanel->IsPlaying()) << "still listed while it plays on";
        }
        std::vector<Ref<CollectibleBehaviour>> others;
        // The oldest note already takes one place, so one less than the limit fills the list
        // exactly and leaves it to the next note to overflow it.
        for (int i = 0; i < Pickups().maxCustomerNotes - 1; ++i) others.push_back(LeaveNote(1));
        EXPECT_EQ(std::ssize(Pickups().CustomerNotes), Pickups().maxCustomerNotes);
        EXPECT_TRUE(oldestPanel);

        others.push_back(LeaveNote(1));
        EXPECT_EQ(std::ssize(Pickups().CustomerNotes), Pickups().maxCustomerNotes);
        EXPECT_THAT(Pickups().CustomerNotes, testing::Not(Contains(oldestPanel)));
        EXPECT_FALSE(IsSaved(oldestRecord));
        Frames(2);
        EXPECT_FALSE(oldestPanel) << "closed, not played";
        EXPECT_FALSE(oldest);
        EXPECT_EQ(CatHearts(), before + 5) << "paid exactly once";
        RunFor(3);
        EXPECT_EQ(CatHearts(), before + 5);
        for (const Ref<CustomerNote>& open : Pickups().CustomerNotes) EXPECT_FALSE(open->HasReleasedHearts());

        // Bodies, panels and saved records are cleared away one after the other, so that the
        // second case also starts without notes.
        for (const Ref<CollectibleBehaviour>& other : others) {
            if (other) Destroy(other->GetNode());
        }
        // Walks a copy of the list, so a panel that leaves CustomerNotes while it is being closed
        // cannot upset the loop.
        for (const Ref<CustomerNote>& open : std::vector(Pickups().CustomerNotes)) open->Kill();
        Frames();
        for (const auto& record : Saved()) Get<WorldManager>().RemoveCollectibleFromWorld(record);
    }
}

TEST_F(CustomerNoteTest, APlayedNoteMovesToStayOnTheScreenAndAboveTheMenuBar) {
    struct Case {
        const char* Name;
        Vec2 Viewport;
        bool Moves;
    };
    const Ref<CollectibleBehaviour> note = LeaveNote(3);
    const Ref<CustomerNote> panel = PanelOf(note);
    ASSERT_TRUE(Settle(note)) << "a settling note carries its panel along";
    const Rect view = Camera::Main()->View();
    const Ref<Node> menu = Scenes::FindNode("MenuBarPanel");
    ASSERT_TRUE(menu);
    const float menuTop = menu->WorldRect().Max.y;
    // The menu bar has to reach into the view, or the check against its top would ask no more than
    // the lower edge of the screen does.
    ASSERT_GT(menuTop, view.Min.y);
    for (const Case& scenario :
         {Case{"at the right edge", {0.97f, 0.5f}, true}, Case{"low", {0.5f, 0.05f}, true},
          Case{"at the left edge", {0.02f, 0.6f}, true}, Case{"in the middle", {0.5f, 0.55f}, false}}) {
        SCOPED_TRACE(scenario.Name);
        const Vec2 start = Camera::Main()->ViewportToWorld(scenario.Viewport);
        panel->GetNode().SetPosition(start);
        panel->RepositionPanel();
        RunFor(0.3f);
        // The rectangle is worked out from the node's position, the unscaled size and the node's
        // scale, because the background itself is scaled to 0 until the note is tapped.
        const Rect shown = Rect::FromCenter(panel->GetNode().Position(),
                                            panel->Background()->LocalRect().Size() * panel->GetNode().WorldScale());
        EXPECT_GE(shown.Min.x, view.Min.x - 1e-3f);
        EXPECT_LE(shown.Max.x, view.Max.x + 1e-3f);
        EXPECT_LE(shown.Max.y, view.Max.y + 1e-3f);
        EXPECT_GE(shown.Min.y, menuTop - 1e-3f);
        // A panel that already fits must stay where it was put; the small threshold keeps rounding
        // from counting as a move.
        EXPECT_EQ(glm::distance(panel->GetNode().Position(), start) > 1e-4f, scenario.Moves);
    }
}

TEST_F(CustomerNoteTest, TheLowestOpenNoteIsDrawnInFront) {
    const Ref<CustomerNote> low = PanelOf(LeaveNote(1));
    const Ref<CustomerNote> high = PanelOf(LeaveNote(1));
    const Ref<CustomerNote> middle = PanelOf(LeaveNote(1));
    for (const auto& [panel, y] : {std::pair{low, -200.0f}, std::pair{high, 300.0f}, std::pair{middle, 50.0f}}) {
        panel->SetAnchoredPosition({0, y});
    }
    // Brings the highest panel to the front first, the reverse of what is wanted, so that the
    // update has to reorder them. With heights of 300, 50 and -200 the sibling indices must then
    // rise from high to middle to low.
    high->GetNode().SetAsLastSibling();
    Cafe<CollectableCanvas>().UpdateOrderOfChildren();
    EXPECT_LT(high->GetNode().SiblingIndex(), middle->GetNode().SiblingIndex());
    EXPECT_LT(middle->GetNode().SiblingIndex(), low->GetNode().SiblingIndex());
    EXPECT_EQ(low->GetNode().SiblingIndex(), low->GetNode().Parent()->ChildCount() - 1);
}

TEST_F(CustomerNoteTest, ACollaredTopShowsTheSecondNeckInThePicture) {
    struct Case {
        const char* Shirt;
        const char* Shown;
        const char* Hidden;
    };
    for (const Case& scenario :
         {Case{"Shirts_jumper-teal", "Neck_B", "Neck_A"}, Case{"Shirts_stripes-navy", "Neck_A", "Neck_B"}}) {
        SCOPED_TRACE(scenario.Shirt);
        const Ref<CustomerNote> panel = PanelOf(LeaveNote(1, {"Skins_2", scenario.Shirt, "Pants_jeans-navy"}));
        // Stops as soon as the skin is loaded. The skeletons are removed once the picture has been
        // taken, so a longer wait would leave nothing to inspect.
        ASSERT_TRUE(RunUntil([&] { return panel->CustomerSkinLoaded; }, 5));
        const Ref<Rig> skeleton = panel->CustomerSkeleton();
        ASSERT_TRUE(skeleton) << "the picture is taken a frame later";
        const RigData& rig = *skeleton->Data();
        const auto& attachments = panel->SkinAssembler()->RepackedSkin()->Attachments;
        EXPECT_TRUE(attachments.contains({rig.SlotIndex(scenario.Shown), rig.AttachmentIndex("on")}));
        EXPECT_FALSE(attachments.contains({rig.SlotIndex(scenario.Hidden), rig.AttachmentIndex("on")}));
    }
}

}  // namespace
}  // namespace Purrlane
