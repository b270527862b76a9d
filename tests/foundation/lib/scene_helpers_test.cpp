/*
 * Checks helpers that work on a tree of nodes, on runtime types and on textures. Most tests load a
 * small scene from JSON, pick nodes by name or path and compare what a helper returns or changes
 * in the tree. Card and LateImage exist to give the sorter and the type tree something to work on.
 */
#include "engine/ui/image.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/lib/type_extensions.h"
#include "foundation/lib/ui_rect_extensions.h"
#include "support/engine_test.h"

namespace Quillmoor {
namespace {

using SceneHelpersTest = EngineTest;

// Being a Component lets it hang on a node, and the interface gives the sorter its order and the
// node to move.
struct Card : Component, ISortableSceneObject {
    int SortOrder() const override { return Order; }
    Ref<Node> transform() const override { return GetNode(); }
    int Order = 0;
};

TEST_F(SceneHelpersTest, ChildrenAreFoundDepthFirstAndSorted) {
    using namespace SceneObjectExtension;
    LoadScene(
        R"({"name": "Top", "children": [{"name": "A", "children": [{"name": "B"}]}, {"name": "B"}, {"name": "C"}]})");
    Node& top = NodeAt("Top");
    // Without the flag the direct child is found, although the B inside A comes first in the tree.
    // With it the search goes down into A before it looks at A's siblings.
    EXPECT_EQ(SearchForNamedChild(top, "B")->Path(), "Top/B");
    EXPECT_EQ(SearchForNamedChild(top, "B", true)->Path(), "Top/A/B");
    // The node where the search starts is not a candidate itself.
    EXPECT_FALSE(SearchForNamedChild(top, "Top", true));

    for (const Ref<Node>& child : top.Children()) GetOrAddComponent<Card>(child);
    // B and C keep an Order of 0 and stay in their old sequence, while A with 1 moves behind them.
    SearchForNamedChild<Card>(top, "A")->Order = 1;
    SceneObjectSorter<Card>::Sort(top.GetComponentsInChildren<Card>());
    EXPECT_EQ(top.Child(0).Name + top.Child(1).Name + top.Child(2).Name, "BCA");
}

TEST_F(SceneHelpersTest, HideFlagsReachTheWholeSubtreeAndCopiesLeaveOutWhatIsNotSaved) {
    LoadScene(R"({"name": "Top", "children": [{"name": "A", "active": false, "children": [{"name": "B"}]},
                                              {"name": "C", "components": {"Image": {}}}]})");
    SceneObjectExtension::SetHierarchyHideFlags(NodeAt("A"), HideFlags::HideAndDontSave);
    // The flags spread downwards from A and leave its parent alone.
    EXPECT_EQ(NodeAt("Top").GetHideFlags(), HideFlags::None);
    EXPECT_EQ(NodeAt("Top/A/B").GetHideFlags(), HideFlags::HideAndDontSave) << "inactive subtrees too";
    SceneObjectExtension::SetHierarchyHideFlags(NodeAt("C"), HideFlags::HideInHierarchy);

    // A carries HideAndDontSave and is dropped from the copy together with its B. C is merely
    // hidden, so it comes along with its flags and its Image.
    const Ref<Node> copy = NodeAt("Top").Clone({});
    EXPECT_FALSE(copy->Find("A"));
    // An ASSERT, because the lines below dereference the result.
    ASSERT_TRUE(copy->Find("C"));
    EXPECT_EQ(copy->Find("C")->GetHideFlags(), HideFlags::HideInHierarchy) << "what is only hidden is copied";
    EXPECT_TRUE(copy->Find("C")->GetComponent<Image>());
}

// Adds nothing to Image, but is a type of its own and so lengthens the chain by one.
struct LateImage : Image {};

TEST_F(SceneHelpersTest, ATypeTreeRunsFromTheTypeUpToButWithoutObject) {
    using TypeExtensions::GetTypeTree;
    // Collects addresses, so the trees are compared by the identity of their types. This needs
    // RuntimeType::Of to return the same object for a type each time.
    const auto of = [](const auto&... types) { return std::vector<const RuntimeType*>{&types...}; };
    EXPECT_EQ(GetTypeTree(RuntimeType::Of<LateImage>()),
              of(RuntimeType::Of<LateImage>(), RuntimeType::Of<Image>(), RuntimeType::Of<Graphic>(),
                 RuntimeType::Of<Renderer>(), RuntimeType::Of<Sorted>(), RuntimeType::Of<Component>()));
    // The interface that Card also derives from does not appear: the chain follows the line of
    // Component.
    EXPECT_EQ(GetTypeTree(RuntimeType::Of<Card>()), of(RuntimeType::Of<Card>(), RuntimeType::Of<Component>()));
    EXPECT_EQ(GetTypeTree(RuntimeType::Of<Component>()), of(RuntimeType::Of<Component>()));
    // Object itself is left out of its own tree, so nothing remains.
    EXPECT_TRUE(GetTypeTree(RuntimeType::Of<Object>()).empty());
    EXPECT_TRUE(GetTypeTree(RuntimeType::Of<ISortableSceneObject>()).empty()) << "outside the family of Object";
}

TEST_F(SceneHelpersTest, PositionsAndScalesAreMeasuredWithinTheCanvas) {
    LoadScene(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [
        {"name": "Panel", "scale": 2, "children": [{"name": "Far", "scale": [3, 1], "position": [500, 50]}]}]})");
    Node& far = NodeAt("Far");
    // Panel's 2 times Far's own 3 and 1.
    EXPECT_EQ(UIRectExtensions::CanvaslessLossyScale(far), Vec2(6, 2));
    // Panel's scale turns the position 500, 50 into 1000, 100. With the last argument true, x is
    // held at 360, while y is within bounds and stays.
    EXPECT_LT(glm::distance(TransformExtension::GetPositionOnCanvas(far, NodeAt("Canvas"), true), Vec2(360, 100)),
              0.01f);
    EXPECT_EQ(UIRectPositionExtensions::ExpandRectTop(NodeAt("Panel"), 10, 20, -30, 100)->Size(), Vec2(680, 100));
}

TEST_F(SceneHelpersTest, AnAreaOfATextureIsScaled) {
    constexpr Color red{0.5f, 0, 0, 1};
    Bitmap bitmap(2, 2);
    bitmap.At(1, 0) = Pixel::From(red);
    // The area is the single red pixel at 1, 0, so the 4 by 4 copy is red throughout.
    const TexturePtr copy = TextureExtensions::CopyAndScaleArea(*Texture::FromBitmap(bitmap), 4, 4, {1, 0, 1, 1});
    // Resizes the same texture in place, which is why copy is read again below.
    TextureExtensions::Scale(*copy, 8, 2, TextureExtensions::FilterMode::Point);
    EXPECT_EQ(copy->Size(), Vec2(8, 2));
    // The corner farthest from the origin shows that the whole new size was filled.
    EXPECT_EQ(copy->Read().At(7, 1), Pixel::From(red));
    // The tolerance lies between these two differences, 0.001 and 0.004.
    EXPECT_TRUE(ColorExtensions::IsApproximately(red, {0.501f, 0, 0, 1}));
    EXPECT_FALSE(ColorExtensions::IsApproximately(red, {0.504f, 0, 0, 1}));
}

}  // namespace
}  // namespace Quillmoor
