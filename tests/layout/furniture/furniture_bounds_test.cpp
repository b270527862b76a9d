#include "layout/furniture/furniture_bounds.h"

#include "support/engine_test.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FurnitureType;

/// A marked row over the front of a floor, listed first so that it wins where they overlap, and a wall above.
constexpr std::string_view Room = R"({"name": "Rules", "components": {"FurnitureBounds": {}}, "children": [
    {"name": "Marked", "position": [0, 0.2], "size": [4, 0.4], "components": {"FurnitureRuleArea": {"MarkedRow": true}}},
    {"name": "Floor", "position": [0, 1], "size": [4, 2],
     "components": {"FurnitureRuleArea": {"Interactive": true, "FloorObject": true, "Rug": true, "Normal": true}}},
    {"name": "Wall", "position": [0, 3], "size": [4, 2], "components": {"FurnitureRuleArea": {"Wall": true}}}
]})";

using FurnitureBoundsTest = EngineTest;

TEST_F(FurnitureBoundsTest, TheFirstAreaThatHoldsAPointDecidesWhatStandsThere) {
    LoadScene(Room);
    const FurnitureBounds& rules = *NodeAt("Rules").GetComponent<FurnitureBounds>();
    // The kinds come in one order, whatever the order of the flags in the scene.
    EXPECT_THAT(rules.GetValidFurnitureTypes({1, 1}), ElementsAre(Normal, Rug, FloorObject, InteractiveFurniture));
    EXPECT_THAT(rules.GetValidFurnitureTypes({1, 3}), ElementsAre(Wall));
    // The shared edge of floor and wall belongs to the floor, listed first; the marked row wins over the floor.
    EXPECT_THAT(rules.GetValidFurnitureTypes({1, 2}), ElementsAre(Normal, Rug, FloorObject, InteractiveFurniture));
    EXPECT_THAT(rules.GetValidFurnitureTypes({1, 0.2f}), IsEmpty());
    EXPECT_TRUE(rules.GetIsMarkedRow({1, 0.2f}));
    EXPECT_FALSE(rules.GetIsMarkedRow({1, 1}));
    // Edges count as inside; beyond them nothing may stand.
    EXPECT_TRUE(rules.IsPointInBounds({2, 4}));
    EXPECT_FALSE(rules.IsPointInBounds({2.01f, 1}));
    EXPECT_THAT(rules.GetValidFurnitureTypes({0, -0.01f}), IsEmpty());
}

}  // namespace
}  // namespace Purrlane
