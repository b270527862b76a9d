/*
 * Brings the headers of the tables together and walks through the data manager's providers in a
 * fixed order, handing each to a visitor with its blob name. The providers differ in type, so the
 * visitor has to be a generic lambda or have a templated or overloaded call operator. Its return
 * value is ignored, so it cannot end the walk by returning false.
 */
#pragma once

#include "customers/baskets/delivery_info_data.h"
#include "customers/looks/customer_parts_data.h"
#include "customers/looks/customer_region_to_colors_manager.h"
#include "customers/looks/occupation_data.h"
#include "customers/looks/region_color_weights_data.h"
#include "customers/visits/unique_customer_data.h"
#include "customers/visits/vip_customer_data.h"
#include "customers/visits/vip_outfit_data.h"
#include "foundation/data/achievements_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/news_data.h"
#include "foundation/data/part_type_to_mixes_data.h"
#include "foundation/data/quillmoor_shelf_data.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/new_game_furniture_data.h"
#include "layout/lounge/cat_station_info_data.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/lounge_set_furniture_info_data.h"
#include "layout/rooms/expansion_area_data.h"
#include "minigames/framework/minigame_settings.h"
#include "minigames/games/compartment_mg_data.h"
#include "minigames/snapshots/snapshot_goal_data.h"
#include "progression/events/ig_event_data.h"
#include "progression/goals/goal_creation_data.h"
#include "progression/goals/goal_help_data.h"
#include "progression/goals/goal_info_data.h"
#include "progression/player_level_data.h"
#include "shell/app/mark_analytics_data.h"
#include "shell/app/tracked_event_data.h"
#include "shell/economy/upgrade_item_data.h"
#include "shop/lucky_cat/boost_info_data.h"
#include "shop/lucky_cat/lucky_cat_item_order_data.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/shop_section_data.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_session_data.h"
#include "simulation/cats/cat_upgrade_data.h"
#include "simulation/cats/personality_animations_data.h"

namespace Purrlane {

/// Calls `visit(provider, blobName)` for every table, in loading order. Only for code that needs them all.
template <class Visit>
void ForEachTable(DataManager& data, Visit visit) {
    // The calls run strictly from top to bottom, so a visitor that needs an earlier table finds it
    // already visited. An exception thrown by one leaves the tables after it unvisited. The
    // visitor itself was taken by value: results it collects must go through references, or they
    // are lost with the copy.
    visit(data.ShopPackDB, "ShopPackData");
    visit(data.MiscConfigDB, "MiscConfigData");
    visit(data.ShopSectionDB, "ShopSectionData");
    // The name given is the blob's and not the member's. As here, the two can differ, so one
    // cannot be derived from the other.
    visit(data.CatsDB, "CatInfoData");
    visit(data.FurnitureDB, "FurnitureInfoData");
    visit(data.DeliveryInfoDB, "DeliveryInfoData");
    visit(data.CustomerPartsDB, "CustomerPartsData");
    visit(data.CustomerOccupationDB, "Occupations");
    visit(data.PartTypeToMixesDB, "PartTypesToMixes");
    visit(data.PlayerLevelDB, "PlayerLevelData");
    visit(data.CatUpgradeDB, "CatUpgradeData");
    visit(data.CatSessionDB, "CatSessionData");
    visit(data.ExpansionAreaDB, "ExpansionAreaData");
    visit(data.UpgradeItemDB, "UpgradeItemData");
    visit(data.TrackedEventDB, "AnalyticData");
    visit(data.MarkAnalyticsDB, "MarkAnalyticsData");
    visit(data.GoalInfoDB, "GoalInfoData");
    // A separate provider with its own blob: work done on GoalInfoDB does not cover it.
    visit(data.LateTutorialGoalInfoDB, "LateTutorialGoalData");
    visit(data.GoalHelpDB, "GoalHelpItemData");
    visit(data.GoalCreationDB, "GoalCreationData");
    visit(data.VIPCustomerDB, "VIPCustomerData");
    visit(data.VIPOutfitDB, "VIPOutfitData");
    visit(data.PersonalityAnimationsDB, "PersonalityAnimationsData");
    visit(data.NewGameFurnitureDB, "NewGameFurniture");
    visit(data.MinigameSettingsDB, "MinigameSettings");
    visit(data.InGameEventDB, "InGameEventData");
    visit(data.QuillmoorShelfDataDB, "QuillmoorShelfData");
    visit(data.UniqueCustomerDB, "UniqueCustomerData");
    visit(data.UniqueCustomerOccupationDB, "UniqueOccupations");
    visit(data.CompartmentMinigameDataDB, "CompartmentMGData");
    visit(data.NewsDB, "NewsData");
    visit(data.SnapshotGoalDataDB, "SnapshotGoalData");
    // These three belong to the colours manager, so RegionToColorsManager must point to one before
    // the walk gets here.
    visit(data.RegionToColorsManager->EyeColorWeightsDB, "RegionToEyeColorWeights");
    visit(data.RegionToColorsManager->HairColorWeightsDB, "RegionToHairColorWeights");
    visit(data.RegionToColorsManager->SkinColorWeightsDB, "RegionToSkinColorWeights");
    visit(data.AchievementsDataDB, "AchievementsData");
    // CheckBoostTables names this table and BoostInfoData in its reports with the same literals,
    // so a renamed blob has to be changed there too.
    visit(data.CatStationInfoDB, "CatStationInfoData");
    visit(data.CatStationUpgradeDB, "CatStationUpgradeData");
    visit(data.BoostInfoDB, "BoostInfoData");
    visit(data.LuckyCatItemOrderDB, "LuckyCatItemOrderData");
    // A further table needs its own line in this function, or visitors pass it by without any
    // error.
    visit(data.LoungeSetFurnitureInfoDB, "LoungeSetFurnitureInfoData");
}

}  // namespace Purrlane
