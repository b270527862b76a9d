/*
 * Drives pieces with fed touches and checks where a drop leaves them: in place, back where they
 * stood, in storage, bought or sold. A drag is a press, some moves and a release, with frames run
 * in between so that each step is taken in before the next. The outcome depends on the spot, the
 * height on screen, whether the piece has rested somewhere before, and whether it is a preview
 * still to be paid for. After each path the tests compare the piece's position, the obstacle grid,
 * the stock, the tokens and the recorded drop events, which have to agree with one another.
 */
#include "layout/furniture/furniture_behaviour.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "layout/furniture/furniture_animator.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "layout/furniture/recycle_area.h"
#include "layout/furniture_fixture.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "simulation/widgets/price_tag.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FurniturePlacementTest : public FurnitureFixture {
protected:
    // Records the drop events and turns furniture mode on through its event alone, without opening
    // the panel. Pieces cannot be touched outside the mode, so no tap or drag would work without
    // this.
    FurniturePlacementTest() {
        Furniture().OnFurniturePlaced.Subscribe(&_owner, [this](const FurnitureEventArgs& args) {
            _drops.push_back(args.Placed ? "placed" : "not placed");
        });
        Furniture().OnFurnitureModeSet.Raise(true);
    }

    /// Selects the piece with a tap, then drags it.
    void Move(const std::shared_ptr<FurnitureInstance>& furniture, Vec2 to) {
        // The tap comes first because a piece has to be selected before it is dragged. If it was
        // not, the ASSERT leaves this helper without dragging.
        Tap(PieceOf(furniture)->GetNode().Position());
        ASSERT_TRUE(PieceOf(furniture)->IsSelected);
        Drag(furniture, to);
    }
    /// A point at this height of the screen, as a share of it, above the cell's column.
    static Vec2 AtScreenHeight(Vec2 point, float share) {
        // Shares count from the bottom: 0 is the lower edge of the view and 0.1 is a tenth of the
        // way up. The x of the point is kept.
        const Rect view = Screen::View();
        return {point.x, view.Min.y + view.Height() * share};
    }
    /// A preview out of the panel, carried onto the grid as a card hands it over.
    std::shared_ptr<FurnitureInstance> PreviewAt(const std::string& id, Vec2 point) {
        // Passing true makes a preview, which uses up no stock and is not in the world's list. It
        // is selected by hand below, since it gets no tap.
        const auto preview = Furniture().CreateFurnitureInWorldFromID(id, true);
        PieceOf(preview)->JumpToPoint(point.x, point.y, false);
        Frames();
        Input::Select(PieceOf(preview)->GetNode());
        return preview;
    }

    // One entry for each placement event, in order. An empty list means that no drop was reported
    // at all.
    std::vector<std::string> _drops;
};

TEST_F(FurniturePlacementTest, ADropStaysSnapsBackOrGoesIntoStorageAsTheSpotAndTheScreenSay) {
    // HasRested becomes the instance's HasPreDragPosition. When neither Stays nor SnapsBack is
    // set, the piece is expected to end up in storage.
    struct Case {
        const char* Name;
        bool HasRested;
        Vec2 To;
        bool Stays;
        bool SnapsBack;
    };
    // Columns run from 0 to 14 and rows from 0 to 7, with 6 and 7 being wall. So (9, 7) is no
    // place for a chair, and (20, 2) lies outside the grid.
    const Case cases[] = {
        {"a free floor spot", true, CellAt(9, 2), true, false},
        {"the wall, where only wall pieces hang", true, CellAt(9, 7), false, true},
        {"off the grid", true, CellAt(20, 2), false, true},
        {"a valid spot at the foot of the screen", true, AtScreenHeight(CellAt(9, 2), 0.1f), false, false},
        {"a bad spot, for a new-save piece that never rested", false, CellAt(9, 7), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        _drops.clear();
        const auto chair = Place("FURN_001", CellAt(3, 2));
        // Overrides what placing has set. Without a position to return to, a bad drop cannot snap
        // back and the chair goes into storage.
        chair->HasPreDragPosition = c.HasRested;
        const Vec2 from = PieceOf(chair)->GetNode().Position();
        Move(chair, c.To);
        const bool stored = !PieceOf(chair);
        EXPECT_EQ(stored, !c.Stays && !c.SnapsBack);
        EXPECT_EQ(Stored("FURN_001"), stored ? 1 : 0);
        EXPECT_THAT(_drops, ElementsAre(c.Stays ? "placed" : "not placed")) << "every drop is told";
        if (stored) {
            EXPECT_THAT(World().GetAllFurnitureInWorld(), IsEmpty());
            EXPECT_FALSE(IsObstacle(from));
            // Clears the stock again, so that the next case counts from zero.
            World().WorldInstance->FurnitureStorageDB->GetByItemID("FURN_001")->Quantity = 0;
            continue;
        }
        const auto piece = PieceOf(chair);
        const Vec2 at = piece->GetNode().Position();
        EXPECT_TRUE(chair->IsPlaced);
        EXPECT_FALSE(piece->PickedUp);
        EXPECT_TRUE(IsObstacle(at));
        EXPECT_EQ(piece->Animator()->Renderer()->GetColor(), Color::White()) << "the tint is gone";
        if (c.SnapsBack) {
            EXPECT_EQ(at, from);
        } else {
            // A drop settles onto the grid, so the piece may end up to a cell away from the
            // finger.
            EXPECT_NEAR(at.x, c.To.x, Cell);
            EXPECT_FALSE(IsObstacle(from)) << "the old spot is free again";
            // The new spot becomes the one to return to, so a later bad drop brings the chair here
            // and not to where it first stood.
            EXPECT_EQ(Vec2(chair->preDraggingPositionX, chair->preDraggingPositionY), at);
        }
        piece->RemoveFurniture(false);
        Frames();
        World().WorldInstance->FurnitureStorageDB->GetByItemID("FURN_001")->Quantity = 0;
    }
}

TEST_F(FurniturePlacementTest, ACarriedPieceIsTintedBySpotAndARugMayLieUnderFurniture) {
    const auto table = Place("FURN_002", CellAt(6, 2));
    const auto rug = Place("FURN_011", CellAt(11, 2));
    Tap(PieceOf(rug)->GetNode().Position());
    const auto tint = [&] { return PieceOf(rug)->Animator()->Renderer()->GetColor(); };
    const Vec2 from = PieceOf(rug)->GetNode().Position();
    Input::FeedPress(Screen::FromWorld(from));
    Frames();
    // Moves without letting go, so that one drag can visit several spots and the tint can be read
    // at each.
    const auto carryTo = [&](Vec2 point) {
        Input::FeedMove(Screen::FromWorld(point));
        Frames(2);
    };
    carryTo(CellAt(6, 2));
    EXPECT_EQ(tint(), Color::White()) << "over the table";
    EXPECT_TRUE(PieceOf(rug)->PickedUp);
    // While carried, the rug is drawn on a front layer, and it must return to its own layer once
    // dropped.
    EXPECT_EQ(PieceOf(rug)->Animator()->Renderer()->SortingLayer(), "UIFrontEffects");
    carryTo(CellAt(6, 7));
    EXPECT_EQ(tint(), FurnitureBehaviour::InvalidPlacementTint) << "on the wall";
    // The zone at the foot of the screen has a tint of its own, which takes the place of the one
    // for a bad spot.
    carryTo(AtScreenHeight(CellAt(6, 7), 0.05f));
    EXPECT_EQ(tint(), FurnitureBehaviour::RemoveZoneTint) << "at the foot of the screen";
    carryTo(CellAt(6, 2));
    Input::FeedRelease(Screen::FromWorld(CellAt(6, 2)));
    Frames();
    EXPECT_TRUE(rug->IsPlaced);
    EXPECT_EQ(PieceOf(rug)->Animator()->Renderer()->SortingLayer(), "Rug");
    // The rug now shares the table's cells. Had the drop freed or claimed cells for the rug, the
    // table's obstacle could have been lost.
    EXPECT_TRUE(IsObstacle(PieceOf(table)->GetNode().Position())) << "the rug blocks nothing, nor unblocks";

    // Anything else may not stand on the table: the chair goes back onto the rug.
    const auto chair = Place("FURN_001", CellAt(11, 2));
    const Vec2 chairHome = PieceOf(chair)->GetNode().Position();
    Move(chair, PieceOf(table)->GetNode().Position());
    EXPECT_EQ(PieceOf(chair)->GetNode().Position(), chairHome);
    // One entry is the rug's drop and the other the chair's. A drop that snaps back is still
    // reported, as not placed.
    EXPECT_THAT(_drops, ElementsAre("placed", "not placed"));
}

TEST_F(FurniturePlacementTest, APreviewHangsItsPriceAndIsBoughtOnlyWhenTheAnswerIsYesAndTheWalletCanPay) {
    const auto row = Row("FURN_003");
    // Enough for one sofa but not for a second, which the last part of this test relies on.
    Wallet().ModifyCurrency(Currency::Tokens, row->Cost + 10);
    const std::int64_t before = Tokens();

    // Refused: the preview goes, and costs nothing.
    auto preview = PreviewAt("FURN_003", CellAt(3, 2));
    // The spot is valid, so the drop opens the question. Nothing is paid or saved until it is
    // answered.
    Drag(preview, CellAt(8, 2));
    EXPECT_FALSE(PieceOf(preview)->GetPriceTag()) << "the tag goes at the drop";
    Answer(false);
    EXPECT_FALSE(PieceOf(preview));
    EXPECT_THAT(World().GetAllFurnitureInWorld(), IsEmpty());
    EXPECT_EQ(Tokens(), before);

    // Accepted: paid, saved and blocking.
    preview = PreviewAt("FURN_003", CellAt(3, 2));
    // The drag is fed step by step here, because the price tag can be seen only while the piece is
    // in hand.
    Input::FeedPress(Screen::FromWorld(CellAt(3, 2)));
    Frames();
    Input::FeedMove(Screen::FromWorld(CellAt(5, 2)));
    Frames(2);
    const Ref<PriceTag> tag = PieceOf(preview)->GetPriceTag();
    ASSERT_TRUE(tag) << "a preview carries its price from its first drag frame";
    Input::FeedMove(Screen::FromWorld(CellAt(8, 2)));
    Frames();
    Input::FeedRelease(Screen::FromWorld(CellAt(8, 2)));
    Frames();
    Answer(true);
    EXPECT_EQ(Tokens(), before - row->Cost);
    EXPECT_THAT(World().GetAllFurnitureInWorld(), ElementsAre(preview));
    EXPECT_FALSE(preview->IsPurchasePreview);
    EXPECT_TRUE(IsObstacle(PieceOf(preview)->GetNode().Position()));
    // A valid drop of a preview is reported before the question is answered, so even the refused
    // one counts. The purchase then adds an event of its own.
    EXPECT_THAT(_drops, ElementsAre("placed", "placed", "placed")) << "the refused drop, the drop and the purchase";

    // Too dear: no question, a word from the piece, and it is gone.
    preview = PreviewAt("FURN_003", CellAt(3, 2));
    // Row 5 is still floor, so the spot is valid and the price alone stops the purchase.
    Drag(preview, CellAt(3, 5));
    Frames();
    EXPECT_FALSE(IsDialogueShowing());
    EXPECT_FALSE(PieceOf(preview));
    EXPECT_EQ(Tokens(), before - row->Cost);
}

TEST_F(FurniturePlacementTest, ClosingThePanelOrPausingMidDragPutsEveryCarriedPieceBack) {
    const auto rested = Place("FURN_001", CellAt(3, 2));
    const auto fresh = Place("FURN_004", CellAt(8, 2));
    // The pouffe now counts as never having rested, which decides between going home and going
    // into storage at the end of this test.
    fresh->HasPreDragPosition = false;
    const Vec2 home = PieceOf(rested)->GetNode().Position();

    // The back key closes the panel while the rested chair is in hand.
    Tap(home);
    Input::FeedPress(Screen::FromWorld(home));
    Frames();
    Input::FeedMove(Screen::FromWorld(CellAt(10, 4)));
    Frames(2);
    ASSERT_TRUE(PieceOf(rested)->PickedUp);
    // The mode ends while the finger is still down. The release that follows must find nothing in
    // hand, or it would drop the chair at (10, 4).
    Furniture().OnFurnitureModeSet.Raise(false);
    Input::FeedRelease(Screen::FromWorld(CellAt(10, 4)));
    Frames();
    EXPECT_FALSE(PieceOf(rested)->PickedUp);
    EXPECT_EQ(PieceOf(rested)->GetNode().Position(), home);
    // Picking the chair up had freed its cells, so putting it back must block them again.
    EXPECT_TRUE(IsObstacle(home));
    EXPECT_TRUE(rested->IsPlaced);

    // So does a preview in hand.
    Furniture().OnFurnitureModeSet.Raise(true);
    const auto preview = PreviewAt("FURN_002", CellAt(5, 4));
    Input::FeedPress(Screen::FromWorld(CellAt(5, 4)));
    Frames();
    Input::FeedMove(Screen::FromWorld(CellAt(11, 4)));
    Frames(2);
    ASSERT_TRUE(PieceOf(preview)->GetPriceTag());
    Furniture().OnFurnitureModeSet.Raise(false);
    Input::FeedRelease(Screen::FromWorld(CellAt(11, 4)));
    Frames();
    // A preview has no home and was never owned, so it simply disappears, without a question.
    EXPECT_FALSE(PieceOf(preview));
    EXPECT_FALSE(IsDialogueShowing());

    // A pause with a piece that never rested in hand puts it into storage.
    Furniture().OnFurnitureModeSet.Raise(true);
    const Vec2 pouffe = PieceOf(fresh)->GetNode().Position();
    Tap(pouffe);
    Input::FeedPress(Screen::FromWorld(pouffe));
    Frames();
    Input::FeedMove(Screen::FromWorld(CellAt(11, 4)));
    Frames(2);
    // Only a piece in hand is affected. With nowhere to return to, the pouffe goes into storage
    // and its old cells are freed.
    Furniture().ResetDraggingFurniture();
    Frames();
    EXPECT_FALSE(PieceOf(fresh));
    EXPECT_EQ(Stored("FURN_004"), 1);
    EXPECT_FALSE(IsObstacle(pouffe));
    // The late release must not handle the drop a second time, which would make the stock 2.
    Input::FeedRelease(Screen::FromWorld(CellAt(11, 4)));
    Frames();
    EXPECT_EQ(Stored("FURN_004"), 1);
    EXPECT_THAT(_drops, IsEmpty()) << "none of these drops counts";
}

TEST_F(FurniturePlacementTest, WallPiecesHangOnTheRugLayerAndOnlyShadowedKindsCastAShadow) {
    struct Case {
        const char* ID;
        const char* Layer;
        bool Shadow;
    };
    // A wall frame, a rug, a floor lamp, a scratching post and a chair.
    for (const auto& [id, layer, shadow] :
         {Case{"FURN_013", "Rug", false}, Case{"FURN_011", "Rug", false}, Case{"FURN_012", "FloorObject", true},
          Case{"FURN_008", "Default", false}, Case{"FURN_001", "Default", true}}) {
        // The frame needs the wall, so it goes to row 7 and the others to row 3. The conversion to
        // std::string matters: comparing two const char pointers would compare addresses and not
        // text.
        const auto piece = PieceOf(Place(id, CellAt(7, id == std::string("FURN_013") ? 7 : 3)));
        EXPECT_EQ(piece->Animator()->Renderer()->SortingLayer(), layer) << id;
        // Inactive children are searched as well, so an empty result means that the piece has no
        // shadow at all, not just a hidden one.
        EXPECT_EQ(!piece->GetNode().GetComponentsInChildren<ShadowBehaviour>(Include::Inactive).empty(), shadow) << id;
        EXPECT_TRUE(piece->Animator()->Renderer()->GetSprite()) << id;
        // Frees the cell for the next kind, since most of them could not share it.
        piece->RemoveFurniture(false);
        Frames();
    }
}

TEST_F(FurniturePlacementTest, TheBinAsksBeforeSellingAndAnAnswerAfterThePieceHasGoneDoesNothing) {
    // The bin belongs to the panel, so this test opens the real one and does not rely on the mode
    // event alone.
    auto& panel = Scene<FurnitureModeUIController>();
    panel.ShowScrollView(ItemType::FurnitureStorage, {}, FurnitureType::Normal);
    ASSERT_TRUE(RunUntil([&] { return panel.IsShowing && panel.GetRecycleArea(); }, 5));
    // The butter pouffe sells for 12.
    const auto carryToBin = [&](const std::shared_ptr<FurnitureInstance>& furniture) {
        // The short first move starts the drag, which is what brings the bin in. Its centre is
        // read only after the wait, because it moves while it slides.
        const Vec2 from = PieceOf(furniture)->GetNode().Position();
        Tap(from);
        Input::FeedPress(Screen::FromWorld(from));
        Frames();
        Input::FeedMove(Screen::FromWorld(from + Vec2(0.5f, 0)));
        RunFor(0.5f);  // The strip makes way, and the bin slides in.
        const Vec2 bin = panel.GetRecycleArea()->GetNode().WorldRect().Center();
        Input::FeedMove(Screen::FromWorld(bin));
        Frames(2);
        ASSERT_TRUE(panel.GetRecycleArea()->IsPointInRecycleArea());
        Input::FeedRelease(Screen::FromWorld(bin));
        Frames();
    };
    const std::int64_t before = Tokens();

    // A no puts a piece that stood somewhere back where it stood.
    const auto kept = Place("FURN_004", CellAt(3, 2));
    const Vec2 home = PieceOf(kept)->GetNode().Position();
    carryToBin(kept);
    Answer(false);
    EXPECT_EQ(PieceOf(kept)->GetNode().Position(), home);
    // The pouffe's cells were free while it was carried, and a no has to claim them again.
    EXPECT_TRUE(IsObstacle(home));

    // A yes sells it.
    carryToBin(kept);
    Answer(true);
    EXPECT_FALSE(PieceOf(kept));
    // Half of the cost of 25, rounded down. The refused sale above must have paid nothing, or the
    // sum would be higher.
    EXPECT_EQ(Tokens(), before + 12);
    EXPECT_EQ(Stored("FURN_004"), 0);

    // A pause while the question is open puts the carried piece away; the answer then changes nothing.
    const auto paused = Place("FURN_004", CellAt(8, 2));
    // With no place to return to, the pause below must put the pouffe into storage.
    paused->HasPreDragPosition = false;
    carryToBin(paused);
    ASSERT_TRUE(RunUntil([&] { return IsDialogueShowing() && !Scene<ModalDialogueController>().IsAnimating(); }, 3));
    // The answer comes in the same frame, while the piece is still on its way out.
    Furniture().ResetDraggingFurniture();
    EXPECT_EQ(Stored("FURN_004"), 1);
    // Closes the dialogue directly, because the Answer helper first waits for it to come in and
    // could let frames pass. The sale's callback then runs on a piece that has already been stored
    // and must leave both tokens and stock alone.
    Scene<ModalDialogueManager>().CloseModalDialogue(true);
    Frames();
    EXPECT_EQ(Tokens(), before + 12) << "not paid for";
    EXPECT_EQ(Stored("FURN_004"), 1) << "not stored twice";
    EXPECT_THAT(World().GetAllFurnitureInWorld(), IsEmpty());
}

}  // namespace
}  // namespace Purrlane
