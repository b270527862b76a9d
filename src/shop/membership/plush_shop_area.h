/*
 * Declares the shop's club strip, whose node references are found once in `Awake` and then only
 * read by the refresh and claim methods. `Refresh` is the single place that repaints, whether it
 * is called at the start or by an event.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_info_instance.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class CatInventoryCard;
class CollectibleManager;
class CustomButton;
class DataManager;
class LocalizationManager;
class LocalizedText;
class MirrowenClubMemberController;
class PlushManager;
class ResourceManager;
class WorldManager;

/// The club's strip at the top of the shop. A member collects the daily reward here and sees the days left; anyone
/// else sees an advert for the club, with its cat, that opens the membership panel.
class PlushShopArea : public Component {
public:
    // Sizes both arrays and limits the loops over them; a fourth reward needs a fourth numbered
    // node in the scene too.
    static constexpr int Rewards = 3;
    // Local x of the currency row while the cat's card is shown; without the card it is 0.
    static constexpr float CurrencyRowBesideCatX = 22.25f;
    static constexpr float UnavailableAlpha = 0.5f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void Refresh(const std::vector<ItemInfoInstance>& rewards);
    void HandleClaimCurrencyButtonPressed();
    void HandleNopeBackingClicked();

    // The value of the last `Refresh`, not a fresh count.
    int PlushDaysLeft() const { return _plushDaysLeft; }

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshWithUnclaimedRewards();
    void ClaimBonusCurrency();
    void SetCatPrize(const std::string& catID);
    void SetRewardAlpha(float alpha);
    void SetClaimCovered(bool covered);

    Vec2 _claimCollectibleOffset{0, 0.2f};
    // Comes in through `Fields`, unlike the references below, which `Awake` looks up by path.
    Ref<CatInventoryCard> _item0CatCard;

    Ref<Node> _memberYes;
    Ref<Node> _memberNope;
    Ref<Node> _claimButton;
    Ref<Node> _claimCover;
    std::array<Ref<Image>, Rewards> _rewardImages;
    std::array<Ref<Text>, Rewards> _rewardTexts;
    Ref<Text> _daysLeftText;
    Ref<LocalizedText> _dailyRewardStatus;
    Ref<Image> _catPortrait;
    Ref<LocalizedText> _plushLabelText;
    Ref<Node> _currencyRoot;
    int _plushDaysLeft = 0;

    Inject<PlushManager> _plushManager;
    Inject<ResourceManager> _resourceManager;
    Inject<MirrowenClubMemberController> _membershipController;
    Inject<LocalizationManager> _localizationManager;
    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Inject<CollectibleManager> _collectibleManager;
    // May be empty, so it is tested before use.
    Inject<Lumaro::PlatformServer> _platformServer{IfBound};
};

}  // namespace Purrlane
