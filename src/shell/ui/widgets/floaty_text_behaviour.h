#pragma once

#include <string>

#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class LocalizationManager;

/// A short note in a box that rises and is gone: "Coming soon", a hurry confirmed, a level unlocked.
class FloatyTextBehaviour : public UIBehaviour {
public:
    /// Makes notes from the template "FloatyText", by default under the floating-text canvas that it is bound with.
    class Factory : public Engine::Factory<FloatyTextBehaviour> {
    public:
        using Engine::Factory<FloatyTextBehaviour>::Factory;

        /// At a world position. Without a parent the note goes on the floating-text canvas; with `localize` the
        /// text is a key.
        Ref<FloatyTextBehaviour> Create(const std::string& text, Vec2 position, float deathTimer, Ref<Node> parent,
                                        bool localize, float floatDistance);

    private:
        Inject<LocalizationManager> _localizationManager;
    };

    void Fields(Archive& archive) override;

    std::string Text() const { return text->GetText(); }
    /// The box fits the new text a frame later, once the label has taken its size.
    void SetText(std::string value);
    void MatchSizeToText();

    float FloatDistance = 100;
    float DeathTimer = 2;
    float VerticalPadding = 12;
    float HorizontalPadding = 24;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    Routine UpdateSize();

    Ref<Engine::Text> text;
    RoutineHandle updateSize;
    Vec2 velocity;
    Vec2 targetPosition;
};

}  // namespace Purrlane
