#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "engine/rig/rig_clip.h"

namespace Engine {

class Sprite;

/// A picture as it sits on its slot's bone.
struct RigAttachment {
    /// Where a rig file's picture is found when it is first drawn.
    std::string Address;
    mutable std::shared_ptr<const Sprite> Picture;
    mutable bool IsLookedUp = false;
    /// In the art's measures.
    Affine Offset;

    /// The same place with another picture.
    RigAttachment With(std::shared_ptr<const Sprite> picture) const { return {{}, std::move(picture), true, Offset}; }
};

/// The pictures for a rig's slots. Skins can also be put together at run time, from the attachments of another.
struct RigSkin {
    std::string Name;
    /// By slot index and attachment index (see `RigData`).
    std::map<std::pair<int, int>, RigAttachment> Attachments;
};

/// A rig file, read once and shared by all who use it. The format is described in docs/rigs.md.
class RigData {
public:
    struct Bone {
        std::string Name;
        int Parent = RigPose::None;
        bool KeepsScale = false;
    };
    struct Slot {
        std::string Name;
        int Bone = 0;
        int Group = 0;
    };

    /// By its path below `content/rigs`, without an ending. Null when there is no such rig; a bad one throws
    /// `JsonError`.
    static std::shared_ptr<const RigData> Load(const std::string& name);
    static std::vector<std::string> AllNames();
    RigData(std::string name, const Json& json);

    /// These give `RigPose::None` for an unknown name.
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;
    int GroupIndex(std::string_view name) const;
    int AttachmentIndex(std::string_view name) const;
    /// Null for an unknown name, or that of a building block.
    std::shared_ptr<const RigClip> FindAnimation(const std::string& name) const;
    std::shared_ptr<const RigSkin> FindSkin(const std::string& name) const;
    /// In the order of the files, without the building blocks.
    std::vector<std::string> AnimationNames() const;
    std::vector<std::string> SkinNames() const;

    const std::string Name;
    bool IsMirrored = false;
    float MixSeconds = 0.15f;
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    std::vector<std::string> Groups;
    std::vector<std::string> AttachmentNames;
    RigPose SetupPose;

private:
    class Reader;

    OrderedMap<std::string, std::shared_ptr<const RigClip>> _animations;
    OrderedMap<std::string, std::shared_ptr<const RigSkin>> _skins;
};

/// In a scene file a rig is its name.
void Transfer(Archive& archive, std::shared_ptr<const RigData>& rig);

}  // namespace Engine
