/*
 * Drives the customers' looks inside a running project: random rolls, single picks, skin assembly,
 * animation, the countdown and name-tag widgets, and the designer's viewer. The first fixture
 * starts the project, fixes the clock, loads a small scene and waits for the bundle manifest; its
 * tests then instantiate prefabs under the Customers node and dress or time them. The ids of parts
 * already handed out sit in one static list that outlives any single randomizer, so the fixture
 * empties it before and after each test. The second fixture loads the viewer scene instead and
 * works on its live rows.
 */
#include <map>
#include <set>

#include "customers/body/customer_animator.h"
#include "customers/looks/customer_name_manager.h"
#include "customers/looks/customer_randomizer.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "customers/looks/occupation_data.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/viewer/customer_viewer.h"
#include "customers/visits/customer_instance.h"
#include "customers/widgets/customer_name_renderer.h"
#include "customers/widgets/customer_timer.h"
#include "engine/os/preferences.h"
#include "engine/scene/factory.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/resource_manager.h"
#include "game_support/game_test.h"
#include "shell/app/world_manager.h"

namespace Purrlane {
namespace {

using Helper = CustomerRandomizerHelper;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

/// What a customer's looks need of the café: the pictures, and the catalogue's questions.
class LooksTestInstaller : public Installer {
public:
    // The key is the one the fixture's scene text uses to point at the StartableManager that sits
    // beside this installer.
    void Fields(Archive& archive) override { archive("startableManager", _startableManager); }
    // The StartableManager is the scene's own component, so it is bound as an instance; the other
    // three are bound by type. All four are what the tests later fetch through Scene<T>().
    void InstallBindings(Container& container) override {
        container.BindInstance(_startableManager);
        container.Bind<AssetBundleManager>();
        container.Bind<ResourceManager>();
        container.Bind<PartLookupManager>();
    }

private:
    Ref<StartableManager> _startableManager;
};
// The fixture's scene text names this component by its type, which is why it is registered here.
REGISTER_COMPONENT(LooksTestInstaller);

// GoogleTest builds a new fixture object for each test, so project, clock, scene and session list
// are set up afresh each time.
class CustomerLooksTest : public GameTest {
protected:
    CustomerLooksTest() {
        StartProject();
        Get<WorldManager>().InitialiseState();
        // A fixed server time keeps the results from depending on the day the tests run.
        Get<TimeManager>().SetServerTime(DateTime(2024, 11, 5, 9, 30, 0));
        Get<TimeManager>().LateInitialization();
        // Parts left in the list by an earlier test in the same process would count as worn and be
        // held back from the picks.
        CustomerRandomizer::OtherPartsThisSession().clear();
        LoadScene(R"({"components": {"LooksTestInstaller": {"startableManager": "."}, "StartableManager": {}},
                      "children": [{"name": "Camera", "components": {"Camera": {}}}, {"name": "Palette", "template": "Palette"},
                                   {"name": "Customers"}]})");
        // The manifest is registered by a routine that runs over several frames, so the
        // constructor steps the game until the handle has stopped. The check is an EXPECT because
        // ASSERT macros cannot be used in a constructor.
        const RoutineHandle manifest =
            NodeAt("Customers").StartRoutine(Scene<AssetBundleManager>().RegisterBundleManifestFromStreamingAssets());
        EXPECT_TRUE(RunUntil([&] { return !manifest.IsRunning(); }));
    }
    ~CustomerLooksTest() override { CustomerRandomizer::OtherPartsThisSession().clear(); }

    // T has to be bound in the active scene's container, since the resolved reference is used at
    // once without a check.
    template <class T>
    static T& Scene() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }

    /// A customer's skeleton in the café, ready to be dressed.
    Ref<CustomerAnimator> MakeAnimator(Vec2 position = {}) {
        const Ref<Node> node =
            Instantiate("CustomerRenderer", Scenes::Active().GetContainer(), Ref<Node>(&NodeAt("Customers")));
        node->SetPosition(position);
        const Ref<CustomerAnimator> animator = node->GetComponent<CustomerAnimator>();
        // The animator is set up but wears nothing yet; callers apply a customer record to it
        // next.
        animator->SetupAnimator();
        return animator;
    }

    // The record starts out empty, so applying it makes the animator roll random looks and store
    // them in RandomCustomerInstance. Callers read the rolled parts from the returned record.
    std::shared_ptr<CustomerInstance> Dress(const Ref<CustomerAnimator>& animator, bool instant = true) {
        auto customer = std::make_shared<CustomerInstance>();
        animator->ApplyCustomerInstanceToAnimator(customer, instant);
        return customer;
    }

    static std::shared_ptr<CustomerPartsData> Part(const std::string& id) {
        return Get<DataManager>().CustomerPartsDB.GetByID(id);
    }

    // Builds a part that is not in the catalogue. Tags and clashes are comma lists, and inside a
    // clash an underscore joins tags that count only together: "HAIR_LONG,BEARD" reads as the two
    // sets {HAIR, LONG} and {BEARD}. The part may be rolled unless the caller changes its path or
    // its choosable flag afterwards.
    static std::shared_ptr<CustomerPartsData> MadeUpPart(std::string id, std::string type, std::string tags,
                                                         std::string clashes = "", PartColor colour = PartColor::Dark) {
        auto part = std::make_shared<CustomerPartsData>();
        part->ID = std::move(id);
        part->Type = std::move(type);
        part->Tags = std::move(tags);
        part->Clashes = std::move(clashes);
        part->Path = "Made/Up/";
        part->PartColor = colour;
        part->RandomCustomerChoosable = true;
        return part;
    }

    // The repacked skin is there only once assembly has ended, so callers first wait for the
    // skeleton to report the skin name "repacked skin".
    static const RigSkin& ShownSkin(const Ref<CustomerAnimator>& animator) {
        return *animator->CustomerRandomizer->Assembler().RepackedSkin();
    }
};

// Rolls in two phases, split by one counted customer interaction. The 40 rolls before it must all
// look alike; the 600 after it are checked one by one against the rules and then together against
// the expected shares.
TEST_F(CustomerLooksTest, RolledCustomersKeepToTheirRegionGenderAndClashes) {
    const auto animator = MakeAnimator();
    auto& world = Get<WorldManager>();
    const auto& data = Get<DataManager>();
    // A new café's guests are all women of the first region, whatever the draws.
    for (int i = 0; i < 40; ++i) {
        // At the later rates a woman of the first region comes up about 0.7 × 0.7 = 0.49 of the
        // time, so 40 of them in a row could hardly be luck.
        const auto customer = Dress(animator)->RandomCustomerInstance;
        EXPECT_FALSE(customer->IsMale);
        EXPECT_EQ(customer->Region, Region::AmericaEurope);
    }
    // One interaction is enough to end the new café's restriction, and the rolls below draw on
    // every region and both genders.
    world.IncrementEvent(TrackedEvent::CustomerInteraction);
    std::map<Region, int> regions;
    int men = 0;
    constexpr int Rolls = 600;
    for (int i = 0; i < Rolls; ++i) {
        const auto customer = Dress(animator)->RandomCustomerInstance;
        ++regions[customer->Region];
        men += customer->IsMale;
        EXPECT_GE(customer->Age, 21);
        EXPECT_LE(customer->Age, 39);
        EXPECT_TRUE(data.CustomerOccupationDB.ContainsID(customer->OccupationID));
        const auto& names = Get<CustomerNameManager>().GetFirstNameDatabase(customer->Region, customer->IsMale);
        EXPECT_TRUE(std::ranges::any_of(names.Items, [&](const auto& row) { return row->Name == customer->FirstName; }))
            << customer->FirstName;
        EXPECT_FALSE(customer->IsUniqueCustomer);

        // Each inner set bars a part that carries all of its tags. The list opens with the other
        // gender, so for a man anything tagged FEMALE is barred, then takes in the region's sets
        // and grows with those of each part walked below.
        Helper::TagSets barred = {{customer->IsMale ? "FEMALE" : "MALE"}};
        std::ranges::move(Helper::RegionClashes(customer->Region), std::back_inserter(barred));
        std::set<std::string> types;
        // The order of the components matters: a part is held only against the gender, the region
        // and the parts ahead of it in the list, not against those that follow.
        for (const auto& component : customer->Components) {
            const auto part = Part(component->PartID);
            ASSERT_TRUE(part) << component->PartID;
            // insert() reports false for a type that is already in the set, so Shared is the one
            // type that may occur more than once.
            EXPECT_TRUE(types.insert(part->Type).second || part->Type == "Shared") << part->Type;
            // Shared parts skip the roll and clash checks and add no clash sets of their own.
            if (part->Type == "Shared") continue;
            EXPECT_TRUE(Helper::CanBeRolled(*part)) << part->ID;
            // Neither the region, the gender nor any part chosen before may bar it.
            EXPECT_FALSE(Helper::Clashes(*part, barred)) << part->ID << " on " << EnumName(customer->Region);
            // Added after the check, so that a part is never measured against its own clash sets.
            std::ranges::move(part->ClashArrays(), std::back_inserter(barred));
        }
        // These eight types are compulsory. A type not listed, such as Hats, may be absent without
        // failing the roll.
        for (const char* type : {"Skins", "Hairstyles", "Eyes", "Mouths", "Noses", "Brows", "Shirts", "Shoes"}) {
            EXPECT_TRUE(types.contains(type)) << type << " on " << EnumName(customer->Region);
        }
        EXPECT_TRUE(types.contains("Shared"));
    }
    // 140 in 200 come from the first region, 15 from each other, and three in ten are men.
    EXPECT_NEAR(regions[Region::AmericaEurope] / float(Rolls), 0.7f, 0.06f);
    // 15 / 200 = 0.075, and four such shares with the first region's 0.7 add up to 1. Over 600
    // rolls the standard deviation is about 0.011 for a share of 0.075 and 0.019 for one of 0.7 or
    // 0.3, so each tolerance is a little over three deviations wide. With fewer rolls the
    // tolerances would have to grow.
    for (const Region region : {Region::Africa, Region::EastAsia, Region::SouthAsia, Region::SouthAmericaPolynesia}) {
        EXPECT_NEAR(regions[region] / float(Rolls), 0.075f, 0.035f) << EnumName(region);
    }
    EXPECT_NEAR(men / float(Rolls), 0.3f, 0.06f);
    // Every part handed out is remembered once.
    const auto& worn = CustomerRandomizer::OtherPartsThisSession();
    // The set drops repeated ids, so equal sizes mean that no id was recorded twice.
    EXPECT_EQ(std::set<std::string>(worn.begin(), worn.end()).size(), worn.size());
}

// Calls PickOne directly with made-up parts so that each rule shows on its own. It takes the
// candidates, a chance from 0 to 1 and a clash list that it both reads and extends, and returns
// null when nothing is picked.
TEST_F(CustomerLooksTest, PickingOnePartHonoursClashesFreshnessAndColourWeights) {
    const auto animator = MakeAnimator();
    Get<WorldManager>().IncrementEvent(TrackedEvent::CustomerInteraction);
    // This randomizer is the test's own, yet it shares the static list of worn parts with the one
    // inside the animator.
    CustomerRandomizer randomizer(&Get<DataManager>(), &Scene<PartLookupManager>(), &Get<WorldManager>(), animator,
                                  &Get<CustomerNameManager>(), &Scene<ResourceManager>());
    const auto hatA = MadeUpPart("HatA", "Hats", "HAT,TALL,RED", "HAIR_LONG,BEARD");
    const auto hatB = MadeUpPart("HatB", "Hats", "HAT,SMALL");
    const auto vip = MadeUpPart("HatVIP", "Hats", "HAT");
    // The part keeps its choosable flag, so it has to be turned away for its path; the next one is
    // turned away for its flag.
    vip->Path = "VIPParts/Hats/";
    const auto hidden = MadeUpPart("HatHidden", "Hats", "HAT");
    hidden->RandomCustomerChoosable = false;

    // Shared by the picks up to the beard, so their order counts. The two failed picks must add
    // nothing to it, or the size checked below would not be 2.
    Helper::TagSets clashes;
    EXPECT_EQ(randomizer.PickOne({hatA, vip, hidden}, 0.0f, clashes), nullptr) << "a chance of none";
    EXPECT_EQ(randomizer.PickOne({vip, hidden}, 1.0f, clashes), nullptr) << "nothing that may be rolled";
    // A chosen part's clash sets join the list: one of two tags bars only parts with both, one tag bars all with it.
    EXPECT_EQ(randomizer.PickOne({hatA}, 1.0f, clashes), hatA);
    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(clashes[0], (std::vector<std::string>{"HAIR", "LONG"}));
    EXPECT_EQ(clashes[1], (std::vector<std::string>{"BEARD"}));
    // HairShort has HAIR but not LONG, so the set {HAIR, LONG} lets it through, while HairLong has
    // both and is barred. The set {BEARD} has a single tag, so it bars the beard whatever its
    // colour tag says.
    const auto shortHair = MadeUpPart("HairShort", "Hairstyles", "HAIR,SHORT");
    const auto longHair = MadeUpPart("HairLong", "Hairstyles", "HAIR,LONG");
    const auto beard = MadeUpPart("Beard", "Beards", "BEARD,BROWN");
    // An even choice between two parts would give the same one 20 times running only about once in
    // a million tries, so the repeats rule out luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomizer.PickOne({longHair, shortHair}, 1.0f, clashes), shortHair);
    EXPECT_EQ(randomizer.PickOne({beard}, 1.0f, clashes), nullptr);

    // Unworn parts come first; once all are worn, all are drawn from again. Skins are never held back.
    auto& worn = CustomerRandomizer::OtherPartsThisSession();
    // Overwritten by hand, so the picks below do not depend on what was in the list before.
    worn = {"HatA"};
    // This list may gather HatA's sets along the way, but {HAIR, LONG} and {BEARD} bar neither the
    // hats nor the skins used below.
    Helper::TagSets none;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomizer.PickOne({hatA, hatB}, 1.0f, none), hatB);
    worn = {"HatA", "HatB"};
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(randomizer.PickOne({hatA, hatB}, 1.0f, none)->ID);
    EXPECT_EQ(drawn.size(), 2u);
    const auto skinA = MadeUpPart("SkinA", "Skins", "SKIN,FAIR", "", PartColor::Fair);
    const auto skinB = MadeUpPart("SkinB", "Skins", "SKIN,MEDIUM", "", PartColor::Medium);
    worn = {"SkinA"};
    drawn.clear();
    // Under the rule for hats only SkinB could come up here, because SkinA counts as worn and
    // SkinB does not.
    for (int i = 0; i < 60; ++i) drawn.insert(randomizer.PickOne({skinA, skinB}, 1.0f, none)->ID);
    EXPECT_EQ(drawn.size(), 2u) << "a worn skin can come again";

    // The first region's weights: fair 55, medium 45.
    int fair = 0;
    constexpr int Draws = 2000;
    // The comparison adds 1 whenever SkinA is drawn, which should be 55 / (55 + 45) = 0.55 of the
    // time. Over 2000 draws the standard deviation is about 0.011, well inside the tolerance of
    // 0.04. SkinA still stands in the worn list, so this also shows that being worn does not tilt
    // the weights.
    for (int i = 0; i < Draws; ++i) fair += randomizer.PickOne({skinA, skinB}, 1.0f, none) == skinA;
    EXPECT_NEAR(fair / float(Draws), 0.55f, 0.04f);
    // A colour without weight still weighs 1, and a type without colours weighs 1.
    const auto& colours = Get<CustomerRegionToColorsManager>();
    EXPECT_EQ(colours.GetWeightForRegionAndPart(Region::Africa, *MadeUpPart("E", "Eyes", "EYES", "", PartColor::Pink)),
              1);
    EXPECT_EQ(colours.GetWeightForRegionAndPart(Region::Africa, *MadeUpPart("S", "Skins", "SKIN", "", PartColor::Dark)),
              100);
    EXPECT_EQ(colours.GetWeightForRegionAndPart(Region::Africa, *hatA), 1);
}

// Gives the animator a record whose parts are already chosen, so that nothing is rolled and the
// test sees only the lookup, the loading of the pictures and the repacking into one skin.
TEST_F(CustomerLooksTest, AssemblyDressesTheSkeletonAndLeavesOffPartsTheCatalogueLost) {
    const auto animator = MakeAnimator();
    auto customer = std::make_shared<CustomerInstance>();
    customer->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
    // With this flag set the animator keeps the listed parts; the empty session list checked
    // further down proves that it rolled none.
    customer->HasRandomInstanceGenerated = true;
    // The hat's id is not in the catalogue. It must bring a warning and be passed over while the
    // other parts are still assembled.
    for (const char* id : {"196", "197", "Skins_3", "Hairstyles_crop-brown", "Shirts_jumper-teal", "Pants_jeans-navy",
                           "Hats_worn-out-since-long-ago", "Eyes_almond-dark"}) {
        customer->RandomCustomerInstance->Components.push_back(std::make_shared<CustomerComponentInstance>(id));
    }
    animator->ApplyCustomerInstanceToAnimator(customer, false);
    // Assembly goes on over later frames, so the skin may be read only after its name has changed.
    ASSERT_TRUE(RunUntil([&] { return animator->SkeletonView->SkinName() == "repacked skin"; }, 5));
    EXPECT_THAT(Logged(LogType::Warning), Contains(HasSubstr("Hats_worn-out-since-long-ago")));
    EXPECT_EQ(customer->RandomCustomerInstance->Components.size(), 8u) << "the saved list itself is kept";
    EXPECT_TRUE(CustomerRandomizer::OtherPartsThisSession().empty()) << "nothing was rolled";

    const RigSkin& skin = ShownSkin(animator);
    const auto& rig = *animator->SkeletonView->Data();
    // The skin keys its attachments by slot index and attachment index, both of which are looked
    // up by name in the rig's data.
    const auto has = [&](const char* slot, const char* key) {
        return skin.Attachments.contains({rig.SlotIndex(slot), rig.AttachmentIndex(key)});
    };
    EXPECT_TRUE(has("Face", "on"));
    // The jumper has a collar of its own: the second neck shows and the first does not.
    EXPECT_TRUE(animator->CustomerRandomizer->Assembler().IsCollaredShirt());
    EXPECT_TRUE(has("Neck_B", "on"));
    EXPECT_FALSE(has("Neck_A", "on"));
    for (const auto& [place, attachment] : skin.Attachments) EXPECT_TRUE(attachment.Picture);
    for (const auto& component : customer->RandomCustomerInstance->Components) {
        for (const auto& mix : component->Mixes) EXPECT_FALSE(mix->sprite) << "the sprites are let go once shown";
    }

    // A plain top shows the first neck.
    const auto plain = MakeAnimator({3, 0});
    // The copy carries the generated flag over, so this customer is not rolled either. It then
    // gets a parts record of its own; otherwise the ids pushed below could end up in the first
    // customer's list.
    auto other = std::make_shared<CustomerInstance>(*customer);
    other->RandomCustomerInstance = std::make_shared<RandomCustomerInstance>();
    for (const char* id : {"Skins_3", "Shirts_stripes-coral"}) {
        other->RandomCustomerInstance->Components.push_back(std::make_shared<CustomerComponentInstance>(id));
    }
    plain->ApplyCustomerInstanceToAnimator(other, true);
    ASSERT_TRUE(RunUntil([&] { return plain->SkeletonView->SkinName() == "repacked skin"; }, 5));
    const RigSkin& plainSkin = ShownSkin(plain);
    // The indices come from the first animator's rig. They hold here too, since both skeletons are
    // instantiated from CustomerRenderer.
    EXPECT_TRUE(plainSkin.Attachments.contains({rig.SlotIndex("Neck_A"), rig.AttachmentIndex("on")}));
    EXPECT_FALSE(plainSkin.Attachments.contains({rig.SlotIndex("Neck_B"), rig.AttachmentIndex("on")}));

    EXPECT_EQ(MixAndMatch::MaximumAtlasSize(), 1024);
    // The atlas limit follows the preference at the next call, with nothing to reload. It is set
    // back to 0 at the end so that later tests do not run in low graphics.
    Preferences::SetInt("LowGraphicsMode", 1);
    EXPECT_EQ(MixAndMatch::MaximumAtlasSize(), 512);
    Preferences::SetInt("LowGraphicsMode", 0);
}

// One animator goes through all the steps in turn: dressing twice, then the modes, then the idle
// fidget, and last the sorting orders at the position it was created with.
TEST_F(CustomerLooksTest, TheAnimatorLeadsIntoPosesAndSortsItsArmsAroundTheBack) {
    Get<WorldManager>().IncrementEvent(TrackedEvent::CustomerInteraction);
    const auto animator = MakeAnimator({1.5f, -2});
    const auto customer = Dress(animator);
    // Both lists are copied before the second dressing, so the comparisons hold the earlier state
    // against the later one.
    const auto parts = customer->RandomCustomerInstance->Components;
    const auto remembered = CustomerRandomizer::OtherPartsThisSession();
    // Dressing the same record again rolls nothing.
    animator->ApplyCustomerInstanceToAnimator(customer, true);
    EXPECT_EQ(customer->RandomCustomerInstance->Components, parts);
    EXPECT_EQ(CustomerRandomizer::OtherPartsThisSession(), remembered);
    Scene<StartableManager>().GameStarted();

    // LeadIns names the clips that may open a mode and is empty when the pose starts at once;
    // Poses names the clips that may follow. Waiting, for example, opens with Tap_Wait_Pre and
    // then goes on to either Tap_Wait or Tap_Wait3.
    struct Case {
        AnimationMode Mode;
        std::vector<std::string> LeadIns;
        std::vector<std::string> Poses;
    };
    const Case cases[] = {
        {AnimationMode::Waiting, {"Tap_Wait_Pre"}, {"Tap_Wait", "Tap_Wait3"}},
        {AnimationMode::Wait_No_Pre, {}, {"Tap_Wait", "Tap_Wait3"}},
        {AnimationMode::Leaving, {"Walk_Exit", "Walk_Exit_2"}, {"Walk"}},
        {AnimationMode::Sleeping, {}, {"Idle"}},
        {AnimationMode::Laughing, {}, {"Talk_Listen"}},
        {AnimationMode::Interacting_Kitten_B, {}, {"Stand_Hold_Kitten_2"}},
    };
    for (const Case& c : cases) {
        animator->SetMode(c.Mode);
        const std::string first = animator->SkeletonView->CurrentAnimation();
        if (c.LeadIns.empty()) {
            EXPECT_THAT(c.Poses, Contains(first)) << EnumName(c.Mode);
            continue;
        }
        EXPECT_THAT(c.LeadIns, Contains(first)) << EnumName(c.Mode);
        // Running for the clip's own length and 0.1 s more steps just past the lead-in and into
        // the pose.
        RunFor(animator->SkeletonView->LengthOf(first) + 0.1f);
        EXPECT_THAT(c.Poses, Contains(animator->SkeletonView->CurrentAnimation())) << EnumName(c.Mode);
    }

    // An idle customer fidgets, holds the fidget for 20 s, and fidgets again 25 to 26 s after it began.
    animator->SetMode(AnimationMode::Idle);
    const auto playing = [&] { return animator->SkeletonView->CurrentAnimation(); };
    // 27 s leaves room for the longest wait of 26 s. Counted from this fidget's start, the checks
    // below fall at 19.5 s, still fidgeting, at 20.5 s, back to Idle, and at 24.5 s, still Idle;
    // the next fidget is then awaited for 1.2 s.
    EXPECT_TRUE(RunUntil([&] { return playing() == "Idle_Tick"; }, 27));
    RunFor(19.5f);
    EXPECT_EQ(playing(), "Idle_Tick");
    RunFor(1);
    EXPECT_EQ(playing(), "Idle");
    RunFor(4);
    EXPECT_EQ(playing(), "Idle");
    EXPECT_TRUE(RunUntil([&] { return playing() == "Idle_Tick"; }, 1.2f));
    EXPECT_TRUE(animator->IsBlinking());

    RunFor(0.1f);
    // The order comes from the animator's position, and the four renderers take consecutive values
    // from it. The back gets key + 2, which puts it between the left arm at key + 1 and the right
    // arm at key + 3.
    const int key = AnimatorBase::CalculateSortingOrderFromCoordinate({1.5f, -2});
    EXPECT_EQ(animator->BaseRenderer->SortingOrder(), key);
    EXPECT_EQ(animator->LArmRenderer->SortingOrder(), key + 1);
    EXPECT_EQ(animator->BackRenderer->SortingOrder(), key + 2);
    EXPECT_EQ(animator->RArmRenderer->SortingOrder(), key + 3);
}

// Follows one visit of 60 s from start to end by running game time. The steps add up, so changing
// one RunFor shifts every check after it.
TEST_F(CustomerLooksTest, TheCountdownPeeksAtTheStartAndStaysForTheLastFifteenSeconds) {
    const Ref<Node> node =
        Instantiate("CustomerTimer", Scenes::Active().GetContainer(), Ref<Node>(&NodeAt("Customers")));
    const Ref<CustomerTimer> timer = node->GetComponent<CustomerTimer>();
    // Asks whether the text's node is active, not how opaque it is; a countdown that is fading in
    // already counts as shown.
    const auto shown = [&] { return timer->TimerText()->GetNode().IsActiveInHierarchy(); };
    auto& clock = Get<TimeManager>();

    // The argument is the moment at which the visit ends, not its length.
    timer->SetInteractionTime(clock.GetTime() + TimeSpan::FromSeconds(60));
    Frames(2);
    EXPECT_TRUE(shown());
    EXPECT_LT(timer->Alpha(), 0.5f) << "it fades in";
    RunFor(3);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(timer->Alpha(), 1);
    // A little over 3 s in, about 56.9 s are left. The text drops the fraction instead of
    // rounding, so it reads 56 and not 57.
    EXPECT_THAT(timer->TimerText()->GetText(), HasSubstr("56"));
    RunFor(4);  // 4 s of holding, then 1.7 s of fading out.
    EXPECT_FALSE(shown());
    EXPECT_THAT(timer->TimerText()->GetText(), HasSubstr("52")) << "it counts on while hidden";
    RunFor(37);  // 44 s in.
    EXPECT_FALSE(shown());
    RunFor(2);  // Less than 15 s are left.
    EXPECT_TRUE(shown());
    RunFor(13);
    EXPECT_TRUE(shown()) << "it stays to the end";
    // About 59.6 s in, some 0.4 s are left. That makes no whole second, and the text is emptied
    // instead of showing a zero.
    RunFor(0.6f);
    EXPECT_EQ(timer->TimerText()->GetText(), "") << "no whole second is left";
    RunFor(1);
    EXPECT_FALSE(shown());
    EXPECT_FALSE(timer->IsWidgetActive());

    // A visit already over never shows; a short one still goes at its end.
    timer->SetInteractionTime(clock.GetTime() - TimeSpan::FromSeconds(1));
    Frames(1);
    EXPECT_FALSE(shown());
    // Five seconds lie within the last fifteen, so the countdown has no hidden stretch in between:
    // it is still shown 4 s in and gone 5.5 s in.
    timer->SetInteractionTime(clock.GetTime() + TimeSpan::FromSeconds(5));
    RunFor(4);
    EXPECT_TRUE(shown());
    RunFor(1.5f);
    EXPECT_FALSE(shown());
}

TEST_F(CustomerLooksTest, TheNameTagTurnsPinkForAVIPAndKeepsItsBadgeAfterTheName) {
    const Ref<Node> node =
        Instantiate("CustomerName", Scenes::Active().GetContainer(), Ref<Node>(&NodeAt("Customers")));
    const Ref<CustomerNameRenderer> tag = node->GetComponent<CustomerNameRenderer>();
    EXPECT_EQ(tag->Offset, (Vec2{-0.15f, -0.2f}));
    const Color pink = ColourReference::GetColour(ColourEnum::PinkColourText);
    const Color light = ColourReference::GetColour(ColourEnum::LightColourText);
    tag->SetToVIPTag(true);
    tag->SetDisplayWidget(true);
    EXPECT_EQ(tag->Text->BaseText()->GetColor(), pink);
    EXPECT_EQ(tag->InfoIcon()->GetColor(), pink);
    tag->SetToVIPTag(false);
    EXPECT_EQ(tag->InfoIcon()->GetColor(), light) << "the badge at once";
    EXPECT_EQ(tag->Text->BaseText()->GetColor(), pink) << "the name at its next fade step";
    // Hiding the tag and then peeking starts a new fade, whose steps bring the name its new
    // colour. After 0.2 s the fade may still be under way, so the alpha is set to 1 before the
    // colours are compared.
    tag->SetWidgetActive(false);
    tag->PeekAtWidget(1);
    RunFor(0.2f);
    EXPECT_EQ(tag->Text->BaseText()->GetColor().WithAlpha(1), light);

    // Sets a name, gives the layout one frame, and measures from the right edge of the text to the
    // badge. The text's bounds are local and are turned into world space first, because the
    // badge's position is in world space.
    const auto badgeGap = [&](const std::string& name) {
        tag->SetText(name);
        Frames(1);
        const Ref<TextMesh> text = tag->Text->BaseText();
        const Rect bounds = text->GetNode().LocalToWorld().Bounds(text->LocalBounds());
        return std::pair{tag->InfoIcon()->GetNode().Position().x - bounds.Max.x, bounds.Max.x};
    };
    const auto [shortGap, shortEdge] = badgeGap("Ivy");
    const auto [longGap, longEdge] = badgeGap("Maximiliana");
    EXPECT_NEAR(shortGap, 0.2f, 1e-4f);
    EXPECT_NEAR(longGap, 0.2f, 1e-4f);
    // Equal gaps alone would also come from a text that never changed; this shows that the longer
    // name did push the edge to the right.
    EXPECT_GT(longEdge, shortEdge + 0.3f);
    RunFor(3);
    EXPECT_FALSE(tag->IsWidgetActive()) << "a peek fades out by itself";
}

/// The designer's viewer, as the developer opens it.
class CustomerViewerTest : public GameTest {
protected:
    CustomerViewerTest() {
        StartProject();
        Scenes::LoadNow("CustomerViewer");
        Frames(1);
        // The viewer dresses its customer as it opens, so the tests begin only after that first
        // skin is shown.
        EXPECT_TRUE(RunUntil([] { return Viewer().ViewCustomer->SkeletonView->SkinName() == "repacked skin"; }, 5));
    }

    // The viewer scene has to be loaded already, as the found component is dereferenced without a
    // check.
    static CustomerViewerManager& Viewer() { return *Scenes::FindComponent<CustomerViewerManager>(); }
    static PartController& Row(const char* type) { return *Viewer().RowOfType(type); }
    // Keeps the order of CurrentComponents. Some tests compare whole lists, so the order counts as
    // well as the ids.
    static std::vector<std::string> Worn() {
        std::vector<std::string> ids;
        for (const auto& component : Viewer().CurrentComponents()) ids.push_back(component->PartID);
        return ids;
    }
    // The index must lie within the type's list. A row that is off has the index -1, which the
    // cast would turn into a huge number, so callers pass only the index of a row that is on.
    static std::string PartAt(const char* type, int index) {
        return Viewer().CustomerPartData->PartsOfType(type)[static_cast<std::size_t>(index)]->ID;
    }
};

// A row's PartIndex counts within the list of its own type, and -1 means that the row is off.
TEST_F(CustomerViewerTest, RowsStepRoundTheirTypeAndComeBackToTheirPart) {
    using testing::ElementsAreArray;
    EXPECT_EQ(Row("Hats").PartIndex, -1) << "hats start off";
    EXPECT_EQ(Row("Hats").Description(), "");
    EXPECT_THAT(Worn(), Contains(PartAt("Mouths", 0)));
    const int mouths = static_cast<int>(Viewer().CustomerPartData->PartsOfType("Mouths").size());
    PartController& row = Row("Mouths");
    row.HandlePartChanged(-1);
    EXPECT_EQ(row.PartIndex, mouths - 1) << "left of the first is the last";
    EXPECT_THAT(Worn(), Contains(PartAt("Mouths", mouths - 1)));
    row.HandlePartChanged(1);
    EXPECT_EQ(row.PartIndex, 0) << "right of the last is the first";
    row.HandlePartChanged(1);
    row.HandlePartChanged(1);
    EXPECT_THAT(row.Description(), HasSubstr("ID: " + PartAt("Mouths", 2)));
    // Switching off sets the index to -1, but the row remembers the 2 it stood at and returns to
    // it when switched on.
    row.HandleTogglePart();
    EXPECT_EQ(row.PartIndex, -1);
    EXPECT_THAT(Worn(), testing::Not(Contains(PartAt("Mouths", 2))));
    row.HandleTogglePart();
    EXPECT_EQ(row.PartIndex, 2);
    EXPECT_THAT(Worn(), Contains(PartAt("Mouths", 2)));
    // An arrow on a row that is off brings back its part.
    row.HandleTogglePart();
    // This press only switches the row on again: the index comes back as 2 and does not step on to
    // 3.
    row.HandlePartChanged(1);
    EXPECT_EQ(row.PartIndex, 2);
}

TEST_F(CustomerViewerTest, APastedListIsWornAndUnknownPartsAreLeftOff) {
    // Moves away from the hair that the viewer opened with, so that getting this list back later
    // cannot be mistaken for a return to the starting looks.
    Row("Hairstyles").HandlePartChanged(3);
    // Taken before the call below, after which the shared parts 196 and 197 are among the worn
    // ones. The comparison near the end expects the list without them.
    const std::vector<std::string> before = Worn();
    const std::string logged = Viewer().LogCustomerDNA();
    EXPECT_THAT(Worn(), Contains("197"));
    EXPECT_THAT(Worn(), Contains("196"));

    // Another customer, then the logged one again: the same parts, and the rows of missing types switched off.
    Viewer().UpdateComponents(R"([{"PartID": "Skins_2"}, {"PartID": "Hats_from-an-old-catalogue"},
                                  {"PartID": "Hairstyles_bob-black"}, {"PartID": "Beards_full-brown"}])");
    EXPECT_THAT(Logged(LogType::Warning), Contains(HasSubstr("Hats_from-an-old-catalogue")));
    EXPECT_EQ(Worn(), (std::vector<std::string>{"Skins_2", "Hairstyles_bob-black", "Beards_full-brown"}));
    EXPECT_EQ(Row("Hats").PartIndex, -1);
    EXPECT_EQ(Row("Mouths").PartIndex, -1);
    EXPECT_TRUE(Row("Beards").IsPartActive());
    EXPECT_EQ(PartAt("Skins", Row("Skins").PartIndex), "Skins_2");
    // The beard's colour is one that the hair keeps out.
    const std::string beard = Get<DataManager>().CustomerPartsDB.GetByID("Beards_full-brown")->Alias;
    const std::string hair = Get<DataManager>().CustomerPartsDB.GetByID("Hairstyles_bob-black")->Alias;
    // The line names the parts by Alias, not by id, with the barred part first and the one that
    // bars it second.
    EXPECT_EQ(Viewer().ClashLines(), (std::vector<std::string>{beard + " clashed with " + hair}));
    EXPECT_TRUE(RunUntil([] { return Viewer().ViewCustomer->SkeletonView->SkinName() == "repacked skin"; }, 5));

    // The returned text has the form that UpdateComponents reads, so it can be pasted back as it
    // is.
    Viewer().UpdateComponents(logged);
    EXPECT_EQ(Worn(), before) << "the shared parts have no row and stay out";
    EXPECT_EQ(Row("Beards").PartIndex, -1);
    EXPECT_TRUE(Viewer().ClashLines().empty());
    // Text that holds no parts changes nothing.
    Viewer().UpdateComponents("not a list at all");
    TakeErrors();
    // An empty list can be read but holds no parts, and it must leave the customer dressed just as
    // the unreadable text did.
    Viewer().UpdateComponents("[]");
    EXPECT_EQ(Worn(), before);
}

}  // namespace
}  // namespace Purrlane
