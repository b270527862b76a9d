/*
 * Plans the local notices that call the player back, anew at each pause of a started game. Setup
 * asks for permission and subscribes to pauses; a pause leads to SetNotifications, which turns the
 * café's timers into seconds, drops or merges those that fall close together, and hands the rest
 * to Schedule. Two fixed reminders and the event notices follow. In that planning zero seconds
 * means no notice. Schedule draws a random text from a kind's key list, fills it in and passes it
 * to the device's service.
 */
#include "services/notifications/push_notification_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "device/local_notifications.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/application.h"
#include "engine/os/preferences.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/lounge/station_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "shell/app/game_pause_manager.h"
#include "shell/app/global_settings.h"
#include "shell/app/startable_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {
namespace {

/// Below this level the café's timers are short, and so may the notices be.
constexpr float LevelForLongerNotices = 5.0f;
// In seconds, for levels below 5: a timer with 8 seconds left gets no notice, one with 10 does.
constexpr int ShortestNoticeEarly = 10;
// From level 5 on, a timer with 89 seconds left gets no notice and one with 90 does.
constexpr int ShortestNotice = 90;
/// Two notices closer than this become one, or the lesser is dropped.
constexpr int MergeWindow = 1200;
/// An empty lounge is worth a reminder in half an hour, until the player knows it well.
constexpr int EmptyLoungeReminder = 1800;
// From this level on an empty lounge gets no reminder.
constexpr float LevelThatKnowsTheLounge = 12.0f;
constexpr int OneDay = 86400;
constexpr int OneWeek = 604800;
// Long enough to leave the game and see the test notices arrive.
constexpr int TestNoticeSeconds = 30;
// Stands in when there is no latest cat, or when that cat has no row in the table.
constexpr const char* FallbackCat = "CAT_003";

// Each row holds a key prefix, how many numbered texts it has and how many placeholders they fill.
// The key lists below pick rows by position, so a row inserted in the middle would shift all later
// lists to the wrong texts. The last number must match the arguments passed to Schedule.
constexpr PushNotificationManager::KeyFamily Families[] = {
    {"NOTIFICATION_STATIONS_EMPTY_", 7, 0},
    {"NOTIFICATION_CUSTOMERS_LEFT_", 6, 0},
    {"NOTIFICATION_BASKET_READY_", 7, 0},
    {"NOTIFICATION_BONUSBASKET_READY_", 7, 0},
    {"NOTIFICATION_CUSTOMER_AND_BASKET_READY_", 5, 0},
    {"NOTIFICATION_BONUSBASKET_AND_BASKET_READY_", 1, 0},
    {"NOTIFICATION_24HOURS_", 9, 1},
    {"NOTIFICATION_7DAYS_", 8, 0},
    {"NOTIFICATION_EVENT_STARTING_", 5, 2},
    {"NOTIFICATION_CATEVENT_STARTING_", 4, 2},
    {"NOTIFICATION_BONUS_TOKEN_EVENT_STARTING_", 4, 0},
    {"NOTIFICATION_BONUS_FISH_EVENT_STARTING_", 4, 0},
    {"NOTIFICATION_BONUS_CURRENCY_EVENT_STARTING_", 3, 0},
    {"NOTIFICATION_EVENT_ENDING_", 5, 2},
    {"NOTIFICATION_CATEVENT_ENDING_", 5, 2},
};

// Takes a position in Families. Position 5, with a count of 1, gives the single key
// NOTIFICATION_BONUSBASKET_AND_BASKET_READY_001.
PushNotificationManager::KeyList KeysOf(int family) {
    PushNotificationManager::KeyList keys;
    for (int number = 1; number <= Families[family].Count; ++number)
        keys.push_back(Format("{0}{1:D3}", Families[family].Prefix, number));
    return keys;
}

/// Whole seconds, truncated.
int WholeSeconds(TimeSpan span) {
    // 89.9 seconds become 89, which from level 5 on is already too short for a notice.
    return static_cast<int>(std::trunc(span.TotalSeconds()));
}

bool AreClose(int first, int second) {
    // Zero means no notice and is close to nothing. The window is open at its end: 600 and 1799
    // are close, 600 and 1800 are not.
    return first > 0 && second > 0 && std::abs(first - second) < MergeWindow;
}

/// A missing switch is on.
bool ReadSwitch(const char* key) {
    // Any stored value other than 1 reads as off.
    return Preferences::GetInt(key, 1) == 1;
}

/// Written through at once, as the settings screen's other choices are.
void StoreSwitch(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Save();
}

}  // namespace

// Built once at start-up. Families is constexpr, so it is ready before these lists are filled from
// it.
const PushNotificationManager::KeyList PushNotificationManager::stationsEmptyKeys = KeysOf(0);
const PushNotificationManager::KeyList PushNotificationManager::customersLeftKeys = KeysOf(1);
const PushNotificationManager::KeyList PushNotificationManager::basketsReadyKeys = KeysOf(2);
const PushNotificationManager::KeyList PushNotificationManager::bonusBasketsReadyKeys = KeysOf(3);
const PushNotificationManager::KeyList PushNotificationManager::customerAndBasketReadyKeys = KeysOf(4);
const PushNotificationManager::KeyList PushNotificationManager::bonusBasketAndBasketReadKeys = KeysOf(5);
const PushNotificationManager::KeyList PushNotificationManager::oneDayKeys = KeysOf(6);
const PushNotificationManager::KeyList PushNotificationManager::oneWeekKeys = KeysOf(7);
const PushNotificationManager::KeyList PushNotificationManager::regularEventStartingKeys = KeysOf(8);
const PushNotificationManager::KeyList PushNotificationManager::regularCatEventStartingKeys = KeysOf(9);
const PushNotificationManager::KeyList PushNotificationManager::bonusTokenEventStartingKeys = KeysOf(10);
const PushNotificationManager::KeyList PushNotificationManager::bonusFishEventStartingKeys = KeysOf(11);
const PushNotificationManager::KeyList PushNotificationManager::bonusCurrencyEventStartingKeys = KeysOf(12);
const PushNotificationManager::KeyList PushNotificationManager::regularEventEndingKeys = KeysOf(13);
const PushNotificationManager::KeyList PushNotificationManager::regularCatEventEndingKeys = KeysOf(14);

std::span<const PushNotificationManager::KeyFamily> PushNotificationManager::KeyFamilies() {
    // A view of the static table, valid for the whole run; the text check builds its expected keys
    // from it.
    return Families;
}

void PushNotificationManager::Setup(bool registerForNotificationsDelayed) {
    // While this is true no permission is asked for and CanShowNotifications answers false; a
    // later call with false lifts both.
    _registerForNotificationsDelayed = registerForNotificationsDelayed;
    if (_globalSettings->Notifications && !_registerForNotificationsDelayed) {
        _assetBundleManager->GetRoutineHostObject()->StartRoutine(
            RequestPermissionRoutine(_localNotifications->RequestPermission(), this));
    }
    // The second set-up, from the baskets, asks again but must not schedule twice a pause.
    if (!std::exchange(_isSubscribedToPauses, true))
        _gamePauseManager->OnGamePaused.Subscribe(this, [this] { HandleGamePaused(); });
    // A stored "off" turns the field off, while a stored "on" or a missing entry leaves the field
    // as it was.
    if (!ReadSwitch("AllowFreeBasketNotifications")) AllowFreeBasketNotifications = false;
    if (!ReadSwitch("AllowBasketNotifications")) AllowBasketNotifications = false;
    if (!ReadSwitch("AllowCustomerNotifications")) AllowCustomerNotifications = false;
    if (!ReadSwitch("AllowStationNotifications")) AllowStationNotifications = false;
}

// Both parameters are taken by value, so the coroutine keeps its own hold on the request and its
// own reference to the manager across the frames it waits.
Routine PushNotificationManager::RequestPermissionRoutine(std::shared_ptr<NotificationPermissionRequest> request,
                                                          Ref<PushNotificationManager> manager) {
    while (request->GetStatus() == NotificationPermissionRequest::Status::Pending) co_await NextFrame();
    // The manager is tested after the wait, because it may have gone while the player was
    // deciding.
    if (request->GetStatus() != NotificationPermissionRequest::Status::Granted || !manager) co_return;
    if (!manager->_localNotifications->Initialize()) Log::Warning("Local notification service is not initialised");
}

bool PushNotificationManager::CanShowNotifications() {
    if (!_globalSettings->Notifications || _registerForNotificationsDelayed) return false;
    // The service is asked to initialise at every call, and its answer is the result, so callers
    // need no separate step for it.
    return _localNotifications->Initialize();
}

void PushNotificationManager::HandleGamePaused() {
    // A pause before the game has started changes nothing: notices from an earlier pause stay as
    // they are.
    if (_startableManager->IsGameStarted() && CanShowNotifications()) SetNotifications();
}

void PushNotificationManager::CancelAllNotifications() {
    if (CanShowNotifications()) _localNotifications->CancelAll();
}

// Like the three toggles below, this changes the field and the stored switch only. Notices already
// planned stay until the next pause, when SetNotifications reads the fields again.
void PushNotificationManager::ToggleFreeBasketNotifications(bool value) {
    AllowFreeBasketNotifications = value;
    StoreSwitch("AllowFreeBasketNotifications", value);
}

void PushNotificationManager::ToggleBasketNotifications(bool value) {
    AllowBasketNotifications = value;
    StoreSwitch("AllowBasketNotifications", value);
}

void PushNotificationManager::ToggleCustomerNotifications(bool value) {
    AllowCustomerNotifications = value;
    StoreSwitch("AllowCustomerNotifications", value);
}

void PushNotificationManager::ToggleStationNotifications(bool value) {
    AllowStationNotifications = value;
    StoreSwitch("AllowStationNotifications", value);
}

void PushNotificationManager::SetNotifications() {
    if (!CanShowNotifications()) return;
    // Every notice is worked out anew below, so the old set goes first; without this each pause
    // would add another set on top.
    _localNotifications->CancelAll();
    const float level = _inventoryManager->GetPlayerLevel();
    if (!_globalSettings->Notifications) return;

    const int shortest = level < LevelForLongerNotices ? ShortestNoticeEarly : ShortestNotice;
    // Turns a wait that is too short, and also a negative one, into 0, the mark for no notice.
    const auto delay = [shortest](int seconds) { return seconds < shortest ? 0 : seconds; };

    // The session with the most time left is the one that ends last.
    int customers = 0;
    if (AllowCustomerNotifications) {
        const auto sessions = _worldManager->GetAllCatInteractions();
        const auto last = std::ranges::max_element(
            sessions, {}, [](const auto& session) { return session->GetTimeLeftInInteraction(); });
        // Without sessions the search returns the end and the wait stays 0; a session already past
        // its time counts as 0 too.
        if (last != sessions.end()) customers = delay(std::max(0, WholeSeconds((*last)->GetTimeLeftInInteraction())));
    }

    int freeBasket = 0;
    if (AllowFreeBasketNotifications && _deliveryManager->IsPlayerEligibleForFreeDeliveries())
        freeBasket = delay(WholeSeconds(_deliveryManager->GetTimeUntilNextFreeDelivery()));

    int basket = 0;
    if (AllowBasketNotifications) {
        const auto baskets = _worldManager->GetAllEarnedDeliveries();
        // Only the first basket whose timer is running gets a notice; the others are passed over.
        const auto opening = std::ranges::find_if(baskets, [](const auto& each) { return each->TimerIsCountingDown; });
        if (opening != baskets.end())
            basket = delay(WholeSeconds(_deliveryManager->GetTimeRemainingForDelivery(**opening)));
    }

    // The lounge's notice gives way to a basket's close by, and a customers' notice close by gives way to it.
    int stations = 0;
    if (AllowStationNotifications && _stationManager->IsCatLoungeUnlocked()) {
        stations = _stationManager->GetSecondsUntilLastStationInteractionEnds();
        // A negative answer is taken as an empty lounge. At level 6 it becomes 1800 seconds; at
        // level 12 it stays negative and is turned into 0 on the next line.
        if (stations < 0 && level < LevelThatKnowsTheLounge) stations = EmptyLoungeReminder;
        stations = delay(stations);
        // The order of these three tests matters. With the lounge at 1800, a basket at 1000 and
        // customers at 2000, the lounge is dropped here, and as a 0 it is close to nothing, so the
        // customers' notice survives the last test.
        if (AreClose(stations, basket)) stations = 0;
        if (AreClose(stations, freeBasket)) stations = 0;
        // Customers dropped here can no longer merge with a basket below.
        if (AreClose(stations, customers)) customers = 0;
    }

    int customersAndBasket = 0;
    int freeBasketAndBasket = 0;
    if (AreClose(customers, basket)) {
        // The text speaks of both, so it waits for the later one: customers at 600 and a basket at
        // 1500 give one notice at 1500.
        customersAndBasket = std::max(customers, basket);
        customers = basket = 0;
    } else if (AreClose(freeBasket, basket)) {
        // Reached only when the customers have not taken the basket. With customers at 600, a
        // basket at 1500 and a free basket at 1600, the first two merge and the free basket keeps
        // a notice of its own at 1600.
        freeBasketAndBasket = std::max(freeBasket, basket);
        freeBasket = basket = 0;
    }

    // After the merging above, a timer that went into a shared notice is 0 here, so it is not
    // announced twice.
    const std::pair<const KeyList*, int> notices[] = {
        {&stationsEmptyKeys, stations},
        {&customersLeftKeys, customers},
        {&basketsReadyKeys, basket},
        {&bonusBasketsReadyKeys, freeBasket},
        {&customerAndBasketReadyKeys, customersAndBasket},
        {&bonusBasketAndBasketReadKeys, freeBasketAndBasket},
    };
    for (const auto& [keys, seconds] : notices) {
        if (seconds > 0) Schedule(*keys, seconds);
    }
    // These two depend on no timer and no switch. Each pause cancels and sets them again, so they
    // count from the latest pause.
    Schedule(oneDayKeys, OneDay, {GetLocalizedLatestCatName()});
    Schedule(oneWeekKeys, OneWeek);
    ScheduleEventStarts();
    ScheduleEventEnding();
}

// Gives the name of the last tier's reward and whether it is a cat, which decides the family of
// texts. The row needs at least one tier reward. An id missing from the cats' table gives an empty
// name but still counts as a cat.
std::pair<std::string, bool> PushNotificationManager::FinalRewardName(const IGEventData& row) const {
    const std::string reward = row.TierRewards().back();
    // Furniture is tested before cats, so an id that contains both marks counts as furniture;
    // TestAllNotifications keeps the same order.
    if (Strings::Contains(reward, "FURN")) {
        const auto furniture = _dataManager->FurnitureDB.GetByID(reward);
        return {furniture ? _localizationManager->GetString(furniture->Name) : "", false};
    }
    if (Strings::Contains(reward, "CAT")) {
        const auto cat = _dataManager->CatsDB.GetByID(reward);
        return {cat ? _localizationManager->GetString(cat->Name) : "", true};
    }
    // A basket of the event's own is named by its size, as its card in the shop is: "Grand prize: Magnificent Basket!".
    if (Strings::Contains(reward, "BASK")) {
        // The basket's id is what follows the last underscore: "A_B_7" looks up "7". Without an
        // underscore rfind gives npos, which plus one wraps to 0, and the whole id is used.
        const auto basket = _dataManager->DeliveryInfoDB.GetByID(reward.substr(reward.rfind('_') + 1));
        if (basket)
            return {
                _localizationManager->GetString(ResourceManager::GetLocalizationKeyFromBasketRarity(basket->Rarity)),
                false};
    }
    // For any other reward the event is still announced, with nothing in the reward's place.
    return {"", false};
}

void PushNotificationManager::ScheduleEventStarts() {
    for (const auto& row : _dataManager->InGameEventDB.Items) {
        const int seconds = WholeSeconds(_igEventManager->GetTimeUntilEvent(*row));
        // Skips events that have begun, and those less than a second away, which truncate to 0.
        // Every later event in the table gets its notice, however far off it is.
        if (seconds <= 0) continue;
        switch (row->EventType) {
            case IGEventType::RegularEvent: {
                const auto [reward, isCat] = FinalRewardName(*row);
                // The title fills {0} and the reward {1}, in both families.
                Schedule(isCat ? regularCatEventStartingKeys : regularEventStartingKeys, seconds,
                         {_localizationManager->GetString(row->EventTitle), reward});
                break;
            }
            // The three bonus families have no placeholders, so they are given no arguments.
            case IGEventType::DoubleCurrencyEvent: Schedule(bonusCurrencyEventStartingKeys, seconds); break;
            case IGEventType::DoubleTokensEvent: Schedule(bonusTokenEventStartingKeys, seconds); break;
            case IGEventType::DoubleFishEvent: Schedule(bonusFishEventStartingKeys, seconds); break;
        }
    }
}

// Only a regular event whose ladder was never completed is worth a last call.
void PushNotificationManager::ScheduleEventEnding() {
    if (!_igEventManager->EventIsActive || _igEventManager->NumCompletions() != 0) return;
    const auto& row = _igEventManager->ActiveIGEvent;
    // The notice is set ahead of the end by the lead time. With an hour more than that left it
    // comes in 3600 seconds; with less than the lead time left the result is negative and no
    // notice is set.
    const int seconds = WholeSeconds(_igEventManager->GetTimeLeftForCurrentEvent() - TimeBeforeEventEndToNotify);
    if (seconds <= 0 || !row || row->EventType != IGEventType::RegularEvent) return;
    const auto [reward, isCat] = FinalRewardName(*row);
    Schedule(isCat ? regularCatEventEndingKeys : regularEventEndingKeys, seconds,
             {_localizationManager->GetString(row->EventTitle), reward});
}

void PushNotificationManager::Schedule(const KeyList& keys, int seconds, const std::vector<std::string>& arguments) {
    // Drawn at each call, so two pauses in a row may word the same notice differently. The list
    // must not be empty, which holds while every family has a count of at least 1. The language is
    // that of the moment of planning.
    const std::string text = _localizationManager->GetString(ListExtensions::RandomItem(keys));
    std::vector<FormatArgument> values(arguments.begin(), arguments.end());
    SendAndroidNotification(Title(), FormatList(text, values), seconds);
}

std::string PushNotificationManager::Title() const {
    // Other platforms get an empty title.
    if (Application::Platform() != RuntimePlatform::Android) return "";
    return _localizationManager->GetString("ANDROID_NOTIFICATION_TITLE");
}

std::string PushNotificationManager::GetLocalizedLatestCatName() const {
    const auto latest = _catManager->GetLatestCat();
    // The first of two fallbacks covers a player without a latest cat, or one whose id is empty;
    // the second, below, covers an id that the table does not know. If the fallback cat has no row
    // either, the name is empty.
    const std::string id = latest && !latest->ItemID.empty() ? latest->ItemID : FallbackCat;
    auto row = _dataManager->CatsDB.GetByID(id);
    if (!row) row = _dataManager->CatsDB.GetByID(FallbackCat);
    return row ? _localizationManager->GetString(row->Name) : "";
}

void PushNotificationManager::SendAndroidNotification(const std::string& title, const std::string& desc, int time) {
    // Schedule comes here on every platform, whatever the method's name says. The wait is turned
    // into a clock time counted from now.
    _localNotifications->Schedule(
        {.Title = title, .Text = desc, .SmallIcon = NOTIFICATION_ICON_ID, .FireTime = DateTime::Now().AddSeconds(time)},
        NOTIFICATION_PROFILE_NAME);
}

// Plans the texts themselves rather than the café's state: each one is filled in, logged and set
// to arrive after the same short wait, whatever the timers and events say.
void PushNotificationManager::TestAllNotifications() {
    std::set<std::string> scheduled;
    const auto schedule = [&](const std::string& key, const std::vector<std::string>& arguments = {}) {
        std::vector<FormatArgument> values(arguments.begin(), arguments.end());
        const std::string text = FormatList(_localizationManager->GetString(key), values);
        // Compares finished texts, not keys: a text that does not name the cat comes out the same
        // for each cat and is sent once.
        if (!scheduled.insert(text).second) return;
        Log::Info("Scheduling Notification with content: {0}", text);
        SendAndroidNotification(Title(), text, TestNoticeSeconds);
    };
    // These families take no placeholders, so their keys go in without arguments.
    for (const KeyList* keys :
         {&stationsEmptyKeys, &customersLeftKeys, &basketsReadyKeys, &bonusBasketsReadyKeys,
          &customerAndBasketReadyKeys, &bonusBasketAndBasketReadKeys, &bonusTokenEventStartingKeys,
          &bonusFishEventStartingKeys, &bonusCurrencyEventStartingKeys}) {
        for (const std::string& key : *keys) schedule(key);
    }
    for (const auto& cat : _dataManager->CatsDB.Items) {
        // Every cat is tried with each of the nine texts, so 10 cats give up to 90 notices.
        for (const std::string& key : oneDayKeys) schedule(key, {_localizationManager->GetString(cat->Name)});
    }
    for (const auto& row : _dataManager->InGameEventDB.Items) {
        if (row->EventType != IGEventType::RegularEvent) continue;
        const std::string reward = row->TierRewards().back();
        const bool isFurniture = Strings::Contains(reward, "FURN");
        const bool isCat = !isFurniture && Strings::Contains(reward, "CAT");
        // Only events that end in furniture or a cat are tried here; other final rewards are
        // passed over.
        if (!isFurniture && !isCat) continue;
        const std::vector<std::string> arguments = {_localizationManager->GetString(row->EventTitle),
                                                    FinalRewardName(*row).first};
        // Starting and ending texts take the same two arguments, so one list serves both. A cat
        // event gives up to 4 + 5 texts, a furniture event up to 5 + 5.
        for (const KeyList* keys :
             isCat ? std::initializer_list<const KeyList*>{&regularCatEventStartingKeys, &regularCatEventEndingKeys}
                   : std::initializer_list<const KeyList*>{&regularEventStartingKeys, &regularEventEndingKeys}) {
            for (const std::string& key : *keys) schedule(key, arguments);
        }
    }
}

}  // namespace Purrlane
