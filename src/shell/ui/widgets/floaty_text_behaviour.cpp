/*
 * Makes a note, fits its box to the text and lets it rise until it is destroyed. Create sets the
 * fields that Start turns into a target and a lifetime, and Update eases the note towards that
 * target. The fitting comes a frame after the text and may move the note sideways, so it has to
 * move the target too.
 */
#include "shell/ui/widgets/floaty_text_behaviour.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/ui/layout.h"
#include "foundation/resources/localization_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(FloatyTextBehaviour);

Ref<FloatyTextBehaviour> FloatyTextBehaviour::Factory::Create(const std::string& text, Vec2 position, float deathTimer,
                                                              Ref<Node> parent, bool localize, float floatDistance) {
    const Ref<FloatyTextBehaviour> note = parent ? CreateUnder(parent) : Engine::Factory<FloatyTextBehaviour>::Create();
    note->GetNode().SetPosition(position);
    note->GetNode().SetScale(1);
    note->FloatDistance = floatDistance;
    note->DeathTimer = deathTimer;
    // Without text the label stays as the template has it, and no fitting is scheduled.
    if (text.empty()) return note;
    note->SetText(localize ? _localizationManager->GetString(text) : text);
    return note;
}

void FloatyTextBehaviour::Fields(Archive& archive) {
    archive("floatDistance", FloatDistance);
    archive("deathTimer", DeathTimer);
    archive("verticalPadding", VerticalPadding);
    archive("horizontalPadding", HorizontalPadding);
}

void FloatyTextBehaviour::Awake() {
    text = GetNode().GetComponentInChildren<Engine::Text>(Include::Inactive);
}

void FloatyTextBehaviour::SetText(std::string value) {
    text->SetText(std::move(value));
    // Several changes before the routine resumes share one fitting, which measures the label only
    // then and so fits the last text.
    if (!updateSize.IsRunning()) updateSize = StartRoutine(UpdateSize());
}

Routine FloatyTextBehaviour::UpdateSize() {
    co_await NextFrame();
    MatchSizeToText();
    updateSize = {};
}

void FloatyTextBehaviour::MatchSizeToText() {
    // The label's size is read on the next line, so its layout has to be brought up to date first.
    Layout::Rebuild(text->GetNode());
    // With the default padding, a label of 100 by 20 gets a box of 124 by 32.
    GetNode().SetSize(text->GetNode().Size() + Vec2(HorizontalPadding, VerticalPadding));
    KeepOnScreen();
}

// A note from a button at the screen's edge slides in until its box fits, and rises from there.
void FloatyTextBehaviour::KeepOnScreen() {
    const Rect view = Screen::View();
    const Rect box = GetNode().WorldRect();
    float shift = 0;
    // The left edge is tested last and wins. In a view from 0 to 100, a box from 90 to 120 shifts
    // by -20; one from -10 to 110 is too wide, and shifts by 10 to start at 0.
    if (box.Max.x > view.Max.x) shift = view.Max.x - box.Max.x;
    if (box.Min.x + shift < view.Min.x) shift = view.Min.x - box.Min.x;
    if (shift == 0) return;
    // The shift is in world units and the target in anchored ones, so the move is measured in
    // anchored units. Without this correction Update would draw the note back to its old x.
    const float before = GetNode().AnchoredPosition().x;
    GetNode().SetPosition(GetNode().Position() + Vec2(shift, 0));
    targetPosition.x += GetNode().AnchoredPosition().x - before;
}

void FloatyTextBehaviour::Start() {
    targetPosition = GetNode().AnchoredPosition() + Vec2(0, FloatDistance);
    velocity = {};
    Destroy(Ref<Node>(GetNode()), DeathTimer);
}

void FloatyTextBehaviour::Update() {
    // DeathTimer is the smoothing time too, so a note that lives longer also rises more slowly.
    GetNode().SetAnchoredPosition(
        SmoothDamp(GetNode().AnchoredPosition(), targetPosition, velocity, DeathTimer, Time::Delta()));
}

}  // namespace Purrlane
