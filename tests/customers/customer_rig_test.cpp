#include "engine/rig/rig.h"
#include "support/engine_test.h"

namespace Purrlane {
namespace {

using namespace Engine;
using CustomerRigTest = EngineTest;

/// A customer walks at 1 world unit a second, and the game plays the gait faster by the same factor as it walks.
constexpr float WalkingSpeed = 1.0f;

struct Footfall {
    /// How far the foot on the ground slid, at most, in a frame of a 30th of a second; in world units.
    float Slide = 0;
    /// How much of the cycle some foot is on the ground.
    float Planted = 0;
};

Footfall MeasureFeet(const std::string& animation) {
    const auto rig = Node::Create("Customer")->AddComponent<Rig>();
    rig->SetData(RigData::Load("customer"));
    const float length = rig->Play(animation, true);
    constexpr int Steps = 120;
    std::vector<std::array<Vec2, 2>> feet;
    float ground = std::numeric_limits<float>::max();
    for (int step = 0; step <= Steps; ++step) {
        rig->GetNode().SetPosition({-WalkingSpeed * length * step / Steps, 0});
        feet.push_back({rig->BonePosition("Foot_L"), rig->BonePosition("Foot_R")});
        ground = std::min({ground, feet.back()[0].y, feet.back()[1].y});
        rig->Advance(length / Steps);
    }
    Footfall found;
    constexpr float Touching = 0.004f;
    for (int step = 1; step <= Steps; ++step) {
        bool isPlanted = false;
        for (int side = 0; side < 2; ++side) {
            if (feet[step][side].y > ground + Touching || feet[step - 1][side].y > ground + Touching) continue;
            isPlanted = true;
            const float slide = std::abs(feet[step][side].x - feet[step - 1][side].x) * Steps / length / 30;
            found.Slide = std::max(found.Slide, slide);
        }
        found.Planted += isPlanted ? 1.0f / Steps : 0;
    }
    return found;
}

TEST_F(CustomerRigTest, WalkingFeetStayWhereTheyLand) {
    for (const std::string animation : {"Walk", "Walk_Tick", "Enter", "Walk_Enter", "Stand_Hold_Walk"}) {
        const Footfall feet = MeasureFeet(animation);
        EXPECT_LT(feet.Slide, 0.01f) << animation;
        EXPECT_GT(feet.Planted, 0.9f) << animation;
    }
}

}  // namespace
}  // namespace Purrlane
