#include "minigames/games/cleaning/mess_eraser.h"

#include <gtest/gtest.h>

namespace Purrlane {
namespace {

constexpr Pixel Mud{120, 70, 50, 255};

/// Clear within 2 pixels of its middle, half clear out to 3 and solid beyond: a small brush like the game's.
Bitmap RoundBrush() {
    Bitmap brush(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const float distance = glm::distance(Vec2(x, y), Vec2(4, 4));
            brush.At(x, y).A = distance <= 2 ? 0 : distance <= 3 ? 128 : 255;
        }
    }
    return brush;
}

Bitmap Mess(int width, int height) {
    Bitmap mess(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) mess.At(x, y) = Mud;
    }
    return mess;
}

// A stroke wipes the path it covers, and only that; the count is what was wiped, and the rim only fades the mess.
TEST(MessEraser, AStrokeWipesItsPathAndCountsWhatItWiped) {
    const Bitmap brush = RoundBrush();
    Bitmap mess = Mess(60, 12);
    const int before = MessEraser::CountOpaque(mess);
    EXPECT_EQ(before, 60 * 12);

    EXPECT_EQ(MessEraser::Stroke(mess, brush, {30, 6}, {30, 6}), 0) << "a touch that does not move wipes nothing";
    EXPECT_EQ(MessEraser::CountOpaque(mess), before);

    const int wiped = MessEraser::Stroke(mess, brush, {5, 6}, {50, 6});
    EXPECT_GT(wiped, 0);
    EXPECT_EQ(MessEraser::CountOpaque(mess), before - wiped) << "the rim lowers alpha but leaves the pixel counted";
    for (const int x : {5, 25, 45}) EXPECT_EQ(mess.At(x, 6), Pixel{}) << "stamped at " << x;
    EXPECT_EQ(mess.At(58, 6), Mud) << "the stroke's end is not stamped";
    EXPECT_EQ(mess.At(5, 0), Mud) << "beyond the brush";
    EXPECT_EQ(mess.At(5, 9).A, 128) << "under the rim";
    EXPECT_EQ(mess.At(5, 9).R, Mud.R * 128 / 255) << "still premultiplied";
    EXPECT_EQ(MessEraser::Stroke(mess, brush, {5, 6}, {50, 6}), 0) << "what is clear stays clear";
}

// Cut off by an edge of the mess, a stamp takes the side of the brush that lies over the picture.
TEST(MessEraser, AStampAtAnEdgeUsesTheMatchingSideOfTheBrush) {
    Bitmap brush(8, 8, Color::White());
    for (int y = 0; y < 8; ++y) brush.At(0, y).A = brush.At(7, y).A = 0;  // only its outer columns wipe
    struct Case {
        int x;
        int wipedColumn;
    };
    for (const Case c : {Case{0, 3}, Case{19, 15}}) {
        Bitmap mess = Mess(20, 8);
        EXPECT_EQ(MessEraser::Stamp(mess, brush, c.x, 4), 8) << "at " << c.x;
        EXPECT_EQ(mess.At(c.wipedColumn, 4), Pixel{}) << "at " << c.x;
    }
    Bitmap mess = Mess(20, 8);
    EXPECT_EQ(MessEraser::Stamp(mess, brush, -4, 4), 0) << "a stamp wholly beside the picture does nothing";
}

}  // namespace
}  // namespace Purrlane
