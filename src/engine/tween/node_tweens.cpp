/*
 * Builds the tweens that move, scale, turn, punch and shake a node. Each public function picks a
 * Property, a getter and setter pair, and hands it to Whole, Axis or, through Punch and Shake, to
 * Wobble. These wrap the pair in closures for Tween::To, with the node as target, so the closures
 * run only while the node lives. Nothing is written to the node here; that starts when the tween
 * is stepped.
 */
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace Engine {
namespace {

/// One of a node's placement values.
template <class T>
struct Property {
    T (Node::*Get)() const;
    void (Node::*Set)(T);
};

constexpr Property<Vec2> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> AnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property<Vec2> LocalScale{&Node::Scale, &Node::SetScale};
constexpr Property<float> Rotation{&Node::Rotation, &Node::SetRotation};

template <class T>
Tween Whole(Ref<Node> node, Property<T> property, T to, float seconds) {
    const auto get = [=] { return (*node.*property.Get)(); };
    return Tween::To(&*node, get, [=](T value) { (*node.*property.Set)(value); }, to, seconds);
}

Tween Axis(Ref<Node> node, Property<Vec2> property, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // Reads the whole value again at each update and changes one axis, so an X and a Y tween
        // can run on the same property together, each with its own time and ease.
        Vec2 whole = (*node.*property.Get)();
        whole[axis] = value;
        (*node.*property.Set)(whole);
    };
    return Tween::To(&*node, [=] { return (*node.*property.Get)()[axis]; }, set, to, seconds);
}

// Goes through offsets from the start value, each smaller than the last, and back to the start.
template <class T, class Swing>
Tween Wobble(Ref<Node> node, Property<T> property, float seconds, int vibrato, Swing swing) {
    // At least 2, which leaves one swing out and the way back.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // The first and last offsets stay zero, so the motion begins and ends at the start value. With
    // vibrato 10 over 0.5 seconds there are 5 swings, and the offsets between are scaled by 1,
    // 0.8, 0.6 and 0.4.
    std::vector<T> offsets(swings + 1, T());
    for (int i = 0; i + 1 < swings; ++i) offsets[i + 1] = swing(i) * (1 - static_cast<float>(i) / swings);

    // Shared because begin and set are separate closures, each copied into the tween: one stores
    // the start value, the other adds to it.
    const auto start = std::make_shared<T>();
    const auto begin = [=] {
        *start = (*node.*property.Get)();
        // Serves as the "from" of Tween::To, so that set receives a plain progress from 0 to 1 and
        // not a property value.
        return 0.0f;
    };
    const auto set = [=](float t) {
        // At t = 1 the product equals swings, one past the last stretch, so it is held to the last
        // one, whose end is the zero offset. The clamp also covers an ease that leaves the range
        // from 0 to 1.
        const int i = Math::Clamp(static_cast<int>(t * swings), 0, swings - 1);
        const T offset = Math::Lerp(offsets[i], offsets[i + 1], Evaluate(Ease::OutQuad, t * swings - i));
        (*node.*property.Set)(*start + offset);
    };
    // Linear over the whole, because each stretch already has its own OutQuad; another ease here
    // would bend the rhythm of the swings.
    return Tween::To(&*node, begin, set, 1.0f, seconds).Ease(Ease::Linear);
}

template <class T>
Tween Punch(Ref<Node> node, Property<T> property, T punch, float seconds, int vibrato, float elasticity) {
    // Even swings go the full way and odd ones go back by elasticity. A punch of 10 with
    // elasticity 0.5 and 5 swings passes through 10, -4, 6, -2 and 0.
    return Wobble(node, property, seconds, vibrato, [=](int i) { return punch * (i % 2 ? -elasticity : 1.0f); });
}

// Each swing goes roughly against the last. The draws are its own, so that a shake never changes the game's luck.
template <class T>
Tween Shake(Ref<Node> node, Property<T> property, T strength, float seconds, int vibrato) {
    // Next advances a temporary copy of the shared generator, and its result seeds the local one.
    RandomGenerator random(RandomGenerator(Random::Generator()).Next());
    float angle = random.Range(0.0f, 2 * Math::Pi);
    // Capturing by reference holds only because Wobble calls swing while it builds its offsets,
    // before it returns; the finished tween keeps the offsets and not this closure.
    return Wobble(node, property, seconds, vibrato, [&](int i) {
        if constexpr (std::is_same_v<T, Vec2>) {
            // Turns by 108 to 252 degrees, so each swing points more than a right angle away from
            // the last.
            angle += Math::Pi * random.Range(0.6f, 1.4f);
            // The strength counts for each axis by itself, so (10, 0) shakes sideways only.
            return strength * Vec2(std::cos(angle), std::sin(angle));
        } else {
            return strength * random.Range(0.6f, 1.0f) * (i % 2 ? -1 : 1);
        }
    });
}

}  // namespace

Tween Tween::Move(NodeRef node, Vec2 to, float seconds) {
    return Whole(node, WorldPosition, to, seconds);
}

Tween Tween::MoveX(NodeRef node, float to, float seconds) {
    return Axis(node, WorldPosition, 0, to, seconds);
}

Tween Tween::MoveY(NodeRef node, float to, float seconds) {
    return Axis(node, WorldPosition, 1, to, seconds);
}

Tween Tween::LocalMove(NodeRef node, Vec2 to, float seconds) {
    return Whole(node, LocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(NodeRef node, float to, float seconds) {
    return Axis(node, LocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(NodeRef node, float to, float seconds) {
    return Axis(node, LocalPosition, 1, to, seconds);
}

Tween Tween::AnchorMove(NodeRef node, Vec2 to, float seconds) {
    return Whole(node, AnchoredPosition, to, seconds);
}

Tween Tween::AnchorMoveX(NodeRef node, float to, float seconds) {
    return Axis(node, AnchoredPosition, 0, to, seconds);
}

Tween Tween::AnchorMoveY(NodeRef node, float to, float seconds) {
    return Axis(node, AnchoredPosition, 1, to, seconds);
}

Tween Tween::Scale(NodeRef node, Vec2 to, float seconds) {
    return Whole(node, LocalScale, to, seconds);
}

Tween Tween::ScaleX(NodeRef node, float to, float seconds) {
    return Axis(node, LocalScale, 0, to, seconds);
}

Tween Tween::ScaleY(NodeRef node, float to, float seconds) {
    return Axis(node, LocalScale, 1, to, seconds);
}

Tween Tween::SizeDelta(NodeRef node, Vec2 to, float seconds) {
    return Whole(node, {&Node::SizeDelta, &Node::SetSizeDelta}, to, seconds);
}

Tween Tween::Rotate(NodeRef node, float toDegrees, float seconds) {
    return Whole(node, Rotation, toDegrees, seconds);
}

Tween Tween::Turn(NodeRef node, float toDegrees, float seconds) {
    return Whole(node, {&Node::Turn, &Node::SetTurn}, toDegrees, seconds);
}

Tween Tween::PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The punch is added to the scale and does not multiply it: 0.2 on a scale of 1 peaks at 1.2.
    return Punch(node, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tween::PunchPosition(NodeRef node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Punches and shakes of position work on the anchored position, whereas Move works on the
    // world position.
    return Punch(node, AnchoredPosition, punch, seconds, vibrato, elasticity);
}

Tween Tween::PunchRotation(NodeRef node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, Rotation, degrees, seconds, vibrato, elasticity);
}

Tween Tween::ShakeScale(NodeRef node, Vec2 strength, float seconds, int vibrato) {
    return Shake(node, LocalScale, strength, seconds, vibrato);
}

Tween Tween::ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato) {
    return Shake(node, AnchoredPosition, strength, seconds, vibrato);
}

Tween Tween::ShakeRotation(NodeRef node, float degrees, float seconds, int vibrato) {
    return Shake(node, Rotation, degrees, seconds, vibrato);
}

}  // namespace Engine
