/*
 * Plays animations on rigs and checks where the bones end up and how the rigs' pictures are
 * ordered and batched in the draw list, without comparing pixels. Two of the tests build small
 * rigs from JSON written in place, so that every expected number can be worked out from the text
 * beside it; the other two load scenes with the "cat" rig and depend on how its pictures lie on
 * their pages. Animation moves on only while frames run, so a test that plays a clip runs frames
 * before it reads the result.
 */
#include "engine/rig/rig.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using RigTest = EngineTest;

TEST_F(RigTest, QueuedAnimationsFollowFadeAndMoveMirroredBones) {
    const auto rig = Node::Create("Rig")->AddComponent<Rig>();
    // "Rest" poses nothing, so the hand stays at the bone's own x of 100, which reads as 1, while
    // "Reach" takes it to 200, which reads as 2.
    rig->SetData(std::make_shared<RigData>("arm", Json::Parse(R"({"mix": 0.2, "slots": [],
        "bones": [{"name": "root"}, {"name": "Hand", "parent": "root", "x": 100}],
        "animations": {"Rest": {"duration": 1}, "Reach": {"duration": 5, "pose": {"Hand": {"x": 200, "y": -50}}}}})")));
    std::vector<std::string> completed;
    rig->OnComplete.Subscribe(&_owner, [&](int, const std::string& name) { completed.push_back(name); });
    EXPECT_EQ(rig->Play("Rest", false), 1);
    rig->Queue("Reach", true);
    rig->TimeScale = 2;
    // At double speed the one second of "Rest" is over in half a second, so 0.7 seconds is enough
    // to see the hand set off; at normal speed the wait would run out first. Stopping just past
    // 1.01 catches the hand on its way, and the next check proves that it fades across and does
    // not jump.
    EXPECT_TRUE(RunUntil([&] { return rig->BonePosition("Hand").x > 1.01f; }, 0.7f));
    EXPECT_LT(rig->BonePosition("Hand").x, 1.99f);
    RunFor(1);
    // No frame runs between the flip and the reading, so the mirroring has to show at once. The
    // pose (200, -50) reads as (2, 0.5), a hundredth of the size with y turned over, and the flip
    // makes it (-2, 0.5).
    rig->FlipX = true;
    EXPECT_LT(glm::distance(rig->BonePosition("Hand"), Vec2(-2, 0.5f)), 1e-4f);
    // "Reach" lasts five seconds and has had less than four by now, even at double speed, so it
    // has not completed a round.
    EXPECT_THAT(completed, testing::ElementsAre("Rest"));
}

TEST_F(RigTest, APartSortsItsGroupApartFromTheRest) {
    LoadScene(R"({"children": [
        {"name": "Cat", "components": {"Rig": {"rig": "cat", "skin": "003", "animation": "Sit_Idle", "order": 1}},
         "children": [{"name": "2", "components": {"RigPart": {"order": 3}}}]},
        {"name": "Between", "components": {"SpriteRenderer": {"sprite": "Kit/circle", "order": 2}}}]})");
    const auto& batches = Screen::BuildDrawList().Batches;
    const auto between = std::ranges::find(batches, Sprite::Find("Kit/circle")->Page, &DrawList::Batch::Page);
    // A batch on either side of the circle means that the cat is split around it: its body at
    // order 1 below, the part at order 3 above.
    EXPECT_TRUE(between > batches.begin() && between + 1 < batches.end());
    const std::size_t vertices = Screen::BuildDrawList().Vertices.size();
    Destroy(NodeAt("2").GetComponent<RigPart>());
    // Holds the pose still, so that only the loss of the part could change the vertex count. An
    // equal count means that the rig draws the part's pictures itself again, with none lost or
    // doubled.
    NodeAt("Cat").GetComponent<Rig>()->TimeScale = 0;
    Frames();
    EXPECT_EQ(Screen::BuildDrawList().Vertices.size(), vertices);
}

// A cat's face, outline and tail are baked beside each coat, and coats share pages, so that each cat takes one draw
// call and cats whose coats share a page take one between them.
TEST_F(RigTest, ACatIsDrawnFromItsCoatsPageAlone) {
    LoadScene(R"({"children": [
        {"name": "Camera", "components": {"Camera": {}}},
        {"name": "Plain", "position": [-2.5, 0], "components": {"Rig": {"rig": "cat", "skin": "001", "animation": "Sit_Idle"}}},
        {"name": "Beside", "position": [0, 0], "components": {"Rig": {"rig": "cat", "skin": "005", "animation": "Sit_Idle"}}},
        {"name": "Other", "position": [2.5, 0], "components": {"Rig": {"rig": "cat", "skin": "009", "animation": "Sit_Idle"}}}]})");
    // The batch count below rests on this sharing: 001 and 005 on one page, 009 on another. If the
    // pages were baked otherwise, the test stops here and not at a puzzling count.
    ASSERT_EQ(Sprite::Find("Cats/001/skull")->Page, Sprite::Find("Cats/005/skull")->Page);
    ASSERT_NE(Sprite::Find("Cats/001/skull")->Page, Sprite::Find("Cats/009/skull")->Page);
    const auto& batches = Screen::BuildDrawList().Batches;
    // Three cats make two batches, as the first two join. The test must stop on any other count,
    // since the lines below index both batches.
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].Page, Sprite::Find("Cats/001/skull")->Page);
    EXPECT_EQ(batches[1].Page, Sprite::Find("Cats/009/skull")->Page);
    const SpritePtr whiskers = Sprite::Find("Cats/dark/whiskers");
    ASSERT_TRUE(whiskers);
    EXPECT_EQ(whiskers->On(batches[1].Page).Page, batches[1].Page) << "a copy on every coat's page";
    EXPECT_EQ(whiskers->On(batches[1].Page).Size(), whiskers->Size());
}

// Clips may move a slot in front of another or to the very back; the followers of a slot come right after it, in the
// order of the slots, each with its own followers, and the order comes back when the clip that moved them ends.
TEST_F(RigTest, SlotsMovedByAClipAreDrawnInFrontOfTheirLeaders) {
    LoadScene(R"({"children": [{"name": "Camera", "components": {"Camera": {}}}]})");
    const auto rig = Node::Create("Rig")->AddComponent<Rig>();
    rig->SetData(std::make_shared<RigData>("stack", Json::Parse(R"({
        "bones": [{"name": "root", "x": -60}, {"name": "1", "parent": "root", "x": 20}, {"name": "2", "parent": "root", "x": 40},
                  {"name": "3", "parent": "root", "x": 60}, {"name": "4", "parent": "root", "x": 80},
                  {"name": "5", "parent": "root", "x": 100}, {"name": "6", "parent": "root", "x": 120}],
        "slots": [{"name": "A", "bone": "root", "attachment": "dot"}, {"name": "B", "bone": "1", "attachment": "dot"},
                  {"name": "C", "bone": "2", "attachment": "dot"}, {"name": "D", "bone": "3", "attachment": "dot"},
                  {"name": "E", "bone": "4", "attachment": "dot"}, {"name": "F", "bone": "5", "attachment": "dot"},
                  {"name": "G", "bone": "6", "attachment": "dot"}],
        "skins": {"default": {"slots": {"A": {"dot": "Kit/circle"}, "B": {"dot": "Kit/circle"}, "C": {"dot": "Kit/circle"},
                  "D": {"dot": "Kit/circle"}, "E": {"dot": "Kit/circle"}, "F": {"dot": "Kit/circle"},
                  "G": {"dot": "Kit/circle"}}}},
        "animations": {"Plain": {"duration": 1},
                       "Shuffled": {"duration": 1, "slots": {"E": {"after": "^"}, "B": {"after": "D"},
                                    "C": {"after": "B"}, "F": {"after": "A"}, "G": {"after": "D"}}}}})")));
    // Without a fade, the order read after each change of clip belongs to the new clip alone.
    rig->SetMixSeconds(0);
    // The slots' bones stand a step apart from left to right: the order of the dots drawn names their slots.
    const auto drawn = [] {
        const DrawList& list = Screen::BuildDrawList();
        std::vector<float> lefts;
        // Each dot is one quad of four vertices, and the first of them is enough to tell the dots
        // apart.
        for (std::size_t quad = 0; quad + 4 <= list.Vertices.size(); quad += 4)
            lefts.push_back(list.Vertices[quad].Position.x);
        std::vector<float> sorted = lefts;
        std::ranges::sort(sorted);
        std::string slots;
        // A dot's rank from the left is its letter: the fifth from the left has index 4 and gives
        // 'E', wherever it comes in the drawing order. This needs every left edge to be different,
        // which the bones' spacing ensures.
        for (const float left : lefts)
            slots += static_cast<char>('A' + (std::ranges::find(sorted, left) - sorted.begin()));
        return slots;
    };
    rig->Play("Plain", true);
    Frames();
    EXPECT_EQ(drawn(), "ABCDEFG");
    rig->Play("Shuffled", true);
    Frames();
    // E goes to the very back. A follows with F behind it in the list, then D with its followers B
    // and G in slot order, and C comes straight after B, ahead of G, because it follows B.
    EXPECT_EQ(drawn(), "EAFDBCG");
    // "Plain" says nothing about slots, so the old order can return only if "Shuffled" left no
    // trace.
    rig->Play("Plain", true);
    Frames();
    EXPECT_EQ(drawn(), "ABCDEFG");
}

}  // namespace
}  // namespace Engine
