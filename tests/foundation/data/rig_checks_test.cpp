#include "foundation/data/rig_checks.h"

#include <gmock/gmock.h>

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A paw on a leg: the paw's bone carries a picture and the leg's does not, and the tail's slot shows nothing.
std::shared_ptr<const Engine::RigData> Paw() {
    return std::make_shared<Engine::RigData>("paw", Engine::Json::Parse(R"({
        "bones": [{"name": "root"}, {"name": "Leg", "parent": "root"}, {"name": "Paw", "parent": "Leg"},
                  {"name": "Tail", "parent": "root"}],
        "slots": [{"name": "paw", "bone": "Paw", "attachment": "up"}, {"name": "tail", "bone": "Tail"}],
        "skins": {"full": {"slots": {"paw": {"up": "Kit/circle", "pads": "Kit/circle"}}},
                  "plain": {"slots": {"paw": {"up": "Kit/circle"}}}, "bare": {}},
        "animations": {
            "Wave": {"duration": 1.4, "move": {"Leg": {"rotation": {"wave": 20, "period": 0.7}}}},
            "Raise": {"move": {"Paw": {"y": [[0, 0], [0.6, -8]]}}},
            "Held": {"pose": {"Paw": {"y": -8}}, "move": {"Paw": {"rotation": {"wave": 5}}}},
            "Swish": {"move": {"Tail": {"rotation": [[0, 0], [1, 40]]}}},
            "Show": {"sequence": [[0, "Held"], [1, "Wave"]], "slots": {"paw": {"attachment": [[0, "up"], [0.5, "pads"]]}}}
        }})"));
}

TEST(RigChecks, ALoopOrAJoinThatJumpsIsNamedByTheBoneThatMoves) {
    const auto rig = Paw();
    const std::string_view loops[] = {"Wave", "Held", "Swish", "Raise", "Unknown"};
    const RigJoin joins[] = {{"Raise", "Held"}, {"Held", "Raise"}, {"Wave", "Unknown"}};
    // The tail carries no picture, so its swing is not seen.
    EXPECT_THAT(FindRigJumps(*rig, loops, joins),
                ElementsAre("\"Raise\" jumps as it loops: Paw y -8 against 0",
                            "\"Held\" does not end where \"Raise\" begins: Paw y -8 against 0"));
}

TEST(RigChecks, ASkinThatDressesASlotMustDressEveryAttachmentShownThere) {
    const auto rig = Paw();
    const std::string_view animations[] = {"Wave", "Show"};
    // "bare" has no paw at all, which is its own look; "plain" would lose its paw half way through "Show".
    const auto problems = FindUndressedSkins(*rig, animations);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_THAT(problems[0], HasSubstr("\"Show\" shows \"paw\" as \"pads\", which skin plain does not dress"));
}

}  // namespace
}  // namespace Purrlane
