/*
 * Checks that the rigs, skins, animations and sprites which code and tables ask for by name can be
 * found, and adds one line to the TableReport for each that cannot. The name lists at the top are
 * the expectations; CheckArt runs three passes that compare them, and sprite names built from
 * enums and table rows, with the loaded assets. Rig problems go through RigReport, which puts the
 * rig's name before each message, while sprite problems go to the report directly. A failed check
 * does not stop the passes, so one run gathers the problems of many assets. A name newly used
 * elsewhere is covered only once it is added to the matching list here.
 */
#include <algorithm>
#include "engine/rig/rig_data.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/rig_checks.h"
#include "foundation/data/table_report.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/resources/sprite_resource_manager.h"

namespace Purrlane {

namespace {

/// What the cat's animator, its sessions, the album, the toys and the minigames ask the cat rig to play.
constexpr std::string_view CatAnimations[] = {
    // The poses of each behaviour.
    "Idle", "Sit_Idle", "Sit_Lazy", "Sit_Lick_Hand", "Sit_Low", "Sit_Roast", "Sit_Bottom", "Sit_Lick_Leg",
    "Sit_Silly_Lick", "Chair_Sit_Idle", "INT_Scratch_Pole", "Sleep_A", "Sleep_B", "Sleep_Back", "Sleep_Tucked",
    "Sleep_Idle", "Sleep_Sprawl", "Sleep_Extreme", "Sneak", "Jump_Up", "Jump_Down", "Drag", "Stand_Hold_Walk",
    "Idle_Sad", "Walk", "Walk2", "Walk_2", "Run",
    // Fidgets.
    "Stretch", "Sit_Idle_Tick", "Sit_Lazy_Tick", "Sit_Lazy_Tick_2", "Sit_Lick_Hand_Tick", "Sit_Lick_Hand_Tick_2",
    "Sit_Lick_Leg_Tick", "Sit_Low_Tick", "Sit_Roast_Tick", "Sit_Bottom_Tick", "Sit_Silly_Lick_Tick",
    "Chair_Sit_Idle_Tick", "Chair_Sit_Knead",
    // Personalities, one spelt as the game spells it.
    "Pers_Friendly", "Pers_Chill", "Pers_Playful", "Pers_Shy", "Pers_Capricious", "Pers_Curious", "Pers_Gentle",
    "Pers_Assertive", "Pers_Goofy", "Pers_Adventerous", "Pers_Cuddly", "Pers_Sleepy", "Pers_Smart",
    // The cat's half of a customer's visit.
    "Chair_Hold_Pick_Up", "Stand_Pat", "Stand_Pat_2", "Stand_Pat_Pre", "Stand_Pat_Post", "Stand_Hold_Pick_Up",
    "Stand_Hold_Set_Down", "Stand_Hold_Hug", "Stand_Hold", "Stand_Hold_Sleep", "Floor_Hold_Pick_Up", "Floor_Hold",
    "Floor_Hold_Hug", "Floor_Hold_Set_Down", "Floor_Hold_Sleep", "Chair_Hold", "Chair_Hold_Hug", "Chair_Hold_Sleep",
    "Chair_Hold_Set_Down", "Pair_Succes", "Stand_Hold_Hug_Snobby",
    // Blinking, the album and the toys.
    "Blink_Normal", "Sit_Knead", "Knead", "Int_Scratch_Pole", "Int_Box_Pre", "Int_Box_Idle", "Int_Butterfly", "Int_Tv",
    // The minigames: treats given and thrown, and a cat rubbed on the head, the belly or the neck.
    "Minigame_Treat_Idle", "Minigame_Treat_Correct", "Minigame_Treat_Incorrect", "Level_Up", "Level_Up2", "Level_Up_6",
    "Minigame_Brush", "Minigame_Brush_2", "Minigame_Brush_3", "Minigame_Brush_4", "Minigame_Brush_5",
    "Minigame_Belly_Rub_Pre", "Minigame_Belly_Rub", "Minigame_Belly_Rub_Post", "Minigame_Neck_Rub_Pre",
    "Minigame_Neck_Rub", "Minigame_Neck_Rub_Post"};

/// What the lounge's stations play on the cat at each: the feeding bowls, whack-a-mouse, karaoke, the yarn basket
/// and the yoga mat. The cat tree plays the café's own sleeps, jumps, walk and cheer.
constexpr std::string_view StationAnimations[] = {"Feeding_Station/Sit_Idle",
                                                  "Feeding_Station/Eating",
                                                  "Feeding_Station/Drinking",
                                                  "Feeding_Station/Sit_Lazy",
                                                  "Feeding_Station/Sit_Lazy_Tick",
                                                  "Feeding_Station/Sit_Lazy_Tick_2",
                                                  "Whack A Mouse/Whack_A_Mouse_Idle",
                                                  "Whack A Mouse/Whack_A_Mouse_Left",
                                                  "Whack A Mouse/Whack_A_Mouse_Middle",
                                                  "Whack A Mouse/Whack_A_Mouse_Right",
                                                  "Karaoke/Karaoke_Sing_1",
                                                  "Karaoke/Karaoke_Sing_2",
                                                  "Karaoke/Karaoke_Sing_3",
                                                  "Yarn Basket/Determined_Enter",
                                                  "Yarn Basket/Determined",
                                                  "Yarn Basket/Determined_Exit",
                                                  "Yarn Basket/Idle_Enter",
                                                  "Yarn Basket/Idle",
                                                  "Yarn Basket/Idle_Exit",
                                                  "Yarn Basket/Meow_Enter",
                                                  "Yarn Basket/Meow",
                                                  "Yarn Basket/Meow_Exit",
                                                  "Yarn Basket/Sleep_Enter",
                                                  "Yarn Basket/Sleep",
                                                  "Yarn Basket/Sleep_Exit",
                                                  "Yoga_Station/Stretch_1",
                                                  "Yoga_Station/Stretch_2",
                                                  "Yoga_Station/Stretch_3",
                                                  "Yoga_Station/Stretch_4",
                                                  "Yoga_Station/Stretch_5"};

/// The cat animations that loop, and those that follow one another: each must meet the next without a jump. A song
/// or a stretch is followed by any other, so they all start and end on one pose, which the ring of joins checks.
constexpr std::string_view CatLoops[] = {
    "Minigame_Treat_Idle", "Level_Up", "Level_Up2", "Minigame_Brush", "Minigame_Brush_2", "Minigame_Brush_3",
    "Minigame_Brush_4", "Minigame_Brush_5", "Minigame_Belly_Rub_Pre", "Minigame_Belly_Rub", "Minigame_Neck_Rub_Pre",
    "Minigame_Neck_Rub",
    // The lounge.
    "Feeding_Station/Sit_Idle", "Feeding_Station/Eating", "Feeding_Station/Drinking", "Feeding_Station/Sit_Lazy",
    "Whack A Mouse/Whack_A_Mouse_Idle", "Karaoke/Karaoke_Sing_1", "Karaoke/Karaoke_Sing_2", "Karaoke/Karaoke_Sing_3",
    "Yarn Basket/Determined", "Yarn Basket/Idle", "Yarn Basket/Sleep", "Yoga_Station/Stretch_1",
    "Yoga_Station/Stretch_2", "Yoga_Station/Stretch_3", "Yoga_Station/Stretch_4", "Yoga_Station/Stretch_5", "Sleep_A",
    "Sleep_B", "Sleep_Back", "Walk", "Idle"};
// Each pair reads "first, then next": the end of the first must meet the start of the second.
// Direction matters, so a pose that is left and returned to needs two entries, as each whack has.
// In the karaoke and yoga rings the joins work together with CatLoops: a looping song ends on its
// own starting pose, and the join ties that pose to the next song's. Three joins thus stand for
// all six ordered pairs of songs, and five joins for the twenty ordered pairs of stretches. Taking
// a song out of CatLoops would break that reasoning.
constexpr RigJoin CatJoins[] = {{"Minigame_Treat_Incorrect", "Minigame_Treat_Idle"},
                                {"Minigame_Treat_Correct", "Sit_Idle"},
                                {"Level_Up_6", "Sit_Idle"},
                                {"Minigame_Belly_Rub_Pre", "Minigame_Belly_Rub"},
                                {"Minigame_Belly_Rub", "Minigame_Belly_Rub_Post"},
                                {"Minigame_Neck_Rub_Pre", "Minigame_Neck_Rub"},
                                {"Minigame_Neck_Rub", "Minigame_Neck_Rub_Post"},
                                // A full cat lolls, and now and then licks its chops or stretches.
                                {"Feeding_Station/Sit_Lazy", "Feeding_Station/Sit_Lazy_Tick"},
                                {"Feeding_Station/Sit_Lazy_Tick", "Feeding_Station/Sit_Lazy"},
                                {"Feeding_Station/Sit_Lazy", "Feeding_Station/Sit_Lazy_Tick_2"},
                                {"Feeding_Station/Sit_Lazy_Tick_2", "Feeding_Station/Sit_Lazy"},
                                // Each whack rises from the waiting pose and falls back into it.
                                {"Whack A Mouse/Whack_A_Mouse_Idle", "Whack A Mouse/Whack_A_Mouse_Left"},
                                {"Whack A Mouse/Whack_A_Mouse_Left", "Whack A Mouse/Whack_A_Mouse_Idle"},
                                {"Whack A Mouse/Whack_A_Mouse_Idle", "Whack A Mouse/Whack_A_Mouse_Middle"},
                                {"Whack A Mouse/Whack_A_Mouse_Middle", "Whack A Mouse/Whack_A_Mouse_Idle"},
                                {"Whack A Mouse/Whack_A_Mouse_Idle", "Whack A Mouse/Whack_A_Mouse_Right"},
                                {"Whack A Mouse/Whack_A_Mouse_Right", "Whack A Mouse/Whack_A_Mouse_Idle"},
                                {"Karaoke/Karaoke_Sing_1", "Karaoke/Karaoke_Sing_2"},
                                {"Karaoke/Karaoke_Sing_2", "Karaoke/Karaoke_Sing_3"},
                                {"Karaoke/Karaoke_Sing_3", "Karaoke/Karaoke_Sing_1"},
                                // A cat wriggles up out of the yarn, stays a while, and burrows back in.
                                {"Yarn Basket/Determined_Enter", "Yarn Basket/Determined"},
                                {"Yarn Basket/Determined", "Yarn Basket/Determined_Exit"},
                                {"Yarn Basket/Idle_Enter", "Yarn Basket/Idle"},
                                {"Yarn Basket/Idle", "Yarn Basket/Idle_Exit"},
                                {"Yarn Basket/Meow_Enter", "Yarn Basket/Meow"},
                                {"Yarn Basket/Meow", "Yarn Basket/Meow_Exit"},
                                {"Yarn Basket/Sleep_Enter", "Yarn Basket/Sleep"},
                                {"Yarn Basket/Sleep", "Yarn Basket/Sleep_Exit"},
                                {"Yoga_Station/Stretch_1", "Yoga_Station/Stretch_2"},
                                {"Yoga_Station/Stretch_2", "Yoga_Station/Stretch_3"},
                                {"Yoga_Station/Stretch_3", "Yoga_Station/Stretch_4"},
                                {"Yoga_Station/Stretch_4", "Yoga_Station/Stretch_5"},
                                {"Yoga_Station/Stretch_5", "Yoga_Station/Stretch_1"},
                                // On the cat tree a jump lands on its feet.
                                {"Jump_Up", "Idle"},
                                {"Jump_Down", "Idle"}};

/// The customer's halves of a visit, with what it does on the way in and while waiting.
constexpr std::string_view CustomerAnimations[] = {
    "Chair_Sit_Look_Down", "Chair_Hold_Pick_Up", "Stand_Pat",           "Stand_Pat_2",         "Stand_Pat_Pre",
    "Stand_Pat_Post",      "Stand_Pick_Up",      "Stand_Hold_Set_Down", "Stand_Hold_Hug",      "Stand_Hold",
    "Stand_Hold_Sleep",    "Floor_Hold_Pick_Up", "Floor_Hold",          "Floor_Hold_Hug",      "Floor_Hold_Set_Down",
    "Floor_Hold_Sleep",    "Chair_Hold",         "Chair_Hold_Hug",      "Chair_Hold_Set_Down", "Pair_Success",
    "Pair_Success2",       "Pair_Success_10",    "Pair_Success3",       "Pair_Success_3",      "Stand_Hold_Hug_Snobby",
    "Walk_Enter",          "Talk_Listen",        "Blink_Normal"};

// One piece of furniture and what its rig must contain. The string views point at literals, so a
// row owns no text and should not be filled from temporary strings.
struct ToyRig {
    std::string_view FurnitureID;
    // Animations must hold at least one name, because CheckToyRigs reads its front without a test.
    // The order counts too: "Int_Box_Pre" in first place is what marks a toy as a box and turns on
    // the slot check.
    std::vector<std::string_view> Skins, Animations;
};

/// A skin named after the row is spelt out: the game asks for the item's id.
const ToyRig ToyRigs[] = {
    {"FURN_122", {"FURN_122"}, {"Commercial", "Off"}},
    {"FURN_123", {"FURN_123"}, {"Int_Box_Pre", "Int_Box_Idle"}},
    {"FURN_124", {"Gothic"}, {"Int_Butterfly2", "Off"}},
    {"FURN_161", {"Bee"}, {"Int_Butterfly2", "Off"}},
    {"FURN_173", {"FURN_173"}, {"Fire", "Off"}},
    {"FURN_185", {"default"}, {"Idle", "FishMoving"}},
    {"FURN_186", {"default"}, {"On", "Off"}},
    {"FURN_198", {"FURN_198"}, {"Int_Box_Pre", "Int_Box_Idle"}},
    {"FURN_219", {"default"}, {"On"}},
    {"FURN_220", {"default"}, {"animation"}},
};
// Looked up only for toys whose first animation is "Int_Box_Pre", which in the table above are
// FURN_123 and FURN_198.
constexpr std::string_view BoxSplitSlot = "Parts_Furniture/Box_B";
constexpr float ShortestGoofySeconds = 0.3f;

// Each name is both the atlas to load and, for several of them, the first part of the sprite
// addresses built in CheckCachedSprites, such as "Currencies/" or "Shelf/".
constexpr std::string_view CachedAtlases[] = {"Currencies",   "Decos", "Items",          "Traits",    "Shelf",
                                              "CatPortraits", "Hints", "ThoughtBubbles", "DynamicHUD"};

// Ties one rig to the report, so that the checks below can say what they need without repeating
// the rig's name. Every problem comes out as "rigs/<name>: <problem>". The Need... methods for
// animations, skins, bones and groups read through the rig pointer without testing it, so a caller
// must first test the object as a bool and skip them when it is false.
class RigReport {
public:
    // A null rig is accepted and told at once: a failed load of "cat" gives "rigs/cat: is
    // missing". Callers therefore only skip their checks and need no message of their own. Need
    // runs in the body, after the initialisers, because it uses _name and _report.
    RigReport(std::shared_ptr<const RigData> rig, std::string name, TableReport& report)
        : _rig(std::move(rig)), _name(std::move(name)), _report(report) {
        Need(_rig != nullptr, "is missing");
    }
    // Explicit, so that the object works in a condition but does not turn silently into a number
    // or a comparison operand.
    explicit operator bool() const { return _rig != nullptr; }
    // Valid only while the bool test holds. The reference lives as long as some shared pointer to
    // the rig does, and this object keeps one.
    const RigData& operator*() const { return *_rig; }

    // The condition is what must be true, so a problem is added when it is false. The message is
    // formatted only then, but the arguments themselves are evaluated on every call, and must be
    // valid even when the check passes.
    template <class... Args>
    void Need(bool holds, std::string_view problem, const Args&... args) {
        if (!holds) _report.Problems.push_back("rigs/" + _name + ": " + Format(problem, args...));
    }
    // Names may be any range whose items a std::string can be built from: the constexpr lists give
    // string views, and std::array{"Head", "Body"} gives character pointers. The explicit
    // std::string is needed because a string view does not convert to one by itself. The loop goes
    // on after a miss, so three misspelt names give three problems.
    template <class Names>
    void NeedAnimations(const Names& names) {
        for (const auto name : names)
            Need(_rig->FindAnimation(std::string(name)) != nullptr, "no animation \"{0}\"", name);
    }
    template <class Names>
    void NeedSkins(const Names& names) {
        for (const auto name : names) Need(_rig->FindSkin(std::string(name)) != nullptr, "no skin \"{0}\"", name);
    }
    // Bones, like draw groups, are found by index and not by pointer, so absence is the value
    // RigPose::None. Testing the index as a bool would be wrong, since an index and a null pointer
    // do not mean the same thing.
    template <class Names>
    void NeedBones(const Names& names) {
        for (const auto name : names) Need(_rig->BoneIndex(name) != RigPose::None, "no bone \"{0}\"", name);
    }
    template <class Names>
    void NeedGroups(const Names& names) {
        for (const auto name : names) Need(_rig->GroupIndex(name) != RigPose::None, "no draw group \"{0}\"", name);
    }

private:
    // A shared hold on the rig, so it stays loaded for as long as the checks read it, even when
    // the caller has moved its own pointer in.
    std::shared_ptr<const RigData> _rig;
    std::string _name;
    // Held by reference: the report must outlive this object, which holds for the local RigReports
    // in the functions below.
    TableReport& _report;
};

// Each rig is loaded and tested on its own, so a missing cat rig does not hide what is wrong with
// the customer, the bubble or the match effect.
void CheckCharacterRigs(TableReport& report) {
    RigReport cat(RigData::Load("cat"), "cat", report);
    if (cat) {
        // The names come before the finer checks, since those assume a name that was already told
        // if it is missing. "Pers_Goofy" further down is such a case.
        cat.NeedAnimations(CatAnimations);
        cat.NeedAnimations(StationAnimations);
        // FindUndressedSkins returns finished sentences. They are passed as the argument of "{0}"
        // and not as the format itself, so braces within a problem's text are not read as
        // placeholders. The false makes each of them a problem without a further test.
        for (const std::string& problem : FindUndressedSkins(*cat, CatAnimations)) cat.Need(false, "{0}", problem);
        for (const std::string& problem : FindUndressedSkins(*cat, StationAnimations)) cat.Need(false, "{0}", problem);
        // The jump check skips a name it does not know, so a misspelt entry in its lists must fail here.
        cat.NeedAnimations(CatLoops);
        // The two names of a join are packed into an array so that the same range check serves
        // them. A name that stands in several joins is looked up, and if missing told, once for
        // each of them.
        for (const auto& [first, next] : CatJoins) cat.NeedAnimations(std::array{first, next});
        for (const std::string& problem : FindRigJumps(*cat, CatLoops, CatJoins)) cat.Need(false, "{0}", problem);
        cat.NeedBones(std::array{"Head", "Body"});
        // Draw groups are named by text here, digits included, and only their presence is tested,
        // not their order.
        cat.NeedGroups(std::array{"0", "1", "2"});
        const auto goofy = (*cat).FindAnimation("Pers_Goofy");
        // A missing "Pers_Goofy" passes, because CatAnimations holds that name and the miss has
        // been told above. When present it must last strictly longer than the limit: 0.31 s
        // passes, while a length equal to ShortestGoofySeconds fails.
        cat.Need(!goofy || goofy->Duration() > ShortestGoofySeconds, "\"Pers_Goofy\" must last over {0} s",
                 ShortestGoofySeconds);
    }
    RigReport customer(RigData::Load("customer"), "customer", report);
    if (customer) {
        customer.NeedAnimations(CustomerAnimations);
        customer.NeedBones(std::array{"root", "Head", "Cat_Bone"});
        // Asks only that the four groups exist. CheckCustomerRig in the customer checks is
        // stricter and compares the whole list, with its order.
        customer.NeedGroups(std::array{"Base", "L_Arm", "R_Arm", "Back"});
    }
    RigReport bubble(RigData::Load("thought_bubble"), "thought_bubble", report);
    if (bubble) bubble.NeedAnimations(std::array{"Forming", "Idle", "Unforming"});
    RigReport match(RigData::Load("match_effect"), "match_effect", report);
    if (match) match.NeedAnimations(std::array{"Normal", "Perfect"});
}

// Goes through ToyRigs row by row, and a missing rig or name in one row leaves the other rows to
// be checked.
void CheckToyRigs(TableReport& report) {
    for (const ToyRig& toy : ToyRigs) {
        // Fetched by furniture id through ResourceManager instead of by rig name, so a gap in the
        // way from id to rig is found as well.
        auto data = ResourceManager::GetInteractiveFurnitureSkeletonDataAsset(std::string(toy.FurnitureID));
        // The name must be made before data is moved on the next line, as the pointer is null
        // afterwards. It joins the rig's own name with the furniture id; with no rig the report
        // reads "rigs/the rig of FURN_122: is missing".
        const std::string name = Format("{0} of {1}", data ? data->Name : "the rig", toy.FurnitureID);
        RigReport rig(std::move(data), name, report);
        if (!rig) continue;
        rig.NeedSkins(toy.Skins);
        rig.NeedAnimations(toy.Animations);
        // Only box toys go on to the slot check; for all others the row is done here.
        if (toy.Animations.front() != "Int_Box_Pre") continue;
        rig.Need((*rig).SlotIndex(BoxSplitSlot) != RigPose::None, "a box splits at the slot \"{0}\"", BoxSplitSlot);
    }
}

/// The atlases that stay loaded, the icons that the code names, and the pictures that tables name in them.
void CheckCachedSprites(DataManager& data, TableReport& report) {
    // Loads each atlas and tests the result, so an atlas that is there but cannot be loaded would
    // be told as missing too, if Load gives a false value for it.
    for (const std::string_view atlas : CachedAtlases) {
        if (!SpriteAtlas::Load(atlas)) report.Problems.push_back(Format("art/atlases/{0}: is missing", atlas));
    }
    // For sprites that no table row asks for: the owner, an icon, currency or trait, takes the
    // row's place in the message. Sprites named by rows go through report.NeedSprite further down.
    const auto needSprite = [&](const std::string& address, const auto& owner) {
        if (!Sprite::Exists(address))
            report.Problems.push_back(Format("the sprite of {0}: no \"{1}\"", owner, address));
    };
    const SpriteResourceManager icons(data);
    // The map gives atlas and sprite name apart, and the address is the two joined by a slash, the
    // same form used for every sprite below.
    for (const auto& [icon, place] : icons.SpriteToAtlas) needSprite(place.AtlasName + "/" + place.SpriteName, icon);
    // Walking the enum instead of a list means that a newly added icon is checked without a change
    // here, and its picture must come with it. Currencies and traits work the same way.
    for (const auto icon : EnumValues<IconSpriteType>())
        needSprite("Shelf/" + SpriteResourceManager::GetShelfSpriteName(icon), icon);
    for (const auto currency : EnumValues<Currency>())
        needSprite("Currencies/" + icons.GetCurrencySpriteName(currency), currency);
    // Trait pictures are named by the enum's number, not its name: a trait with the value 3 needs
    // "Traits/Trait_3". Renumbering CatTrait therefore changes which picture belongs to which
    // trait.
    for (const auto trait : EnumValues<CatTrait>())
        needSprite(Format("Traits/Trait_{0}", static_cast<int>(trait)), trait);

    report.Each(data.GoalHelpDB, "GoalHelpItemData", [&](const GoalHelpData& help) {
        for (const std::string& name : help.SpriteNames) report.NeedSprite("Hints/" + name);
    });
    report.Each(data.BoostInfoDB, "BoostInfoData",
                [&](const BoostInfoData& boost) { report.NeedSprite("DynamicHUD/" + boost.ID); });
    report.Each(data.InGameEventDB, "InGameEventData",
                [&](const IGEventData& event) { report.NeedSprite("Currencies/" + event.EventImagePath); });
    // A pack's picture can come from three places, tried in this order: none at all, a picture of
    // its own, or a sprite in one of two shared atlases.
    report.Each(data.ShopPackDB, "ShopPackData", [&](const ShopPackData& pack) {
        if (pack.ImagePath.empty()) return;
        if (ResourceManager::HasPackPicture(pack)) {
            // Cuts as many characters off the front as the prefix is long, and the rest is the
            // sprite's address. HasPackPicture must be asked first, since a path of the other kind
            // would lose part of its name here.
            return report.NeedSprite(pack.ImagePath.substr(ResourceManager::PackPicturePrefix.size()));
        }
        // One hit is enough, so this is a single condition with a message naming both atlases. Two
        // NeedSprite calls would demand the picture in both.
        report.Need(Sprite::Exists("Currencies/" + pack.ImagePath) || Sprite::Exists("DynamicHUD/" + pack.ImagePath),
                    "neither Currencies nor DynamicHUD has a sprite \"{0}\"", pack.ImagePath);
    });
    report.Each(data.QuillmoorShelfDataDB, "QuillmoorShelfData", [&](const QuillmoorShelfData& game) {
        for (const auto icon : {game.Icon, game.Banner})
            report.NeedSprite("Shelf/" + SpriteResourceManager::GetShelfSpriteName(icon));
    });
}

}  // namespace

// The three passes share nothing but the report, to which they only add, so their order decides
// just the order of the problems.
void CheckArt(DataManager& data, TableReport& report) {
    CheckCharacterRigs(report);
    CheckToyRigs(report);
    CheckCachedSprites(data, report);
}

}  // namespace Purrlane
