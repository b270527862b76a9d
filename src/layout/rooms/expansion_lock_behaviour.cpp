/*
 * The behaviour passes label and visibility on to the renderer on its child node, which finds the
 * canvas and text by name on waking. A missing child turns the calls that need it into no-ops.
 */
#include "layout/rooms/expansion_lock_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(ExpansionLockRenderer);
REGISTER_COMPONENT(ExpansionLockBehaviour);

void ExpansionLockRenderer::Awake() {
    _canvas = GetNode().Find("Canvas");
    if (_canvas) {
        if (const Ref<Node> text = _canvas->Find("LevelText")) _text = text->GetComponent<Text>();
    }
}

void ExpansionLockRenderer::SetLabel(const std::string& text) {
    if (_text) _text->SetText(text);
}

void ExpansionLockRenderer::SetVisible(bool visible) {
    // Switches the canvas node and not this one, so the marker's own node stays active while
    // hidden.
    if (_canvas) _canvas->SetActive(visible);
}

void ExpansionLockBehaviour::Awake() {
    if (const Ref<Node> renderer = GetNode().Find("LockRenderer"))
        _elr = renderer->GetComponent<ExpansionLockRenderer>();
}

void ExpansionLockBehaviour::UpdateLabel(const std::string& label) {
    if (_elr) _elr->SetLabel(label);
}

void ExpansionLockBehaviour::SetVisible(bool show) {
    if (_elr) _elr->SetVisible(show);
}

}  // namespace Purrlane
