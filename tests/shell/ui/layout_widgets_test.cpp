/*
 * Checks two layout components against sizes worked out by hand: a fitter that lines up its
 * children and sizes its own box, and a grid that stacks items in rows. Each test builds a small
 * scene from JSON through WidgetTest::LoadUi, fetches the component by node path, drives it with
 * direct calls and reads back node sizes and positions. The calls within a test build on one
 * another, so their order matters.
 */
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "shell/ui/widget_test.h"
#include "shell/ui/widgets/manual_content_fitter.h"
#include "shell/ui/widgets/stacked_rows_layout.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

class LayoutWidgetsTest : public WidgetTest {
protected:
    // LoadUi calls this after the project starts and before the scene loads, so the factory is
    // bound by the time the scene's components are made.
    void Bind(Container& container) override { container.Bind<ShopRowFactory>(FactorySetup{"ShopRow", "Row", {}}); }
    static std::string Box(const std::string& name, Vec2 size, bool active = true) {
        return Format(R"({{"name": "{0}", "size": [{1}, {2}], "active": {3}}})", name, size.x, size.y,
                      active ? "true" : "false");
    }
    static Vec2 Anchored(std::string_view path) { return NodeAt(path).AnchoredPosition(); }

    Ref<StackedRowsLayout> LoadRows(float rowWidth, const std::vector<Vec2>& items) {
        std::string boxes;
        for (std::size_t index = 0; index < items.size(); ++index) {
            boxes += (index ? ", " : "") + Box(Format("Item{0}", index), items[index]);
        }
        // The items start under Loose, outside the grid, so that Add has to bring them in. The
        // grid starts 0 high, so its later height comes from its rows.
        LoadUi(R"({"name": "Grid", "anchor": "top", "pivot": "top", "size": [)" + Format("{0}", rowWidth) +
               R"(, 0], "components": {"StackedRowsLayout": {"verticalPadding": 10, "verticalPaddingNewSection": 40}}},
               {"name": "Loose", "children": [)" +
               boxes + "]}");
        return ComponentAt<StackedRowsLayout>("Grid");
    }
};

TEST_F(LayoutWidgetsTest, TheFitterLinesUpItsActiveChildrenAndMeasuresAllOfThem) {
    LoadUi(R"({"name": "Price", "components": {"ManualContentFitter": {"horizontalPadding": 10, "verticalPadding": 5}},
               "children": [)" +
           Box("A", {40, 50}) + ", " + Box("B", {30, 90}, false) + ", " + Box("C", {60, 30}) + "]}, " +
           Box("Short", {10, 30}) + ", " + Box("Tall", {10, 70}));
    const auto fitter = ComponentAt<ManualContentFitter>("Price");

    // 40 + 10 + 60 = 110 wide, without B's width; A's middle is then at -55 + 20 and C's at 55 -
    // 30.
    fitter->FitChildrenHorizontal();
    EXPECT_EQ(NodeAt("Price").Size(), Vec2(110, 90)) << "the inactive child is as tall as any";
    EXPECT_EQ(Anchored("A").x, -35);
    EXPECT_EQ(Anchored("C").x, 25);

    fitter->FitChildrenVertical();
    EXPECT_EQ(NodeAt("Price").Size(), Vec2(60, 85));
    EXPECT_EQ(Anchored("A").y, 0);
    EXPECT_EQ(Anchored("C").y, -55);

    // C goes back level with A. The first height expected below is A's 50, which is above both the
    // 40 set here and Short's 30; B's 90 does not count while it is inactive.
    NodeAt("C").SetAnchoredPosition({25, 0});
    NodeAt("Price").SetSize({60, 40});
    fitter->ExpandVertical(NodeAt("Short"));
    EXPECT_EQ(NodeAt("Price").Size().y, 50) << "its own box already holds the tallest child";
    fitter->ExpandVertical(NodeAt("Tall"));
    EXPECT_EQ(NodeAt("Price").Size().y, 70);
}

TEST_F(LayoutWidgetsTest, RowsTakeWhatFitsAndStackWithTheGapOfTheirSection) {
    const auto grid = LoadRows(310, {{100, 120}, {100, 60}, {100, 60}, {100, 90}, {100, 40}});
    EXPECT_FALSE(grid->Break()) << "nothing to break yet";
    // Add returns true when the item opens a new row and false when it joins the current one.
    EXPECT_TRUE(grid->Add(NodeAt("Item0")));
    EXPECT_FALSE(grid->Add(NodeAt("Item1")));
    EXPECT_FALSE(grid->Add(NodeAt("Item2"))) << "200 + 10 + 100 fills 310 exactly";
    // The fit leaves out the gap before the newcomer, so the content may end up wider than the
    // row: 3 * 100 + 2 * 10 = 320 in 310.
    EXPECT_EQ(grid->CurrentRow()->GetContentWidth(), 320);
    EXPECT_THAT((std::vector{Anchored("Item0").x, Anchored("Item1").x, Anchored("Item2").x}),
                ElementsAre(-110, 0, 110));

    EXPECT_TRUE(grid->Add(NodeAt("Item3")));
    // The gap under a row follows that row's own flag: 40 stays under the first row, and 10 now
    // comes under this one.
    grid->CurrentRow()->newSection = false;
    EXPECT_TRUE(grid->Break());
    EXPECT_FALSE(grid->Break()) << "the new row is still empty";
    EXPECT_EQ(grid->CurrentRowTransfrom()->AnchoredPosition().y, -(120 + 40 + 90 + 10));
    grid->Add(NodeAt("Item4"));
    EXPECT_EQ(NodeAt("Grid").Size().y, 260 + 40 + 40) << "the gap below the last row counts too";
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Count(), 5);

    grid->RemoveAll();
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(NodeAt("Grid").Size(), Vec2(310, 0));
    Frames();
    EXPECT_EQ(NodeAt("Grid").ChildCount(), 0);
}

TEST_F(LayoutWidgetsTest, AnItemWiderThanARowStillGetsARowOfItsOwn) {
    const auto grid = LoadRows(300, {{100, 50}, {450, 80}, {100, 50}});
    grid->Add(NodeAt("Item0"));
    EXPECT_TRUE(grid->Add(NodeAt("Item1")));
    EXPECT_TRUE(NodeAt("Item1").IsInside(*grid->CurrentRowTransfrom()));
    EXPECT_EQ(grid->CurrentRow()->Count(), 1);
    EXPECT_TRUE(grid->Add(NodeAt("Item2"))) << "a full row takes nothing more";
    EXPECT_EQ(grid->Count(), 3);
    EXPECT_EQ(NodeAt("Grid").Size().y, 50 + 40 + 80 + 40 + 50 + 40);
}

}  // namespace
}  // namespace Purrlane
