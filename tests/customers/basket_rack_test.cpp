#include <gtest/gtest.h>

#include "customers/baskets/rack/happy_hint.h"

namespace Purrlane {
namespace {

// The hot tip belongs to levels 3 to 9, and to any level while the rack is empty.
TEST(HappyHint, ShowsBetweenLevelThreeAndNineOrWhileTheRackIsEmpty) {
    struct Case {
        float level;
        bool hasBaskets;
        bool shown;
    };
    for (const Case& c : {Case{2.0f, false, true}, Case{2.0f, true, false}, Case{2.99f, true, false},
                          Case{3.0f, true, true}, Case{8.9f, true, true}, Case{8.9f, false, true},
                          Case{9.0f, true, false}, Case{9.0f, false, true}, Case{12.0f, true, false}}) {
        EXPECT_EQ(HappyHint::ShouldShow(c.level, c.hasBaskets), c.shown) << c.level << " " << c.hasBaskets;
    }
}

}  // namespace
}  // namespace Purrlane
