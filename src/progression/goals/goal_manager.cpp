/*
 * Runs goals from draw to reward: three slots for daily goals or a lone tutorial step, with one
 * all-complete goal and one lounge tutorial goal beside them. Setup fills the slots from the save
 * and has the creator draw the rest. Tracked events then enter through ManageGoals, whose handlers
 * add progress and which tries at once to complete tutorial steps. GiveReward marks a finished
 * goal; for a tutorial step it also removes the goal and draws the next, so GiveReward and
 * GetNewGoals can call each other.
 */
#include "progression/goals/goal_manager.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "minigames/snapshots/snapshot_content_instance.h"
#include "minigames/snapshots/snapshot_objective_instance.h"
#include "progression/events/ig_event_manager.h"
#include "progression/goals/board/goal_popup_ui_controller.h"
#include "progression/goals/goal_creation_data.h"
#include "progression/goals/goal_creator.h"
#include "progression/goals/goal_info_data.h"
#include "progression/goals/goal_instance.h"
#include "progression/tutorial/tutorial_ui_container.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "services/reporting/analytics_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/ui/hud/menu_bar_button_display.h"
#include "shell/ui/hud/menu_manager.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

namespace {

constexpr const char* AssignTutorialGoalID = "t_assign1";
constexpr const char* AdoptTutorialGoalID = "t_adopt_001";

// False when there are no parameters or the key is absent, so a goal that needs a match does not
// advance on an event that lacks it.
bool Is(const EventParameters* data, const char* key, std::string_view value) {
    const std::string* found = data ? data->Find(key) : nullptr;
    return found && *found == value;
}

// Senders put whole numbers under "Amount"; anything else counts as nothing earned.
int EarnedAmount(const EventParameters* data) {
    const std::string* amount = data ? data->Find("Amount") : nullptr;
    return amount ? Strings::ParseInt(*amount).value_or(0) : 0;
}

// The part of an item code before the first colon: "SC:50" gives "SC". A code without a colon
// comes back whole.
std::string RewardPrefix(const std::string& code) {
    return code.substr(0, code.find(':'));
}

}  // namespace

// The reward kinds an all-complete goal may pay in each event state. The lookups use at(), which
// throws for a state without an entry, so a new IGEventState needs a row here.
const std::map<IGEventState, std::vector<std::string>> GoalManager::AvailableRewardsForEventStatus{
    {IGEventState::NoEvent, {"SC", "FC", "HC"}},
    {IGEventState::DefaultEvent, {"EC"}},
    {IGEventState::DoubleFishEvent, {"SC"}},
    {IGEventState::DoubleTokenEvent, {"Tokens"}},
};

void GoalManager::OnInjected() {
    if (_igEventManager) {
        _igEventManager->OnEventStatusUpdated.Subscribe(this,
                                                        [this](bool active) { HandleEventStatusUpdated(active); });
    }
}

// Without an event manager the state is NoEvent, so the ordinary rewards apply.
IGEventState GoalManager::CurrentEventState() const {
    return _igEventManager ? _igEventManager->GetEventState() : IGEventState::NoEvent;
}

// Start-up and the daily slots

void GoalManager::Setup() {
    const auto inventory = _worldManager->GetInventory();
    // The flags are kept in the inventory and let each list of tutorial ids be filled once.
    // Without them every call would append all the rows again.
    if (inventory->firstTimeGoalSetup) {
        for (const auto& row : _dataManager->GoalInfoDB.Items) inventory->BurntInGoalIDs.push_back(row->ID);
        inventory->firstTimeGoalSetup = false;
    }
    if (inventory->firstTimeLateTutorialGoalSetup) {
        for (const auto& row : _dataManager->LateTutorialGoalInfoDB.Items)
            inventory->BurntInLateTutorialGoalIDs.push_back(row->ID);
        inventory->firstTimeLateTutorialGoalSetup = false;
    }
    // GetNewGoals draws only into empty slots, so they are cleared first. The lounge tutorial
    // comes last because it waits while a slot holds a solo goal.
    _goalInstances.fill(nullptr);
    GetNewGoals(false);
    GetNewLateTutorialGoal();
}

// Compares calendar dates, not elapsed hours: a goal made at 23:59 is out of date at 00:00. One
// such goal is enough for true. All-complete goals and tutorial steps do not count, so a tutorial
// step alone never brings on a reset, however old it is.
bool GoalManager::CheckGoalsDailyReset() const {
    const DateTime today = _timeManager->GetLocalisedTime().Date();
    return std::ranges::any_of(_worldManager->GetAllGoals(), [today](const auto& goal) {
        return goal->Type != GoalType::AllComplete && !goal->SoloGoal && goal->DayCreated.Date() < today;
    });
}

// Works in two passes: saved goals go back into the slots or are retired, then the empty slots are
// drawn. Both passes stop at a solo goal, which leaves the slots after it empty; most progress
// handlers rely on this and end their walk at the first empty slot.
void GoalManager::GetNewGoals(bool forceNew) {
    // A separate list, so that retiring a goal can remove it from the world without disturbing the
    // walk below.
    InstanceList<GoalInstance> saved;
    AllCompleteGoalInstance = nullptr;
    for (const auto& goal : _worldManager->GetAllGoals()) {
        if (goal->Type != GoalType::AllComplete) {
            saved.push_back(goal);
        } else if (!AllCompleteGoalInstance) {
            // The first all-complete goal found is the current one; it never takes a slot.
            AllCompleteGoalInstance = goal;
        }
    }
    if (!AllCompleteGoalInstance) GetNewAllCompleteGoal();

    // Collects the types the creator must avoid, so that a new daily goal repeats neither a type
    // already in a slot nor the all-complete type.
    std::vector<GoalType> usedTypes{GoalType::AllComplete};
    // Goals past the third stay saved and out of the slots.
    for (std::size_t i = 0; i < std::min<std::size_t>(saved.size(), SlotCount); ++i) {
        const auto& goal = saved[i];
        // Forcing retires a saved goal only when its slot is already occupied.
        const bool forced = forceNew && _goalInstances[i] && _goalInstances[i]->Type != GoalType::AllComplete;
        if (CheckGoalsDailyReset() || forced) {
            RetireSlotGoal(static_cast<int>(i), goal);
            continue;
        }
        _goalInstances[i] = goal;
        usedTypes.push_back(goal->Type);
        _statisticsManager->AddTrackedEventToGoalTracking(goal->EventType);
        if (goal->SoloGoal) {
            // A tutorial step stands alone: the other slots wait until the tutorial is over.
            PutOnTutorialCard(goal);
            // Leaves before the two notifications at the end, as do the solo exits in the loop
            // below.
            return;
        }
    }

    for (int i = 0; i < SlotCount; ++i) {
        if (_goalInstances[i]) continue;
        auto goal = _goalCreator->GetNewGoal(usedTypes);
        if (!goal) continue;  // No template can be made into a goal at this level.
        _goalInstances[i] = goal;
        usedTypes.push_back(goal->Type);
        _statisticsManager->AddTrackedEventToGoalTracking(goal->EventType);
        if (goal->SoloGoal) {
            if (_tutorialUIContainer) _tutorialUIContainer->SetGoalInstance(goal);
            // On a card that is up, the refresh of its next showing completes a step that is already done.
            if (TutorialCardIsUp()) return;
            if (_tutorialUIController) _tutorialUIController->ShowMenu();
            // A step already done when it comes (a head start) is completed at once, and the next one drawn.
            if (_tutorialUIContainer) _tutorialUIContainer->PlayFeedback(goal);
            // Does nothing beyond the button's alert unless the step is already complete. If it
            // is, GiveReward calls GetNewGoals again for the next step, so a run of finished steps
            // is worked off by nested calls until one is unfinished or the tutorial ends.
            GiveReward(goal);
            return;
        }
    }
    OnGoalRemoved.Raise();
    OnGoalsUpdated.Raise();
}

// The order matters: the all-complete goal is replaced before GiveReward runs, so a finished goal
// adds its 1 to the new one instead of to the one being thrown away. An unfinished goal passes
// through GiveReward without counting.
void GoalManager::RetireSlotGoal(int slot, const std::shared_ptr<GoalInstance>& goal) {
    // Every retired goal brings a fresh all-complete goal; a finished one that was never collected counts on it.
    if (AllCompleteGoalInstance) _worldManager->RemoveGoal(AllCompleteGoalInstance);
    GetNewAllCompleteGoal();
    _statisticsManager->RemoveTrackedEventToGoalTracking(goal->EventType);
    GiveReward(goal);
    _worldManager->RemoveGoal(goal);
    _goalInstances[static_cast<std::size_t>(slot)] = nullptr;
    if (_menuManager && _menuManager->HubButton) _menuManager->HubButton->FirstTimeClicked = true;
}

void GoalManager::GetNewAllCompleteGoal() {
    const auto& allowed = AvailableRewardsForEventStatus.at(CurrentEventState());
    std::vector<std::shared_ptr<GoalCreationData>> candidates;
    std::ranges::copy_if(_dataManager->GoalCreationDB.Items, std::back_inserter(candidates), [&](const auto& row) {
        // A row's RewardType is compared whole here, while a finished goal's code is first cut
        // down to its prefix.
        return row->GoalType == GoalType::AllComplete && std::ranges::find(allowed, row->RewardType) != allowed.end();
    });
    const auto row = candidates.empty()
                         ? nullptr
                         : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    // With no fitting template the row is null, and the creator picks from all the all-complete
    // templates, whatever they pay.
    AllCompleteGoalInstance = _goalCreator->CreateAllCompleteGoal(row);
}

// Exchanges the all-complete goal when its reward does not suit the new event state. The flag
// passed in is ignored, and the state is read afresh. For example, a goal paying "SC:50" stays
// under DoubleFishEvent but is replaced under DefaultEvent, which allows only "EC".
void GoalManager::HandleEventStatusUpdated(bool) {
    if (!AllCompleteGoalInstance) {
        Log::Warning("AllCompleteGoalInstance == null, getting new AllCompleteGoalInstance");
        GetNewAllCompleteGoal();
        OnGoalsUpdated.Raise();
        return;
    }
    const auto& allowed = AvailableRewardsForEventStatus.at(CurrentEventState());
    // A goal already rewarded stays, since a replacement would start unpaid and could be earned a
    // second time.
    if (AllCompleteGoalInstance->RewardGiven ||
        std::ranges::find(allowed, RewardPrefix(AllCompleteGoalInstance->RewardType)) != allowed.end())
        return;
    // Carried over to the replacement, so a player with 2 goals counted does not fall back to 0.
    const float count = AllCompleteGoalInstance->currentAmount;
    _worldManager->RemoveGoal(AllCompleteGoalInstance);
    GetNewAllCompleteGoal();
    if (AllCompleteGoalInstance) AllCompleteGoalInstance->currentAmount = count;
    OnGoalsUpdated.Raise();
}

void GoalManager::PutOnTutorialCard(const std::shared_ptr<GoalInstance>& goal) {
    if (!_tutorialUIContainer || !_tutorialUIController) return;
    _tutorialUIContainer->SetGoalInstance(goal);
    if (!TutorialCardIsUp()) _tutorialUIController->ShowMenu();
}

void GoalManager::PlayFeedback(const std::shared_ptr<GoalInstance>& goal) {
    if (_tutorialUIContainer) _tutorialUIContainer->PlayFeedback(goal);
}

bool GoalManager::TutorialCardIsUp() const {
    return _tutorialUIContainer && _tutorialUIContainer->GetNode().IsActiveInHierarchy();
}

// The lounge tutorial

void GoalManager::GetNewLateTutorialGoal() {
    for (const auto& goal : _worldManager->GetAllLateTutorialGoals()) {
        if (goal->Type == GoalType::AllComplete) continue;
        LateTutorialGoalInstance = goal;
        _statisticsManager->AddTrackedEventToGoalTracking(goal->EventType);
        PutOnTutorialCard(goal);
        return;
    }
    if (IsCurrentSoloGoal()) return;

    // Null is a normal answer while the next row waits for its level; a later call tries again.
    LateTutorialGoalInstance = _goalCreator->GetNewLateTutorialGoal();
    if (!LateTutorialGoalInstance) return;
    _statisticsManager->AddTrackedEventToGoalTracking(LateTutorialGoalInstance->EventType);
    if (!LateTutorialGoalInstance->SoloGoal) return;
    if (!_tutorialUIContainer || !_tutorialUIController) return;
    _tutorialUIContainer->SetGoalInstance(LateTutorialGoalInstance);
    if (TutorialCardIsUp()) return;
    // The card is not showing yet, so its references and contents are brought up to date before
    // the menu opens.
    _tutorialUIContainer->FindAllReferences();
    _tutorialUIContainer->RefreshContents();
    _tutorialUIController->ShowMenu();
}

// Progress

void GoalManager::ManageGoals(TrackedEvent event, const EventParameters* data) {
    switch (event) {
        case TrackedEvent::CustomerInteraction: OnAssignGoalTrigger(data); break;
        case TrackedEvent::PlayerLevelUp: AdvanceSlots(GoalType::LevelUpPlayer); break;
        case TrackedEvent::CatLevelUp:
        case TrackedEvent::AdoptCat:
            // Either event moves both kinds on; the goal's cat is not compared.
            AdvanceSlots(GoalType::LevelUpCats, GoalType::AdoptCat);
            break;
        case TrackedEvent::EarnFurnitureToken:
        case TrackedEvent::EarnSC:
        case TrackedEvent::EarnHeart:
        case TrackedEvent::EarnHC:
        case TrackedEvent::EarnCatHeart: OnEarnGoalTrigger(data); break;
        case TrackedEvent::TakeSnapshot: OnSnapshotTakenGoalTrigger(data); break;
        case TrackedEvent::AcquireFurniture: AdvanceSlots(GoalType::BuyFurniture); break;
        case TrackedEvent::Minigame:
            AdvanceSlots(GoalType::Minigame, [data](const GoalInstance& goal) {
                return Is(data, "MinigameType", EnumName(goal.Minigame));
            });
            break;
        case TrackedEvent::BasketOpened: AdvanceSlots(GoalType::OpenBaskets); break;
        case TrackedEvent::BasketEarned: AdvanceSlots(GoalType::EarnBasket); break;
        case TrackedEvent::BioOpened: OnBiosOpenedGoalTrigger(data); break;
        case TrackedEvent::TapCollectable:
            AdvanceSlots(GoalType::TapCollectable,
                         [data](const GoalInstance& goal) { return Is(data, "Currency", EnumName(goal.CollectType)); });
            break;
        case TrackedEvent::StartBasket: AdvanceSlots(GoalType::StartBasket); break;
        case TrackedEvent::CheckHeartsPanel: AdvanceSlots(GoalType::CheckHeartsPanel); break;
        case TrackedEvent::PlaceFurniture: OnPlaceFurnitureGoalTrigger(data); break;
        case TrackedEvent::MapSwitch: OnPlayerMapSwitchTrigger(data); break;
        case TrackedEvent::UseLuckyCat: OnLoungeGoalTrigger(GoalType::UseLuckyCat); break;
        case TrackedEvent::UpgradeStation: OnLoungeGoalTrigger(GoalType::UpgradeStation); break;
        case TrackedEvent::AssignCatToStation: OnLoungeGoalTrigger(GoalType::AssignToStation); break;
        case TrackedEvent::CatReenergize: AdvanceSlots(GoalType::Reenergize); break;
        default: break;
    }

    // Tutorial steps complete by themselves here, while finished daily goals wait for a GiveReward
    // call. The local pointer keeps the goal at hand while GiveReward empties its slot and may put
    // the next step there.
    if (const auto first = _goalInstances[0]; first && first->SoloGoal) {
        PlayFeedback(first);
        GiveReward(first);
    }
    // Read after the slot's step has been dealt with, so this sees whatever lounge goal is current
    // by then.
    if (const auto late = LateTutorialGoalInstance; late && late->SoloGoal) {
        PlayFeedback(late);
        GiveReward(late);
    }
    OnGoalsUpdated.Raise();
    if (_menuManager && _menuManager->HubButton)
        _menuManager->HubButton->SetButtonAlertStatus(CheckGoalsReady(), false);
}

// Adds 1 to each goal of the type that passes the matcher; an empty matcher accepts all of them.
// Returns true only when all the slots were filled. During a tutorial, with a step in slot 0 and
// slot 1 empty, the step still advances but the result is false.
bool GoalManager::AdvanceSlots(GoalType type, const Matcher& matches) {
    for (const auto& goal : _goalInstances) {
        if (!goal) return false;
        if (goal->Type != type || (matches && !matches(*goal))) continue;
        goal->currentAmount += 1;
        ShowPopup(goal);
    }
    return true;
}

void GoalManager::AdvanceSlots(GoalType first, GoalType second) {
    for (const auto& goal : _goalInstances) {
        if (!goal) return;
        if (goal->Type != first && goal->Type != second) continue;
        goal->currentAmount += 1;
        ShowPopup(goal);
    }
}

void GoalManager::ShowPopup(const std::shared_ptr<GoalInstance>& goal) {
    if (_goalPopupUIController) _goalPopupUIController->ShowGoalPopup(goal);
}

// One event may serve several slots: a plain Assign goal takes any assignment, AssignCat needs its
// own cat and AssignTrait its own trait. An event that carries both a cat and a trait can
// therefore advance all three kinds.
void GoalManager::OnAssignGoalTrigger(const EventParameters* data) {
    for (const auto& goal : _goalInstances) {
        if (!goal) return;
        const bool counts = goal->Type == GoalType::Assign ||
                            (goal->Type == GoalType::AssignCat && Is(data, "CatID", goal->CatID)) ||
                            (goal->Type == GoalType::AssignTrait && Is(data, "CatTrait", EnumName(goal->Trait)));
        if (!counts) continue;
        goal->currentAmount += 1;
        ShowPopup(goal);
    }
}

// Adds the sum earned, not 1 per event: a goal at 30 that receives "Amount" 25 in its own currency
// stands at 55. A missing, unreadable or non-positive amount changes nothing.
void GoalManager::OnEarnGoalTrigger(const EventParameters* data) {
    for (const auto& goal : _goalInstances) {
        if (!goal) return;
        const int amount = EarnedAmount(data);
        if (amount < 1) return;
        if (goal->Type != GoalType::Earn || !Is(data, "EarnType", EnumName(goal->CollectType))) continue;
        if (goal->SoloGoal && !goal->CatID.empty()) {
            // A tutorial step that names a cat follows the cat's lifetime hearts.
            if (const auto cat = _worldManager->GetCatForItemID(goal->CatID))
                goal->currentAmount = static_cast<float>(cat->TotalHeartsEarned());
        } else {
            goal->currentAmount += static_cast<float>(amount);
        }
        ShowPopup(goal);
    }
}

// Passes over empty slots instead of stopping at them. The event comes in two forms: one with the
// FULL_CAFE_STATUS key, which fits only objectives that ask for a full café, and one where every
// value is the JSON of a subject in the photo.
void GoalManager::OnSnapshotTakenGoalTrigger(const EventParameters* data) {
    for (const auto& goal : _goalInstances) {
        if (!goal || goal->Type != GoalType::Photo) continue;
        const auto objective = goal->SnapshotObjectiveInstance();
        if (!objective) continue;
        bool matched = false;
        if (data && data->contains("FULL_CAFE_STATUS")) {
            matched = objective->RequiresFullCafe();
        } else if (data) {
            std::vector<SnapshotContentInstance> subjects;
            for (const auto& [key, json] : *data) {
                SnapshotContentInstance subject;
                try {
                    FromJsonText(json, subject);
                } catch (const JsonError& error) {
                    Log::Warning("A photo's subject {0} cannot be read: {1}", key, error.what());
                    // One unreadable subject is dropped, and the others can still meet the
                    // objective.
                    continue;
                }
                subjects.push_back(std::move(subject));
            }
            matched = objective->AttemptContentMatch(subjects);
        }
        if (!matched) continue;
        goal->currentAmount += 1;
        ShowPopup(goal);
    }
}

void GoalManager::OnBiosOpenedGoalTrigger(const EventParameters* data) {
    // An event without a customer name counts for no goal, as there would be nothing to remember
    // it by.
    const std::string* name = data ? data->Find("CustomerName") : nullptr;
    for (const auto& goal : _goalInstances) {
        if (!goal) return;
        if (goal->Type != GoalType::CheckBio || !name) continue;
        auto& used = goal->customerBioNamesUsed;
        // Each customer's story counts once for a goal.
        if (std::ranges::find(used, *name) != used.end()) continue;
        goal->currentAmount += 1;
        used.push_back(*name);
        ShowPopup(goal);
    }
}

void GoalManager::OnPlaceFurnitureGoalTrigger(const EventParameters* data) {
    const std::string* placed = data ? data->Find("VarString") : nullptr;
    AdvanceSlots(GoalType::PlaceFurniture, [placed](const GoalInstance& goal) {
        // A goal that names no furniture accepts any piece, and an event that names none counts
        // for every placing goal. The ids are compared only when both are present.
        return goal.VarString.empty() || !placed || *placed == goal.VarString;
    });
}

// Touches the lounge tutorial's goal alone; the slots take no part in map goals. The completion
// follows in ManageGoals once this returns.
void GoalManager::OnPlayerMapSwitchTrigger(const EventParameters* data) {
    const auto& goal = LateTutorialGoalInstance;
    if (!goal || goal->Type != GoalType::GoToMap || !Is(data, "MapID", goal->VarString)) return;
    goal->currentAmount += 1;
}

void GoalManager::OnLoungeGoalTrigger(GoalType type) {
    // The lounge tutorial's goal counts only when the walk met no empty slot.
    if (!AdvanceSlots(type)) return;
    if (LateTutorialGoalInstance && LateTutorialGoalInstance->Type == type)
        LateTutorialGoalInstance->currentAmount += 1;
}

// Collecting

std::shared_ptr<GoalInstance> GoalManager::GiveReward(std::shared_ptr<GoalInstance> goal) {
    if (!goal || goal->RewardGiven || goal->currentAmount < goal->Amount) {
        if (_menuManager && _menuManager->HubButton)
            _menuManager->HubButton->SetButtonAlertStatus(CheckGoalsReady(), false);
        return goal;
    }
    // Set before anything else because the calls below can lead back here; a second entry for the
    // same goal then stops at the check above.
    goal->RewardGiven = true;
    std::shared_ptr<GoalInstance> result = goal;
    if (goal->SoloGoal) {
        if (_tutorialUIContainer) _tutorialUIContainer->SetGoalInstance(nullptr);
        PlayFeedback(goal);  // The card's completion run pays it.
        if (goal == LateTutorialGoalInstance || goal->LateTutorialGoal) {
            // The goal must leave both the save and the member before the next is drawn.
            // GetNewLateTutorialGoal would otherwise pick the saved one up again, or stop because
            // a solo goal still seems to be running.
            _worldManager->RemoveLateTutorialGoal(goal);
            LateTutorialGoalInstance = nullptr;
            GetNewLateTutorialGoal();
            result = LateTutorialGoalInstance;
        } else {
            _worldManager->RemoveGoal(goal);
            // The slot is emptied before GetNewGoals runs, since only empty slots are drawn. Its
            // index is kept to find the successor.
            const int slot = RemoveGoal(goal);
            GetNewGoals(false);
            result = _goalInstances[static_cast<std::size_t>(slot)];
        }
        OnGoalRemoved.Raise();
    } else if (goal->Type != GoalType::AllComplete && AllCompleteGoalInstance) {
        AllCompleteGoalInstance->currentAmount += 1;
    }
    OnGoalsUpdated.Raise();
    // Sent after the successor is in place, yet it describes the goal just finished.
    _statisticsManager->SendEvent(TrackedEvent::GoalComplete, GetEventInfo(*goal));
    if (_menuManager && _menuManager->HubButton)
        _menuManager->HubButton->SetButtonAlertStatus(CheckGoalsReady(), false);
    return result;
}

// Matches by id, not by object, and clears the first match only. The result is the index of the
// freed slot, or 0 when no slot holds the goal.
int GoalManager::RemoveGoal(const std::shared_ptr<GoalInstance>& goal) {
    for (int i = 0; i < SlotCount; ++i) {
        auto& slot = _goalInstances[static_cast<std::size_t>(i)];
        if (slot && slot->ItemID == goal->ItemID) {
            slot = nullptr;
            return i;
        }
    }
    return 0;
}

EventParameters GoalManager::GetEventInfo(const GoalInstance& goal) const {
    EventParameters info{{"goalId", goal.ItemID}};
    // Analytics log a tutorial step under a name of its own.
    if (goal.SoloGoal) info["SpecialEventName"] = "goalId_" + goal.ItemID;
    return info;
}

// Questions

bool GoalManager::CheckGoalsReady() const {
    return std::ranges::any_of(_goalInstances, [](const auto& goal) {
        return goal && goal->currentAmount >= goal->Amount && !goal->RewardGiven;
    });
}

bool GoalManager::IsGoalActive(const std::string& goalID) const {
    return std::ranges::any_of(_goalInstances, [&](const auto& goal) { return goal && goal->ItemID == goalID; });
}

// A lounge goal counts by merely being there, whether or not its SoloGoal flag is set; a goal in a
// slot needs the flag.
bool GoalManager::IsCurrentSoloGoal() const {
    return LateTutorialGoalInstance ||
           std::ranges::any_of(_goalInstances, [](const auto& goal) { return goal && goal->SoloGoal; });
}

// Logs these taps and openings only while the tutorial step they belong to is in a slot; at other
// times, and for other events, nothing is sent.
void GoalManager::SendAnalyticIfRelevant(TrackedEvent event) {
    switch (event) {
        case TrackedEvent::CustomerTapped:
        case TrackedEvent::CatTapped:
        case TrackedEvent::CatDragged:
            if (IsGoalActive(AssignTutorialGoalID)) _analyticsManager->LogAnalytic(event);
            break;
        case TrackedEvent::CatInventoryOpened:
        case TrackedEvent::CatInfoOpened:
            if (IsGoalActive(AdoptTutorialGoalID)) _analyticsManager->LogAnalytic(event);
            break;
        default: break;
    }
}

}  // namespace Purrlane
