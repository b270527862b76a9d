/*
 * Loads small scenes from JSON and checks them against the physics world, first with overlap
 * queries and then with a falling body. Catcher turns trigger calls into text, so their order can
 * be matched as a pattern.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using PhysicsTest = EngineTest;

struct Catcher : Component, ITriggerHandler {
    void OnTriggerEnter(Ref<Collider>) override { Heard += '('; }
    void OnTriggerStay(Ref<Collider>) override { Heard += '-'; }
    void OnTriggerExit(Ref<Collider>) override { Heard += ')'; }
    std::string Heard;
};

TEST_F(PhysicsTest, QueriesSeeAPositionThatWasJustSet) {
    LoadScene(R"({"children": [{"name": "Box", "scale": [-2, 1], "components": {"BoxCollider": {}}}]})");
    NodeAt("Box").SetPosition({5, 0});
    // The mirrored box still covers x from 4 to 6, and the circle reaches in to 5.9. The next
    // query starts at y 0.51, just above the box's top at 0.5.
    EXPECT_EQ(Physics::OverlapCircle({6.2f, 0}, 0.3f).size(), 1u);
    EXPECT_EQ(Physics::OverlapBox({5, 1.01f}, {1, 1}).size(), 0u);
    NodeAt("Box").SetScale(0);
    EXPECT_EQ(Physics::OverlapPoint({5, 0}).size(), 0u);
}

TEST_F(PhysicsTest, ABodyOnACanvasFallsThroughATriggerAndRestsOnWhatIsSolid) {
    LoadScene(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Treat", "position": [0, 400], "components": {"Rigidbody": {}, "CircleCollider": {"radius": 20, "solid": true}}},
        {"name": "Mouth", "size": 100, "components": {"BoxCollider": {"fillsRect": true, "trigger": true}}},
        {"name": "Floor", "position": [0, -400], "components": {"BoxCollider": {"size": [700, 200], "solid": true}}}]})");
    const auto catcher = NodeAt("Mouth").AddComponent<Catcher>();
    RunFor(3);
    EXPECT_THAT(catcher->Heard, testing::MatchesRegex(R"(\(-+\))"));
    // The floor's top is at -400 + 100 = -300, and the treat's radius of 20 puts its centre at
    // -280.
    EXPECT_NEAR(NodeAt("Treat").AnchoredPosition().y, -280, 2);
}

}  // namespace
}  // namespace Engine
