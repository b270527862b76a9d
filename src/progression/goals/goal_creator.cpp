/*
 * Builds the goals for the board, first from the tutorial's queue of ids in the inventory and,
 * once that is empty, by a random draw from the creation rows. GetNewGoal narrows the rows by
 * kind, player level and IsBuildable; CreateRandomGoal relies on that check and uses the cat it
 * picks without testing for null. The kind of goal decides the text, icon and counting event,
 * which are gathered in a GoalInfoData before Add turns it into a goal and registers it with the
 * world manager. Late tutorial steps and the all-complete goal have their own ways in and register
 * themselves.
 */
#include "progression/goals/goal_creator.h"

#include <algorithm>
#include <array>
#include <map>

#include "customers/baskets/delivery_instance.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/os/preferences.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/lounge/cat_station_instance.h"
#include "minigames/framework/minigame_settings.h"
#include "minigames/snapshots/snapshot_goal_data.h"
#include "minigames/snapshots/snapshot_objective_instance.h"
#include "progression/goals/goal_creation_data.h"
#include "progression/goals/goal_info_data.h"
#include "progression/goals/goal_instance.h"
#include "shell/app/game_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/entities/map_context_manager.h"
#include "simulation/sessions/cat_interaction_instance.h"

namespace Purrlane {

namespace {

// Read twice: IsBuildable wants every game here enabled, and CreateRandomGoal picks one of them.
// Adding a game that is not enabled therefore stops all minigame goals.
constexpr std::array GoalMinigames{MinigameType::Brush, MinigameType::CleanPawPrints, MinigameType::Coffee};

struct EarnKind {
    IconSpriteType Icon;
    TrackedEvent Event;
};

// A currency without a counting event gives nullopt; the caller then falls back to the Attention
// icon and logs a warning.
std::optional<EarnKind> EarnKindOf(Currency currency) {
    switch (currency) {
        case Currency::SC: return EarnKind{IconSpriteType::SC, TrackedEvent::EarnSC};
        case Currency::Tokens: return EarnKind{IconSpriteType::Tokens, TrackedEvent::EarnFurnitureToken};
        case Currency::Hearts: return EarnKind{IconSpriteType::Hearts, TrackedEvent::EarnHeart};
        case Currency::CatHearts: return EarnKind{IconSpriteType::CatHearts, TrackedEvent::EarnCatHeart};
        default: return std::nullopt;
    }
}

std::string Upper(std::string_view name) {
    std::string text(name);
    // The character goes in as unsigned because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Grouped(int value) {
    return ToString(value, "n0");
}

// An empty list gives null. The upper bound of the range is exclusive, so size() itself is never
// used as an index.
template <class T>
std::shared_ptr<T> RandomOf(const std::vector<std::shared_ptr<T>>& items) {
    if (items.empty()) return nullptr;
    return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace

// Values up to 10 and from 1000 on stay as they are; up to 100 they go to the nearest 5, above
// that to the nearest 10. So 37 becomes 35, 38 becomes 40 and 104 becomes 100. The cast to double
// matters: an integer division would drop the remainder before the rounding and always round down.
int GoalCreator::DoSmartRoundingOnInt(int value) {
    if (value <= 10 || value >= 1000) return value;
    const int step = value <= 100 ? 5 : 10;
    return Math::RoundToInt(static_cast<double>(value) / step) * step;
}

// Rounding comes after the draw, so the result can also fall just below min: a drawn 12 becomes
// 10.
int GoalCreator::Draw(int min, int max) const {
    return DoSmartRoundingOnInt(Random::Range(min, max));
}

// Joins the code and the amount with a colon: a RewardType of SC and a draw of 52, rounded to 50,
// give SC:50.
std::string GoalCreator::Reward(const GoalCreationData& row) const {
    return Format("{0}{1}{2}", row.RewardType, ":", Draw(row.MinReward, row.MaxReward));
}

// Arguments are matched by position, so their order at a call has to fit the placeholders in that
// key's text.
std::string GoalCreator::Localised(const std::string& key, std::initializer_list<std::string> arguments) const {
    std::vector<FormatArgument> values(arguments.begin(), arguments.end());
    return FormatList(_localizationManager->GetString(key), values);
}

// Tutorial goals

std::shared_ptr<GoalInstance> GoalCreator::GetNewGoal(std::span<const GoalType> typesToAvoid) {
    // A reference into the inventory, so erasing an id uses the step up for good and it is not
    // handed out twice.
    auto& tutorialIDs = _worldManager->GetInventory()->BurntInGoalIDs;
    while (!tutorialIDs.empty()) {
        // Copied, as the erase below destroys the element and the id is still needed for the
        // lookup and the warning.
        const std::string id = tutorialIDs.front();
        tutorialIDs.erase(tutorialIDs.begin());
        const auto row = _dataManager->GoalInfoDB.GetByID(id);
        if (!row) {
            // A save from before the tutorial changed; its next step stands in.
            Log::Warning("The tutorial has no step {0} any more", id);
            continue;
        }
        auto goal = std::make_shared<GoalInstance>(row, _timeManager->GetTime());
        goal->IsBurntIn = true;
        // Only solo steps are credited with what the player has already done. For the others
        // Description holds a localization key up to here and is replaced by its text.
        if (goal->SoloGoal) {
            goal->currentAmount = StartingAmount(*row);
        } else {
            goal->Description = _localizationManager->GetString(goal->Description);
        }
        _worldManager->AddGoal(goal);
        return goal;
    }

    std::vector<std::shared_ptr<GoalCreationData>> candidates;
    const float level = _inventoryManager->GetPlayerLevel();
    for (const auto& row : _dataManager->GoalCreationDB.Items) {
        if (std::ranges::find(typesToAvoid, row->GoalType) != typesToAvoid.end()) continue;
        // The all-complete rows share this table; IsBuildable answers false for their kind, which
        // keeps them out of the daily draw.
        if (level < static_cast<float>(row->UnlockLevel) || !IsBuildable(*row)) continue;
        candidates.push_back(row);
    }
    // Each remaining row has the same chance, so a kind with two rows comes up twice as often as a
    // kind with one. With no row left the result is null and the caller gets no goal.
    const auto row = RandomOf(candidates);
    return row ? CreateRandomGoal(*row) : nullptr;
}

// Handles at most one step a call. An id without a row is dropped and null returned, so the step
// behind it gets its turn at the next call.
std::shared_ptr<GoalInstance> GoalCreator::GetNewLateTutorialGoal() {
    auto& tutorialIDs = _worldManager->GetInventory()->BurntInLateTutorialGoalIDs;
    if (tutorialIDs.empty()) return nullptr;
    const auto row = _dataManager->LateTutorialGoalInfoDB.GetByID(tutorialIDs.front());
    if (!row) {
        Log::Warning("The lounge tutorial has no step {0} any more", tutorialIDs.front());
        tutorialIDs.erase(tutorialIDs.begin());
        return nullptr;
    }
    // Tested before the erase, so a step above the player's level stays at the head of the queue,
    // and those behind it wait too.
    if (_inventoryManager->GetPlayerLevel() < row->LevelUnlocked) return nullptr;

    tutorialIDs.erase(tutorialIDs.begin());
    auto goal = std::make_shared<GoalInstance>(row, _timeManager->GetTime());
    goal->IsBurntIn = true;
    goal->currentAmount = StartingAmount(*row);
    _worldManager->AddLateTutorialGoal(goal);
    return goal;
}

// Counts what the player has already achieved, so that a tutorial step does not ask for it again.
// A cat or station that cannot be found counts as 0, as does a kind without a case here.
float GoalCreator::StartingAmount(const GoalInfoData& row) const {
    switch (row.Type) {
        case GoalType::Assign:
            return static_cast<float>(std::ranges::count_if(_worldManager->GetAllCatInteractions(), [](const auto& s) {
                // Time left is cut to whole seconds before the comparison: with a limit of 10, an
                // interaction with 10.9 seconds left does not count, while one with 11 does.
                return Math::TruncateToInt(s->GetTimeLeftInInteraction().TotalSeconds()) > AssignHeadStartSeconds;
            }));
        case GoalType::Earn: {
            const auto cat = _worldManager->GetCatForItemID(row.CatID);
            return cat ? static_cast<float>(cat->TotalHeartsEarned()) : 0;
        }
        case GoalType::LevelUpCats:
            // Level 1 is a cat that is merely adopted, as RandomAdoptedCat takes any level above
            // 0; from 2 on it has been levelled up.
            return static_cast<float>(
                std::ranges::count_if(_worldManager->GetAllCats(), [](const auto& cat) { return cat->Level > 1; }));
        case GoalType::OpenBaskets:
            // With no earned delivery there to open, a step starts with one already credited; the
            // goal with this ID always starts at 0.
            if (row.ID == FirstOpenBasketsGoalID) return 0;
            return _worldManager->GetAllEarnedDeliveries().empty() ? 1 : 0;
        case GoalType::StartBasket:
            return static_cast<float>(
                std::ranges::count_if(_worldManager->GetAllEarnedDeliveries(),
                                      [](const auto& basket) { return basket->TimerIsCountingDown; }));
        case GoalType::GoToMap:
            return _mapContextManager && _mapContextManager->CurrentMapContext() == MapID::Lounge ? 1 : 0;
        case GoalType::UpgradeStation: {
            const auto station = _worldManager->GetCatStationInstance(row.VarString);
            return station && station->Level > 0 ? 1 : 0;
        }
        case GoalType::AssignToStation: {
            const auto station = _worldManager->GetCatStationInstance(row.VarString);
            return station ? static_cast<float>(station->AssignedCats.size()) : 0;
        }
        default: return 0;
    }
}

// Daily goals

bool GoalCreator::IsBuildable(const GoalCreationData& row) const {
    switch (row.GoalType) {
        case GoalType::Assign:
        case GoalType::Earn:
        case GoalType::StartBasket:
        case GoalType::TapCollectable:
        case GoalType::OpenBaskets:
        case GoalType::EarnBasket:
        case GoalType::CheckBio:
        case GoalType::UseLuckyCat:
        case GoalType::AssignToStation:
        case GoalType::Reenergize: return true;
        case GoalType::AssignCat:
        // The cat found here is thrown away and CreateRandomGoal draws again. It may get another
        // cat, but it picks from the same conditions, so there is one to find.
        case GoalType::AssignTrait: return RandomEligibleCat(row.GoalType == GoalType::AssignTrait) != nullptr;
        case GoalType::LevelUpCats: return RandomAdoptedCat() != nullptr;
        case GoalType::Minigame:
            // Until all three are on offer, a goal could ask for one the player never sees.
            return std::ranges::all_of(GoalMinigames, [this](MinigameType type) {
                return std::ranges::any_of(_dataManager->MinigameSettingsDB.Items,
                                           [type](const auto& game) { return game->Type == type && game->Enabled; });
            });
        // DescribePhotoGoal uses its random row without a null check, so an empty table must be
        // ruled out here.
        case GoalType::Photo: return !_dataManager->SnapshotGoalDataDB.Items.empty();
        default: return false;
    }
}

// Picks among cats above level 0 that have a row and are no rarer than Rare. CreateRandomGoal
// depends on both later checks: it reads the row again without testing it, and with needsTrait it
// takes the first trait.
std::shared_ptr<CatInstance> GoalCreator::RandomEligibleCat(bool needsTrait) const {
    std::vector<std::shared_ptr<CatInstance>> eligible;
    for (const auto& cat : _worldManager->GetAllCats()) {
        const auto row = _dataManager->CatsDB.GetByID(cat->ItemID);
        if (cat->Level <= 0 || !row || row->Rarity > ItemRarity::Rare) continue;
        if (needsTrait && row->Traits.empty()) continue;
        eligible.push_back(cat);
    }
    return RandomOf(eligible);
}

std::shared_ptr<CatInstance> GoalCreator::RandomAdoptedCat() const {
    std::vector<std::shared_ptr<CatInstance>> adopted;
    std::ranges::copy_if(_worldManager->GetAllCats(), std::back_inserter(adopted),
                         [](const auto& cat) { return cat->Level > 0; });
    return RandomOf(adopted);
}

std::string GoalCreator::CatName(const CatInstance& cat) const {
    const auto row = _dataManager->CatsDB.GetByID(cat.ItemID);
    // Without a row the cat's ItemID stands in for its name.
    return row ? _localizationManager->GetString(row->Name) : cat.ItemID;
}

namespace {

/// A goal whose text says only how many, and whose counting event and icon are its kind's alone.
struct PlainGoal {
    const char* Key;
    IconSpriteType Icon;
    TrackedEvent Event;
};

// A kind listed here returns before the switch in CreateRandomGoal, so a case for it there would
// never run. Its text gets the target as its only argument.
const std::map<GoalType, PlainGoal> PlainGoals{
    {GoalType::Assign, {"GOAL_ASSIGN", IconSpriteType::Tokens, TrackedEvent::CustomerInteraction}},
    {GoalType::OpenBaskets, {"GOAL_OPEN_BASKETS", IconSpriteType::DeliveryBasketUncommon, TrackedEvent::BasketOpened}},
    {GoalType::EarnBasket, {"GOAL_EARN_BASKETS", IconSpriteType::DeliveryBasketUncommon, TrackedEvent::BasketEarned}},
    {GoalType::CheckBio, {"GOAL_CHECK_BIO", IconSpriteType::NoteCard, TrackedEvent::BioOpened}},
    {GoalType::UseLuckyCat, {"GOAL_USE_LUCKYCAT", IconSpriteType::LuckyCatIconNormal, TrackedEvent::UseLuckyCat}},
    {GoalType::AssignToStation,
     {"GOAL_ASSIGN_TO_STATION", IconSpriteType::AttentionCatStationIcon, TrackedEvent::AssignCatToStation}},
    {GoalType::Reenergize, {"GOAL_REENERGIZED", IconSpriteType::Tokens, TrackedEvent::CatReenergize}},
};

}  // namespace

std::shared_ptr<GoalInstance> GoalCreator::CreateRandomGoal(const GoalCreationData& row) {
    auto info = std::make_shared<GoalInfoData>();
    info->ID = row.ID;
    info->Type = row.GoalType;
    info->CollectType = row.CollectType;
    // The level-up text names a cat and gives no number, so its target is fixed at 1 and the row's
    // target range is not used.
    const int target = row.GoalType == GoalType::LevelUpCats ? 1 : Draw(row.MinTarget, row.MaxTarget);
    info->Amount = static_cast<float>(target);
    info->RewardType = Reward(row);
    // Stays for the kinds that set no icon of their own below: both cat assignments and the
    // level-up.
    info->GoalIcon = IconSpriteType::Tokens;

    if (const auto plain = PlainGoals.find(row.GoalType); plain != PlainGoals.end()) {
        info->Description = Localised(plain->second.Key, {Grouped(target)});
        info->GoalIcon = plain->second.Icon;
        info->EventType = plain->second.Event;
        return Add(std::move(info));
    }
    switch (row.GoalType) {
        case GoalType::AssignCat:
        case GoalType::AssignTrait: {
            const bool byTrait = row.GoalType == GoalType::AssignTrait;
            const auto cat = RandomEligibleCat(byTrait);
            info->CatID = cat->ItemID;
            info->EventType = TrackedEvent::CustomerInteraction;
            if (byTrait) {
                info->Trait = _dataManager->CatsDB.GetByID(cat->ItemID)->Traits.front();
                const std::string trait = _localizationManager->GetString("CAT_TRAIT_" + Upper(EnumName(info->Trait)));
                info->Description = Localised("GOAL_TRAIT_ASSIGN", {trait, Grouped(target)});
            } else {
                info->Description = Localised("GOAL_CAT_ASSIGN", {CatName(*cat), Grouped(target)});
            }
            break;
        }
        case GoalType::Earn:
        case GoalType::StartBasket:
        case GoalType::TapCollectable: {
            // All three kinds are stored as Earn; what tells them apart from here on is
            // CollectType, with the text, icon and event that follow from it.
            info->Type = GoalType::Earn;
            const std::string currency =
                _localizationManager->GetString(ResourceManager::GetLocalizationKeyForCurrency(row.CollectType));
            info->Description = Localised("GOAL_EARN", {Grouped(target), currency});
            if (const auto kind = EarnKindOf(row.CollectType)) {
                info->GoalIcon = kind->Icon;
                info->EventType = kind->Event;
            } else {
                info->GoalIcon = IconSpriteType::Attention;
                Log::Warning("CreateEarnGoal error: No tracked event type for Currency {0}", row.CollectType);
            }
            break;
        }
        case GoalType::LevelUpCats: {
            const auto cat = RandomAdoptedCat();
            info->CatID = cat->ItemID;
            info->Description = Localised("GOAL_CAT_LEVEL_UP", {CatName(*cat)});
            info->EventType = TrackedEvent::CatLevelUp;
            break;
        }
        case GoalType::Minigame: {
            info->Minigame = GoalMinigames[static_cast<std::size_t>(Random::Range(0, std::ssize(GoalMinigames)))];
            const std::string game =
                _localizationManager->GetString("MINIGAME_NAME_" + Upper(EnumName(info->Minigame)));
            info->Description = Localised("GOAL_MINIGAME", {game, Grouped(target)});
            info->GoalIcon = IconSpriteType::FurnitureIcon;
            info->EventType = TrackedEvent::Minigame;
            break;
        }
        case GoalType::Photo:
            DescribePhotoGoal(*info, target);
            info->GoalIcon = IconSpriteType::Cactus;
            info->EventType = TrackedEvent::TakeSnapshot;
            break;
        default: return nullptr;  // No random form: IsBuildable keeps these out.
    }
    return Add(std::move(info));
}

std::shared_ptr<GoalInstance> GoalCreator::Add(std::shared_ptr<GoalInfoData> info) {
    // Stamped with the localised time, the same clock by which the board counts down to midnight;
    // tutorial steps use GetTime instead.
    auto goal = std::make_shared<GoalInstance>(std::move(info), _timeManager->GetLocalisedTime());
    _worldManager->AddGoal(goal);
    return goal;
}

void GoalCreator::DescribePhotoGoal(GoalInfoData& info, int target) {
    auto row = _dataManager->SnapshotGoalDataDB.GetRandomItem();
    const int rows = static_cast<int>(_dataManager->SnapshotGoalDataDB.Items.size());
    // A full café is too much to ask of a phone that runs with low graphics; the first and last rows are never taken.
    if (Preferences::GetInt(GameManager::LowGraphicsModeKey) == 1 &&
        row->SnapshotObjectiveType == SnapshotObjectiveType::FullCafe && rows > 2) {
        // With 5 rows this takes index 1, 2 or 3, and with 3 rows only index 1. The check for more
        // than 2 rows keeps the range from being empty.
        row = _dataManager->SnapshotGoalDataDB.Items[static_cast<std::size_t>(Random::Range(1, rows - 1))];
    }
    // Two counts are at work: this one goes into the objective itself, while target is the goal's
    // Amount.
    const int required = Random::Range(row->RequiredCountMin, row->RequiredCountMax);
    std::string subject(SnapshotContentInstance::AnyID);
    const auto cats = _worldManager->GetAllCats();
    // A particular cat is named only if the row asks for it, the objective is about cats and there
    // is a cat to pick; the last check also makes the dereference of RandomOf valid. Otherwise the
    // subject stays AnyID.
    if (row->GenerateSpecificTarget && row->SnapshotObjectiveType == SnapshotObjectiveType::Cat && !cats.empty())
        subject = RandomOf(cats)->ItemID;

    const SnapshotObjectiveInstance objective(required, subject, row->SnapshotObjectiveType,
                                              row->SnapshotInteractionState);
    std::string text = _localizationManager->GetString(objective.GetLocalisationKeyForObjective());
    if (row->SnapshotObjectiveType == SnapshotObjectiveType::Cat) {
        std::string filler = Grouped(required);
        if (subject != SnapshotContentInstance::AnyID) {
            const auto cat = std::ranges::find(cats, subject, &CatInstance::ItemID);
            if (cat != cats.end()) filler = CatName(**cat);
        }
        // Cat texts are filled in two passes of one argument each: here the cat's name or the
        // required count, below the target. To show the target, the text must still hold a
        // placeholder after this pass.
        text = FormatList(text, std::array{FormatArgument(filler)});
    }
    info.Description = FormatList(text, std::array{FormatArgument(Grouped(target))});
    auto saved = objective;
    // The drawn subject and count travel in VarString as JSON, as the description holds them only
    // as words.
    info.VarString = ToJsonText(saved);
}

// The all-complete goal

std::shared_ptr<GoalInstance> GoalCreator::CreateAllCompleteGoal(std::shared_ptr<GoalCreationData> row) {
    // A row passed in is used whatever its own kind, since Type is set to AllComplete below. Only
    // without one is a row of that kind drawn, and if the table has none the result is null.
    if (!row) {
        std::vector<std::shared_ptr<GoalCreationData>> rows;
        std::ranges::copy_if(_dataManager->GoalCreationDB.Items, std::back_inserter(rows),
                             [](const auto& r) { return r->GoalType == GoalType::AllComplete; });
        row = RandomOf(rows);
        if (!row) return nullptr;
    }
    auto info = std::make_shared<GoalInfoData>();
    info->ID = row->ID;
    info->Type = GoalType::AllComplete;
    // The row's target range is ignored. GoalView measures progress against its own
    // AllCompleteTarget of 3, so the two must agree.
    info->Amount = AllCompleteTarget;
    info->RewardType = Reward(*row);
    info->Description = Localised("GOAL_ALLCOMPLETE", {Grouped(static_cast<int>(AllCompleteTarget))});
    info->GoalIcon = IconSpriteType::SC;
    auto goal = std::make_shared<GoalInstance>(info, _timeManager->GetLocalisedTime());
    _worldManager->AddGoal(goal);
    return goal;
}

}  // namespace Purrlane
