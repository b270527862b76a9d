/*
 * Loads the game's data and returns the problems found as lines of text. CheckTables reads the
 * files again in a strict form, hands the loaded rows to CheckLoadedTables and then compares each
 * translation with the English texts. CheckLoadedTables tests the ids within each table and runs
 * the checks of the separate areas, which write to one shared TableReport. A failed condition is
 * noted and the check goes on, so code that needs a valid row or code must guard itself.
 * LoadDataBlobs has to run before any of this.
 */
#include "foundation/data/check_tables.h"
#include "foundation/data/event_checks.h"

#include <algorithm>
#include <regex>
#include <set>
#include "customers/looks/customer_name_manager.h"
#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/boost_checks.h"
#include "foundation/data/event_checks.h"
#include "foundation/data/luckycat_checks.h"
#include "foundation/data/shop_checks.h"
#include "foundation/data/station_checks.h"
#include "foundation/data/table_report.h"
#include "foundation/resources/localization_manager.h"
#include "services/notifications/notification_checks.h"
#include "shell/app/global_settings.h"
#include "shell/economy/item_rarity_helper.h"

namespace Purrlane {

namespace {

/// Unlike the game's own reading, this one minds a member that no field takes.
template <class T>
void CheckFile(const DataManager& data, const std::string& blobName, TableReport& report) {
    // The place is set before the file is read, so that a missing or broken file is reported under
    // its own name.
    report.At(blobName);
    const auto text = Assets::Read(DataManager::AssetOf(data.ResourcePathOf(blobName)));
    report.Need(text.has_value(), "the file is missing");
    try {
        // A missing file was reported above, and skipping the parse keeps it to that one problem.
        if (text) report.Need(JsonHelper::FromJson<T>(*text, JsonForm::Strict).has_value(), "there is no \"Items\"");
    } catch (const JsonError& error) {
        // Catching the error here lets the remaining files be checked. Its text is passed as an
        // argument, not as the format, so braces quoted from the file are not taken for
        // placeholders.
        report.Need(false, "{0}", error.what());
    }
}

// Searches depth first through the references for a way from one text to key. The seen set ends
// the search on loops that do not pass through key: with A to B, B to C and C to B, the search for
// A stops at the second B and finds nothing, while those for B and C succeed. A text that does not
// exist leads nowhere.
bool LeadsTo(const DataManager::Texts& texts, const std::string& from, const std::string& key,
             std::set<std::string>& seen) {
    if (!texts.contains(from) || !seen.insert(from).second) return false;
    return std::ranges::any_of(LocalizationManager::ReferencesIn(texts.at(from)),
                               [&](const std::string& next) { return next == key || LeadsTo(texts, next, key, seen); });
}

void CheckTexts(const DataManager& data, TableReport& report) {
    const DataManager::Texts& texts = data.LocalisedStringsFallback;
    // The copy into a std::map sorts the keys, so the problems come out in the same order on every
    // run.
    for (const auto& [key, text] : std::map(texts.begin(), texts.end())) {
        report.At("LocalizationData/English", key);
        const auto references = LocalizationManager::ReferencesIn(text);
        const auto brackets = std::ranges::count(text, '<') + std::ranges::count(text, '>');
        // Each reference accounts for one opening and one closing bracket: two references need
        // four brackets, while a lone "<" gives one bracket against no reference and is reported.
        report.Need(brackets == 2 * std::ssize(references), "has a stray angle bracket or more than five references");
        for (const std::string& reference : references) report.NeedTexts(reference);
        // The set must be new for each key, or texts visited for an earlier key would cut this
        // search short.
        std::set<std::string> seen;
        report.Need(!LeadsTo(texts, key, key, seen), "refers back to itself");
    }
}

/// The placeholders, such as `{0}`, and the references, such as `<KEY>`, each in order of their names.
std::vector<std::string> SlotsIn(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+\})");
    std::vector<std::string> slots(std::sregex_token_iterator(text.begin(), text.end(), placeholder),
                                   std::sregex_token_iterator());
    for (const std::string& key : LocalizationManager::ReferencesIn(text)) slots.push_back("<" + key + ">");
    // A translation may put its slots in another order, so sorting makes the lists comparable.
    // Repeats stay in: a text with {0} twice does not match one with {0} once.
    std::ranges::sort(slots);
    return slots;
}

// A reward is either a bare word for something unlocked or a currency with a count above 0. "CAT"
// and "SC:100" pass; "SC" and "CAT:1" do not.
bool IsLevelReward(const std::string& reward) {
    const auto parts = Strings::Split(reward, ':');
    if (parts.size() == 1)
        return std::set<std::string>{"STATION", "CAT", "CAT_LOUNGE", "VIP", "EXPANSION"}.contains(reward);
    return parts.size() == 2 && std::set<std::string>{"HC", "SC", "Tokens"}.contains(parts[0]) &&
           Strings::ParseInt(parts[1]).value_or(0) > 0;
}

// EXPANSION_2 is accepted if the café has an area of expansion level 2; the areas of other maps do
// not count.
bool IsThirdRewardID(const DataManager& data, const std::string& id) {
    const auto names = [&id](const auto& area) {
        return area->MapID == MapID::Cafe && id == Format("EXPANSION_{0}", area->ExpansionLevel);
    };
    return id == "disabled" || data.CatsDB.ContainsID(id) || data.VIPCustomerDB.ContainsID(id) ||
           std::ranges::any_of(data.ExpansionAreaDB.Items, names);
}

void CheckPlayerLevels(const DataManager& data, TableReport& report) {
    int level = 0;
    report.Each(data.PlayerLevelDB, "PlayerLevelData", [&](const PlayerLevelData& row) {
        // The id must be the plain number because CheckCustomers finds a level's row by its number
        // turned into text.
        report.Need(row.Level == level + 1 && row.ID == std::to_string(row.Level),
                    "levels must run from 1 without a gap, each with its number as id");
        // The count goes on from the row's own number, so a single gap is reported once: in 1, 2,
        // 4, 5 only the 4 fails.
        level = row.Level;
        report.Need(row.XPRequired > 0, "XPRequired must be above 0");
        for (const std::string& reward : {row.Reward1, row.Reward2, row.Reward3Type, row.Reward3Alternate}) {
            report.Need(IsLevelReward(reward), "a level cannot pay \"{0}\"", reward);
        }
        report.Need(IsThirdRewardID(data, row.Reward3ID), "Reward3ID \"{0}\" names nothing", row.Reward3ID);
    });
    // The level is still 0 after the pass if the table has no rows.
    report.Need(level > 0, "has no levels");
}

void CheckTuning(const DataManager& data, TableReport& report) {
    report.Each(data.MiscConfigDB, "MiscConfigData", [&](const MiscConfigData& row) {
        report.Need(row.DailyStationRefreshesForMatchXP > 0 && row.StationRefreshesForMatchXPInitalChance > 0,
                    "both station refresh values must be above 0");
        // If the smallest value is above 0, all four are. The braced list compiles only while the
        // four fields share one type.
        report.Need(std::min({row.InitalHeartsForDelivery, row.HeartRequirementMaxCap, row.HurryValueInMinsOf1HC,
                              row.HoursBetweenFreeDeliveries}) > 0,
                    "the baskets' hearts, hurry minutes and hours must be above 0");
        // A new save's free clock starts 2.6 hours back; the HUD has room for three free baskets.
        report.Need(row.HoursBetweenFreeDeliveries > 2.6, "HoursBetweenFreeDeliveries must be above 2.6");
        report.Need(std::max(row.MaxNumFreeDeliveriesDefault, row.MaxNumFreeDeliveriesPlush) <= 3,
                    "at most 3 free baskets");
    });
    report.Need(data.MiscConfigDB.Items.size() == 1, "needs exactly one row");
}

void CheckTrackedEvents(const DataManager& data, TableReport& report) {
    // Keeps the first row of each event for the lookups below; a second row for the same event is
    // reported and not stored.
    std::map<TrackedEvent, TrackedEventData> events;
    report.Each(data.TrackedEventDB, "AnalyticData", [&](const TrackedEventData& row) {
        report.Need(events.emplace(row.TrackedEvent, row).second, "repeats {0}", row.TrackedEvent);
    });
    // This loop has to come before the lookups with square brackets, which add an empty entry for
    // an event that has no row and would hide that it is missing.
    for (const auto event : EnumValues<TrackedEvent>())
        report.Need(events.contains(event), "has no row for {0}", event);
    for (const auto event : {TrackedEvent::CustomerInteraction, TrackedEvent::Minigame, TrackedEvent::StartBasket}) {
        report.Need(events[event].Stats, "the game reads the count of {0}, so it needs Stats", event);
    }
    report.Each(data.AchievementsDataDB, "AchievementsData", [&](const AchievementsData& row) {
        // Each achievement is moved on by its event, so that event's row must have Achievements
        // set.
        report.Need(events[row.TrackedEvent].Achievements, "AnalyticData does not send it {0}", row.TrackedEvent);
    });
}

// The award reads the fish coins from the first entry, the rack summary walks back over rarities in ascending order,
// and a basket grants no furniture.
void CheckBasketContents(const DeliveryInfoData& basket, TableReport& report) {
    report.Need(!basket.Contents.empty() && basket.Contents[0].starts_with("SC:"), "Contents must begin with SC:n");
    int lastRarity = -1;
    // Entry 0 holds the coins and was tested above. With empty Contents the loop does not run, as
    // 1 is not below 0.
    for (std::size_t i = 1; i < basket.Contents.size(); ++i) {
        const std::string& entry = basket.Contents[i];
        const auto colon = entry.find(':');
        report.Need(colon != std::string::npos && Strings::ParseInt(entry.substr(colon + 1)).has_value(),
                    "every entry needs a count: {0}", entry);
        // Without a colon substr takes the whole entry, so the code is still tested after the
        // missing count is reported.
        const std::string code = entry.substr(0, colon);
        report.Need(ItemRarityHelper::IsValidRarity(code), "holds only rarity codes after the coins, not {0}", entry);
        // An unknown code is left out of the order test, so lastRarity keeps the last valid
        // rarity.
        if (!ItemRarityHelper::IsValidRarity(code)) continue;
        const int rarity = static_cast<int>(ItemRarityHelper::GetRarityFromString(code));
        // The comparison is strict, so a rarity may appear only once in a basket. Starting from -1
        // lets the lowest value, 0, come first.
        report.Need(rarity > lastRarity, "rarities must stand in ascending order: {0}", entry);
        lastRarity = rarity;
    }
}

void CheckOffers(const DataManager& data, TableReport& report) {
    report.Each(data.ShopPackDB, "ShopPackData",
                [&](const ShopPackData& pack) { report.Need(!pack.Contents.empty(), "has no contents"); });
    std::set<DeliveryType> kinds;
    bool hasVideoBasket = false;
    report.Each(data.DeliveryInfoDB, "DeliveryInfoData", [&](const DeliveryInfoData& basket) {
        report.Need(basket.Rarity >= 1 && basket.Rarity <= 5, "Rarity must be 1 to 5");
        CheckBasketContents(basket, report);
        kinds.insert(basket.DeliveryType);
        // One row must meet all three conditions; a Normal basket of rarity 2 with an empty pool
        // does not count.
        if (basket.DeliveryType == DeliveryType::Normal && basket.PoolQuantity > 0 && basket.Rarity == 2)
            hasVideoBasket = true;
    });
    report.Need(kinds.contains(DeliveryType::Free), "DeliveryInfoData needs a Free basket");
    report.Need(hasVideoBasket, "DeliveryInfoData needs a Normal basket of rarity 2, which a video gives");
}

void CheckLuckyCatScript(const DataManager& data, TableReport& report) {
    int order = 0;
    report.Each(data.LuckyCatItemOrderDB, "LuckyCatItemOrderData", [&](const LuckyCatItemOrderData& row) {
        // The counter follows the rows and not their numbers: for 1, 2, 4, 4 the third row is
        // reported, since 3 was due, and the fourth passes.
        report.Need(row.Order == ++order, "the scripted draws must be numbered from 1, in order");
        report.Need(row.ItemID.starts_with("I_ST_"), "the lucky cat draws only station items, not {0}", row.ItemID);
        report.NeedRow(data.UpgradeItemDB, row.ItemID);
    });
}

void CheckCustomers(const DataManager& data, TableReport& report) {
    std::set<int> vipLevels;
    report.Each(data.VIPCustomerDB, "VIPCustomerData", [&](const VIPCustomerData& vip) {
        report.NeedTexts(vip.Name, vip.OccupationID, vip.Description1, vip.Description2, vip.Description3,
                         vip.Description4);
        // A set drops repeats, so its size is 4 only when the four traits all differ.
        const std::set<CatTrait> wishes{vip.DesiredTrait1, vip.DesiredTrait2, vip.DesiredTrait3, vip.DesiredTrait4};
        report.Need(wishes.size() == 4, "a VIP wishes for four different traits, one for each paragraph");
        // Level 1 is a new player's, whose first customer would otherwise be a VIP before any cat can serve it.
        report.Need(vip.LevelUnlocked > 1, "a VIP comes from level 2 at the earliest, not {0}", vip.LevelUnlocked);
        report.Need(vipLevels.insert(vip.LevelUnlocked).second,
                    "level {0} already brings a VIP, and a level-up queues only one", vip.LevelUnlocked);
        // Ties the VIP to the level table from this side: the level must exist, have VIP as its
        // third reward and name this very customer. Moving a VIP to another level therefore means
        // changing both tables.
        const auto level = data.PlayerLevelDB.GetByID(std::to_string(vip.LevelUnlocked));
        report.Need(level && level->Reward3Type == "VIP" && level->Reward3ID == vip.ID,
                    "level {0}, at which this VIP first comes, must show it as its third reward", vip.LevelUnlocked);
    });
    report.Each(data.VIPOutfitDB, "VIPOutfitData", [&](const VIPOutfitData& outfit) {
        report.NeedRow(data.VIPCustomerDB, outfit.VIPID);
        report.Need(outfit.EventTheme != EventTheme::None, "an outfit is worn during an event, so it needs its theme");
    });
    // Only rows that set ShouldLocalise have their occupation looked up as a text key.
    const auto checkOccupation = [&](const OccupationData& row) {
        if (row.ShouldLocalise) report.NeedTexts(row.Occupation);
    };
    report.Each(data.CustomerOccupationDB, "Occupations", checkOccupation);
    report.Each(data.UniqueCustomerOccupationDB, "UniqueOccupations", checkOccupation);
}

}  // namespace

std::vector<std::string> CheckTables(Container& container) {
    DataManager& data = *container.Resolve<DataManager>();
    // Everything below reads the loaded tables or the English texts, so loading comes first.
    data.LoadDataBlobs();

    TableReport report(data);
    // The row type T is taken from each table, so every file is parsed strictly as the type its
    // own table holds.
    ForEachTable(data,
                 [&]<class T>(const DataProvider<T>&, const char* blobName) { CheckFile<T>(data, blobName, report); });
    // The name lists are checked one by one under their own file names, all with the same row
    // type.
    for (const auto& list : CustomerNameManager::Lists())
        CheckFile<CustomerNameData>(data, list.Name + std::string("-english"), report);
    // The prefix comes from the settings in the container. CheckLoadedTables receives only the
    // DataManager, so this check is made here.
    const std::string& prefix = container.Resolve<GlobalSettings>()->StoreProductPrefix;
    report.Each(data.ShopPackDB, "ShopPackData", [&](const ShopPackData& pack) {
        for (const std::string& sku : {pack.SKU, pack.DiscountSKU})
            report.Need(sku.empty() || sku.starts_with(prefix), "\"{0}\" must begin with {1}", sku, prefix);
    });
    // CheckLoadedTables and CheckTranslation each return a list of their own, which is added
    // behind the problems already found.
    std::ranges::move(CheckLoadedTables(data), std::back_inserter(report.Problems));
    for (const SystemLanguage language : EnumValues<SystemLanguage>()) {
        const std::string blob = "LocalizationData/" + EnumName(language);
        // The fallback language is what the others are compared with, and CheckTexts covers it. A
        // language without a file is passed over, not reported.
        if (language == LocalizationManager::FallbackLanguage || !Assets::Read(DataManager::AssetOf(blob))) continue;
        std::ranges::move(CheckTranslation(data, language, DataManager::BuiltInTexts(language)),
                          std::back_inserter(report.Problems));
    }
    return report.Problems;
}

// Compares in both directions: first every translated text must have an English one with the same
// slots, then every English text must have a translation.
std::vector<std::string> CheckTranslation(DataManager& data, SystemLanguage language, const DataManager::Texts& texts) {
    TableReport report(data);
    const DataManager::Texts& english = data.LocalisedStringsFallback;
    const std::string file = "LocalizationData/" + EnumName(language);
    for (const auto& [key, text] : std::map(texts.begin(), texts.end())) {
        report.At(file, key);
        const auto original = english.find(key);
        report.Need(original != english.end(), "there is no such English text");
        // Without an English text there is nothing to compare, and original->second below would
        // read past the end.
        if (original == english.end()) continue;
        const auto slots = SlotsIn(text);
        const auto wanted = SlotsIn(original->second);
        // If English has "{0} of {1}", a translation "{1}: {0}" passes, but one that drops {1} is
        // reported with both lists.
        report.Need(slots == wanted, "has {0} where English has {1}", Strings::Join(slots, " "),
                    Strings::Join(wanted, " "));
    }
    std::vector<std::string> missing;
    for (const auto& [key, text] : std::map(english.begin(), english.end()))
        if (!texts.contains(key)) missing.push_back(key);
    report.At(file);
    constexpr std::size_t Named = 8;
    // The full count is taken before the list is cut, so with 20 texts missing the message says
    // 20, names the first eight by key and ends in dots.
    const std::size_t total = missing.size();
    if (total > Named) missing.resize(Named);
    report.Need(total == 0, "lacks {0} of the English texts: {1}{2}", total, Strings::Join(missing, ", "),
                total > Named ? " ..." : "");
    return report.Problems;
}

std::vector<std::string> CheckLoadedTables(DataManager& data) {
    TableReport report(data);
    ForEachTable(data, [&report](const auto& table, const char* blobName) {
        // The set is new for each table, so two tables may share an id but one table may not
        // repeat it. Empty ids are not compared.
        std::set<std::string> ids;
        report.Each(table, blobName, [&](const BaseData& row) {
            report.Need(row.ID.empty() || ids.insert(row.ID).second, "the id is used twice");
        });
    });
    // The loop deduces one function pointer type from the list, so a check added here must have
    // the same signature as the others. The order of the list is the order in which their problems
    // are reported.
    for (const auto check : {CheckTexts, CheckCatTables, CheckLayoutTables, CheckPlayerLevels, CheckTuning,
                             CheckTrackedEvents, CheckOffers, CheckLuckyCatScript, CheckCustomers, CheckCustomerTables,
                             CheckGoalTables, CheckGoalHelp, CheckOutsideTables, CheckShopTables, CheckEventTables,
                             CheckBoostTables, CheckStationTables, CheckLuckyCatTables, CheckNotificationTexts})
        check(data, report);
    CheckArt(data, report);
    return report.Problems;
}

}  // namespace Purrlane
