#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/tween/ease.h"

namespace Engine {

/// Where every bone stands and what every slot shows, in the art's measures (y down, degrees clockwise).
struct RigPose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, ChannelCount };
    using Bone = std::array<float, ChannelCount>;

    static constexpr int None = -1;
    /// As `After`: in front of nothing.
    static constexpr int VeryBack = -2;
    struct Slot {
        /// An index into `RigData::AttachmentNames`.
        int Attachment = None;
        /// The slot that this one is drawn right in front of, when it has left its own place.
        int After = None;
        float Alpha = 1;
    };

    /// Moves part of the way to another pose. What cannot be blended changes half way.
    void BlendTo(const RigPose& other, float amount, bool turnShortestWay);

    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
};

/// A number over an animation's time: a constant, keys or a wave.
class RigCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        Ease Easing = Ease::InOutSine;
        bool IsStep = false;
    };

    RigCurve() = default;
    explicit RigCurve(const Json& json);
    explicit RigCurve(std::vector<Key> keys);
    /// A key `[time, anything, ease]` without its value.
    static Key ReadTiming(const Json& key);

    /// `time` is a fraction of `duration`.
    float At(float time, float duration) const;
    /// The last key that has been passed, and the eased progress from it to the next.
    std::pair<std::size_t, float> Between(float time) const;

private:
    std::vector<Key> _keys;
    float _amplitude = 0;
    float _period = 0;
    float _phase = 0;
    float _offset = 0;
};

/// One animation, with all that it extends worked in.
struct RigClip {
    /// As an attachment: whatever the track below shows.
    static constexpr int Underlying = -3;

    struct BoneTrack {
        int Bone;
        RigPose::Channel Channel;
        RigCurve Curve;
    };
    /// Indices that hold from their time on.
    using Steps = std::vector<std::pair<float, int>>;
    struct SlotTrack {
        int Slot;
        Steps Attachment;
        Steps After;
        std::optional<RigCurve> Alpha;
        /// The attachments over which the track applies; all when empty.
        std::vector<int> Only;
    };

    /// Changes what the clip names, and leaves the rest of the pose.
    void Apply(RigPose& pose, float time, float duration) const;

    std::string Name;
    std::optional<float> Seconds;
    /// The clips that a sequence passes through, and when.
    std::vector<std::shared_ptr<const RigClip>> Stages;
    RigCurve StageKeys;
    std::vector<BoneTrack> Poses;
    std::vector<BoneTrack> Moves;
    std::vector<SlotTrack> Slots;

    float Duration() const { return Seconds.value_or(1); }
};

}  // namespace Engine
