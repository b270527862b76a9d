/*
 * Runs the life of baskets: earned ones wait in the rack, count down, become openable and are
 * claimed, while free ones arrive by the clock and are opened from their own list. The lists and
 * trackers come from the world manager; this code changes them and tells listeners through status
 * events. DeliveryInitialization links the baskets to their table rows, and Tick moves countdowns
 * and arrivals on. New earned baskets come from a scripted queue first and from a weighted bag
 * once that is empty.
 */
#include "customers/baskets/delivery_manager.h"

#include <algorithm>
#include <set>

#include "customers/baskets/delivery_info_data.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/misc_config_data.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "progression/events/ig_event_data.h"
#include "progression/events/ig_event_manager.h"
#include "services/ads/video_player.h"
#include "services/notifications/push_notification_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/lucky_cat/boost_manager.h"
#include "shop/membership/plush_manager.h"

namespace Purrlane {

// Holds the results that have a text of their own; HandleVideoFinished falls back to the general
// error text for others.
const std::map<VideoResult, std::string> DeliveryManager::VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS = {
    {VideoResult::Interrupted, "VIDEO_INTERRUPTED_DESCRIPTION"},
    {VideoResult::Error, "VIDEO_ERROR_DESCRIPTION"},
};

void DeliveryManager::OnInjected() {
    _freeDeliveryTracker = _worldManager->GetFreeDeliveryTrackerInstance();
    _earnedDeliveryTracker = _worldManager->GetEarnedDeliveryTrackerInstance();
    if (_igEventManager) {
        _igEventManager->OnEventFinished.Subscribe(
            this, [this](const std::shared_ptr<IGEventData>& row) { HandleIGEventFinished(row); });
    }
    // Subscribed first, so that baskets are linked to their rows before the rack and the HUD hear of a change.
    OnEarnedDeliveryStatusModified.Subscribe(this, [this] { HandleEarnedDeliveryStatusModified(); });
    OnFreeDeliveryStatusModified.Subscribe(this, [this] { HandleFreeDeliveryStatusModified(); });
    _videoPlayer->OnFinish.Subscribe(this, [this](const VideoEventArgs& args) { HandleVideoFinished(args); });
}

// Pays out tiers that were reached but not collected when a regular event ends. Tiers count from
// 0: with three reached and the first claimed, tiers 1 and 2 are given.
void DeliveryManager::HandleIGEventFinished(const std::shared_ptr<IGEventData>& row) {
    if (!row || row->EventType != IGEventType::RegularEvent) return;
    const int tiers = static_cast<int>(row->TierRewards().size());
    for (int tier = 0; tier < tiers; ++tier) {
        if (!_igEventManager->CanPlayerReceiveReward(tier) || _igEventManager->HasPlayerClaimedReward(tier)) continue;
        _itemManager->GiveEventReward(tier, _igEventManager->NumCompletions() > 0, false);
        _igEventManager->UnclaimedEventRewardsPaidOut = true;
    }
}

void DeliveryManager::DeliveryInitialization() {
    _earnedDeliveryTracker = _worldManager->GetEarnedDeliveryTrackerInstance();
    _freeDeliveryTracker = _worldManager->GetFreeDeliveryTrackerInstance();
    // The archive carries just the id, so the row is looked up anew. A basket whose row is gone
    // keeps a null pointer, which the time and award methods allow for.
    for (const auto& delivery : EarnedDeliveries()) delivery->DeliveryInfoData = FindRow(delivery->DeliveryID);
    for (const auto& delivery : FreeDeliveries()) delivery->DeliveryInfoData = FindRow(delivery->DeliveryID);

    // The flag lets the scripted baskets be queued once; filling the queue again would bring back
    // those already handed out.
    if (_earnedDeliveryTracker->firstTimeDeliverySetup) {
        // The table's order is the scripted order.
        for (const auto& row : _dataManager->DeliveryInfoDB.Items) {
            if (row->DeliveryType == DeliveryType::Burnt)
                _earnedDeliveryTracker->BurntInDeliveryPool.push_back(
                    std::make_shared<PooledEarnedDeliveryInstance>(row->ID, 1));
        }
        _earnedDeliveryTracker->firstTimeDeliverySetup = false;
    }
    if (ShouldRearrangeDeliveries()) RearrangeBadlyPlacedDeliveries();
}

void DeliveryManager::Tick() {
    if (!_earnedDeliveryTracker || !_freeDeliveryTracker) return;
    // While the free list is full no arrivals are worked out; ClaimFreeDelivery restarts the clock
    // when it frees a place.
    if (static_cast<int>(FreeDeliveries().size()) < CURRENT_MAX_NUM_FREE_DELIVERIES()) CheckForNewFreeDeliveries();
    CheckCountdowns();
}

// EarnedDeliveries returns its list by value, so a handler of the event raised in this loop can
// add or remove baskets without upsetting the walk.
void DeliveryManager::CheckCountdowns() {
    for (const auto& delivery : EarnedDeliveries()) {
        if (!delivery->TimerIsCountingDown) continue;
        // Has to come before the time test: without a row the time left is zero, which would make
        // the basket openable at once.
        if (!delivery->DeliveryInfoData) {
            // Its row has left the table: it keeps its place in the save until the row returns.
            if (_rowlessWarned.insert(delivery.get()).second)
                Log::Warning("Basket {0} has no row in the table; its countdown waits", delivery->DeliveryID);
            continue;
        }
        if (GetTimeRemainingForDelivery(*delivery).Ticks > 0) continue;
        delivery->TimerIsCountingDown = false;
        delivery->IsOpenable = true;
        OnEarnedDeliveryStatusModified.Raise();
    }
}

// Limits

int DeliveryManager::CURRENT_MAX_NUM_EARNED_DELIVERIES() const {
    return IsClubMember() ? MAX_NUM_EARNED_DELIVERIES_Plush : MAX_NUM_EARNED_DELIVERIES_DEFAULT;
}

bool DeliveryManager::IsClubMember() const {
    return _plushManager && _plushManager->IsPlayerPlush();
}

int DeliveryManager::MAX_POSSIBLE_EARNED_DELIVERIES() const {
    return std::max(MAX_NUM_EARNED_DELIVERIES_DEFAULT, MAX_NUM_EARNED_DELIVERIES_Plush);
}

int DeliveryManager::CURRENT_MAX_NUM_FREE_DELIVERIES() const {
    return IsClubMember() ? Config().MaxNumFreeDeliveriesPlush : Config().MaxNumFreeDeliveriesDefault;
}

int DeliveryManager::MAX_POSSIBLE_FREE_DELIVERIES() const {
    return std::max(Config().MaxNumFreeDeliveriesDefault, Config().MaxNumFreeDeliveriesPlush);
}

bool DeliveryManager::IsPlayerEligibleForFreeDeliveries() const {
    return _inventoryManager->GetPlayerLevel() >= FreeDeliveryLevelRequirement;
}

bool DeliveryManager::EarnedDeliveryLimitReached() const {
    // At least, not equal: when membership ends, the limit can fall below the number of baskets
    // already held.
    return static_cast<int>(EarnedDeliveries().size()) >= CURRENT_MAX_NUM_EARNED_DELIVERIES();
}

InstanceList<DeliveryInstance> DeliveryManager::EarnedDeliveries() const {
    return _worldManager->GetAllEarnedDeliveries();
}

InstanceList<DeliveryInstance> DeliveryManager::FreeDeliveries() const {
    return _worldManager->GetAllFreeDeliveries();
}

std::shared_ptr<DeliveryInstance> DeliveryManager::LastEarnedDelivery() const {
    const auto earned = EarnedDeliveries();
    return earned.empty() ? nullptr : earned.back();
}

// Earned baskets

void DeliveryManager::GetNewEarnedDelivery() {
    // The limit is not tested here, so there has to be a free place beforehand; with a full rack
    // GetSlotForNewDelivery returns -1.
    const auto data = GetDataForRandomEarnedDelivery();
    if (!data) return;
    AddEarnedDelivery(std::make_shared<DeliveryInstance>(data, GetSlotForNewDelivery()));
}

// A scripted entry whose row is gone gives null and is used up all the same, and the basket then
// comes from the bag.
std::shared_ptr<DeliveryInfoData> DeliveryManager::GetDataForRandomEarnedDelivery() {
    if (auto scripted = TryToGetNextBurntInDelivery()) return scripted;
    return GetRandomNonBurntEarnedDelivery();
}

std::shared_ptr<DeliveryInfoData> DeliveryManager::TryToGetNextBurntInDelivery() {
    auto& queue = _earnedDeliveryTracker->BurntInDeliveryPool;
    if (queue.empty()) return nullptr;
    // Copied, because StripEarnedDeliveryFromPool can destroy the entry that holds it.
    const std::string id = queue.front()->DeliveryID;
    StripEarnedDeliveryFromPool(id, queue);
    return FindRow(id);
}

// A weighted draw without putting back: an entry has as many chances as it has draws left. With
// quantities 3, 1 and 0 the roll is 0 to 3; 0 to 2 pick the first entry, 3 picks the second, and
// the third cannot come up. A version in the config that differs from the one in the inventory
// also remakes the bag, so a changed table counts before the old bag runs out.
std::shared_ptr<DeliveryInfoData> DeliveryManager::GetRandomNonBurntEarnedDelivery() {
    auto& pool = _earnedDeliveryTracker->EarnedDeliveryPool;
    const auto drawsLeft = [&pool] {
        int sum = 0;
        for (const auto& entry : pool) sum += std::max(0, entry->PoolQuantity);
        return sum;
    };
    const int version = Config().DeliveryVersionNumber;
    // A bag of entries with no draws left is as good as empty: rows of quantity 0 would otherwise keep it for ever.
    if (version != _worldManager->GetInventory()->DeliveryVersionNumber || drawsLeft() <= 0) {
        RemakeEarnedDeliveryPool();
        _worldManager->GetInventory()->DeliveryVersionNumber = version;
    }
    const int roll = Random::Range(0, drawsLeft());
    int total = 0;
    for (const auto& entry : pool) {
        total += std::max(0, entry->PoolQuantity);
        if (total <= roll) continue;
        const std::string id = entry->DeliveryID;
        StripEarnedDeliveryFromPool(id, pool);
        return FindRow(id);
    }
    // Reached when even a fresh bag has no draws, as with a table that has no Normal row of
    // positive quantity.
    Log::Warning("Something Has gone wrong. earnedDeliveryID should never be unassigned here...");
    return nullptr;
}

// Draws still left in the old bag are lost. Burnt rows stay out because they have a queue of their
// own, and Free rows because they arrive by the clock.
void DeliveryManager::RemakeEarnedDeliveryPool() {
    auto& pool = _earnedDeliveryTracker->EarnedDeliveryPool;
    pool.clear();
    for (const auto& row : _dataManager->DeliveryInfoDB.Items) {
        if (row->DeliveryType == DeliveryType::Normal)
            pool.push_back(std::make_shared<PooledEarnedDeliveryInstance>(row->ID, row->PoolQuantity));
    }
}

void DeliveryManager::StripEarnedDeliveryFromPool(const std::string& id,
                                                  InstanceList<PooledEarnedDeliveryInstance>& pool) {
    // Takes one draw off the first entry with this id and removes the entry with its last draw, so
    // a quantity of 3 lasts for three calls. Scripted entries are queued with quantity 1 and leave
    // on first use. An id that is not there changes nothing.
    const auto entry = std::ranges::find_if(pool, [&id](const auto& e) { return e->DeliveryID == id; });
    if (entry == pool.end()) return;
    if ((*entry)->PoolQuantity <= 1)
        pool.erase(entry);
    else
        --(*entry)->PoolQuantity;
}

// Gives the lowest free place: with 0, 1 and 3 taken it is 2. Returns -1 when every place within
// the current limit is taken, and that limit depends on membership.
int DeliveryManager::GetSlotForNewDelivery() const {
    const auto earned = EarnedDeliveries();
    for (int slot = 0; slot < CURRENT_MAX_NUM_EARNED_DELIVERIES(); ++slot) {
        if (std::ranges::none_of(earned, [slot](const auto& d) { return d->SlotIndex == slot; })) return slot;
    }
    return -1;
}

void DeliveryManager::AddEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    ++_earnedDeliveryTracker->NumDeliveries;
    _worldManager->AddEarnedDelivery(delivery);
    // Raised after the basket has joined the world's list, so that handlers find it there.
    OnEarnedDeliveryStatusModified.Raise();
}

// The set keeps each place once, so fewer places than baskets means that some share one. Gaps
// between places do not count as disorder.
bool DeliveryManager::ShouldRearrangeDeliveries() const {
    const auto earned = EarnedDeliveries();
    std::set<int> slots;
    for (const auto& delivery : earned) slots.insert(delivery->SlotIndex);
    return slots.size() < earned.size();
}

// The first basket on a place keeps it and a later one moves to the lowest free place: 0, 0, 2
// becomes 0, 1, 2. The list holds shared pointers, so the next search already sees the move. When
// no place is left, the basket is removed without being opened.
void DeliveryManager::RearrangeBadlyPlacedDeliveries() {
    std::set<int> seen;
    for (const auto& delivery : EarnedDeliveries()) {
        if (seen.insert(delivery->SlotIndex).second) continue;
        const int slot = GetSlotForNewDelivery();
        if (slot >= 0) {
            delivery->SlotIndex = slot;
            seen.insert(slot);
        } else {
            _worldManager->RemoveEarnedDelivery(delivery);
        }
    }
    Log::Warning("Deliveries were in a bad order, now they are not");
}

void DeliveryManager::BeginEarnedDeliveryCountdown(const std::shared_ptr<DeliveryInstance>& delivery) {
    delivery->TimerIsCountingDown = true;
    delivery->DeliveryOpenStartTime = _timeManager->GetTime();
    OnEarnedDeliveryStatusModified.Raise();
    _statisticsManager->SendEvent(TrackedEvent::StartBasket);
    // The saving moves the start back instead of being stored, so a boost that ends later does not
    // lengthen a countdown already running.
    if (delivery->DeliveryInfoData) delivery->DeliveryOpenStartTime -= BoostSaving(*delivery->DeliveryInfoData);
    // Equality makes this happen at one count of started baskets and not again at higher ones.
    if (_worldManager->GetEventCount(TrackedEvent::StartBasket) == Config().First20MinBasketNumber) {
        // So that the basket notices start at once.
        if (_pushNotificationManager) _pushNotificationManager->Setup(false);
    }
}

// Baskets not yet started need no change, because GetTimeRemainingForDelivery applies the factor
// to them directly. Each call takes off the saving again, so it belongs to the start of a boost
// and must not be repeated during it.
void DeliveryManager::UpdateDeliveriesFromBoostStarting() {
    for (const auto& delivery : EarnedDeliveries()) {
        if (delivery->TimerIsCountingDown && delivery->DeliveryInfoData)
            delivery->DeliveryOpenStartTime -= BoostSaving(*delivery->DeliveryInfoData);
    }
}

void DeliveryManager::SpeedUpDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    delivery->TimerIsCountingDown = false;
    delivery->IsOpenable = true;
    OnEarnedDeliveryStatusModified.Raise();
}

// Moving the start back has the same effect as time having passed: with 10 minutes left, a span of
// 4 leaves 6, and a span of 10 or more makes the basket openable.
void DeliveryManager::SpeedUpDelivery(const std::shared_ptr<DeliveryInstance>& delivery, TimeSpan span) {
    if (GetTimeRemainingForDelivery(*delivery) <= span) {
        delivery->TimerIsCountingDown = false;
        delivery->IsOpenable = true;
    } else {
        delivery->DeliveryOpenStartTime -= span;
    }
    OnEarnedDeliveryStatusModified.Raise();
}

void DeliveryManager::ClaimEarnedDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    // Taken out of the rack first, so listeners to the opened event no longer find it among the
    // earned baskets.
    _worldManager->RemoveEarnedDelivery(delivery);
    OpenEarnedDeliveryInstance(delivery, true);
}

void DeliveryManager::OpenEarnedDeliveryInstance(const std::shared_ptr<DeliveryInstance>& delivery,
                                                 bool showAnimation) {
    // Fills DeliveryRewardCards, so it has to come before the event whose listeners may read them.
    AwardDeliveryContents(*delivery);
    if (showAnimation) OnEarnedDeliveryOpened.Raise(DeliveryEventArgs{delivery, DeliveryType::Normal});
}

void DeliveryManager::HandleEarnedDeliveryStatusModified() {
    for (const auto& delivery : EarnedDeliveries()) {
        if (!delivery->DeliveryInfoData) delivery->DeliveryInfoData = FindRow(delivery->DeliveryID);
    }
}

// Free baskets

void DeliveryManager::CheckForNewFreeDeliveries() {
    if (!IsPlayerEligibleForFreeDeliveries()) return;
    const TimeSpan elapsed = _timeManager->GetTime() - _freeDeliveryTracker->LastDeliveryArrivedTime;
    const int hours = Math::TruncateToInt(elapsed.TotalHours());
    const int room = std::max(0, CURRENT_MAX_NUM_FREE_DELIVERIES() - static_cast<int>(FreeDeliveries().size()));
    const int interval = Config().HoursBetweenFreeDeliveries;
    // Only whole intervals count: 9 hours at an interval of 4 make 2 baskets, or fewer when there
    // is less room. An interval of 0 brings none, which also keeps the division from failing.
    const int due = interval == 0 ? 0 : hours / interval;
    // Both limits are fixed before the loop, since AddFreeDelivery changes the list and the clock
    // they are worked out from.
    for (int i = 0; i < std::min(room, due); ++i) {
        const auto data = GetRandomFreeDeliveryData();
        if (!data) return;
        AddFreeDelivery(std::make_shared<DeliveryInstance>(data, 0));
    }
}

std::shared_ptr<DeliveryInfoData> DeliveryManager::GetRandomFreeDeliveryData() {
    Rows<DeliveryInfoData> free;
    for (const auto& row : _dataManager->DeliveryInfoDB.Items) {
        if (row->DeliveryType == DeliveryType::Free) free.push_back(row);
    }
    if (free.empty()) return nullptr;
    return free[static_cast<std::size_t>(Random::Range(0, static_cast<int>(free.size())))];
}

void DeliveryManager::AddFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    _worldManager->AddFreeDelivery(delivery);
    // The clock restarts from now, so hours beyond the last whole interval are not carried over.
    _freeDeliveryTracker->LastDeliveryArrivedTime = _timeManager->GetTime();
    OnFreeDeliveryStatusModified.Raise();
}

bool DeliveryManager::AttemptToClaimNextFreeDelivery() {
    const auto free = FreeDeliveries();
    if (free.empty()) return false;
    ClaimFreeDelivery(free.front());
    return true;
}

void DeliveryManager::ClaimFreeDelivery(const std::shared_ptr<DeliveryInstance>& delivery) {
    // A full list held the clock; the claim sets it going again.
    if (static_cast<int>(FreeDeliveries().size()) >= CURRENT_MAX_NUM_FREE_DELIVERIES())
        _freeDeliveryTracker->LastDeliveryArrivedTime = _timeManager->GetTime();
    // Has to follow the test above, which must still count this basket to see that the list was
    // full.
    _worldManager->RemoveFreeDelivery(delivery);
    OpenFreeDeliveryInstance(delivery);
    OnFreeDeliveryStatusModified.Raise();
}

void DeliveryManager::OpenFreeDeliveryInstance(const std::shared_ptr<DeliveryInstance>& delivery) {
    AwardDeliveryContents(*delivery);
    OnFreeDeliveryOpened.Raise(DeliveryEventArgs{delivery, DeliveryType::Free});
}

// The video basket

void DeliveryManager::WatchVideoForFreeBasket() {
    _videoPlayer->ShowVideo(FREE_DELIVERY_VIDEO_TAG, AdPlacement::GET_BASKET);
}

void DeliveryManager::HandleVideoFinished(const VideoEventArgs& args) {
    // The finish event also reports videos shown for other purposes, and the tag tells them apart.
    if (args.Tag != FREE_DELIVERY_VIDEO_TAG) return;
    if (!args.ShouldGiveReward) {
        _videoPlayer->RequestVideo();
        const auto key = VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.find(args.Result);
        _modalDialogueManager->CreateAlertDialogue(
            _localizationManager->GetString(VIDEO_ERROR_TITLE_LOCALISATION_KEY),
            _localizationManager->GetString(
                key != VIDEO_ERROR_DESCRIPTIONS_LOCALISATION_KEYS.end() ? key->second : "VIDEO_ERROR_DESCRIPTION"),
            nullptr);
        return;
    }
    if (EarnedDeliveryLimitReached()) {
        Log::Info("Deliveries full, no room to add a new one!");
        return;
    }
    const auto data = GetDataForRandomDeliveryOfRarity(2);
    if (!data) {
        Log::Warning("There is no basket of rarity 2 to give for a video");
        return;
    }
    AddEarnedDelivery(std::make_shared<DeliveryInstance>(data, GetSlotForNewDelivery()));
}

// Picks a matching row by its index, so PoolQuantity has no say, and takes nothing out of the bag.
std::shared_ptr<DeliveryInfoData> DeliveryManager::GetDataForRandomDeliveryOfRarity(int rarity) {
    Rows<DeliveryInfoData> rows;
    for (const auto& row : _dataManager->DeliveryInfoDB.Items) {
        if (row->DeliveryType == DeliveryType::Normal && row->Rarity == rarity) rows.push_back(row);
    }
    if (rows.empty()) return nullptr;
    return rows[static_cast<std::size_t>(Random::Range(0, static_cast<int>(rows.size())))];
}

// Times

float DeliveryManager::BasketTimeFactor() const {
    return _boostManager ? _boostManager->GetActiveModifierForBasketTimes() : 1.0f;
}

// A Time of 3600 at a factor of 0.75 saves 900 seconds; at a factor of 1 the saving is zero.
TimeSpan DeliveryManager::BoostSaving(const DeliveryInfoData& data) const {
    const float time = static_cast<float>(data.Time);
    return TimeSpan::FromSeconds(time - BasketTimeFactor() * time);
}

// A waiting basket shows its whole time at the boost factor of the moment. A running one leaves
// the factor out, since its start has already been moved back by the saving and would otherwise be
// shortened twice. It also counts one second beyond Time, so 60 starts at 61. The result drops
// below zero after the end, and is zero without a row.
TimeSpan DeliveryManager::GetTimeRemainingForDelivery(const DeliveryInstance& delivery) const {
    if (!delivery.DeliveryInfoData) return {};
    const int time = delivery.DeliveryInfoData->Time;
    if (delivery.TimerIsCountingDown)
        return delivery.DeliveryOpenStartTime + TimeSpan::FromSeconds(time + 1) - _timeManager->GetTime();
    return TimeSpan::FromSeconds(Math::Round(BasketTimeFactor() * static_cast<float>(time)));
}

int DeliveryManager::GetTotalSecondsRemainingForDelivery(const DeliveryInstance& delivery) const {
    return Math::TruncateToInt(GetTimeRemainingForDelivery(delivery).TotalSeconds());
}

std::string DeliveryManager::GetReadableTimeRemainingStringForDelivery(const DeliveryInstance& delivery) const {
    const std::string text = TimeManager::GetFriendlyTimeString(GetTimeRemainingForDelivery(delivery), true);
    // Keeps the label from going blank when the formatter returns no text.
    return text.empty() ? "0s" : text;
}

// Gives the whole time, boost included, for a waiting basket, and the time left for a running one.
std::string DeliveryManager::GetTotalTimeForDelivery(const DeliveryInstance& delivery) const {
    return TimeManager::GetFriendlyTimeString(GetTimeRemainingForDelivery(delivery), true);
}

// Goes below zero when an arrival is overdue, as happens while a full list holds the clock.
TimeSpan DeliveryManager::GetTimeUntilNextFreeDelivery() const {
    return _freeDeliveryTracker->LastDeliveryArrivedTime + TimeSpan::FromHours(Config().HoursBetweenFreeDeliveries) -
           _timeManager->GetTime();
}

std::string DeliveryManager::GetReadableTimeUntilNextFreeDelivery() const {
    return TimeManager::GetFriendlyTimeString(GetTimeUntilNextFreeDelivery(), true);
}

bool DeliveryManager::IsDeliveryUnderHurryTime(const DeliveryInstance& delivery) const {
    return GetTimeRemainingForDelivery(delivery) <= VideoHurrySpan;
}

// A basket that has used its one video hurry does not count, even while it is still running.
bool DeliveryManager::IsVideoHurryableDeliveryRunning() const {
    return std::ranges::any_of(EarnedDeliveries(),
                               [](const auto& d) { return d->TimerIsCountingDown && !d->HasBeenHurried; });
}

bool DeliveryManager::IsReadyForFreeVideoDelivery() const {
    return EarnedDeliveries().empty() && _inventoryManager->GetPlayerLevel() >= FreeDeliveryLevelRequirement;
}

// Lookups

std::shared_ptr<DeliveryInfoData> DeliveryManager::FindRow(const std::string& id) const {
    return _dataManager->DeliveryInfoDB.GetByID(id);
}

const MiscConfigData& DeliveryManager::Config() const {
    return *_dataManager->MiscConfigData;
}

}  // namespace Purrlane
