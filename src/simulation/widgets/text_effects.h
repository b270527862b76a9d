#pragma once

#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Makes every text below it breathe in and out, to draw the eye to a hint.
class TextEffects : public Component {
public:
    void Fields(Archive& archive) override { archive("ColorEbb", ColorEbb); }
    /// The texts start from nothing and ebb from the beginning.
    void RestartEffect();

    bool ColorEbb = false;

private:
    void Start() override;
    Routine Ebb();

    std::vector<Ref<Text>> _texts;
    RoutineHandle _ebb;
    float _amplitude = 0.4f;
    float _frequency = 2.0f;
    float _yOffset = 0.6f;
};

}  // namespace Purrlane
