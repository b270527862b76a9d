/*
 * Samples curves and lays a clip over a pose. `Apply` gets the pose that lies below and its time
 * as a fraction of the duration, runs the stages of a sequence first, and then writes the clip's
 * own tracks on top. Curves and sequences find their place through the same `Between`, so they
 * share its rules for holding and easing.
 */
#include "engine/rig/rig_clip.h"

#include <cctype>

#include "engine/core/format.h"

namespace Engine {
namespace {

// The last step passed holds, and the first one also before its time: with steps at 0.2 and 0.6,
// both 0.1 and 0.5 give the first, and 0.6 gives the second. `steps` must not be empty.
int StepAt(const RigClip::Steps& steps, float time) {
    const auto next = std::ranges::upper_bound(steps, time, {}, &std::pair<float, int>::first);
    return (next == steps.begin() ? next : next - 1)->second;
}

}  // namespace

void RigPose::BlendTo(const RigPose& other, float amount, bool turnShortestWay) {
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            float distance = other.Bones[i][channel] - Bones[i][channel];
            // From 170 to -170 the distance is -340, which becomes 20, so the bone turns on
            // through 190.
            if (channel == Rotation && turnShortestWay) distance = std::remainder(distance, 360.0f);
            Bones[i][channel] += distance * amount;
        }
    }
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        // Worked out first, since the copy below would overwrite the alpha to start from.
        const float alpha = Math::Lerp(Slots[i].Alpha, other.Slots[i].Alpha, amount);
        if (amount >= 0.5f) Slots[i] = other.Slots[i];
        Slots[i].Alpha = alpha;
    }
}

RigCurve::RigCurve(const Json& json) {
    if (json.IsNumber()) {
        _offset = json.AsFloat();
    } else if (json.IsArray()) {
        std::vector<Key> keys;
        for (const Json& key : json.AsArray()) {
            keys.push_back(ReadTiming(key));
            keys.back().Value = key.AsArray()[1].AsFloat();
        }
        *this = RigCurve(std::move(keys));
    } else {
        for (const auto& [name, value] : json.AsObject()) {
            float* field = name == "wave"     ? &_amplitude
                           : name == "period" ? &_period
                           : name == "phase"  ? &_phase
                           : name == "offset" ? &_offset
                                              : nullptr;
            if (!field) throw JsonError(Format("a wave has no \"{0}\"", name));
            *field = value.AsFloat();
        }
    }
}

RigCurve::RigCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Keys may share a time, which makes a jump: the later of them wins.
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Key::Time)) throw JsonError("keys must be in time order");
}

RigCurve::Key RigCurve::ReadTiming(const Json& json) {
    const Json::Array& parts = json.AsArray();
    if (parts.size() < 2 || parts.size() > 3) throw JsonError("a key is [time, value] or [time, value, ease]");
    Key key{parts[0].AsFloat()};
    if (parts.size() == 2) return key;
    std::string name = parts[2].AsString();
    key.IsStep = name == "step";
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
    const auto ease = ParseEnum<Ease>(name);
    if (!ease && !key.IsStep) throw JsonError(Format("there is no ease \"{0}\"", parts[2].AsString()));
    key.Easing = ease.value_or(Ease::Linear);
    return key;
}

float RigCurve::At(float time, float duration) const {
    if (_keys.empty()) {
        if (_amplitude == 0) return _offset;
        // Rounded to whole waves so that a loop joins up: a period of 0.3 in 1 second gives 3.
        const float cycles = _period > 0 ? std::max(1.0f, Math::Round(duration / _period)) : 1;
        return _offset + _amplitude * std::sin(2 * Math::Pi * (cycles * time - _phase));
    }
    const auto [index, progress] = Between(time);
    return progress == 0 ? _keys[index].Value
                         : Math::LerpUnclamped(_keys[index].Value, _keys[index + 1].Value, progress);
}

std::pair<std::size_t, float> RigCurve::Between(float time) const {
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return {0, 0};
    const std::size_t index = next - _keys.begin() - 1;
    // A step key leaves the value before it in force until its own time comes. A progress of 0
    // also tells callers not to touch `index + 1`, which may not exist.
    if (next == _keys.end() || next->IsStep) return {index, 0};
    return {index, Evaluate(next->Easing, Math::InverseLerp(_keys[index].Time, next->Time, time))};
}

void RigClip::Apply(RigPose& pose, float time, float duration) const {
    std::vector<RigPose::Slot> underlying;
    // Kept from before the stages run, as `Underlying` and `Only` go by what the clip was laid
    // over.
    if (!Slots.empty()) underlying = pose.Slots;

    if (!Stages.empty()) {
        const auto [stage, amount] = StageKeys.Between(time);
        // Copied before the first stage writes, so that both stages start from the same pose.
        RigPose next = pose;
        Stages[stage]->Apply(pose, time, duration);
        if (amount != 0) {
            Stages[stage + 1]->Apply(next, time, duration);
            pose.BlendTo(next, amount, false);
        }
    }
    // Poses replace and moves add, so the order matters: a move of 0.1 on a scale of 1 gives 1.1.
    for (const BoneTrack& track : Poses) pose.Bones[track.Bone][track.Channel] = track.Curve.At(time, duration);
    for (const BoneTrack& track : Moves) pose.Bones[track.Bone][track.Channel] += track.Curve.At(time, duration);
    for (const SlotTrack& track : Slots) {
        const int below = underlying[track.Slot].Attachment;
        if (!track.Only.empty() && std::ranges::find(track.Only, below) == track.Only.end()) continue;
        RigPose::Slot& slot = pose.Slots[track.Slot];
        if (!track.Attachment.empty()) slot.Attachment = StepAt(track.Attachment, time);
        if (slot.Attachment == Underlying) slot.Attachment = below;
        if (!track.After.empty()) slot.After = StepAt(track.After, time);
        if (track.Alpha) slot.Alpha = track.Alpha->At(time, duration);
    }
}

}  // namespace Engine
