/*
 * Plays skeletal animations and draws the result as sprites. RigSystem advances the enabled rigs
 * in the animation phase, but that only moves the player on and marks the pose as stale; bones and
 * slot order are worked out when a drawing, the bounds or a bone's position next asks.
 * ForEachPicture is the one path from pose to sprites, for bounds and drawing alike. A RigPart
 * claims one group of slots by a bit in the rig above it, which then leaves that group for the
 * part to draw.
 */
#include "engine/rig/rig.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

// Sprites have y up, and rigs y down.
constexpr Affine SpriteToArt{{1, 0}, {0, -1}};

struct RigSystem : Object {
    RigSystem() {
        Runtime::On(Phase::Animation).Subscribe(this, [this] {
            // Goes through a copy, since OnComplete listeners run inside Advance and may enable or
            // disable rigs, which changes the list. Each rig is checked again for the same reason.
            for (const Ref<Rig>& rig : std::vector(Enabled)) {
                if (rig && rig->IsActiveAndEnabled()) Guard([&] { rig->Advance(Time::Delta() * rig->TimeScale); });
            }
        });
    }
    std::vector<Ref<Rig>> Enabled;
};

const RigAttachment* FindIn(const std::shared_ptr<const RigSkin>& skin, int slot, int attachment) {
    if (!skin) return nullptr;
    const auto found = skin->Attachments.find({slot, attachment});
    return found == skin->Attachments.end() ? nullptr : &found->second;
}

}  // namespace

REGISTER_COMPONENT(Rig);
REGISTER_COMPONENT(RigPart);

void Rig::Fields(Archive& archive) {
    Renderer::Fields(archive);
    // Locals hold the present values for writing and take the new ones when reading, so that
    // members change only through SetData, SetSkin and Play below.
    auto data = _data;
    std::string skin = _data && _data->FindSkin(SkinName()) ? SkinName() : "", animation = CurrentAnimation();
    bool loops = !_player.Current(0) || _player.Current(0)->Loops;
    archive("rig", data);
    archive("skin", skin);
    archive("animation", animation);
    archive("loop", loops);
    archive("flipX", FlipX);
    archive("timeScale", TimeScale);
    if (!archive.IsReading() || !data) return;

    // Has to come before the skin and the animation, as it resets both. SetSkin and Play would
    // only log an unknown name, so the names are checked ahead of them and a bad one throws.
    SetData(data);
    if (!skin.empty() && !data->FindSkin(skin)) throw JsonError(Format("there is no skin \"{0}\"", skin));
    if (!animation.empty() && !HasAnimation(animation))
        throw JsonError(Format("there is no animation \"{0}\"", animation));
    if (!skin.empty()) SetSkin(skin);
    if (!animation.empty()) Play(animation, loops);
}

void Rig::OnEnable() {
    Runtime::Get<RigSystem>().Enabled.emplace_back(this);
}

void Rig::OnDisable() {
    std::erase(Runtime::Get<RigSystem>().Enabled, Ref(this));
}

void Rig::SetData(std::shared_ptr<const RigData> data) {
    _data = std::move(data);
    _skin = nullptr;
    _defaultSkin = _data ? _data->FindSkin("default") : nullptr;
    _player = {};
    _player.MixSeconds = _data ? _data->MixSeconds : 0;
    _isPosed = false;
    _orderedLeaders.clear();
    // Clearing the leaders alone would not do: for data without slots, an empty list counts as
    // unchanged in OrderSlots, and the old pieces would stay.
    _pieces.clear();
}

void Rig::SetSkin(const std::string& name) {
    const auto skin = _data ? _data->FindSkin(name) : nullptr;
    if (!skin) return Log::Warning("The rig of {0} has no skin \"{1}\"", GetNode().Path(), name);
    // The pose stays valid, since attachments are looked up in the skin at each visit. An unknown
    // name leaves the former skin on.
    _skin = skin;
}

std::shared_ptr<const RigClip> Rig::FindAnimation(const std::string& name) const {
    const auto clip = _data ? _data->FindAnimation(name) : nullptr;
    if (!clip) Log::Warning("The rig of {0} has no animation \"{1}\"", GetNode().Path(), name);
    return clip;
}

// An unknown animation leaves the track as it was and returns 0.
float Rig::Play(const std::string& animation, bool loops, int track) {
    const auto clip = FindAnimation(animation);
    if (clip) _player.Set(track, {clip, loops});
    _isPosed = false;
    return clip ? clip->Duration() : 0;
}

float Rig::Queue(const std::string& animation, bool loops, int track, float delay) {
    const auto clip = FindAnimation(animation);
    if (clip) _player.Queue(track, {clip, loops, delay});
    _isPosed = false;
    return clip ? clip->Duration() : 0;
}

void Rig::ClearTrack(int track) {
    _player.Clear(track);
    _isPosed = false;
}

std::string Rig::CurrentAnimation(int track) const {
    const RigPlayer::Entry* entry = _player.Current(track);
    return entry ? entry->Clip->Name : "";
}

float Rig::LengthOf(const std::string& animation) const {
    const auto clip = FindAnimation(animation);
    return clip ? clip->Duration() : 0;
}

void Rig::Advance(float seconds) {
    _isPosed = false;
    // The pose is already marked stale here, so a listener that asks for a bone's position gets it
    // at the new time.
    for (const auto& [track, clip] : _player.Advance(seconds)) OnComplete.Raise(track, clip->Name);
}

void Rig::Pose() const {
    // Needs _data, which the callers have checked.
    if (std::exchange(_isPosed, true)) return;
    // Starting from the setup pose each time lets whatever no clip moves fall back to it.
    _pose = _data->SetupPose;
    _player.Apply(_pose);
    _bones.clear();
    _unscaledBones.clear();
    for (const RigData::Bone& bone : _data->Bones) {
        // The size so far is the index of this bone. Parents must come before their children in
        // the data, or the look-up of the parent below would reach past the end.
        const auto [x, y, rotation, scaleX, scaleY] = _pose.Bones[_bones.size()];
        const bool isRoot = bone.Parent == RigPose::None;
        Affine parent = isRoot ? Affine{} : _bones[bone.Parent];
        const Vec2 origin = parent.Point({x, y});
        // Such a bone is still placed by its parent's full transform but turns without the
        // parent's own scale. Under a parent scaled by 2, a child at x = 10 sits 20 away, yet its
        // axes keep length 1. Scale that the parent took from its own parent remains.
        if (bone.KeepsScale && !isRoot) parent = _unscaledBones[bone.Parent];
        Affine turned = parent * Affine::From({}, rotation, Vec2(1));
        turned.Origin = origin;
        _unscaledBones.push_back(turned);
        _bones.push_back({turned.X * scaleX, turned.Y * scaleY, origin});
    }
    OrderSlots();
}

void Rig::OrderSlots() const {
    // Only a clip that moves a slot changes the order, so it is worked out again only when the leaders have changed.
    const int count = static_cast<int>(_pose.Slots.size());
    // Groups need no comparing: they come from the data, and SetData clears the leaders.
    const bool unchanged = std::ssize(_orderedLeaders) == count &&
                           std::ranges::equal(_orderedLeaders, _pose.Slots, {}, {}, &RigPose::Slot::After);
    if (unchanged) return;
    _orderedLeaders.clear();
    for (const RigPose::Slot& slot : _pose.Slots) _orderedLeaders.push_back(slot.After);

    // The followers of each slot, and of the very back (the last list), in the order of the slots.
    const int veryBack = count;
    // Linked lists held in arrays: if slots 2 and 3 follow slot 0, then first[0] = 2, next[2] = 3
    // and last[0] = 3.
    std::vector<int> first(count + 1, RigPose::None), next(count, RigPose::None), last(count + 1, RigPose::None);
    for (int slot = 0; slot < count; ++slot) {
        const int after = _pose.Slots[slot].After;
        const int leader = after == RigPose::VeryBack ? veryBack : after;
        if (leader < 0 || leader > count) continue;
        (last[leader] == RigPose::None ? first[leader] : next[last[leader]]) = slot;
        last[leader] = slot;
    }
    // A slot has one leader, so it is placed at most once; slots whose leaders go round in a loop are drawn nowhere.
    const auto addFollowers = [&](const auto& self, int leader, int group) -> void {
        // Depth first, so a follower's own followers come before the leader's next one: with 1 and
        // 3 after 0, and 2 after 1, the order is 0, 1, 2, 3. All of them take the group of the
        // slot that leads the chain.
        for (int slot = first[leader]; slot != RigPose::None; slot = next[slot]) {
            _pieces.push_back({slot, group});
            self(self, slot, group);
        }
    };
    _pieces.clear();
    addFollowers(addFollowers, veryBack, 0);
    for (int slot = 0; slot < count; ++slot) {
        // Slots with a leader are placed by that leader's call.
        if (_pose.Slots[slot].After != RigPose::None) continue;
        _pieces.push_back({slot, _data->Slots[slot].Group});
        addFollowers(addFollowers, slot, _data->Slots[slot].Group);
    }
    // Must be stable to keep the drawing order within a group: slots 0 to 3 in groups 1, 0, 1, 0
    // become 1, 3, 0, 2.
    std::ranges::stable_sort(_pieces, {}, &Piece::Group);
}

Affine Rig::ArtToLocal() const {
    const float unit = Sprite::WorldUnitsPerArtUnit;
    // A mirrored rig that is also flipped faces the way it was drawn, as the two cancel out. The y
    // axis is turned because rigs have it down.
    return {{_data->IsMirrored != FlipX ? -unit : unit, 0}, {0, -unit}};
}

// Throws for an unknown bone; HasBone tells beforehand.
Vec2 Rig::BonePosition(std::string_view bone) const {
    const int index = _data ? _data->BoneIndex(bone) : RigPose::None;
    if (index == RigPose::None)
        throw std::logic_error(Format("The rig of {0} has no bone \"{1}\"", GetNode().Path(), bone));
    Pose();
    return GetNode().ToWorld(ArtToLocal().Point(_bones[index].Origin));
}

bool Rig::HasBone(std::string_view bone) const {
    return _data && _data->BoneIndex(bone) != RigPose::None;
}

// Parts that their atlas keeps on several pages are drawn from the page of the rig's first part that it keeps on one
// alone, its coat or its body, so that the whole rig takes one draw call.
template <class Visit>
void Rig::ForEachPicture(Visit visit) const {
    if (!_data) return;
    Pose();
    const auto shownIn = [&](int slot) -> const RigAttachment* {
        const RigPose::Slot& state = _pose.Slots[slot];
        // The chosen skin goes first, and the default one fills in what it lacks.
        const RigAttachment* attachment = FindIn(_skin, slot, state.Attachment);
        if (!attachment) attachment = FindIn(_defaultSkin, slot, state.Attachment);
        if (!attachment || state.Alpha <= 0) return nullptr;
        // Looked up once for each attachment, even when nothing is found, so a missing picture is
        // not searched for in every frame. The result is kept in the skin, which rigs with the
        // same data share.
        if (!std::exchange(attachment->IsLookedUp, true)) attachment->Picture = Sprite::Find(attachment->Address);
        return attachment->Picture ? attachment : nullptr;
    };
    TexturePtr home;
    for (const auto [slot, group] : _pieces) {
        const RigAttachment* attachment = shownIn(slot);
        if (attachment && attachment->Picture->Copies.empty()) {
            home = attachment->Picture->Page;
            break;
        }
    }
    for (const auto [slot, group] : _pieces) {
        const RigAttachment* attachment = shownIn(slot);
        if (!attachment) continue;
        // Applies from right to left: sprite to art, the attachment's offset, the bone, then the
        // node's units. The turns of y at both ends cancel out, so pictures stand upright.
        const Affine toLocal = ArtToLocal() * _bones[_data->Slots[slot].Bone] * attachment->Offset * SpriteToArt;
        visit(group, attachment->Picture->On(home), toLocal, _pose.Slots[slot].Alpha);
    }
}

Rect Rig::LocalBounds() const {
    // Starts without a value, so that no made-up rectangle at the start widens the union. Groups
    // claimed by parts count as well.
    std::optional<Rect> all;
    ForEachPicture([&](int, const Sprite& sprite, const Affine& toLocal, float) {
        all = all ? all->Union(toLocal.Bounds(sprite.Bounds)) : toLocal.Bounds(sprite.Bounds);
    });
    return all.value_or(Rect{});
}

void Rig::Draw(DrawList& list) {
    // With group 2 claimed, the mask has every bit but that of value 4.
    DrawGroups(list, ~_takenGroups, GetColor());
}

void Rig::DrawGroups(DrawList& list, std::uint32_t groups, Color tint) const {
    ForEachPicture([&](int group, const Sprite& sprite, const Affine& toLocal, float alpha) {
        // One bit for each group, so group numbers must stay below 32.
        if (!(groups >> group & 1)) return;
        // This is the rig's node even when a RigPart asks, so moving the part's node does not move
        // its pictures.
        list.SetTransform(GetNode().LocalToWorld() * toLocal);
        list.AddSprite(sprite, sprite.Bounds, tint.WithAlpha(tint.A * alpha));
    });
}

void RigPart::Fields(Archive& archive) {
    Renderer::Fields(archive);
    archive("group", _group);
}

void RigPart::OnInjected() {
    _rig = GetNode().GetComponentInParent<Rig>();
    // Without a group name, the node's own name is used.
    const int group =
        _rig && _rig->Data() ? _rig->Data()->GroupIndex(_group.empty() ? GetNode().Name : _group) : RigPose::None;
    if (group == RigPose::None) return Log::Error("{0} is no group of a rig above it", GetNode().Path());
    _groupBit = 1u << group;
    _rig->_takenGroups |= _groupBit;
}

void RigPart::OnDestroy() {
    // Given back only on destruction: while a part is merely disabled, its group stays claimed and
    // is not drawn at all.
    if (_rig) _rig->_takenGroups &= ~_groupBit;
}

void RigPart::Draw(DrawList& list) {
    if (_rig) _rig->DrawGroups(list, _groupBit, _rig->GetColor() * GetColor());
}

}  // namespace Engine
