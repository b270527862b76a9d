/*
 * Turns a reward text into a text key, a picture, a count and, for the three paid kinds, a
 * currency.
 */
#include "progression/events/player_level_up_reward_displayable.h"

#include <optional>

#include "engine/core/strings.h"
#include "foundation/resources/icon_sprite_type.h"
#include "foundation/resources/resource_manager.h"

namespace Purrlane {

namespace {

/// The furniture that pictures a bigger café.
constexpr const char* ExpansionPicture = "FURN_015";

}  // namespace

PlayerLevelUpRewardDisplayable::PlayerLevelUpRewardDisplayable(int index, Ref<ResourceManager> resourceManager,
                                                               Ref<DataManager> dataManager)
    : Index(index), _resourceManager(resourceManager), _dataManager(dataManager) {}

// "SC:250" gives the key REWARD_FISH, the SC currency and a quantity of 250, while "CAT" keeps the
// quantity of 1. Nothing is reset first, so use a fresh object for each reward. The word must
// match exactly, including the case of "Tokens".
void PlayerLevelUpRewardDisplayable::SetRewardString(const std::string& reward) {
    const auto parts = Strings::Split(reward, ':');
    const std::string& type = parts[0];
    // The parameter's type is qualified because the member Currency hides that plain name here.
    // CurrencyReward tells readers whether Currency means anything; the unlock kinds leave both
    // alone.
    const auto paysIn = [this](Purrlane::Currency currency, const char* key) {
        itemDescription = key;
        itemSprite = _resourceManager->GetSpriteFromCurrency(currency);
        Currency = currency;
        CurrencyReward = true;
    };
    const auto unlocks = [this](IconSpriteType icon, const char* key) {
        itemDescription = key;
        itemSprite = _resourceManager->GetSpriteFromEnum(icon);
    };
    if (type == "STATION") {
        unlocks(IconSpriteType::StationNew, "REWARD_STATION");
    } else if (type == "CAT") {
        unlocks(IconSpriteType::CatNew, "GENERIC_CAT_UNLOCKED");
    } else if (type == "CAT_LOUNGE") {
        unlocks(IconSpriteType::CatLoungeNew, "CAT_LOUNGE");
    } else if (type == "VIP") {
        unlocks(IconSpriteType::VIPNew, "REWARD_VIP");
    } else if (type == "EXPANSION") {
        itemDescription = "REWARD_EXPANSION";
        itemSprite = _resourceManager->GetSpriteFromFurnitureID(ExpansionPicture);
    } else if (type == "HC") {
        paysIn(Currency::HC, "REWARD_HC");
    } else if (type == "SC") {
        paysIn(Currency::SC, "REWARD_FISH");
    } else if (type == "Tokens") {
        paysIn(Currency::Tokens, "TOKEN_PLURAL");
    }
    // With no count, more than one colon or a count that isn't a number, the quantity stays as it
    // was.
    if (parts.size() == 2) {
        if (const std::optional<int> count = Strings::ParseInt(Strings::Trim(parts[1]))) itemQuantity = *count;
    }
}

}  // namespace Purrlane
