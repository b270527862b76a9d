#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/economy/item_info_instance.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class CatInventoryCard;
class CustomButton;
class DataManager;
class InputBlockerManager;
class LocalizationManager;
class LocalizedText;
class MirrowenClubMemberController;
class PlushManager;
class ResourceManager;
class ShopManager;
class CatManager;
class WorldManager;

/// The club's membership panel, in one of three views: the offer for a non-member, the days left for a member, and
/// the renewal at the member price for a player whose membership ended less than a day ago. It shows what joining
/// brings: the instant and the daily rewards, and the club's cat while the player does not have it.
class MirrowenClubMembershipPanel : public UIBehaviour {
public:
    static constexpr int Perks = 3;
    static constexpr int MembershipDays = 30;
    static constexpr float ScaleSeconds = 0.3f;
    static constexpr float BlockerFadeSeconds = 0.2f;

    enum class View { NonMember, Member, Renewal };

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void RefreshPanel() override;
    void CleanUpBeforeHideUI() override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    void BuyNewSubscriptionButtonClicked();
    void RenewSubscriptionButtonClicked();
    void ClosePanel();

    View ShownView() const { return _view; }

    float OnScreenScale = 1;
    float OffScreenScale = 0.85f;
    std::string PurchasePlushShopPackID = "PlushSubscription";
    std::string PurchasePlushShopPackDiscountID = "PlushSubscription_discount";

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowNonMemberView();
    void ShowRenewalView();
    void ShowMemberView();
    void ShowOffer(bool memberPrice);
    void SetButtonsInteractable(bool interactable);
    void ShowPerks(const std::vector<ItemInfoInstance>& rewards, const std::array<Ref<Image>, Perks>& images,
                   const std::array<Ref<Text>, Perks>& texts);
    void SetAvailableCat(const std::string& catID);
    void SetPurchaseButtonsInteractable(bool interactable);
    /// The store may come up some frames after the panel: the prices are filled in once it can sell.
    Routine FillPricesWhenPurchasingAvailable(bool memberPrice);

    Ref<Node> _container;
    Ref<CustomButton> _buyButton;
    Ref<CustomButton> _renewButton;
    Ref<Node> _buttons;
    std::array<Ref<Image>, Perks> _instantImages;
    std::array<Ref<Text>, Perks> _instantTexts;
    std::array<Ref<Image>, Perks> _dailyImages;
    std::array<Ref<Text>, Perks> _dailyTexts;
    Ref<Node> _catPreview;
    Ref<Node> _membershipPrice;
    Ref<Text> _priceWords;
    Ref<Text> _price;
    Ref<Node> _oldPrice;
    Ref<Text> _oldPriceText;
    Ref<Node> _strikeThrough;
    Ref<Node> _daysLeft;
    Ref<Text> _daysLeftWords;
    Ref<Text> _days;
    Ref<Node> _plushLabel;
    Ref<LocalizedText> _title;
    Ref<LocalizedText> _description;
    Ref<CatInventoryCard> _item0CatCard;
    RoutineHandle _priceFill;
    View _view = View::NonMember;
    bool _showPlushCat = false;
    bool _isBlocking = false;

    Inject<PlushManager> _plushManager;
    Inject<AudioManager> _audioManager;
    Inject<MirrowenClubMemberController> _controller;
    Inject<CatManager> _catManager;
    Inject<WorldManager> _worldManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DataManager> _dataManager;
    Inject<ResourceManager> _resourceManager;
    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<ShopManager> _shopManager;
};

}  // namespace Purrlane
