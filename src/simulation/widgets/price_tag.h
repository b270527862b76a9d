#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// The string from a price tag to what it hangs on: a gentle arc.
class StringRenderer : public Component {
public:
    /// Samples of the Bézier curve through the points, `points × smoothness` of them from the first point to the last.
    /// The smoothness is at least 1 and rounded to a whole number.
    static std::vector<Vec2> MakeSmoothCurve(const std::vector<Vec2>& points, float smoothness);

    void UpdateString(Vec2 start, Vec2 end);
    void CancelStringUpdate() { StopAllRoutines(); }

private:
    static constexpr float Smoothness = 2;

    void Awake() override;

    Ref<LineRenderer> _stringLineRenderer;
    float _arcShift = 0.2f;
};

/// The card of a price tag, with its price.
class PriceTagRenderer : public Component {
public:
    void SetText(const std::string& text) { _priceText->SetText(text); }

private:
    void Awake() override;

    Ref<Text> _priceText;
};

/// A price that swings on a string under a piece of furniture from the shop until it is paid for. It lags behind the
/// piece like a weight on a spring, tilting as it goes.
class PriceTag : public Component {
public:
    /// Makes tags from the "PriceTag" template.
    using Factory = Engine::Factory<PriceTag>;

    void SetText(const std::string& text);
    /// Hangs the tag `length` to the left of the offset from the target; a null target stops it where it is.
    void SetTarget(Ref<Node> target, Vec2 offset, float length);

private:
    void Awake() override;
    Routine Swing();

    Ref<StringRenderer> _stringRenderer;
    Ref<PriceTagRenderer> _priceTagRenderer;
    Ref<Node> _targetTransform;
    Vec2 _priceTagOffset{0}, _targetAnchorOffset{0}, _velocity{0}, _lastPosition{0};
    RoutineHandle _swing;
    float _distanceMax = 1.25f;
    float _speed = 3.0f;
    float _damping = 0.7f;
    float _baseRotation = 25.0f;
    float _rotationMultiplier = 30.0f;
};

}  // namespace Purrlane
