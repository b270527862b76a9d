/*
 * Loads a strip of cards from a JSON layout and drives it with made-up pointer events and frames,
 * checking layout, scrolling, coasting, pulling cards out and sliding in and out of sight. Each
 * test starts with LoadStrip, which sets Strip and Content for the other helpers. Sideways
 * movement goes to the strip through Drag and Release, while a pull on a card goes to that card's
 * own pointer handlers. Effects are read back from node positions, the sounds in Played and the
 * counters of CountingStrip.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "shell/ui/strips/scroll_rect_container.h"
#include "shell/ui/strips/scroll_rect_contents.h"
#include "shell/ui/widget_test.h"

namespace Purrlane {

/// A strip that counts the cards taken out of it.
class CountingStrip : public ScrollRectContainer {
public:
    // The two hooks count calls instead of setting a flag, so a card reported twice would fail a
    // test.
    void CardWasDraggedOut() override { ++TakenOut; }
    void FinishedAnimatingIn() override { ++Arrivals; }
    int TakenOut = 0;
    int Arrivals = 0;
};
// Lets the layout in LoadStrip create this class by name under "components", so both names must
// agree.
REGISTER_COMPONENT(CountingStrip);

namespace {

using testing::ElementsAre;

// LoadStrip gives its cards no size, so this must match the width the strip lays the "Card"
// template out by.
constexpr float CardWidth = 164;

class CardStripTest : public WidgetTest {
protected:
    void LoadStrip(int cards) {
        std::string list;
        for (int index = 0; index < cards; ++index) {
            // "{{" is Format's escape for one brace. The second literal is joined on after
            // formatting, so its braces stand single.
            list += (index ? ", " : "") + Format(R"({{"name": "Card{0}", "template": "Card",)", index) +
                    R"( "components": {"ScrollRectCard": {"soundEventDragOut": "TakeOutCat"}}})";
        }
        LoadUi(R"({"name": "Strip", "anchor": "bottom", "pivot": "top", "position": [0, 250], "size": [720, 250],
                   "components": {"Image": {"color": "clear", "touch": true},
                                  "CountingStrip": {"onScreenPosition": 250, "offScreenPosition": -30}}, "children": [
                     {"name": "StatusText", "components": {"Text": {}}},
                     {"name": "Handle", "size": [90, 12], "components": {"Image": {}, "ScrollRectBar": {"leftAnchor": -300, "rightAnchor": 300}}},
                     {"name": "Content", "anchor": "top", "position": [0, -100], "components": {"ScrollRectContents": {}},
                      "children": [)" +
               list + "]}]}");
        Strip = ComponentAt<CountingStrip>("Strip");
        Content = Strip->Contents;
        Strip->BuildContents(FurnitureType::Undefined);
    }

    /// A finger at that point of the canvas, in its units.
    static PointerEvent At(float x, float y) {
        PointerEvent event;
        // There are 127.5 canvas units to a world unit, so a point 255 units up lies 2 world units
        // up.
        event.Position = Screen::FromWorld(Vec2(x, y) / 127.5f);
        return event;
    }
    // The first drag event repeats the press point and so moves nothing: {0, -30, -60, -90} makes
    // three steps of -30. The finger stays down until Release.
    void Drag(const std::vector<float>& xs) {
        Content->GetPress(At(xs.front(), 0));
        for (const float x : xs) {
            auto event = At(x, 0);
            Strip->OnDrag(event);
        }
    }
    // The event's position does not pull the strip back to 0: let go at -90, it carries on to
    // -132.
    void Release() {
        auto event = At(0, 0);
        Strip->OnEndDrag(event);
    }
    float X() const { return Content->GetNode().LocalPosition().x; }
    Ref<ScrollRectCard> CardAt(int index) const { return ComponentAt<ScrollRectCard>(Format("Card{0}", index)); }

    Ref<CountingStrip> Strip;
    Ref<ScrollRectContents> Content;
};

TEST_F(CardStripTest, CardsLineUpFromTheLeftAndTheContentScrollsAsFarAsTheyReach) {
    LoadStrip(8);
    // The strip is 720 wide, so its left edge is -360. The first centre is -360 + 25 + 82 = -253,
    // the gap is 189, and Card7 sits at -253 + 1323 = 1070.
    const float first = -360 + 25 + CardWidth / 2, gap = CardWidth + 25;
    EXPECT_EQ(NodeAt("Card0").LocalPosition(), Vec2(first, -5));
    EXPECT_EQ(NodeAt("Card7").LocalPosition(), Vec2(first + 7 * gap, -5));
    // Card7 ends at 1070 + 82 = 1152; with the margin of 25 that is 817 past the right edge at
    // 360. The limit is therefore -817, and the content's x runs from 0 down to it.
    EXPECT_FLOAT_EQ(Content->MaxScrollWidth, -(25 + first + 7 * gap - 360 + CardWidth / 2));

    // Cards 3 to 7 go. Card2 then ends at 125 + 82 = 207, and 207 + 25 is still short of 360, so
    // there is nothing to scroll.
    for (int index = 7; index >= 3; --index) CardAt(index)->RemoveCard();
    EXPECT_EQ(Content->MaxScrollWidth, 0) << "three cards fit";
    Drag({0, -30, -60});
    Release();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(Content->IsMovingOrDragging);

    // The list is made anew while Card3 is out, so inserting it shows it without giving it a slot.
    // It stays at 314 when Card2 closes up from 125 to -64.
    Strip->FindAllContents();
    CardAt(3)->InsertCard();
    EXPECT_EQ(NodeAt("Card3").LocalPosition().x, first + 3 * gap) << "not listed, so not laid out";
    CardAt(1)->RemoveCard();
    EXPECT_EQ(NodeAt("Card2").LocalPosition().x, first + gap);
    EXPECT_EQ(NodeAt("Card3").LocalPosition().x, first + 3 * gap);
}

TEST_F(CardStripTest, ALetGoStripCoastsToAStopAndSpringsBackFromBeyondItsEnds) {
    LoadStrip(8);
    Drag({0, -30, -60, -90});
    EXPECT_NEAR(X(), -90, 1e-3);
    Release();
    // The last step was 30, and 30 * 1.4 = 42.
    EXPECT_NEAR(X(), -90 - 42, 1e-3) << "the swipe's last step, and some";
    std::vector<float> steps;
    // The strip moves left, so last - X() is positive. The limit of 200 frames ends the loop even
    // if the strip keeps moving.
    for (float last = X(); Content->IsMovingOrDragging && steps.size() < 200; last = X()) {
        Frames();
        steps.push_back(last - X());
    }
    EXPECT_TRUE(std::ranges::is_sorted(steps, std::ranges::greater())) << "each step shorter than the last";
    EXPECT_LT(steps.back(), 0.5f * 1.4f);
    const float rest = X();
    RunFor(1);
    EXPECT_EQ(X(), rest);
    EXPECT_FALSE(ComponentAt<Image>("Handle")->IsEnabled()) << "the handle shows only while the strip moves";

    Drag({0, 400, 800});
    EXPECT_EQ(X(), 0) << "a drag stops at the end";
    Frames();
    EXPECT_TRUE(ComponentAt<Image>("Handle")->IsEnabled());
    EXPECT_EQ(NodeAt("Handle").LocalPosition().x, -300);
    Release();
    RunFor(2);
    EXPECT_LE(X(), 0);
    EXPECT_GE(X(), Content->MaxScrollWidth);

    // Put past the left end by hand, with the speed cleared, so that CheckBounds alone moves the
    // content.
    Content->GetNode().SetLocalPosition({10, -100});
    Content->ResetInertia();
    _owner.StartRoutine(Content->CheckBounds());
    Frames();
    EXPECT_EQ(Content->GetNode().LocalPosition(), Vec2(40, -100)) << "the left spring rests at 40";

    Content->GetNode().SetLocalPosition({Content->MaxScrollWidth - 200, -100});
    _owner.StartRoutine(Content->CheckBounds());
    RunFor(0.5f);
    EXPECT_EQ(Content->GetNode().LocalPosition(), Vec2(Content->MaxScrollWidth, -100));
}

TEST_F(CardStripTest, ACardPulledFarEnoughEitherWayLeavesWithItsSoundAndStretchesOnTheWay) {
    LoadStrip(4);
    struct Case {
        float Pull;
        Vec2 Scale;
        bool IsTaken;
    };
    // Card2 takes the pull that falls short, because it must remain for the checks after the loop;
    // Card0 leaves upwards and Card1 downwards.
    for (const auto& [pull, scale, isTaken] :
         {Case{150, {1 - 1 / 6.0f, 1 + 1 / 6.0f}, false}, Case{201, {1, 1}, true}, Case{-250, {1, 1}, true}}) {
        SCOPED_TRACE(pull);
        const auto card = isTaken ? CardAt(pull > 0 ? 0 : 1) : CardAt(2);
        Played.clear();
        const int takenBefore = Strip->TakenOut;
        auto press = At(0, 0), drag = At(0, pull);
        card->OnPointerDown(press);
        card->OnDrag(drag);
        EXPECT_NEAR(card->GetNode().Scale().x, scale.x, 1e-4);
        EXPECT_NEAR(card->GetNode().Scale().y, scale.y, 1e-4);
        EXPECT_EQ(card->GetNode().IsActive(), !isTaken);
        EXPECT_EQ(Strip->TakenOut - takenBefore, isTaken ? 1 : 0);
        EXPECT_EQ(Played,
                  isTaken ? std::vector<std::string>{"event:/SFX/sfx_drag_cat_from_menu"} : std::vector<std::string>{});
        card->OnPointerUp(press);
        card->OnEndDrag(press);
    }
    EXPECT_EQ(NodeAt("Card2").LocalPosition().x, -360 + 25 + CardWidth / 2) << "the strip closed up";
    // The distance itself is not enough: 200 leaves the card in place at its normal scale, where
    // 201 took Card0.
    CardAt(2)->Stretch(200, 100, 200);
    EXPECT_EQ(NodeAt("Card2").Scale(), Vec2(1)) << "not yet taken at exactly the distance";

    int drags = 0;
    Content->OnDragEvent.Subscribe(&_owner, [&] { ++drags; });
    Strip->NavigatingToSection = true;
    // The finger also moves 100 sideways, which must neither scroll the strip nor raise
    // OnDragEvent while NavigatingToSection is set.
    auto press = At(0, 0), drag = At(-100, 201);
    CardAt(3)->OnPointerDown(press);
    CardAt(3)->OnDrag(drag);
    EXPECT_FALSE(CardAt(3)->GetNode().IsActive()) << "gliding to a tab still lets a card go";
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(drags, 0);
}

TEST_F(CardStripTest, TheStripSlidesUpWithItsSoundAndDownOutOfSight) {
    LoadStrip(2);
    const RoutineHandle rising = _owner.StartRoutine(Strip->AnimateIn({}));
    // No frame has run yet: starting the routine already puts the strip at offScreenPosition.
    EXPECT_EQ(NodeAt("Strip").AnchoredPosition().y, -30);
    RunFor(0.25f);
    EXPECT_FALSE(rising.IsRunning());
    EXPECT_EQ(NodeAt("Strip").AnchoredPosition().y, 250);
    EXPECT_EQ(Strip->Arrivals, 1);
    EXPECT_TRUE(Strip->IsActive);

    const RoutineHandle sinking = _owner.StartRoutine(Strip->AnimateOut({}));
    RunFor(0.25f);
    EXPECT_FALSE(sinking.IsRunning());
    EXPECT_EQ(NodeAt("Strip").AnchoredPosition().y, -30);
    EXPECT_FALSE(NodeAt("Strip").IsActive());
    EXPECT_FALSE(Strip->IsActive);
    EXPECT_THAT(Played, ElementsAre("event:/UI/UI_slide_in_short", "event:/UI/UI_slide_out_short"));

    // A strip that is not showing, as one loaded ahead of its first showing, hides at once and in silence.
    NodeAt("Strip").SetActive(true);
    Played.clear();
    // The node is on again, but the strip's own IsActive is still false from the last AnimateOut.
    // That flag makes the routine end before any frame runs.
    const RoutineHandle preloaded = _owner.StartRoutine(Strip->AnimateOut({}));
    EXPECT_FALSE(preloaded.IsRunning());
    EXPECT_FALSE(NodeAt("Strip").IsActive());
    EXPECT_TRUE(Played.empty());
}

}  // namespace
}  // namespace Purrlane
