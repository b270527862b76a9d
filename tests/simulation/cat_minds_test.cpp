// How the cats decide, walk, are carried and play with the furniture.
#include <gmock/gmock.h>

#include "cats_fixture.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A customer or a station, as far as a dragged cat can tell: it writes down what it hears.
class TestDropTarget : public Component, public ICatAssignable {
public:
    void Fields(Archive& archive) override { archive("accepts", Accepts); }
    void SetGlowActive(bool active) override { Heard.push_back(active ? "glow" : "no glow"); }
    void SetSelected(bool selected) override { _selected = selected; }
    bool GetSelected() const override { return _selected; }
    void SetInteractionColliderEnabled(bool enabled) override {}
    void HandleBackButtonPressed() override { Heard.push_back("back"); }
    void DraggingCatEnter(const std::shared_ptr<CatInstance>& cat) override {
        if (Heard.empty() || Heard.back() != "enter") Heard.push_back("enter");
    }
    void DraggingCatExit() override { Heard.push_back("exit"); }
    void AssignCat(const std::shared_ptr<CatInstance>& cat) override { Heard.push_back("assign " + cat->ItemID); }
    bool CanAssignCat(const std::shared_ptr<CatInstance>& cat) override { return Accepts; }

    bool Accepts = true;
    std::vector<std::string> Heard;

private:
    bool _selected = false;
};
REGISTER_COMPONENT(TestDropTarget);

/// A cat's card in the picker: the first drag frame on it makes the cat walk and puts it under the finger.
class TestCatCard : public Component, public IDragHandler {
public:
    void OnDrag(PointerEvent& event) override {
        if (!Cat || Cat->IsDragging) return;
        Cat->PickUp(event, {});
    }

    Ref<CatBehaviour> Cat;
};
REGISTER_COMPONENT(TestCatCard);

TEST_F(CatsTest, ACatDecidesByItsPrioritiesAndATiredCatAlwaysRestsFirst) {
    StartCafe({{"CAT_008", 1, true, {1, -2}}, {"CAT_001", 1, true, {-1, -2}}});
    CatAI& goofy = Mind("CAT_008");
    ASSERT_EQ(Record("CAT_008")->DataAs<CatInfoData>()->Traits.front(), CatTrait::Goofy);
    // Each cat first wanders, after a moment, and rests once it has arrived.
    EXPECT_EQ(goofy.CurrentAction, CatAction::MoveToPoint);
    EXPECT_TRUE(goofy.HasDoneInitialAction());
    ASSERT_TRUE(RunUntil([&] { return goofy.CurrentAction == CatAction::Wait; }, 20));
    EXPECT_FALSE(goofy.IsTired());
    EXPECT_THAT(Body("CAT_008")->Animator()->GetCurrentMode(),
                testing::AnyOf(AnimationMode::Sitting_Floor, AnimationMode::Sleeping));

    // Over many rolls from a tired cat only rest comes; from a rested one every branch the café allows.
    std::map<CatAction, int> tired, rested;
    for (int roll = 0; roll < 400; ++roll) {
        for (auto* counts : {&tired, &rested}) {
            goofy.SetCurrentAction(CatAction::Unsure);
            if (counts == &tired) goofy.SetCurrentAction(CatAction::ActGoofy);  // It tires the cat at once.
            goofy.SetCurrentAction(CatAction::Unsure);
            if (counts == &rested) goofy.SetCurrentAction(CatAction::Wait);  // Resting makes it fresh.
            goofy.SetCurrentAction(CatAction::Unsure);
            goofy.DetermineNextAction();
            ++(*counts)[goofy.CurrentAction];
        }
    }
    EXPECT_EQ(tired.size(), 1u);
    EXPECT_EQ(tired[CatAction::Wait], 400);
    EXPECT_GT(rested[CatAction::ActGoofy], 60) << "0.3 of the rolls that reach it";
    EXPECT_GT(rested[CatAction::MoveToPoint], 200) << "with no toy in the café, a cat that would play wanders";
    EXPECT_EQ(rested[CatAction::InteractWithFurniture], 0);
    EXPECT_EQ(rested[CatAction::SleepOnFurniture], 0) << "nor a bed";
    EXPECT_EQ(rested[CatAction::ActPlayful], 0) << "a goofy cat is not playful";
    EXPECT_EQ(rested[CatAction::ScratchPost], 0) << "the café has no post";

    // Choosing the action it already has neither stops nor restarts its routine.
    goofy.SetCurrentAction(CatAction::Wait);
    const auto task = goofy.CurrentRunningTask();
    goofy.SetCurrentAction(CatAction::Wait);
    EXPECT_EQ(goofy.CurrentRunningTask(), task);
    EXPECT_TRUE(task->Task.IsRunning());
}

TEST_F(CatsTest, ARoutineThatHandsOverInItsFirstStepLeavesTheFollowUpStoppable) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    CatAI& mind = Mind("CAT_001");
    RunFor(0.5f);
    // With no toy in the café, using one turns at once into a wander: the wander's task is the one held.
    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint);
    ASSERT_TRUE(mind.CurrentRunningTask());
    EXPECT_TRUE(mind.CurrentRunningTask()->Task.IsRunning());
    RunFor(0.3f);
    const Vec2 walking = Body("CAT_001")->GetNode().Position();
    ASSERT_FALSE(Body("CAT_001")->HasReachedTarget);

    // The player's hand stops the wander, which then neither walks on nor resets the action when it would arrive.
    mind.FullInterrupt();
    mind.SetCurrentAction(CatAction::Disabled);
    Body("CAT_001")->IsDragging = true;
    RunFor(10);
    EXPECT_EQ(mind.CurrentAction, CatAction::Disabled);
    EXPECT_LT(glm::distance(Body("CAT_001")->GetNode().Position(), walking), 0.05f);
    Body("CAT_001")->IsDragging = false;
    RunFor(0.2f);
    EXPECT_NE(mind.CurrentAction, CatAction::Disabled) << "let go, it decides again";
}

TEST_F(CatsTest, ACatDraggedOntoATargetThatTakesItIsHandedOverAndElsewhereItStaysWhereItFalls) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    LoadScene(R"({"name": "Targets", "children": [
        {"name": "Card", "position": [0.6, 2], "components": {"TestCatCard": {}, "BoxCollider": {"size": [1, 0.6]}}},
        {"name": "Takes", "tag": "CatAssignable", "position": [-2, -1],
         "components": {"TestDropTarget": {}, "BoxCollider": {"size": [1, 1]}}},
        {"name": "Refuses", "tag": "CatAssignable", "position": [2, -1],
         "components": {"TestDropTarget": {"accepts": false}, "BoxCollider": {"size": [1, 1]}}}]})",
              "Targets", LoadMode::Additive);
    Frames();
    TestDropTarget& takes = *NodeAt("Targets/Takes").GetComponent<TestDropTarget>();
    TestDropTarget& refuses = *NodeAt("Targets/Refuses").GetComponent<TestDropTarget>();
    NodeAt("Targets/Card").GetComponent<TestCatCard>()->Cat = Body("CAT_001");
    ItemSelectionScrollViewManager& picker = Cafe<ItemSelectionScrollViewManager>();
    const Vec2 card = ScreenOf({0.6f, 2});
    ASSERT_EQ(Input::NodesAt(card).front(), Ref<Node>(NodeAt("Targets/Card")));

    // Served: the picker's target lights up, hears the cat come over it, and takes it at the drop.
    picker.SetTarget(Ref<ICatAssignable>(&takes));
    Drag(card, {card + Vec2(0, 30), ScreenOf({-1, -2}), ScreenOf({-2, -1}), ScreenOf({-2, -1.05f})});
    EXPECT_THAT(takes.Heard, ElementsAre("glow", "enter", "exit", "assign CAT_001"));
    EXPECT_FALSE(Body("CAT_001")->IsDragging);
    RunFor(0.2f);

    // Refused, or dropped in the open, the cat stays where it was let go; past the floor's edge it comes back in.
    picker.SetTarget(Ref<ICatAssignable>(&refuses));
    Drag(card, {card + Vec2(0, 30), ScreenOf({2, -1})});
    EXPECT_THAT(refuses.Heard, ElementsAre("glow", "enter", "exit"));
    EXPECT_EQ(takes.Heard.back(), "no glow");
    EXPECT_LT(glm::distance(Body("CAT_001")->GetNode().Position(), Camera::Main()->ScreenToWorld(ScreenOf({2, -1}))),
              0.01f);
    picker.SetTarget(nullptr);
    const Rect area = WorldArea();
    Drag(card, {card + Vec2(0, 30), ScreenOf({0.5f, area.Max.y + 1})});
    const Vec2 dropped = Body("CAT_001")->GetNode().Position();
    EXPECT_NEAR(dropped.y, area.Max.y, 0.01f) << "dropped on the wall, it comes down to the floor";
    EXPECT_NEAR(dropped.x, 0.5f, 0.05f);
    EXPECT_EQ(Body("CAT_001")->Animator()->SkeletonView->SortingLayer(), CatBehaviour::DefaultLayerName);
}

TEST_F(CatsTest, PuttingABedAwayUnderACatOnItsWayToNapLeavesTheCatUnsureAndHarmless) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    const auto bedRow = Get<DataManager>().FurnitureDB.GetByID("FURN_131");
    ASSERT_EQ(bedRow->InteractionTag, FurnitureInteractionType::CatSleep_Offset);
    auto bed = std::make_shared<FurnitureInstance>(bedRow);
    bed->PositionX = -2;
    bed->PositionY = -1.6f;
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    furniture.CreateFurnitureInWorldFromInstance(bed);
    Frames();
    CatAI& mind = Mind("CAT_001");
    RunFor(0.5f);
    Body("CAT_001")->GetNode().SetPosition({2.5f, -3});
    mind.SetCurrentAction(CatAction::SleepOnFurniture);
    ASSERT_EQ(mind.CurrentAction, CatAction::SleepOnFurniture);
    const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->Occupied);
    RunFor(0.5f);
    ASSERT_FALSE(Body("CAT_001")->HasReachedTarget) << "still on the way to the front of the bed";
    furniture.RemoveFurniture(bed, false);
    ASSERT_TRUE(RunUntil([&] { return mind.CurrentAction != CatAction::SleepOnFurniture; }, 10));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(mind.TargetFurnitureInteraction);
    RunFor(1);
    EXPECT_NE(mind.CurrentAction, CatAction::SleepOnFurniture);
}

TEST_F(CatsTest, ACatBacksOntoTheTopOfACatTreeAndNapsThereItsWholeNap) {
    StartCafe({{"CAT_001", 1, true}}, {}, {{"FURN_006", {-2.2f, -2.3f}}});
    CatAI& mind = Mind("CAT_001");
    const auto cat = Body("CAT_001");
    RunFor(3);
    mind.FullInterrupt();
    mind.SetCurrentAction(CatAction::SleepOnFurniture);
    const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
    ASSERT_TRUE(spot);
    ASSERT_EQ(spot->InteractionType, FurnitureInteractionType::CatSleep_Offset);
    ASSERT_TRUE(RunUntil([&] { return cat->Animator()->GetCurrentMode() == AnimationMode::Sleeping; }, 20));
    // The walk onto the top lands there but for the rounding of the positions, and the nap holds.
    RunFor(CatAI::SleepMinSeconds - 1);
    EXPECT_EQ(mind.CurrentAction, CatAction::SleepOnFurniture);
    EXPECT_EQ(mind.TargetFurnitureInteraction, spot);
    EXPECT_EQ(cat->Animator()->GetCurrentMode(), AnimationMode::Sleeping);
    EXPECT_LT(glm::distance(cat->GetNode().Position(), spot->GetNode().Position()), 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return mind.CurrentAction != CatAction::SleepOnFurniture; },
                         CatAI::SleepMaxSecondsExcluded - CatAI::SleepMinSeconds + 5));
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint) << "it climbs down and wanders off";
    EXPECT_FALSE(spot->Occupied);
}

TEST_F(CatsTest, AGoofyCatSkipsTheHopsThatWouldLandItInFurniture) {
    StartCafe({{"CAT_008", 1, true}}, {}, {{"FURN_131", {2.6f, -2.3f}}});
    CatAI& mind = Mind("CAT_008");
    const auto cat = Body("CAT_008");
    RunFor(3);
    mind.FullInterrupt();
    cat->GetNode().SetPosition({1.5f, -2.3f});
    // Facing the bed, each hop of 0.8 would land on it: all three are skipped, and the cat, tired, sits down.
    cat->Animator()->SetFaceLeft(false);
    mind.SetCurrentAction(CatAction::ActGoofy);
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        ASSERT_LT(cat->GetNode().Position().x, 1.55f) << "at frame " << frame;
    }
    EXPECT_EQ(mind.CurrentAction, CatAction::Wait);

    // Facing away, it hops left and then, as the sign of its step flips, right again; the third hop, onto the bed, is
    // skipped.
    mind.FullInterrupt();
    cat->Animator()->SetFaceLeft(true);
    mind.SetCurrentAction(CatAction::ActGoofy);
    float leftmost = 1.5f;
    for (int frame = 0; frame < 300 && mind.CurrentAction == CatAction::ActGoofy; ++frame) {
        Frames();
        leftmost = std::min(leftmost, cat->GetNode().Position().x);
        ASSERT_LT(cat->GetNode().Position().x, 1.55f) << "at frame " << frame;
    }
    EXPECT_NE(mind.CurrentAction, CatAction::ActGoofy);
    EXPECT_NEAR(leftmost, 0.7f, 0.01f);
}

TEST_F(CatsTest, ACatHopsIntoTheBoxSitsBetweenItsBackAndFrontAndLeavesWhenItsTimeIsUp) {
    StartCafe({{"CAT_001", 1, true, {1, -2}}});
    auto box = std::make_shared<FurnitureInstance>(Get<DataManager>().FurnitureDB.GetByID("FURN_123"));
    box->PositionX = -1.6f;
    box->PositionY = -1.4f;
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    furniture.CreateFurnitureInWorldFromInstance(box);
    RunFor(0.5f);
    const auto toy = box->Behaviour.As<InteractiveFurnitureBehaviour>();
    auto& animator = dynamic_cast<InteractiveBox&>(*toy->InteractiveFurnitureAnimator);
    CatAI& mind = Mind("CAT_001");
    const auto cat = Body("CAT_001");
    const auto shadow = [&] { return cat->GetNode().GetComponentInChildren<ShadowRenderer>()->Sprite()->IsEnabled(); };
    ASSERT_TRUE(shadow());

    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    ASSERT_EQ(mind.CurrentAction, CatAction::InteractWithFurniture);
    EXPECT_TRUE(animator.FurnitureInteraction->Occupied);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInteractingWithCat; }, 20));
    RunFor(2);
    CatAnimator& puppet = *cat->Animator();
    EXPECT_EQ(puppet.SkeletonView->CurrentAnimation(), "Int_Box_Idle");
    EXPECT_EQ(animator.SkeletonView->CurrentAnimation(), "Int_Box_Idle");
    EXPECT_TRUE(puppet.GetIsFacingLeft());
    EXPECT_FALSE(shadow());
    const int back = animator.BaseRenderer()->SortingOrder();
    EXPECT_EQ(animator.FrontSideRenderer()->SortingOrder(), back + 5);
    EXPECT_EQ(puppet.BaseRenderer->SortingOrder(), back + 1) << "in front of the box's back";
    EXPECT_LT(puppet.HeadRenderer->SortingOrder(), back + 5) << "and behind its front panel";

    // Forty to eighty seconds later it climbs out and wanders off, and the box is free again.
    ASSERT_TRUE(RunUntil([&] { return !animator.IsInteractingWithCat; }, 85));
    RunFor(0.5f);
    EXPECT_EQ(mind.CurrentAction, CatAction::MoveToPoint);
    EXPECT_FALSE(animator.FurnitureInteraction->Occupied);
    EXPECT_FALSE(puppet.ReferenceBehaviour);
    EXPECT_TRUE(shadow());
    EXPECT_EQ(animator.SkeletonView->CurrentAnimation(), "Int_Box_Pre");

    // Picked up mid-visit, the cat lets go of the toy at once; a visit that ends in furniture mode keeps the shadow
    // hidden, as the room's entities are.
    mind.SetCurrentAction(CatAction::InteractWithFurniture);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInteractingWithCat; }, 20));
    furniture.OnFurnitureModeSet.Raise(true);
    mind.FullInterrupt();
    Frames(2);
    EXPECT_FALSE(animator.IsInteractingWithCat);
    EXPECT_FALSE(animator.FurnitureInteraction->Occupied);
    EXPECT_FALSE(shadow());
    EXPECT_FALSE(puppet.ReferenceBehaviour) << "lifted out, the cat no longer sorts by the box";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

std::string Where(Vec2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

/// What a cat is seen doing, in the soak below.
enum class Pastime { Wander, Sit, Sleep, Scratch, Toy };

/// Eight cats in a furnished café for half an hour of game time, or longer until each has been seen at each of its
/// pastimes. None walks through furniture, stands frozen or leaves the floor; a bed put away under a sleeping cat is
/// harmless.
TEST_F(CatsTest, EightCatsLiveHalfAnHourInAFurnishedCafe) {
    const std::vector<const char*> ids{"CAT_001", "CAT_003", "CAT_004", "CAT_005",
                                       "CAT_006", "CAT_007", "CAT_008", "CAT_010"};
    std::vector<SavedCat> cats;
    for (const char* id : ids) cats.push_back({id, 1, true});
    // The draw of a café whose room lets six of the eight walk in at once.
    _host.Generator = RandomGenerator(5);
    // Every piece stands where the grid would snap it.
    StartCafe(cats, {},
              {{"FURN_007", {-0.6f, -2.7f}},   // a basket
               {"FURN_006", {-2.2f, -2.3f}},   // a cat tree, whose top the cat backs onto
               {"FURN_131", {2.6f, -2.3f}},    // another of those
               {"FURN_008", {-3.4f, -0.9f}},   // a scratching post
               {"FURN_035", {3.0f, -0.9f}},    // another
               {"FURN_122", {2.2f, 0.7f}},     // the television
               {"FURN_123", {0.8f, -0.9f}},    // the box
               {"FURN_185", {2.0f, -0.9f}},    // the fishbowl
               {"FURN_124", {-0.4f, 0.7f}}});  // the butterfly
    // The first room takes fewer cats than eight; this one takes them all.
    CatManager& roster = Roster();
    roster.CatLimit = static_cast<int>(ids.size());
    ASSERT_TRUE(RunUntil([&] { return roster.GetAllActiveCatsInCurrentRoom().size() == ids.size(); }, 30));
    NavigationManager& grid = Cafe<NavigationManager>();
    FurnitureManager& furniture = Cafe<FurnitureManager>();
    const Rect area = WorldArea();
    // The cells each piece covers, less a band along their edges. The walkers' steering swings round the turns of a
    // path and cuts a piece's corner by up to a third of a cell; a cat any deeper in walks through it.
    const float edgeBand = grid.GetCellSize() * 0.4f;
    std::map<std::string, Rect> footprints;
    for (const auto& piece : Get<WorldManager>().GetAllFurnitureInWorld()) {
        const auto row = piece->DataAs<FurnitureInfoData>();
        const Vec2 size = grid.GetCellSize() * Vec2(row->GridSizeX, row->GridSizeY);
        const Rect cells = Rect::FromCenter(piece->Behaviour->GetNode().Position(), size);
        ASSERT_FALSE(grid.IsPointFree(cells.Min + Vec2(0.1f))) << piece->ItemID << " blocks its cells";
        footprints[piece->InstanceID] = Rect::FromCenter(cells.Center(), size - 2 * edgeBand);
    }
    const auto insideFurniture = [&](Vec2 point) {
        return std::ranges::any_of(footprints, [&](const auto& entry) { return entry.second.Contains(point); });
    };

    // The longest a cat keeps still in one action: a visit to a toy or a post.
    constexpr float LongestStill = CatAI::FURNITURE_INTERACT_MAX_SECONDS + 1;
    // How long a cat that has got off a piece takes to swing onto its path and away.
    constexpr float StepOffSeconds = 2;
    // Every third frame is looked at. The clock keeps the game's own pace: the walkers' steering cuts deeper into
    // corners at longer frames.
    constexpr int Stride = 3;
    constexpr float SampleSeconds = static_cast<float>(Stride) / Runtime::FramesPerSecond;
    struct Watch {
        Vec2 Last{};
        CatAction Action = CatAction::Unsure;
        /// The run of the action's routine: a post scratched twice in a row is two runs.
        std::shared_ptr<AIBase::TaskEntry> Run;
        float Still = 0;
        /// On a piece, or still stepping off one.
        bool OnPiece = false;
        /// When it last stepped off a piece.
        float SteppedOffAt = -1000;
        std::set<Pastime> Seen;
    };
    std::map<std::string, Watch> watches;
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& id, float at, const std::string& what) {
        if (faults.size() < 12) faults.push_back(id + " at " + std::to_string(static_cast<int>(at)) + " s: " + what);
    };
    std::string napper;  // The cat whose bed is put away.
    float putAwayAt = -1;
    bool napperWalkedOn = false;
    // A path along the floor's edge swings past it by up to three quarters of a cell; a cat a whole cell out has left.
    const float swing = grid.GetCellSize();
    const Rect swingArea{area.Min - Vec2(swing), area.Max + Vec2(swing)};

    constexpr float Soak = 30 * 60;
    // A post is a rare choice, and half an hour may pass before a cat happens to pick one: the watch goes on, with all
    // its checks, until every cat has been seen at every pastime, for an hour at most.
    constexpr std::size_t PastimeCount = 5;
    const auto everyPastimeSeen = [&] {
        return std::ranges::all_of(ids, [&](const char* id) { return watches[id].Seen.size() == PastimeCount; });
    };
    for (float now = 0; now < Soak || (now < 2 * Soak && !everyPastimeSeen()); now += SampleSeconds) {
        Frames(Stride);
        for (const char* id : ids) {
            const auto body = Body(id);
            if (!body) {
                fault(id, now, "left the café");
                continue;
            }
            CatAI& mind = *body->CatMind();
            CatAnimator& puppet = *body->Animator();
            const Vec2 at = body->GetNode().Position();
            const CatAction action = mind.CurrentAction;
            Watch& watch = watches[id];
            const bool moved = glm::distance(at, watch.Last) > 1e-4f;

            if (!swingArea.Contains(at)) fault(id, now, "off the floor while " + EnumName(action) + " at " + Where(at));
            const Ref<FurnitureInteraction> spot = mind.TargetFurnitureInteraction;
            const bool onItsPiece = spot &&
                                    (action == CatAction::SleepOnFurniture ||
                                     action == CatAction::InteractWithFurniture || action == CatAction::ScratchPost) &&
                                    glm::distance(at, spot->GetNode().Position()) < 1.0f;
            // A cat that the rules put on a piece gets off it by walking out of its cells.
            const bool free = !insideFurniture(at);
            const bool wasOnPiece = watch.OnPiece;
            watch.OnPiece = onItsPiece || (watch.OnPiece && !free);
            if (wasOnPiece && !watch.OnPiece) watch.SteppedOffAt = now;
            // The first heading of a walk is wherever the steering starts it, and the walker swings onto its path from
            // there: a cat that has just got off a piece may swing back over its edge on its way out.
            const bool steppingOff = now - watch.SteppedOffAt < StepOffSeconds;
            if (!free && !watch.OnPiece && !steppingOff) {
                fault(id, now,
                      "inside furniture while " + EnumName(action) + " at " + Where(at) + ", before " +
                          EnumName(watch.Action) + " at " + Where(watch.Last));
            }
            const bool sameRun = action == watch.Action && mind.CurrentRunningTask() == watch.Run;
            watch.Still = !moved && sameRun ? watch.Still + SampleSeconds : 0;
            if (watch.Still > LongestStill) {
                fault(id, now, "frozen in " + EnumName(action));
                watch.Still = 0;
            }
            watch.Last = at;
            watch.Action = action;
            watch.Run = mind.CurrentRunningTask();

            if (action == CatAction::MoveToPoint && moved) {
                watch.Seen.insert(Pastime::Wander);
                napperWalkedOn = napperWalkedOn || id == napper;
            }
            if (puppet.GetCurrentMode() == AnimationMode::Sitting_Floor) watch.Seen.insert(Pastime::Sit);
            if (puppet.GetCurrentMode() == AnimationMode::Sleeping) watch.Seen.insert(Pastime::Sleep);
            if (action == CatAction::ScratchPost && puppet.SkeletonView->CurrentAnimation() == "Int_Scratch_Pole") {
                watch.Seen.insert(Pastime::Scratch);
            }
            if (action == CatAction::InteractWithFurniture && spot) {
                const auto toy = spot->FurnitureBehaviour.As<InteractiveFurnitureBehaviour>();
                if (toy && toy->InteractiveFurnitureAnimator->IsInteractingWithCat) watch.Seen.insert(Pastime::Toy);
            }

            // Halfway, the bed goes into storage under the first cat found asleep on one.
            if (putAwayAt < 0 && now > Soak / 2 && action == CatAction::SleepOnFurniture && spot &&
                puppet.GetCurrentMode() == AnimationMode::Sleeping) {
                const Ref<FurnitureBehaviour> bed = spot->FurnitureBehaviour;
                footprints.erase(bed->Instance()->InstanceID);
                furniture.RemoveFurniture(bed->Instance(), false);
                napper = id;
                putAwayAt = now;
                EXPECT_THAT(TakeErrors(), IsEmpty()) << "storing the bed under " << id;
            }
        }
        if (putAwayAt >= 0 && now - putAwayAt < 1 && now - putAwayAt + SampleSeconds >= 1) {
            EXPECT_NE(Mind(napper.c_str()).CurrentAction, CatAction::SleepOnFurniture) << napper << " got up";
            EXPECT_FALSE(Mind(napper.c_str()).TargetFurnitureInteraction);
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_GE(putAwayAt, 0) << "somebody slept on a bed in the second quarter hour";
    EXPECT_TRUE(napperWalkedOn) << napper << " went on with its day";
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const std::map<Pastime, std::string> pastimes{{Pastime::Wander, "wander"},
                                                  {Pastime::Sit, "sit"},
                                                  {Pastime::Sleep, "sleep"},
                                                  {Pastime::Scratch, "scratch"},
                                                  {Pastime::Toy, "play with a toy"}};
    for (const char* id : ids) {
        std::vector<std::string> missing;
        for (const auto& [pastime, name] : pastimes) {
            if (!watches[id].Seen.contains(pastime)) missing.push_back(name);
        }
        EXPECT_THAT(missing, IsEmpty()) << id << " was never seen to do these";
    }
}

}  // namespace
}  // namespace Purrlane
