/*
 * Loads small interfaces from JSON, feeds them pointer strokes, keys and text, and checks the
 * state, layout or drawn vertices that come of it. LoadCanvas steps a frame after loading, so that
 * the layout is settled before anything is measured or pressed, and Stroke then plays a press, its
 * moves and the release over several frames. Points in a stroke are offsets from the middle of the
 * screen, so they compare directly with the positions and sizes written in the JSON. Callbacks
 * collect what they hear in local variables that the test reads afterwards.
 */
#include "engine/input/event_trigger.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiTest : public EngineTest {
protected:
    // The centre of the screen, where a canvas child with no position or anchor of its own lies.
    static constexpr Vec2 Middle{360, 640};

    void LoadCanvas(const std::string& children) {
        LoadScene(R"({"components": {"Canvas": {"layer": "UI"}}, "children": [)" + children + "]}");
        Frames();
    }
    // Needs at least one point, since the first and the last are read. A frame runs before each
    // move, so the press is handled before the pointer travels. The last move and the release are
    // fed with no frame between them and are handled together in the closing frame.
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
    // A finger that wanders by a few units still clicks; that is a tap and not a drag.
    Stroke({{0, 0}, {3, 3}});
    EXPECT_EQ(clicks, 1);
    // The button is 900 high and reaches y 450, but the list that masks it ends at 200.
    Stroke({{0, 300}});  // Masked.
    // The button ends at x 50, so the press at 48 is on it and the release at 55 is off it.
    Stroke({{48, 0}, {55, 0}});
    // The release is still over the tall button, so it is the scrolling alone that must cancel the
    // click.
    Stroke({{0, 0}, {0, 30}, {0, 90}, {0, 150}});
    RunFor(3);
    // The content is 1000 high in a frame of 400, which leaves (1000 - 400) / 2 = 300 to travel
    // from the middle to the end.
    EXPECT_NEAR(NodeAt("Content").LocalPosition().y, 300, 0.01) << "it coasts to the end and springs back to it";
    button->SetInteractable(false);
    Stroke({{0, 0}});
    EXPECT_EQ(clicks, 1);
}

// A button's face stays under the finger; what is drawn on it sinks while it is held down, and rises again when the
// finger slides off or lets go.
TEST_F(UiTest, APressedButtonSinksItsContentOrElseItsChildrenWhileTheFaceStays) {
    LoadCanvas(R"({"name": "Named", "size": 200, "components": {"Image": {}, "Button": {"content": "Label", "sink": 8}},
         "children": [{"name": "Label"}, {"name": "Icon"}]},
        {"name": "Plain", "position": [0, 300], "size": 200, "components": {"Image": {}, "Button": {"sink": 6}},
         "children": [{"name": "Label"}, {"name": "Icon"}]})");
    const auto heights = [](std::string_view button) {
        // The button's own height comes first, then its children in order, so one list shows that
        // the face stayed and which children sank.
        std::vector<float> y{NodeAt(button).AnchoredPosition().y};
        for (const Ref<Node>& child : NodeAt(button).Children()) y.push_back(child->AnchoredPosition().y);
        return y;
    };
    const auto press = [&](Vec2 at) {
        // The pointer arrives and gets a frame of its own before it presses.
        Input::FeedMove(Middle + at);
        Frames();
        Input::FeedPress(Middle + at);
        Frames();
    };
    press({0, 300});
    // With no content named, both children sink by 6; the button with a named content moves just
    // that child.
    EXPECT_THAT(heights("Plain"), ElementsAre(300, -6, -6));
    Input::FeedRelease(Middle + Vec2(0, 300));
    Frames();
    EXPECT_THAT(heights("Plain"), ElementsAre(300, 0, 0));
    press({0, 0});
    EXPECT_THAT(heights("Named"), ElementsAre(0, -8, 0));
    // The button reaches 100 below its middle, so 150 is off it while the finger is still down.
    Input::FeedMove(Middle + Vec2(0, -150));
    Frames();
    EXPECT_THAT(heights("Named"), ElementsAre(0, 0, 0)) << "off the button";
    Input::FeedRelease(Middle + Vec2(0, -150));
    Frames();
}

TEST_F(UiTest, TheSortDecidesHitsAndADragOutlivesTheNodeThatHandedItOver) {
    LoadScene(R"({"children": [
        {"name": "Card", "components": {"BoxCollider": {}, "EventTrigger": {}},
         "children": [{"name": "Picture", "components": {"SpriteRenderer": {"order": 5}}}]},
        {"name": "Cat", "components": {"BoxCollider": {}, "EventTrigger": {}, "SpriteRenderer": {"order": 4}}}]})");
    std::vector<std::string> heard;
    for (const std::string name : {"Card", "Cat"}) {
        for (const auto kind : {TriggerKind::PointerDown, TriggerKind::Drag, TriggerKind::EndDrag}) {
            // Name and kind are copied into the handler because the loop variables are gone when
            // it runs; the list of what was heard is shared by reference.
            NodeAt(name).GetComponent<EventTrigger>()->On(kind).Subscribe(
                &_owner, [&, name, kind](PointerEvent& event) {
                    heard.push_back(name + " " + EnumName(kind));
                    if (kind != TriggerKind::Drag) return;
                    // The first drag passes the rest of the gesture to Cat and then switches off
                    // the node that was being dragged.
                    event.DragTarget = NodeAt("Cat");
                    NodeAt("Card").SetActive(false);
                });
        }
    }
    Stroke({{0, 0}, {0, 40}, {0, 300}});
    // Card is hit first because its child's picture has order 5 against Cat's 4. The move to 40 is
    // Card's drag; the move to 300 and the release come in the last frame, and both go to Cat.
    EXPECT_THAT(heard, ElementsAre("Card PointerDown", "Card Drag", "Cat Drag", "Cat EndDrag"));
}

TEST_F(UiTest, AColumnGrowsAroundWrappedTextAndBestFitShrinksIt) {
    LoadCanvas(R"({"name": "Column", "size": [220, 0], "components": {"ContentSizeFitter": {"height": true},
            "VerticalLayoutGroup": {"padding": 10, "spacing": 5, "sizeChildren": true, "stretchChildren": true}}, "children": [
        {"name": "Words", "components": {"Text": {"text": "Believes that every lap is reserved for him"}}},
        {"name": "Hidden", "active": false, "size": 500},
        {"name": "Grid", "components": {"GridLayoutGroup": {"cell": 90, "spacing": 10}},
         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}]},
        {"name": "Tight", "size": [120, 40], "components": {"Text": {"text": "Marmalade", "size": 40, "minSize": 10}}},
        {"name": "Cramped", "size": [60, 40], "components": {"Text": {"text": "Marmalade", "size": 40}}},
        {"name": "AtAPoint", "components": {"Text": {"text": "12", "wrap": false}}})");
    EXPECT_EQ(NodeAt("Words").GetComponent<Text>()->LineCount(), 4);
    // Padding gives 2 * 10 and there is one spacing of 5, so the inactive child adds neither its
    // size nor a gap. The grid has 200 to fill, which takes two cells of 90 with 10 between; three
    // cells make two rows, 90 + 10 + 90 = 190 high.
    EXPECT_NEAR(NodeAt("Column").Size().y, 20 + NodeAt("Words").Size().y + 5 + 190, 0.01);
    // B ends the first row and C begins the second, so C lies one step of 90 + 10 to the left and
    // one down.
    EXPECT_EQ(NodeAt("C").LocalPosition() - NodeAt("B").LocalPosition(), Vec2(-100, -100));
    const auto tight = NodeAt("Tight").GetComponent<Text>();
    EXPECT_EQ(tight->LineCount(), 1);
    // The smaller minimum size lets this text shrink until it fits on its line; Cramped gives no
    // minimum and overflows.
    EXPECT_FALSE(tight->Overflows());
    EXPECT_TRUE(NodeAt("Cramped").GetComponent<Text>()->Overflows());
    EXPECT_FALSE(NodeAt("AtAPoint").GetComponent<Text>()->Overflows()) << "a text set at a point has no box to leave";
}

// A picture kept in its shape lies whole inside its frame, or, when it covers the frame, fills it and loses the same
// amount off both ends of its longer side.
TEST_F(UiTest, APictureKeptInItsShapeFitsItsFrameOrCoversIt) {
    LoadCanvas(R"({"name": "Fit", "size": [300, 300], "components": {"Image": {"sprite": "", "keepAspect": true}}},
        {"name": "Cover", "size": [300, 300], "components": {"Image": {"sprite": "", "keepAspect": true, "cover": true}}},
        {"name": "Tall", "size": [100, 300], "components": {"Image": {"sprite": "", "keepAspect": true, "cover": true}}},
        {"name": "Wide", "size": [300, 100], "components": {"Image": {"sprite": "", "keepAspect": true, "cover": true}}})");
    struct Case {
        std::string_view node;
        Vec2 drawn;
        Rect uv;
    };
    // The picture is 200 by 100. To cover "Tall" it is drawn 600 by 300, of which 100 / 600 is
    // seen, so u runs from 5/12 to 7/12. To cover "Wide" it is 300 by 150, and v runs from 1/6 to
    // 5/6.
    const Case cases[] = {{"Fit", {300, 150}, {{0, 0}, {1, 1}}},
                          {"Cover", {300, 300}, {{0.25f, 0}, {0.75f, 1}}},
                          {"Tall", {100, 300}, {{5 / 12.0f, 0}, {7 / 12.0f, 1}}},
                          {"Wide", {300, 100}, {{0, 1 / 6.0f}, {1, 5 / 6.0f}}}};
    for (const Case& c : cases) {
        // A new texture for each case has a page of its own, by which its batch is found among the
        // images lying on the same spot.
        const SpritePtr wide = Sprite::Of(Texture::FromBitmap(Bitmap(200, 100, Color::White())));
        NodeAt(c.node).GetComponent<Image>()->SetSprite(wide);
        Frames();
        const DrawList& list = Screen::BuildDrawList();
        const auto batch = std::ranges::find(list.Batches, wide->Page, &DrawList::Batch::Page);
        ASSERT_NE(batch, list.Batches.end()) << c.node;
        // The bounds start inside out, so the first vertex sets both corners.
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)}, uv{Vec2(1e9f), Vec2(-1e9f)};
        for (int i = batch->FirstVertex; i < batch->FirstVertex + batch->VertexCount; ++i) {
            const DrawList::Vertex& vertex = list.Vertices[i];
            drawn = {glm::min(drawn.Min, vertex.Position), glm::max(drawn.Max, vertex.Position)};
            uv = {glm::min(uv.Min, vertex.Uv), glm::max(uv.Max, vertex.Uv)};
        }
        // The sprite may lie anywhere on its page and either way up, so the expected fractions are
        // mapped through its own rectangle and sorted again.
        const Rect expectedUv{glm::min(wide->Uv.PointAt(c.uv.Min), wide->Uv.PointAt(c.uv.Max)),
                              glm::max(wide->Uv.PointAt(c.uv.Min), wide->Uv.PointAt(c.uv.Max))};
        EXPECT_LT(glm::distance(drawn.Size(), c.drawn), 0.5f) << c.node;
        EXPECT_LT(glm::distance(drawn.Center(), Middle), 0.5f) << c.node;
        EXPECT_LT(glm::distance(uv.Min, expectedUv.Min) + glm::distance(uv.Max, expectedUv.Max), 1e-4f) << c.node;
    }
}

TEST_F(UiTest, FieldsSlidersAndTogglesTakeTheirInput) {
    LoadCanvas(R"({"name": "Field", "size": 100, "components": {"Image": {}, "InputField": {"limit": 5}}},
        {"name": "Toggle", "position": [0, 200], "size": 100, "components": {"Image": {}, "Toggle": {}}},
        {"name": "Slider", "position": [0, -200], "size": [400, 50], "children": [{"name": "Knob"}],
         "components": {"Image": {}, "Slider": {"handle": "Knob", "range": [0, 8], "whole": true}}})");
    Stroke({{0, 0}});
    Input::FeedText("café");
    // Takes off the whole last letter, which is two bytes in UTF-8.
    Input::FeedKey(Key::Backspace);
    // The line break is dropped, and the limit counts characters, so two of the three fit after
    // "caf".
    Application::CopyToClipboard("\n猫猫猫");
    Input::FeedKey(Key::Paste);
    Frames(2);
    Stroke({{0, 200}});
    // The tap on the toggle has taken the focus from the field, so this text must go nowhere.
    Input::FeedText("late");
    Stroke({{-150, -200}, {105, -300}});
    EXPECT_EQ(NodeAt("Field").GetComponent<InputField>()->GetText(), "caf猫猫");
    EXPECT_TRUE(NodeAt("Toggle").GetComponent<Toggle>()->IsOn());
    // The drag goes on after the finger leaves the slider's height. At x 105 it is (105 + 200) /
    // 400 of the way, 6.1 of 8, which rounds to 6.
    EXPECT_EQ(NodeAt("Slider").GetComponent<Slider>()->Value(), 6);
}

TEST_F(UiTest, ASwitchTellsItsNewStateOnceSlidesItsKnobAndIsSetSilentlyFromCode) {
    LoadCanvas(R"({"name": "Switch", "size": [200, 60], "children": [
        {"name": "On"}, {"name": "Off"}, {"name": "Track", "size": [100, 0], "children": [{"name": "Knob", "anchor": [0, 0.5]}]}],
        "components": {"Image": {"color": "clear"}, "Toggle": {"whenOn": "On", "whenOff": "Off", "knob": "Track/Knob"}}})");
    const auto toggle = NodeAt("Switch").GetComponent<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged.Subscribe(&_owner, [&](bool isOn) { heard.push_back(isOn); });
    const auto knobX = [] { return NodeAt("Switch/Track/Knob").AnchorMin().x; };

    toggle->SetOnSilently(true);
    EXPECT_EQ(knobX(), 1) << "set from code, the knob jumps";
    // The toggle is on already, so setting it again tells nobody.
    toggle->SetOn(true);
    EXPECT_TRUE(heard.empty());
    Stroke({{0, 0}});
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_FALSE(NodeAt("Switch/On").IsActive());
    EXPECT_TRUE(NodeAt("Switch/Off").IsActive());
    EXPECT_GT(knobX(), 0) << "still on its way";
    RunFor(Toggle::KnobSeconds);
    EXPECT_EQ(knobX(), 0);
    // Far outside the track but still on the switch's image, which takes the tap for the whole
    // control.
    Stroke({{90, 20}});
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(UiTest, ASliderInAListTakesItsOwnDragsAndHidesItsFillAtTheBottom) {
    LoadCanvas(
        R"({"name": "List", "size": 400, "components": {"Image": {"color": "clear"}, "Mask": {}, "ScrollRect": {"content": "Content"}}, "children": [
        {"name": "Content", "size": [400, 1000], "children": [
          {"name": "Volume", "size": [300, 60], "components": {"Image": {"color": "clear"}, "Slider": {"value": 0.5, "fill": "Fill", "handle": "Handle"}},
           "children": [{"name": "Fill", "margin": 0}, {"name": "Handle", "anchor": [0, 0.5]}]}]}]})");
    const auto slider = NodeAt("Volume").GetComponent<Slider>();
    std::vector<float> heard;
    slider->OnValueChanged.Subscribe(&_owner, [&](float value) { heard.push_back(value); });
    const Vec2 contentBefore = NodeAt("Content").LocalPosition();

    // The finger moves up as far as it moves across, which the list would take as scrolling if the
    // slider did not hold the drag. Moving 75 along a width of 300 adds a quarter to 0.5.
    Stroke({{0, 0}, {30, 40}, {75, 80}});
    EXPECT_EQ(NodeAt("Content").LocalPosition(), contentBefore) << "the list stays put";
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    EXPECT_FLOAT_EQ(NodeAt("Volume/Handle").AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(NodeAt("Volume/Fill").AnchorMax().x, 0.75f);

    heard.clear();
    slider->SetValueSilently(0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(NodeAt("Volume/Fill").IsActive());
    slider->SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1.0f)) << "kept within the range";
    EXPECT_TRUE(NodeAt("Volume/Fill").IsActive());
}

}  // namespace
}  // namespace Engine
