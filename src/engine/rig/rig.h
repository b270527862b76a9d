#pragma once

#include "engine/render/renderer.h"
#include "engine/rig/rig_data.h"
#include "engine/rig/rig_player.h"

namespace Engine {

/// A puppet in a scene, one unit of its node to a world unit of art: inside a canvas, scale the node by 100 or so. It
/// draws those of its groups that no `RigPart` below it has taken.
class Rig : public Renderer {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override;

    const std::shared_ptr<const RigData>& Data() const { return _data; }
    /// Starts afresh, with no skin and nothing playing.
    void SetData(std::shared_ptr<const RigData> data);
    /// Here and below, an unknown name is a warning and changes nothing.
    void SetSkin(const std::string& name);
    void SetSkin(std::shared_ptr<const RigSkin> skin) { _skin = std::move(skin); }
    /// The skin that dresses it now, or none.
    const std::shared_ptr<const RigSkin>& Skin() const { return _skin; }
    std::string SkinName() const { return _skin ? _skin->Name : ""; }

    /// Both give the animation's length in seconds.
    float Play(const std::string& animation, bool loops, int track = 0);
    /// Starts `delay` seconds after the entry before it did; without a delay, when that one ends.
    float Queue(const std::string& animation, bool loops, int track = 0, float delay = 0);
    void ClearTrack(int track);
    /// Empty when nothing plays.
    std::string CurrentAnimation(int track = 0) const;
    bool HasAnimation(const std::string& animation) const { return _data && _data->FindAnimation(animation); }
    float LengthOf(const std::string& animation) const;
    /// How long a new animation on track 0 takes to replace the last: the rig's own until it is changed.
    float MixSeconds() const { return _player.MixSeconds; }
    void SetMixSeconds(float seconds) { _player.MixSeconds = seconds; }
    /// Moves time on, as each frame does.
    void Advance(float seconds);

    /// In the world, as of this moment. Throws for an unknown bone.
    Vec2 BonePosition(std::string_view bone) const;
    bool HasBone(std::string_view bone) const;

    /// Turned from the way the rig faces by itself.
    bool FlipX = false;
    float TimeScale = 1;
    /// With the track and the animation, at its end and at the end of each loop.
    Event<int, const std::string&> OnComplete;

private:
    friend class RigPart;
    struct Piece {
        int Slot;
        int Group;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<const RigClip> FindAnimation(const std::string& name) const;
    void Pose() const;
    void OrderSlots() const;
    Affine ArtToLocal() const;
    /// Calls `visit` with the group, sprite, transform and alpha of each picture that shows, back to front.
    template <class Visit>
    void ForEachPicture(Visit visit) const;
    void DrawGroups(DrawList& list, std::uint32_t groups, Color tint) const;

    std::shared_ptr<const RigData> _data;
    std::shared_ptr<const RigSkin> _skin, _defaultSkin;
    RigPlayer _player;
    std::uint32_t _takenGroups = 0;

    mutable RigPose _pose;
    mutable std::vector<Affine> _bones, _unscaledBones;
    mutable std::vector<Piece> _pieces;
    /// Each slot's `After` when `_pieces` was ordered.
    mutable std::vector<int> _orderedLeaders;
    mutable bool _isPosed = false;
};

/// Draws one group of the rig above it (by default the one that its node is named after), with a sort of its own.
class RigPart : public Renderer {
public:
    void Fields(Archive& archive) override;
    void Draw(DrawList& list) override;
    Rect LocalBounds() const override { return _rig ? _rig->LocalBounds() : Rect{}; }

private:
    void OnInjected() override;
    void OnDestroy() override;

    std::string _group;
    Ref<Rig> _rig;
    std::uint32_t _groupBit = 0;
};

}  // namespace Engine
