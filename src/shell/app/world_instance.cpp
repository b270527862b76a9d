#include "shell/app/world_instance.h"

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/visits/customer_instance.h"
#include "engine/core/format.h"
#include "foundation/data/schedule_instance.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/lounge/cat_station_instance.h"
#include "layout/rooms/environment_customisation_instance.h"
#include "layout/rooms/expansion_area_instance.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "progression/goals/goal_instance.h"
#include "shell/app/mark_analytics_instance.h"
#include "shell/app/news_tracker_instance.h"
#include "shell/app/player_statistics_instance.h"
#include "shell/economy/inventory_instance.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"
#include "shop/membership/plush_instance.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/collectibles/collectible_instance.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {

template <class Visit>
void WorldInstance::VisitMembers(Visit&& visit) {
    visit("SaveInformationInstance", SaveInformationInstance);
    visit("InventoryInstance", InventoryInstance);
    visit("ScheduleInstance", ScheduleInstance);
    visit("PlayerStatisticsInstance", PlayerStatisticsInstance);
    visit("EnvironmentCustomisationInstance", EnvironmentCustomisationInstance);
    visit("IGEventTrackerInstance", IGEventTrackerInstance);
    visit("UnclaimedRewards", UnclaimedRewards);
    visit("NewsTrackerInstance", NewsTrackerInstance);
    visit("PlushInstance", PlushInstance);
    visit("FreeDeliveryTrackerInstance", FreeDeliveryTrackerInstance);
    visit("EarnedDeliveryTrackerInstance", EarnedDeliveryTrackerInstance);
    visit("BoostsTrackerInstance", BoostsTrackerInstance);
    visit("MarkAnalyticsInstance", MarkAnalyticsInstance);
    visit("CatInstanceDB", CatInstanceDB);
    visit("CustomerInstanceDB", CustomerInstanceDB);
    visit("CatInteractionInstanceDB", CatInteractionInstanceDB);
    visit("FurnitureInstanceDB", FurnitureInstanceDB);
    visit("FurnitureStorageDB", FurnitureStorageDB);
    visit("CollectibleInstanceDB", CollectibleInstanceDB);
    visit("ExpansionAreaInstanceDB", ExpansionAreaInstanceDB);
    visit("GoalInstanceDB", GoalInstanceDB);
    visit("LateTutorialGoalInstanceDB", LateTutorialGoalInstanceDB);
    visit("ShopItemInstanceDB", ShopItemInstanceDB);
    visit("VIPCustomerDB", VIPCustomerDB);
    visit("TimedShopPackDB", TimedShopPackDB);
    visit("DeliveryInstanceDB", DeliveryInstanceDB);
    visit("CatStationInstanceDB", CatStationInstanceDB);
}

WorldInstance::WorldInstance() {
    VisitMembers([]<class T>(std::string_view, std::shared_ptr<T>& member) { member = std::make_shared<T>(); });
}

// Every version of the format has written each of these records whole, and nothing else, at the root. So a name that
// is not among them, or a member that is not a record, is damage: one changed letter in "InventoryInstance" would
// otherwise open the café at level 1 and save that over it. A member that is missing keeps its value, as in a world
// written before its record existed.
void WorldInstance::Fields(Archive& archive) {
    if (archive.IsReading()) ExpectOwnMembers(archive.Source());
    VisitMembers(archive);
    if (archive.IsReading()) ExpectValuesInRange();
}

void WorldInstance::ExpectOwnMembers(const Json& root) {
    for (const auto& [name, value] : root.AsObject()) {
        bool isMember = false;
        VisitMembers([&](std::string_view member, auto&) { isMember = isMember || member == name; });
        if (!isMember) throw JsonError(Format("\"{0}\" is not a member of a saved world", name));
        if (!value.IsObject()) throw JsonError(Format("/{0}: expected a record", name));
    }
}

// Values that no play can reach: the level starts at 1, a wallet refuses to go below 0, and a newer format could
// hold what this game would drop at its next save.
void WorldInstance::ExpectValuesInRange() const {
    const std::int64_t version = SaveInformationInstance->SaveVersion;
    if (version < 0 || version > SaveInformationInstance::SAVE_VERSION_SPEC) {
        throw JsonError(Format("/SaveInformationInstance/SaveVersion: {0} is not a version of the format", version));
    }
    const Purrlane::InventoryInstance& inventory = *InventoryInstance;
    if (inventory.Level < 1) throw JsonError(Format("/InventoryInstance/Level: {0} is below 1", inventory.Level));
    for (const Currency currency : {Currency::SC, Currency::HC, Currency::Tokens, Currency::CatHearts}) {
        if (inventory.GetCurrency(currency) < 0) {
            throw JsonError(
                Format("/InventoryInstance/{0}: {1} is below 0", EnumName(currency), inventory.GetCurrency(currency)));
        }
    }
}

std::string WorldInstance::ToJson() {
    return ToJsonText(*this);
}

void WorldInstance::FromJson(std::string_view text) {
    FromJsonText(text, *this);
}

}  // namespace Purrlane
