/*
 * Fills a room with customers at fixed places, each with a shadow, a rolled look, a pose and a
 * name tag. The scene's container supplies the prefabs' services, while the data tables, world,
 * names and clock come from the project's container. The routine waits for the bundle manifest,
 * reads the tables if need be, seeds the random generator, builds the customers one by one, and
 * only then tells the startable manager that the game has started.
 */
#include "customers/dev/customer_crowd_room.h"

#include "customers/body/customer_animator.h"
#include "customers/looks/customer_name_manager.h"
#include "customers/looks/part_lookup_manager.h"
#include "customers/visits/customer_instance.h"
#include "customers/widgets/customer_name_renderer.h"
#include "customers/widgets/customer_timer.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/scene/factory.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/world_manager.h"
#include "simulation/widgets/shadow_behaviour.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerCrowdInstaller);
REGISTER_COMPONENT(CustomerCrowdRoom);

namespace {

struct Place {
    Vec2 Position;
    AnimationMode Mode;
    bool FacesLeft;
};

// Two rows on the floor, the back one higher up; each stands as a customer of the café might.
const Place Places[] = {
    {{-1.80f, 0.4f}, AnimationMode::Idle, false},    {{-0.54f, 0.5f}, AnimationMode::Conversing, true},
    {{0.72f, 0.4f}, AnimationMode::Waiting, false},  {{1.89f, 0.5f}, AnimationMode::Excited, true},
    {{-1.17f, -1.5f}, AnimationMode::Idle, true},    {{0.09f, -1.4f}, AnimationMode::Wait_No_Pre, false},
    {{1.35f, -1.5f}, AnimationMode::Laughing, true}, {{-1.80f, -3.4f}, AnimationMode::Idle, false},
    {{-0.36f, -3.5f}, AnimationMode::Waiting, true}, {{1.08f, -3.4f}, AnimationMode::Conversing, false},
};

}  // namespace

// The startable manager is the scene's own instance, handed over by its field; the other three are
// made by the container.
void CustomerCrowdInstaller::InstallBindings(Container& container) {
    container.BindInstance(_startableManager);
    container.Bind<AssetBundleManager>();
    container.Bind<ResourceManager>();
    container.Bind<PartLookupManager>();
}

void CustomerCrowdRoom::Fields(Archive& archive) {
    archive("customers", _customers);
    archive("startableManager", _startableManager);
    archive("seed", _seed);
}

void CustomerCrowdRoom::Start() {
    StartRoutine(Gather());
}

Routine CustomerCrowdRoom::Gather() {
    Container& container = GetNode().GetScene().GetContainer();
    // Awaited before the first Instantiate, so the manifest is registered by the time prefabs and
    // sprites are asked for.
    co_await container.Resolve<AssetBundleManager>()->RegisterBundleManifestFromStreamingAssets();
    Container& project = Scenes::ProjectContainer();
    auto& data = *project.Resolve<DataManager>();
    auto& world = *project.Resolve<WorldManager>();
    auto& names = *project.Resolve<CustomerNameManager>();
    auto& clock = *project.Resolve<TimeManager>();
    // A room opened by itself finds the tables not yet read.
    if (data.CustomerPartsDB.Items.empty()) {
        data.LoadDataBlobs();
        world.InitialiseState();
        clock.LateInitialization();
    }
    // Seeded after the loading and right before the loop, so that draws made earlier cannot change
    // the crowd. Adding or moving a draw inside the loop changes everyone who comes after it.
    Random::Generator() = RandomGenerator(static_cast<std::uint64_t>(_seed));
    const auto regions = EnumValues<Region>();
    int index = 0;
    for (const Place& place : Places) {
        // The region goes round with the index, and the gender flips after each full round. With
        // five regions, index 7 gives region 7 % 5 = 2 and round 7 / 5 = 1, which is odd, so a
        // man; indices 0 to 4 are women.
        const Region region = regions[static_cast<std::size_t>(index) % regions.size()];
        const bool isMale = index / regions.size() % 2 == 1;
        const Ref<Node> body = Node::Create(Format("Customer{0}", index), _customers);
        body->SetPosition(place.Position);
        // A soft shadow under each, as under every entity of the café.
        Instantiate("Shadow", container, body)->GetComponent<ShadowBehaviour>()->SetSize({0.62f, 0.16f});
        const Ref<Node> skeleton = Instantiate("CustomerRenderer", container, body);
        const Ref<CustomerAnimator> animator = skeleton->GetComponent<CustomerAnimator>();
        animator->SetupAnimator();
        // Rolled for the region and gender of this spot, so that every region stands in the room.
        auto record = std::make_shared<CustomerInstance>();
        // The first call rolls a whole customer, which creates both the record's random instance
        // and the generator used below. Its age, occupation and character stay; region, gender,
        // name and parts are then replaced.
        animator->ApplyCustomerInstanceToAnimator(record, true);
        record->RandomCustomerInstance->Region = region;
        record->RandomCustomerInstance->IsMale = isMale;
        record->RandomCustomerInstance->FirstName = names.GetRandomFirstName(region, isMale);
        // The parts of the first roll already count as worn, so this roll prefers others where it
        // can.
        record->RandomCustomerInstance->Components = animator->CustomerRandomizer->RollParts(region, isMale);
        // The record is now marked as generated, so this call puts on the new parts instead of
        // rolling again.
        animator->ApplyCustomerInstanceToAnimator(record, true);
        animator->SetFaceLeft(place.FacesLeft);
        animator->SetMode(place.Mode);

        const Ref<CustomerNameRenderer> tag =
            Instantiate("CustomerName", container, _customers)->GetComponent<CustomerNameRenderer>();
        // One customer, at index 3, shows the VIP tag; the record itself stays an ordinary one.
        tag->SetToVIPTag(index == 3);
        tag->SetText(record->RandomCustomerInstance->FirstName);
        tag->SetWidgetActive(false);
        tag->StartFollowBehaviour(skeleton, "Head", tag->Offset + Vec2{0, 0.95f});
        tag->PeekAtWidget(3600);
        if (index == 2 || index == 8) {
            const Ref<CustomerTimer> timer =
                Instantiate("CustomerTimer", container, body)->GetComponent<CustomerTimer>();
            timer->SetTimerPostion(place.Position + Vec2{-0.3f, 2.75f});
            // The end times lie 75 and 14 seconds ahead of the game clock, so the room shows both
            // a long and a short countdown.
            timer->SetInteractionTime(clock.GetTime() + TimeSpan::FromSeconds(index == 2 ? 75 : 14));
        }
        ++index;
    }
    // Comes after the loop, when the whole crowd is standing.
    _startableManager->GameStarted();
}

}  // namespace Purrlane
