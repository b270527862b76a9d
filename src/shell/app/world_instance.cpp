#include "shell/app/world_instance.h"

#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_tracker_instances.h"
#include "customers/visits/customer_instance.h"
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

void WorldInstance::Fields(Archive& archive) {
    VisitMembers(archive);
}

std::string WorldInstance::ToJson() {
    return ToJsonText(*this);
}

void WorldInstance::FromJson(std::string_view text) {
    FromJsonText(text, *this);
}

}  // namespace Purrlane
