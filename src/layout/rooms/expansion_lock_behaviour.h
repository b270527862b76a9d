#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "simulation/animation/renderer_interface.h"

namespace Purrlane {

/// Draws the lock marker: a sign with the level that opens the area behind it.
class ExpansionLockRenderer : public Component, public UnsupportedRenderer {
public:
    void SetLabel(const std::string& text);
    void SetVisible(bool visible);

private:
    void Awake() override;

    Ref<Node> _canvas;
    Ref<Text> _text;
};

/// The one marker over the next area of the café to open.
class ExpansionLockBehaviour : public Component {
public:
    /// Makes the marker from the "ExpansionLock" template.
    using Factory = Engine::Factory<ExpansionLockBehaviour>;

    void UpdateLabel(const std::string& label);
    void SetVisible(bool show);

private:
    void Awake() override;

    Ref<ExpansionLockRenderer> _elr;
};

}  // namespace Purrlane
