// Pictures of the customers as the engine draws them: dressed from the catalogue, in every animation, with a cat.
#include "people.h"

#include <algorithm>
#include <map>
#include <set>

#include "customers/looks/customer_parts_data.h"
#include "customers/looks/customer_randomizer.h"
#include "customers/looks/customer_randomizer_helper.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "customers/visits/vip_outfit_data.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_files.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/part_type_to_mixes_data.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/global_installer.h"

namespace People {

namespace {

using namespace Engine;
using Purrlane::CustomerPartsData;
using Purrlane::DataManager;
using Purrlane::Region;

constexpr Color Paper{1.0f, 0.95f, 0.86f};
constexpr Color Cocoa{0.384f, 0.224f, 0.173f};
// A customer's cell of 1.15 by 2.75 units comes to about 230 by 550 pixels.
constexpr float PixelsPerUnit = 200;
constexpr float LabelSize = 0.09f;
constexpr int Columns = 10;
const Vec2 Cell{1.15f, 2.75f};

using Rules = Purrlane::CustomerRandomizerHelper;

// Somebody to draw: the text under the figure, and the ids of catalogue parts that Dress turns
// into a skin.
struct Person {
    std::string Caption;
    std::vector<std::string> Parts;
};

/// Rolls with the game's own generator, for a region and gender chosen by the picture.
class Roller {
public:
    // The randomizer gets the catalogue and the lookup, and null or empty values for the rest, so
    // another call on it from here would have to do without those. It holds a bare pointer to the
    // lookup, which is why _lookup is declared first and outlives it.
    Roller(const DataManager& data, std::uint64_t seed)
        : _lookup(Scenes::ProjectContainer().New<Purrlane::PartLookupManager>()),
          _randomizer(&data, _lookup.Get(), nullptr, {}, nullptr, nullptr) {
        // Both the generator and the list of parts used this session are global. Resetting the two
        // together makes a seed give the same people, whatever was rolled before.
        Random::Generator() = RandomGenerator(seed);
        Purrlane::CustomerRandomizer::OtherPartsThisSession().clear();
    }

    Person Roll(Region region, bool isMale) {
        Person person{Format("{0}\n{1}", isMale ? "man" : "woman", region), {}};
        for (const auto& component : _randomizer.RollParts(region, isMale)) person.Parts.push_back(component->PartID);
        return person;
    }

private:
    Owned<Purrlane::PartLookupManager> _lookup;
    Purrlane::CustomerRandomizer _randomizer;
};

/// The worn parts' sprites in the places of the template skin, as the game puts a customer together.
std::shared_ptr<const RigSkin> Dress(const RigData& rig, const DataManager& data,
                                     const std::vector<std::string>& partIDs) {
    // Skin "1" serves as the pattern: it says which places exist and how a sprite sits in each.
    // Its own sprites are not taken over.
    const auto pattern = rig.FindSkin("1");
    if (!pattern) throw std::runtime_error("the customer rig has no skin \"1\"");
    std::vector<std::shared_ptr<CustomerPartsData>> parts;
    for (const std::string& id : partIDs) {
        // An unknown id costs the figure that part and no more, but the warning still makes the
        // whole run fail.
        if (const auto part = data.CustomerPartsDB.GetByID(id)) {
            parts.push_back(part);
        } else {
            Log::Warning("There is no customer part {0}", id);
        }
    }
    // Settled over all parts before any is placed, because one shirt decides which neck is used,
    // wherever it stands in the list.
    const bool isCollared = std::ranges::any_of(
        parts, [](const auto& part) { return part->Type == "Shirts" && Strings::Contains(part->Tags, "DRESSSHIRT"); });
    auto skin = std::make_shared<RigSkin>();
    skin->Name = "custom skin";
    for (const auto& part : parts) {
        const auto mixes = std::ranges::find_if(data.PartTypeToMixesDB.Items,
                                                [&](const auto& row) { return row->PartType == part->Type; });
        if (mixes == data.PartTypeToMixesDB.Items.end()) {
            Log::Warning("No slots are given for the customer parts of type {0}", part->Type);
            continue;
        }
        // Slots, attachment keys and the part's resources run in parallel: entry i of each belongs
        // together, and the shortest list ends the loop.
        const auto& [slots, keys] = std::tie((*mixes)->SlotValues, (*mixes)->AttachmentValues);
        for (std::size_t i = 0; i < std::min(slots.size(), keys.size()) && i < part->Resources.size(); ++i) {
            // An empty resource keeps its position in the list, so that later ones still meet
            // their own slots.
            if (part->Resources[i].empty()) continue;
            // One neck of the two is left out: a dress shirt drops "Neck_A" and keeps "Neck_B",
            // and without one it is the other way round.
            if (slots[i] == (isCollared ? "Neck_A" : "Neck_B")) continue;
            const std::pair place{rig.SlotIndex(slots[i]), rig.AttachmentIndex(keys[i])};
            const auto found = pattern->Attachments.find(place);
            // A place that the pattern lacks has no attachment to copy from, so the sprite is
            // passed over.
            if (found == pattern->Attachments.end()) continue;
            const std::string address =
                "CustomerParts/" + Purrlane::ResourceManager::GetCustomerPartBundleID(part->Path, part->Resources[i]);
            // The pattern's attachment is kept and just its sprite replaced. If two parts claim
            // the same place, the later one in the list wins.
            skin->Attachments[place] = found->second.With(Sprite::Find(address));
        }
    }
    return skin;
}

// The data manager comes out of the project's container, so the project has to start first. The
// reference belongs to that container and must not be used after it.
DataManager& LoadData() {
    SceneFiles::Define("Empty", "{}");
    Scenes::StartProject([](Container& container) { Purrlane::InstallProjectBindings(container, {}); }, "Empty");
    DataManager& data = *Scenes::ProjectContainer().Resolve<DataManager>();
    data.LoadDataBlobs();
    return data;
}

std::vector<std::string> IDsOf(const std::vector<std::shared_ptr<Purrlane::CustomerComponentInstance>>& components) {
    std::vector<std::string> ids;
    ids.reserve(components.size());
    for (const auto& component : components) ids.push_back(component->PartID);
    return ids;
}

// Each VIP is followed directly by the outfits that name it, so they stand side by side in the
// picture.
std::vector<Person> Vips(const DataManager& data) {
    std::vector<Person> people;
    for (const auto& vip : data.VIPCustomerDB.Items) {
        people.push_back({vip->ID, IDsOf(vip->Parts)});
        for (const auto& outfit : data.VIPOutfitDB.Items) {
            // The caption drops the VIP's ID and one separator: "ann_rain" of the VIP "ann"
            // becomes "rain". An outfit's ID therefore has to start with its VIP's ID and go on
            // after it.
            if (outfit->VIPID == vip->ID)
                people.push_back({outfit->ID.substr(vip->ID.size() + 1), IDsOf(outfit->Costume)});
        }
    }
    return people;
}

/// A customer as the game shows one: the far arm, the back and the near arm as parts of their own.
struct Figure {
    Ref<Node> Root;
    Ref<Rig> Body;
    std::map<std::string, Ref<RigPart>> Parts;

    // Each group becomes a child node with a RigPart, named like the group, so that it can be
    // sorted apart from the body. That lets a cat come between a customer's arm and chest.
    Figure(const std::string& rigName, std::shared_ptr<const RigSkin> skin, const std::vector<std::string>& groups,
           Ref<Node> parent) {
        Root = Node::Create(rigName, parent);
        Body = Root->AddComponent<Rig>();
        Body->SetData(RigData::Load(rigName));
        Body->SetSkin(std::move(skin));
        for (const std::string& group : groups) Parts[group] = Node::Create(group, Root)->AddComponent<RigPart>();
    }

    // Offsets count from the body: base 20 with the usual offsets gives body 20, far arm 21, back
    // 22 and near arm 23. A group that the constructor was not given makes at() throw.
    void Order(int base, const std::map<std::string, int>& offsets) {
        Body->SetSortingOrder(base);
        for (const auto& [group, offset] : offsets) Parts.at(group)->SetSortingOrder(base + offset);
    }
};

// Comes back without a parent. Callers hang it on their stage, because the stage is what gets
// captured.
Ref<TextMesh> Label(const std::string& text, Vec2 at) {
    const auto label = Node::Create("Label")->AddComponent<TextMesh>();
    label->SetText(text);
    label->SetColor(Cocoa);
    label->SetFontSize(LabelSize);
    label->Align = Alignment::BottomLeft;
    label->SetSortingOrder(1000);
    label->GetNode().SetPosition(at);
    return label;
}

// Reads the look from the most special meaning to the most general: the two keywords, then a
// caption or ID from the catalogue, and last a list of part ids.
std::vector<Person> Lookup(const Sheet& sheet, const DataManager& data) {
    if (sheet.Look == "vips") return Vips(data);
    if (sheet.Look == "random") {
        Roller roller(data, sheet.Seed);
        std::vector<Person> people;
        // The index walks through the regions and changes gender after each full round. With four
        // regions, people 0 to 3 would be women, 4 to 7 men, and 8 starts over.
        const auto regions = EnumValues<Region>();
        people.reserve(static_cast<std::size_t>(sheet.Count));
        for (int i = 0; i < sheet.Count; ++i) {
            // Every region and both genders, over and over.
            people.push_back(roller.Roll(regions[i % regions.size()], (i / regions.size()) % 2 == 1));
        }
        return people;
    }
    // Captions are compared, so an outfit is found by its short name too. If two VIPs have an
    // outfit of that name, the first in the table is taken.
    for (const Person& person : Vips(data)) {
        if (person.Caption == sheet.Look) return {person};
    }
    if (const auto vip = data.VIPCustomerDB.GetByID(sheet.Look)) return {{vip->ID, IDsOf(vip->Parts)}};
    if (const auto outfit = data.VIPOutfitDB.GetByID(sheet.Look)) return {{outfit->ID, IDsOf(outfit->Costume)}};
    // Whatever matched nothing is taken as part ids, so a mistyped name ends up as a warning about
    // a missing part in Dress.
    return {{"", Strings::Split(sheet.Look, ',')}};
}

const std::vector<std::string> CustomerGroups = {"L_Arm", "Back", "R_Arm"};
// The keys have to be among CustomerGroups, since Figure::Order looks them up with at().
const std::map<std::string, int> CustomerOffsets = {{"L_Arm", 1}, {"Back", 2}, {"R_Arm", 3}};

/// The cat animation that each session half of the customer goes with.
const std::map<std::string, std::string> Pairs = {
    {"Chair_Sit_Look_Down", "Sit_Idle"},
    {"Chair_Hold_Pick_Up", "Chair_Hold_Pick_Up"},
    {"Stand_Pat", "Stand_Pat"},
    {"Stand_Pat_2", "Stand_Pat_2"},
    {"Stand_Pat_Pre", "Stand_Pat_Pre"},
    {"Stand_Pat_Post", "Stand_Pat_Post"},
    {"Stand_Pick_Up", "Stand_Hold_Pick_Up"},
    {"Stand_Hold_Set_Down", "Stand_Hold_Set_Down"},
    {"Stand_Hold_Hug", "Stand_Hold_Hug"},
    {"Stand_Hold", "Stand_Hold"},
    {"Stand_Hold_Sleep", "Stand_Hold_Sleep"},
    {"Stand_Hold_Walk", "Stand_Hold_Walk"},
    {"Floor_Hold_Pick_Up", "Floor_Hold_Pick_Up"},
    {"Floor_Hold", "Floor_Hold"},
    {"Floor_Hold_Hug", "Floor_Hold_Hug"},
    {"Floor_Hold_Set_Down", "Floor_Hold_Set_Down"},
    {"Floor_Hold_Sleep", "Floor_Hold_Sleep"},
    {"Chair_Hold", "Chair_Hold"},
    {"Chair_Hold_Hug", "Chair_Hold_Hug"},
    {"Chair_Hold_Set_Down", "Chair_Hold_Set_Down"},
    {"Pair_Success", "Pair_Succes"},
    {"Pair_Success2", "Pair_Succes"},
    {"Pair_Success_10", "Pair_Succes"},
    {"Pair_Success3", "Pair_Succes"},
    {"Pair_Success_3", "Pair_Succes"},
    {"Stand_Hold_Hug_Snobby", "Stand_Hold_Hug_Snobby"},
};
/// The cat is not held, and stands where the customer's seat puts it.
const std::set<std::string> FreeCat = {"Chair_Sit_Look_Down"};

// Takes the cat's animation, not the customer's. The prefix also covers "Stand_Pat_2",
// "Stand_Pat_Pre" and "Stand_Pat_Post".
bool IsPatting(const std::string& catAnimation) {
    return catAnimation.starts_with("Stand_Pat");
}

bool IsSeated(const std::string& animation) {
    return animation.starts_with("Chair_") || animation.starts_with("Sofa_");
}

}  // namespace

void DrawCustomers(const Sheet& sheet) {
    const DataManager& data = LoadData();
    const auto rig = RigData::Load("customer");
    const auto people = Lookup(sheet, data);
    // Rounded up, so that 23 people get 3 rows, the last one partly empty.
    const int rows = (static_cast<int>(people.size()) + Columns - 1) / Columns;
    const Ref<Node> stage = Node::Create("Stage");
    for (int i = 0; i < std::ssize(people); ++i) {
        const int row = i / Columns;
        // Rows go down from y = 0. The first customer stands at (0.575, -2.5), the middle of the
        // cell and 0.25 above its lower edge.
        const Vec2 foot((i % Columns + 0.5f) * Cell.x, -static_cast<float>(row + 1) * Cell.y + 0.25f);
        Figure figure("customer", Dress(*rig, data, people[i].Parts), CustomerGroups, stage);
        figure.Root->SetPosition(foot);
        // A figure uses four orders, its base to base + 3, so steps of 10 keep neighbours from
        // mixing where they overlap.
        figure.Order(i * 10, CustomerOffsets);
        figure.Body->Play("Idle", true);
        // Everyone is at another moment of the same animation, so the crowd does not stand in one
        // identical pose.
        figure.Body->Advance(0.6f * i);
        Label(people[i].Caption, foot + Vec2(-Cell.x / 2 + 0.05f, -0.27f))->GetNode().SetParent(stage);
    }
    // The full width of ten columns is captured even if the last row, or the only one, is shorter.
    const Rect area{Vec2(0, -rows * Cell.y), Vec2(Columns * Cell.x, 0)};
    const glm::ivec2 size = area.Size() * PixelsPerUnit;
    Files::Write(sheet.Out, Screen::CaptureArea(area, size.x, size.y, stage, Paper).ToPng());
}

void DrawAnimations(const Sheet& sheet) {
    const DataManager& data = LoadData();
    const auto rig = RigData::Load("customer");
    const auto people = Lookup(sheet, data);
    if (people.empty()) throw std::runtime_error("nobody to draw");
    // A strip shows one customer: of a look that stands for several, such as "vips", the first is
    // drawn.
    const auto skin = Dress(*rig, data, people.front().Parts);
    const auto catRig = RigData::Load("cat");
    if (!catRig) throw std::runtime_error("there is no cat rig");

    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& name : sheet.Animations.empty() ? rig->AnimationNames() : sheet.Animations) {
        const auto parts = Strings::Split(name, '=');
        const auto paired = Pairs.find(parts[0]);
        // A cat named after "=" wins over the table, as in "Stand_Pat=Sit_Idle". Without one the
        // table decides, and an animation it lacks gets an empty name, which means no cat.
        rows.emplace_back(parts[0], parts.size() > 1 ? parts[1] : paired == Pairs.end() ? "" : paired->second);
    }

    const Ref<Node> stage = Node::Create("Stage");
    const auto seat = Node::Create("Seat", stage)->AddComponent<SpriteRenderer>();
    seat->SetSprite(Sprite::Find("Decos/FURN_001"));
    seat->SetSortingOrder(-10);
    Figure customer("customer", skin, CustomerGroups, stage);
    Figure cat("cat", catRig->FindSkin(sheet.Cat), {"1", "2"}, stage);
    cat.Body->FlipX = true;
    const auto label = Label("", {});
    label->GetNode().SetParent(stage);

    // Sets up one cell on nodes that all cells share. Skin, order, cat and seat are set again on
    // each call, or a row would inherit them from the one drawn before.
    const auto pose = [&](int row, int frame) {
        const auto& [animation, catAnimation] = rows[row];
        customer.Body->SetData(rig);
        customer.Body->SetSkin(skin);
        const float length = customer.Body->Play(animation, false);
        customer.Body->Advance(length * frame / sheet.Frames);
        const bool hasCat = !catAnimation.empty();
        cat.Root->SetActive(hasCat);
        seat->GetNode().SetActive(IsSeated(animation));
        // The order for a customer alone; a row with a cat replaces it below.
        customer.Order(0, CustomerOffsets);
        if (hasCat) {
            cat.Body->SetData(catRig);
            cat.Body->SetSkin(sheet.Cat);
            const float catLength = cat.Body->Play(catAnimation, false);
            // The cat gets the same share of its own length, so the halves start and end together:
            // at frame 4 of 8, a customer's 2 seconds stand at 1 and a cat's 1 second at 0.5.
            cat.Body->Advance(catLength * frame / sheet.Frames);
            // Back to the origin before its bone is read, so that the bone's position is its
            // distance from the root and not left over from the last cell.
            cat.Root->SetPosition({});
            const Vec2 spot =
                FreeCat.contains(animation) ? customer.Root->Position() : customer.Body->BonePosition("Cat_Bone");
            const Vec2 hold = FreeCat.contains(animation) ? cat.Root->Position() : cat.Body->BonePosition("Body");
            // Lays the cat's "Body" on the customer's "Cat_Bone": with the bone at (0.3, 1.1) and
            // the body at (0, 0.25), the root goes to (0.3, 0.85). For a free cat the hold is
            // zero, so its root lands on the customer's.
            cat.Root->SetPosition(spot - hold);
            const bool pats = IsPatting(catAnimation);
            // A patting arm, at 8, is in front of the whole cat, whose orders are 2, 4 and 6. A
            // holding arm, at 5, goes between the cat's body at 3 and its groups at 7 and 9.
            customer.Order(0, {{"L_Arm", 1}, {"Back", 2}, {"R_Arm", pats ? 8 : 5}});
            const int catBase = pats ? 2 : 3;
            cat.Order(catBase, {{"1", pats ? 2 : 4}, {"2", pats ? 4 : 6}});
        }
        label->SetText(frame == 0 ? (hasCat ? animation + " + " + catAnimation : animation) : "");
    };

    // A chair's seat is 46 above its front edge, and the seated customer's hips 60 above the feet.
    if (const auto chair = seat->GetSprite()) {
        // Taking off the sprite's lower edge puts the chair's bottom at y = 0.16, a little above
        // the customer's feet at 0, whatever the sprite's pivot.
        seat->GetNode().SetPosition({0.1f, -chair->Bounds.Min.y * Sprite::WorldUnitsPerArtUnit + 0.16f});
    }
    constexpr float Inset = 0.04f;
    Rect area{Vec2(-0.6f, -0.3f), Vec2(0.6f, 2.4f)};
    float widestLabel = 0;
    // The first pass just measures. The area has to be final before anything is drawn, as all
    // cells share it.
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int frame = 0; frame < sheet.Frames; ++frame) {
            pose(row, frame);
            area = area.Union(customer.Body->Bounds());
            // In a row without a cat, the hidden one still has the pose of an earlier row and must
            // not widen the cell.
            if (!rows[row].second.empty()) area = area.Union(cat.Body->Bounds());
            if (frame == 0) widestLabel = std::max(widestLabel, label->PreferredSize(Axis::X));
        }
    }
    // The cell widens for the longest caption, such as "Stand_Hold_Hug_Snobby + Stand_Hold_Hug_Snobby".
    area.Max.x = std::max(area.Max.x, area.Min.x + widestLabel + 2 * Inset);
    // Placed after the last change to the area, whose corner it sits in.
    label->GetNode().SetPosition(area.Min + Inset);
    const glm::ivec2 cell = area.Size() * PixelsPerUnit;
    Bitmap strips(cell.x * sheet.Frames, cell.y * static_cast<int>(rows.size()));
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int frame = 0; frame < sheet.Frames; ++frame) {
            // The same poses again, now captured: one strip per animation, with time running to
            // the right.
            pose(row, frame);
            strips.Paste(Screen::CaptureArea(area, cell.x, cell.y, stage, Paper), frame * cell.x, row * cell.y);
        }
    }
    Files::Write(sheet.Out, strips.ToPng());
}

}  // namespace People
