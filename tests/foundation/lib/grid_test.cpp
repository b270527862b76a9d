/*
 * Checks path finding on a tiny walled grid and the order in which a priority queue gives up its
 * items. One finder is reused through the path test, so every option switched on stays on for the
 * checks after it.
 */
#include "foundation/lib/grid/navigation_path.h"
#include "foundation/lib/priority_queue.h"
#include "support/engine_test.h"

namespace Quillmoor::Grid {
namespace {

// A wall fills (1,0) and (1,1), which leaves (1,2) as the one way between the left and right
// columns.
NavigationPathFinder ThreeByThree() {
    return {.IsBlocked = [](const GridPosition& cell) { return cell.X == 1 && cell.Y < 2; },
            .IsValidCoord =
                [](const GridPosition& cell) { return cell.X >= 0 && cell.X < 3 && cell.Y >= 0 && cell.Y < 3; }};
}

TEST(GridTest, PathsGoRoundWhatIsBlocked) {
    NavigationPathFinder finder = ThreeByThree();
    // Seven cells with both ends counted: down the left column, through (1,2) and up the right
    // one.
    EXPECT_EQ(finder.FindPath({0, 0}, {2, 0}).value().size(), 7u);
    // A blocked start is accepted, while a blocked goal, or a goal equal to the start, gives no
    // path.
    EXPECT_EQ(NavigationPath(finder.FindPath({1, 0}, {2, 0}).value()).ToString(), "FullPath: (1.0, 0.0),(2.0, 0.0),");
    EXPECT_FALSE(finder.FindPath({2, 0}, {1, 0}));
    EXPECT_FALSE(finder.FindPath({0, 0}, {0, 0}));

    finder.AllowDiagonals = true;
    EXPECT_EQ(finder.FindPath({0, 0}, {2, 0}).value().size(), 5u);
    // Seven cells are open; the eighth is the blocked start itself.
    EXPECT_EQ(finder.GetArea({1, 1}, 10, 10).size(), 8u);
    finder.HeavyDiagonals = true;
    EXPECT_EQ(finder.GetArea({1, 1}, 10, 10).size(), 4u);
    // With so high an estimate, even the open neighbour (0,1) is not reached.
    finder.CustomHeuristicCost = [](const GridPosition&, const GridPosition&) { return 490; };
    EXPECT_FALSE(finder.FindPath({0, 0}, {0, 1}));
}

TEST(GridTest, ThePriorityQueueGivesTheSmallestFirst) {
    PriorityQueue<int> queue;
    for (const int number : {5, 1, 3, 8, 1, 2}) queue.Enqueue(number);
    for (const int number : {1, 1, 2, 3, 5, 8}) {
        EXPECT_EQ(queue.Dequeue(), number);
        // Checked after each removal, the last one included, when the queue is empty.
        EXPECT_TRUE(queue.IsConsistent());
    }
}

}  // namespace
}  // namespace Quillmoor::Grid
