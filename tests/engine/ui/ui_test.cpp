#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{360, 640};

    void LoadCanvas(const std::string& children) {
        LoadScene(R"({"components": {"Canvas": {"layer": "UI"}}, "children": [)" + children + "]}");
        Frames();
    }
    void Stroke(std::vector<Vec2> points) {
        Input::FeedPress(Middle + points.front());
        for (const Vec2& point : points) {
            Frames();
            Input::FeedMove(Middle + point);
        }
        Input::FeedRelease(Middle + points.back());
        Frames();
    }
};

TEST_F(UiTest, AButtonClicksOnlyWhenReleasedOnItAndNotAfterItsListHasScrolled) {
    LoadCanvas(
        R"({"name": "List", "size": 400, "components": {"Mask": {}, "ScrollRect": {"content": "Content"}}, "children": [
        {"name": "Content", "size": [400, 1000], "children": [
            {"name": "Go", "size": [100, 900], "components": {"Image": {"color": "clear"}, "Button": {}}}]}]})");
    int clicks = 0;
    const auto button = NodeAt("Go").GetComponent<Button>();
    button->OnClick.Subscribe(&_owner, [&] { ++clicks; });
    Stroke({{0, 0}, {3, 3}});
    EXPECT_EQ(clicks, 1);
    Stroke({{0, 300}});  // Masked.
    Stroke({{48, 0}, {55, 0}});
    Stroke({{0, 0}, {0, 30}, {0, 90}, {0, 150}});
    RunFor(3);
    EXPECT_NEAR(NodeAt("Content").LocalPosition().y, 300, 0.01) << "it coasts to the end and springs back to it";
    button->SetInteractable(false);
    Stroke({{0, 0}});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TheSortDecidesHitsAndADragOutlivesTheNodeThatHandedItOver) {
    LoadScene(R"({"children": [
        {"name": "Card", "components": {"BoxCollider": {}, "EventTrigger": {}},
         "children": [{"name": "Picture", "components": {"SpriteRenderer": {"order": 5}}}]},
        {"name": "Cat", "components": {"BoxCollider": {}, "EventTrigger": {}, "SpriteRenderer": {"order": 4}}}]})");
    std::vector<std::string> heard;
    for (const std::string name : {"Card", "Cat"}) {
        for (const auto kind : {TriggerKind::PointerDown, TriggerKind::Drag, TriggerKind::EndDrag}) {
            NodeAt(name).GetComponent<EventTrigger>()->On(kind).Subscribe(
                &_owner, [&, name, kind](PointerEvent& event) {
                    heard.push_back(name + " " + EnumName(kind));
                    if (kind != TriggerKind::Drag) return;
                    event.DragTarget = NodeAt("Cat");
                    NodeAt("Card").SetActive(false);
                });
        }
    }
    Stroke({{0, 0}, {0, 40}, {0, 300}});
    EXPECT_THAT(heard, ElementsAre("Card PointerDown", "Card Drag", "Cat Drag", "Cat EndDrag"));
}

TEST_F(UiTest, AColumnGrowsAroundWrappedTextAndBestFitShrinksIt) {
    LoadCanvas(R"({"name": "Column", "size": [220, 0], "components": {"ContentSizeFitter": {"height": true},
            "VerticalLayoutGroup": {"padding": 10, "spacing": 5, "sizeChildren": true, "stretchChildren": true}}, "children": [
        {"name": "Words", "components": {"Text": {"text": "Believes that every lap is reserved for him"}}},
        {"name": "Hidden", "active": false, "size": 500},
        {"name": "Grid", "components": {"GridLayoutGroup": {"cell": 90, "spacing": 10}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]},
        {"name": "Tight", "size": [120, 40], "components": {"Text": {"text": "Marmalade", "size": 40, "minSize": 10}}})");
    EXPECT_EQ(NodeAt("Words").GetComponent<Text>()->LineCount(), 4);
    EXPECT_NEAR(NodeAt("Column").Size().y, 20 + NodeAt("Words").Size().y + 5 + 190, 0.01);
    EXPECT_EQ(NodeAt("C").LocalPosition() - NodeAt("B").LocalPosition(), Vec2(-100, -100));
    const auto tight = NodeAt("Tight").GetComponent<Text>();
    EXPECT_EQ(tight->LineCount(), 1);
    EXPECT_FALSE(tight->Overflows());
}

TEST_F(UiTest, FieldsSlidersAndTogglesTakeTheirInput) {
    LoadCanvas(R"({"name": "Field", "size": 100, "components": {"Image": {}, "InputField": {"limit": 5}}},
        {"name": "Toggle", "position": [0, 200], "size": 100, "components": {"Image": {}, "Toggle": {}}},
        {"name": "Slider", "position": [0, -200], "size": [400, 50], "children": [{"name": "Knob"}],
         "components": {"Image": {}, "Slider": {"handle": "Knob", "range": [0, 8], "whole": true}}})");
    Stroke({{0, 0}});
    Input::FeedText("café");
    Input::FeedKey(Key::Backspace);
    Application::CopyToClipboard("\n猫猫猫");
    Input::FeedKey(Key::Paste);
    Frames(2);
    Stroke({{0, 200}});
    Input::FeedText("late");
    Stroke({{-150, -200}, {105, -300}});
    EXPECT_EQ(NodeAt("Field").GetComponent<InputField>()->GetText(), "caf猫猫");
    EXPECT_TRUE(NodeAt("Toggle").GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(NodeAt("Slider").GetComponent<Slider>()->Value(), 6);
}

}  // namespace
}  // namespace Engine
