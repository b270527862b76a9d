/*
 * Looks for two kinds of trouble in a rig's animations and returns them as lines of text, empty
 * when there are none. FindRigJumps poses the rig at the end of one clip and the start of the
 * next, or of the same clip for a loop, and compares the bones. FindUndressedSkins gathers what a
 * clip can show and looks for it in each skin, with the default skin as a fallback.
 */
#include "foundation/data/rig_checks.h"

#include <limits>
#include <set>
#include "engine/core/format.h"

namespace Purrlane {

using namespace Engine;

namespace {

/// How far a bone may stand off and still be the same on screen, in the art's measures: a hundredth of a pixel at
/// the largest size a cat is shown.
constexpr float Tolerances[RigPose::ChannelCount] = {0.05f, 0.05f, 0.1f, 0.002f, 0.002f};
// In the order of the pose's channels, as are the tolerances; the three must change together.
constexpr std::string_view ChannelNames[RigPose::ChannelCount] = {"x", "y", "rotation", "scaleX", "scaleY"};

RigPose PoseAt(const RigData& rig, const RigClip& clip, float time) {
    // Starts from a copy of the set-up pose, so bones the clip does not move stand the same in
    // both poses compared. Callers pass 0 for the clip's start and 1 for its end.
    RigPose pose = rig.SetupPose;
    clip.Apply(pose, time, clip.Duration());
    return pose;
}

/// The first bone that stands differently in the two, as "Bone rotation 4 against 0".
std::string FirstDifference(const RigData& rig, const RigPose& before, const RigPose& after) {
    // Marks the bones that carry something visible in either pose. The climb through the parents
    // is needed because a parent's move shifts all that hangs from it; bones left unmarked may
    // jump unseen and are passed over.
    std::vector<bool> carries(rig.Bones.size());
    for (std::size_t slot = 0; slot < rig.Slots.size(); ++slot) {
        if (before.Slots[slot].Attachment == RigPose::None && after.Slots[slot].Attachment == RigPose::None) continue;
        for (int bone = rig.Slots[slot].Bone; bone != RigPose::None; bone = rig.Bones[bone].Parent)
            carries[bone] = true;
    }
    for (std::size_t bone = 0; bone < rig.Bones.size(); ++bone) {
        if (!carries[bone]) continue;
        for (int channel = 0; channel < RigPose::ChannelCount; ++channel) {
            const float from = before.Bones[bone][channel], to = after.Bones[bone][channel];
            if (std::abs(to - from) <= Tolerances[channel]) continue;
            return Format("{0} {1} {2} against {3}", rig.Bones[bone].Name, ChannelNames[channel],
                          Math::Round(from * 10) / 10, Math::Round(to * 10) / 10);
        }
    }
    // Empty text means that the poses match, and FindRigJumps tests for just that.
    return {};
}

/// Every attachment that the clip can show, by slot: the set-up pose's and those of its keys and stages.
void GatherShown(const RigClip& clip, std::set<std::pair<int, int>>& shown) {
    for (const RigClip::SlotTrack& track : clip.Slots) {
        for (const auto& [time, attachment] : track.Attachment) {
            if (attachment >= 0) shown.emplace(track.Slot, attachment);
        }
    }
    // Stages are clips themselves and may hold stages of their own; all add to the same set, so
    // repeated attachments count once.
    for (const auto& stage : clip.Stages) GatherShown(*stage, shown);
}

bool Dresses(const RigSkin* skin, int slot, int attachment) {
    return skin && skin->Attachments.contains({slot, attachment});
}

bool DressesAny(const RigSkin* skin, int slot) {
    if (!skin) return false;
    // Keys are sorted by slot, then attachment, so this lands on the slot's first entry if it has
    // one. With keys (2, 5) and (4, 1), slot 2 finds its own, while slot 3 lands on (4, 1) and the
    // slot test below turns it down.
    const auto first = skin->Attachments.lower_bound({slot, std::numeric_limits<int>::min()});
    return first != skin->Attachments.end() && first->first.first == slot;
}

}  // namespace

std::vector<std::string> FindRigJumps(const RigData& rig, std::span<const std::string_view> loops,
                                      std::span<const RigJoin> joins) {
    std::vector<std::string> problems;
    for (const std::string_view name : loops) {
        const auto clip = rig.FindAnimation(std::string(name));
        // A name the rig does not have is skipped without a message, here and in the joins below.
        if (!clip) continue;
        const std::string difference = FirstDifference(rig, PoseAt(rig, *clip, 1), PoseAt(rig, *clip, 0));
        if (!difference.empty()) problems.push_back(Format("\"{0}\" jumps as it loops: {1}", name, difference));
    }
    for (const auto& [first, next] : joins) {
        const auto ending = rig.FindAnimation(std::string(first));
        const auto starting = rig.FindAnimation(std::string(next));
        if (!ending || !starting) continue;
        const std::string difference = FirstDifference(rig, PoseAt(rig, *ending, 1), PoseAt(rig, *starting, 0));
        if (difference.empty()) continue;
        problems.push_back(Format("\"{0}\" does not end where \"{1}\" begins: {2}", first, next, difference));
    }
    return problems;
}

std::vector<std::string> FindUndressedSkins(const RigData& rig, std::span<const std::string_view> animations) {
    std::vector<std::string> problems;
    const auto fallback = rig.FindSkin("default");
    for (const std::string_view name : animations) {
        const auto clip = rig.FindAnimation(std::string(name));
        if (!clip) continue;
        std::set<std::pair<int, int>> shown;
        // A slot the clip leaves alone goes on showing its set-up attachment, and GatherShown
        // reads the clip's keys alone, so these are put in first.
        for (int slot = 0; slot < std::ssize(rig.SetupPose.Slots); ++slot) {
            if (rig.SetupPose.Slots[slot].Attachment >= 0) shown.emplace(slot, rig.SetupPose.Slots[slot].Attachment);
        }
        GatherShown(*clip, shown);
        for (const std::string& skinName : rig.SkinNames()) {
            const auto skin = rig.FindSkin(skinName);
            for (const auto& [slot, attachment] : shown) {
                // A slot that neither skin dresses at all is left out. What gets reported is a gap
                // in a dressed slot: if the skin has attachment 7 for slot 3, the clip shows 9
                // there and the default skin lacks 9 too, that is a problem.
                if (!DressesAny(skin.get(), slot) && !DressesAny(fallback.get(), slot)) continue;
                if (Dresses(skin.get(), slot, attachment) || Dresses(fallback.get(), slot, attachment)) continue;
                problems.push_back(Format("\"{0}\" shows \"{1}\" as \"{2}\", which skin {3} does not dress", name,
                                          rig.Slots[slot].Name, rig.AttachmentNames[attachment], skinName));
            }
        }
    }
    return problems;
}

}  // namespace Purrlane
