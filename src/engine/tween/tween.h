#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A value that moves over time. A tween starts by itself in the frame after it is made, and reads its start value
/// then. It goes on while its target is inactive and ends silently when the target is destroyed.
/// This is a handle: it can be dropped, kept or awaited, and does nothing once the tween has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // A node's placement. `Move` is in the world.
    static Tween Move(NodeRef node, Vec2 to, float seconds);
    static Tween MoveX(NodeRef node, float to, float seconds);
    static Tween MoveY(NodeRef node, float to, float seconds);
    static Tween LocalMove(NodeRef node, Vec2 to, float seconds);
    static Tween LocalMoveX(NodeRef node, float to, float seconds);
    static Tween LocalMoveY(NodeRef node, float to, float seconds);
    static Tween AnchorMove(NodeRef node, Vec2 to, float seconds);
    static Tween AnchorMoveX(NodeRef node, float to, float seconds);
    static Tween AnchorMoveY(NodeRef node, float to, float seconds);
    static Tween Scale(NodeRef node, Vec2 to, float seconds);
    static Tween Scale(NodeRef node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween ScaleX(NodeRef node, float to, float seconds);
    static Tween ScaleY(NodeRef node, float to, float seconds);
    static Tween SizeDelta(NodeRef node, Vec2 to, float seconds);
    static Tween Rotate(NodeRef node, float toDegrees, float seconds);
    static Tween Turn(NodeRef node, float toDegrees, float seconds);

    /// A knock that swings out and dies away. `vibrato` is swings a second, and `elasticity` how far (0 to 1) it swings
    /// back past the start.
    static Tween PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(NodeRef node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(NodeRef node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    /// A random tremble that dies away.
    static Tween ShakeScale(NodeRef node, Vec2 strength, float seconds, int vibrato = 10);
    static Tween ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato = 10);
    static Tween ShakeRotation(NodeRef node, float degrees, float seconds, int vibrato = 10);

    /// For whatever has `GetColor` and `SetColor`.
    template <class T>
    static Tween Tint(Ref<T> target, Color to, float seconds) {
        return To(
            &*target, [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, to, seconds);
    }
    /// The alpha of the same, or of whatever has `Alpha` and `SetAlpha`.
    template <class T>
    static Tween Fade(Ref<T> target, float to, float seconds) {
        if constexpr (requires { target->GetColor(); }) {
            const auto set = [target](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
            return To(&*target, [target] { return target->GetColor().A; }, set, to, seconds);
        } else {
            return To(
                &*target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to,
                seconds);
        }
    }

    /// Any float, vector, colour or whole number, through a getter and a setter that are safe while `target` lives.
    template <class Get, class Set>
    static Tween To(const Object* target, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
        return Make(target, seconds, [=]() -> Apply {
            return [from = get(), set, to](float t) { set(t == 1 ? to : Blend(from, to, t)); };
        });
    }
    template <class T, class Set>
    static Tween Between(const Object* target, T from, T to, float seconds, Set set) {
        return To(target, [from] { return from; }, std::move(set), to, seconds);
    }

    template <class Owner, class Handler>
    static Tween DelayedCall(Owner* owner, float seconds, Handler handler) {
        return Make(owner, seconds, {}).OnComplete(owner, std::move(handler));
    }

    /// Ends the tweens of one target: a node for its placement, a component for its colour, the owner of a sequence.
    static void KillAll(Ref<Object> target, bool complete = false);
    static bool IsTweening(Ref<Object> target);

    // Settings, to be made in the frame in which the tween is, and before it joins a sequence.
    /// The default is `OutQuad`; for a sequence, over whose whole time it then applies, `Linear`.
    Tween Ease(Engine::Ease ease, float overshoot = DefaultOvershoot) const;
    Tween Delay(float seconds) const;
    /// How often it plays in all, or `Forever`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs from the given value to the present one, jumping there at once.
    Tween From() const;
    Tween IgnoreTimeScale() const;

    template <class Owner, class Handler>
    Tween OnStart(Owner* owner, Handler handler) const {
        return On(Moment::Start, {owner, std::move(handler)});
    }
    template <class Owner, class Handler>
    Tween OnUpdate(Owner* owner, Handler handler) const {
        return On(Moment::Update, {owner, std::move(handler)});
    }
    template <class Owner, class Handler>
    Tween OnLoop(Owner* owner, Handler handler) const {
        return On(Moment::Loop, {owner, std::move(handler)});
    }
    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const {
        return On(Moment::Complete, {owner, std::move(handler)});
    }

    /// Completed, killed or empty.
    bool IsDone() const;
    bool IsPlaying() const;
    void SetPaused(bool isPaused) const;
    /// Stops where it stands, without `OnComplete`.
    void Kill() const;
    /// Jumps to the end and calls `OnComplete`.
    void Complete() const;

protected:
    friend struct TweenState;
    friend class Sequence;
    enum class Moment { Start, Update, Loop, Complete };
    /// Sets the value for an eased progress.
    using Apply = std::function<void(float)>;

    /// `begin` is called at the first update, reads the start value and answers how to apply a progress.
    static Tween Make(const Object* target, float seconds, std::function<Apply()> begin);
    Tween On(Moment moment, Callback<> callback) const;

    template <class T>
    static T Blend(const T& from, const T& to, float t) {
        if constexpr (std::is_integral_v<T>) {
            return from + static_cast<T>(std::llrint(static_cast<double>(to - from) * t));
        } else {
            return Math::LerpUnclamped(from, to, t);
        }
    }

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one time line; itself a tween. A member whose target is destroyed drops out.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last one appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// The call belongs to the sequence's owner.
    Sequence AppendCallback(std::function<void()> call) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> call) const;

private:
    Tween Call(std::function<void()> call) const;
};

}  // namespace Engine
