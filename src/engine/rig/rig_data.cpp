/*
 * Turns a rig's JSON into a `RigData` and finds the names in it. `Load` reads a single file, or
 * joins those of a folder into one JSON, and keeps the result for later calls. The constructor
 * runs `Reader` once, which changes names into indices as it goes, so the order of reading
 * matters. Skins and clips come out with their bases already merged in, and nothing follows
 * `extends` at run time.
 */
#include "engine/rig/rig_data.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

// In the order of `RigPose::Channel`, since an index here is used as the channel.
constexpr std::array<std::string_view, RigPose::ChannelCount> ChannelNames{"x", "y", "rotation", "scaleX", "scaleY"};
constexpr int MaxExtendsDepth = 24;

struct RigCache : Object {
    std::map<std::string, std::shared_ptr<const RigData>> Rigs;
};

template <class List, class Name = std::identity>
int IndexIn(const List& list, std::string_view wanted, Name name = {}) {
    const auto found = std::ranges::find(list, wanted, name);
    return found == list.end() ? RigPose::None : static_cast<int>(found - list.begin());
}

int Known(int index, std::string_view kind, std::string_view name) {
    if (index == RigPose::None) throw JsonError(Format("there is no {0} \"{1}\"", kind, name));
    return index;
}

const Json::Members& MembersOf(const Json& json) {
    static const Json::Members none;
    return json.IsNull() ? none : json.AsObject();
}

// Null gives no entries, and a lone value gives one. An array is taken as the list itself, so a
// single key `[0, "a"]` has to be written `[[0, "a"]]`.
Json::Array OneOrMany(const Json& json) {
    return json.IsArray() ? json.AsArray() : Json::Array(json.IsNull() ? 0 : 1, json);
}

void AllowOnly(const Json& json, std::initializer_list<std::string_view> names, bool andChannels = false) {
    for (const auto& [name, value] : json.AsObject()) {
        const bool isChannel = andChannels && IndexIn(ChannelNames, name) >= 0;
        if (IndexIn(names, name) < 0 && !isChannel && name != "note")
            throw JsonError(Format("unknown member \"{0}\"", name));
    }
}

RigPose::Bone ReadChannels(const Json& json) {
    RigPose::Bone bone{0, 0, 0, 1, 1};
    for (int channel = 0; channel < RigPose::ChannelCount; ++channel) {
        if (const Json* value = json.Find(ChannelNames[channel])) bone[channel] = value->AsFloat();
    }
    return bone;
}

// Nested calls put the outer place in front, as in `rigs/cat: walk: there is no bone "tail"`. A
// clip that is first read because another extends it is reported under the other's name.
template <class Read>
void Within(std::string_view place, Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", place, error.what()));
    }
}

Json ReadFolder(const std::string& folder) {
    Json rig = Assets::ReadJson(folder + "/rig.json");
    for (const std::string& file : Assets::ListJson(folder)) {
        if (file == "rig") continue;
        const Json more = Assets::ReadJson(Format("{0}/{1}.json", folder, file));
        // Only these two sections are taken from the other files. A name found twice is an error,
        // so the order of the files cannot decide which one counts.
        for (const char* section : {"skins", "animations"}) {
            if (!rig.Find(section)) rig.Set(section, Json::Object());
            for (const auto& [name, value] : MembersOf(more[section])) {
                if (rig[section].Find(name))
                    throw JsonError(Format("{0}/{1}.json: a second \"{2}\"", folder, file, name));
                rig.Find(section)->Set(name, value);
            }
        }
    }
    return rig;
}

template <class Map>
std::vector<std::string> PublicNames(const Map& map) {
    std::vector<std::string> names;
    for (const auto& [name, value] : map) {
        if (!name.starts_with('_')) names.push_back(name);
    }
    return names;
}

}  // namespace

// Fills one `RigData` from its JSON, and holds references to both, so they must outlive it.
class RigData::Reader {
public:
    Reader(RigData& rig, const Json& json) : _rig(rig), _json(json) {}

    // Groups and bones come before the slots that name them, and skins before animations, because
    // skins add to the attachment names that a clip may use. Building-block skins are only read
    // through those that extend them, while building-block clips are built like the rest and
    // hidden by `FindAnimation`.
    void Read() {
        AllowOnly(_json, {"mirror", "mix", "bones", "groups", "slots", "skins", "animations"});
        if (const Json* mirror = _json.Find("mirror")) _rig.IsMirrored = mirror->AsBool();
        if (const Json* mix = _json.Find("mix")) _rig.MixSeconds = mix->AsFloat();
        FromJson(_json["groups"], _rig.Groups);
        // A slot that names no group gets index 0, so there has to be one.
        if (_rig.Groups.empty()) _rig.Groups = {""};
        for (const Json& bone : _json["bones"].AsArray()) Within("bones", [&] { ReadBone(bone); });
        for (const Json& slot : _json["slots"].AsArray()) Within("slots", [&] { ReadSlot(slot); });
        for (const Json::Member& skin : MembersOf(_json["skins"])) {
            if (!skin.Name.starts_with('_')) Within(skin.Name, [&] { ReadSkin(skin.Name); });
        }
        _hasReadSkins = true;
        for (const Json::Member& clip : MembersOf(_json["animations"])) Within(clip.Name, [&] { Clip(clip.Name, 0); });
    }

private:
    int BoneAt(const std::string& name) const { return Known(_rig.BoneIndex(name), "bone", name); }
    int SlotAt(const std::string& name) const { return Known(_rig.SlotIndex(name), "slot", name); }

    // Animations may only name attachments that the slots or skins have.
    int Attachment(const std::string& name) {
        if (name.empty()) return RigPose::None;
        if (name == "*") return RigClip::Underlying;
        // Slots and skins add names as they meet them. The list only grows, so an index given out
        // stays right. After the skins it is closed, and a new name in a clip is an error.
        if (!_hasReadSkins && _rig.AttachmentIndex(name) < 0) _rig.AttachmentNames.push_back(name);
        return Known(_rig.AttachmentIndex(name), "attachment", name);
    }

    const Json& Entry(const char* section, const std::string& name, int depth) const {
        // A chain that comes back to itself would never end, so the depth stands in for a check of
        // cycles. An honest chain that reaches depth 25 fails as well.
        if (depth > MaxExtendsDepth) throw JsonError("it extends itself");
        const Json* entry = _json[section].Find(name);
        if (!entry) throw JsonError(Format("there is no \"{0}\" among the {1}", name, section));
        return *entry;
    }

    void ReadBone(const Json& json) {
        AllowOnly(json, {"name", "parent", "keepScale"}, true);
        Bone bone{json["name"].AsString()};
        // Looked up before this bone is added, so a parent must stand earlier in the file. Parents
        // thus have lower indices than their children, no bone can be its own ancestor, and one
        // pass from front to back meets parents first.
        if (const Json* parent = json.Find("parent")) bone.Parent = BoneAt(parent->AsString());
        FromJson(json["keepScale"], bone.KeepsScale);
        _rig.Bones.push_back(bone);
        _rig.SetupPose.Bones.push_back(ReadChannels(json));
    }

    void ReadSlot(const Json& json) {
        AllowOnly(json, {"name", "bone", "attachment", "group", "alpha"});
        Slot slot{json["name"].AsString(), BoneAt(json["bone"].AsString())};
        if (const Json* group = json.Find("group")) {
            slot.Group = Known(_rig.GroupIndex(group->AsString()), "group", group->AsString());
        }
        RigPose::Slot& setup = _rig.SetupPose.Slots.emplace_back();
        if (const Json* attachment = json.Find("attachment")) setup.Attachment = Attachment(attachment->AsString());
        FromJson(json["alpha"], setup.Alpha);
        _rig.Slots.push_back(slot);
    }

    void GatherSkin(const std::string& name, Json& slots, Json& values, int depth) const {
        const Json& json = Entry("skins", name, depth);
        AllowOnly(json, {"extends", "values", "slots"});
        // Bases go in first, so that the skin's own entries replace theirs; of several bases, the
        // later wins. Placeholders are filled only after the whole chain is gathered: a base with
        // `body-{fur}` and a skin that merely sets `fur` to `red` give `body-red`.
        for (const Json& base : OneOrMany(json["extends"])) GatherSkin(base.AsString(), slots, values, depth + 1);
        for (const auto& [key, value] : MembersOf(json["values"])) values.Set(key, value);
        for (const auto& [slot, attachments] : MembersOf(json["slots"])) {
            // Merged attachment by attachment: a skin that changes one picture of a slot keeps the
            // other pictures of its base. The changed entry is replaced whole, so its offset is
            // not inherited.
            Json* known = slots.Find(slot);
            Json& target = known ? *known : slots.Set(slot, Json::Object());
            for (const auto& [key, attachment] : attachments.AsObject()) target.Set(key, attachment);
        }
    }

    void ReadSkin(const std::string& name) {
        Json slots, values;
        GatherSkin(name, slots, values, 0);
        const auto skin = std::make_shared<RigSkin>(name);
        for (const auto& [slot, attachments] : MembersOf(slots)) {
            for (const auto& [key, json] : attachments.AsObject()) {
                if (json.IsObject()) AllowOnly(json, {"sprite"}, true);
                RigAttachment& attachment = skin->Attachments[{SlotAt(slot), Attachment(key)}];
                attachment.Address = (json.IsString() ? json : json["sprite"]).AsString();
                for (const auto& [placeholder, value] : MembersOf(values)) {
                    attachment.Address =
                        Strings::Replace(attachment.Address, "{" + placeholder + "}", value.AsString());
                }
                const auto [x, y, rotation, scaleX, scaleY] = ReadChannels(json);
                attachment.Offset = Affine::From({x, y}, rotation, {scaleX, scaleY});
            }
        }
        _rig._skins[name] = skin;
    }

    std::shared_ptr<const RigClip> Clip(const std::string& name, int depth) {
        // A clip may have been built already, because an earlier one extends it or passes through
        // it. One is stored only when finished, so a cycle finds nothing here and runs on into the
        // depth limit.
        if (const auto* known = _rig._animations.Find(name)) return *known;
        const Json& json = Entry("animations", name, depth);
        AllowOnly(json, {"duration", "extends", "sequence", "pose", "move", "slots"});
        RigClip clip{name};
        for (const Json& base : OneOrMany(json["extends"])) Extend(clip, *Clip(base.AsString(), depth + 1));
        if (const Json* duration = json.Find("duration")) clip.Seconds = duration->AsFloat();
        // Written this way round so that it also refuses NaN. Playback divides by the duration.
        if (!(clip.Duration() > 0)) throw JsonError("the duration must be above 0");

        // The clip's own part goes through `Extend` too, so that its sequence and tracks follow
        // the same rules as a base's.
        RigClip own;
        std::vector<RigCurve::Key> stageKeys;
        for (const Json& key : OneOrMany(json["sequence"])) {
            stageKeys.push_back(RigCurve::ReadTiming(key));
            own.Stages.push_back(Clip(key.AsArray()[1].AsString(), depth + 1));
        }
        if (!stageKeys.empty()) own.StageKeys = RigCurve(std::move(stageKeys));
        own.Poses = ReadBoneTracks(json["pose"]);
        own.Moves = ReadBoneTracks(json["move"]);
        for (const auto& [slot, track] : MembersOf(json["slots"])) own.Slots.push_back(ReadSlotTrack(slot, track));
        Extend(clip, own);
        return _rig._animations[name] = std::make_shared<const RigClip>(std::move(clip));
    }

    static void Extend(RigClip& clip, const RigClip& more) {
        // A new sequence drops the stages and tracks gathered so far, and keeps the name and
        // duration.
        if (!more.Stages.empty()) clip = {clip.Name, clip.Seconds, more.Stages, more.StageKeys};
        if (more.Seconds) clip.Seconds = more.Seconds;
        // Appended, so the order decides in `Apply`: a base that poses x at 4 and a clip that
        // poses it at 6 give 6, while moves of 4 and 6 add up to 10.
        std::ranges::copy(more.Poses, std::back_inserter(clip.Poses));
        std::ranges::copy(more.Moves, std::back_inserter(clip.Moves));
        std::ranges::copy(more.Slots, std::back_inserter(clip.Slots));
    }

    std::vector<RigClip::BoneTrack> ReadBoneTracks(const Json& json) const {
        std::vector<RigClip::BoneTrack> tracks;
        for (const auto& [bone, channels] : MembersOf(json)) {
            for (const auto& [name, curve] : channels.AsObject()) {
                const auto channel = static_cast<RigPose::Channel>(Known(IndexIn(ChannelNames, name), "channel", name));
                tracks.push_back({BoneAt(bone), channel, RigCurve(curve)});
            }
        }
        return tracks;
    }

    template <class Lookup>
    static RigClip::Steps ReadSteps(const Json& json, Lookup lookup) {
        // A bare name holds from the start. Null gives no steps, which `Apply` takes as leaving
        // that part of the slot alone.
        if (json.IsString()) return {{0, lookup(json.AsString())}};
        RigClip::Steps steps;
        for (const Json& key : OneOrMany(json)) {
            const float time = RigCurve::ReadTiming(key).Time;
            steps.emplace_back(time, lookup(key.AsArray()[1].AsString()));
        }
        return steps;
    }

    RigClip::SlotTrack ReadSlotTrack(const std::string& slot, const Json& json) {
        AllowOnly(json, {"attachment", "after", "alpha", "only"});
        RigClip::SlotTrack track{SlotAt(slot)};
        track.Attachment = ReadSteps(json["attachment"], [this](const std::string& name) { return Attachment(name); });
        track.After = ReadSteps(json["after"], [this](const std::string& name) {
            return name.empty() ? RigPose::None : name == "^" ? RigPose::VeryBack : SlotAt(name);
        });
        if (const Json* alpha = json.Find("alpha")) track.Alpha = RigCurve(*alpha);
        // An empty name here makes the track apply where the slot below shows nothing.
        for (const Json& name : OneOrMany(json["only"])) track.Only.push_back(Attachment(name.AsString()));
        return track;
    }

    RigData& _rig;
    const Json& _json;
    bool _hasReadSkins = false;
};

RigData::RigData(std::string name, const Json& json) : Name(std::move(name)) {
    Within("rigs/" + Name, [&] { Reader(*this, json).Read(); });
}

std::shared_ptr<const RigData> RigData::Load(const std::string& name) {
    // The reference stays valid while the file is read, as a `std::map` does not move its
    // elements. A name that is not found, or whose file throws, leaves a null entry, so the next
    // call looks again.
    auto& rig = Runtime::Get<RigCache>().Rigs[name];
    if (rig) return rig;
    const std::string path = "rigs/" + name;
    if (Files::Exists(Assets::PathOf(path + "/rig.json")))
        return rig = std::make_shared<RigData>(name, ReadFolder(path));
    if (!Files::Exists(Assets::PathOf(path + ".json"))) return nullptr;
    return rig = std::make_shared<RigData>(name, Assets::ReadJson(path + ".json"));
}

std::vector<std::string> RigData::AllNames() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::ListJson("rigs")) {
        const std::filesystem::path folder = std::filesystem::path(file).parent_path();
        if (file.ends_with("/rig")) {
            names.push_back(folder);
            continue;
        }
        bool isPartOfFolder = false;
        // A JSON file at any depth below a folder with a `rig.json` belongs to that rig:
        // `cat/skins/red` is left out when `cat/rig.json` exists. A file directly in `rigs` has an
        // empty folder and skips the loop.
        for (auto above = folder; !above.empty(); above = above.parent_path()) {
            isPartOfFolder |= Files::Exists(Assets::PathOf("rigs") / above / "rig.json");
        }
        if (!isPartOfFolder) names.push_back(file);
    }
    return names;
}

int RigData::BoneIndex(std::string_view name) const {
    return IndexIn(Bones, name, &Bone::Name);
}

int RigData::SlotIndex(std::string_view name) const {
    return IndexIn(Slots, name, &Slot::Name);
}

int RigData::GroupIndex(std::string_view name) const {
    return IndexIn(Groups, name);
}

int RigData::AttachmentIndex(std::string_view name) const {
    return IndexIn(AttachmentNames, name);
}

std::shared_ptr<const RigClip> RigData::FindAnimation(const std::string& name) const {
    const auto* clip = _animations.Find(name);
    return clip && !name.starts_with('_') ? *clip : nullptr;
}

std::shared_ptr<const RigSkin> RigData::FindSkin(const std::string& name) const {
    const auto* skin = _skins.Find(name);
    return skin ? *skin : nullptr;
}

std::vector<std::string> RigData::AnimationNames() const {
    return PublicNames(_animations);
}

std::vector<std::string> RigData::SkinNames() const {
    return PublicNames(_skins);
}

void Transfer(Archive& archive, std::shared_ptr<const RigData>& rig) {
    std::string name = rig ? rig->Name : "";
    archive.Value(name);
    if (!archive.IsReading()) return;
    // An empty name takes the rig away, while an unknown one is an error.
    rig = name.empty() ? nullptr : RigData::Load(name);
    if (!rig && !name.empty()) throw JsonError(Format("there is no rig \"{0}\"", name));
}

}  // namespace Engine
