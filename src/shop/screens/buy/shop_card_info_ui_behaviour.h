#pragma once

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shop/screens/shop_card.h"

namespace Purrlane {

class BackButtonManager;
class InputBlockerManager;
class ShopCardInfoPanel;
class SurveryOfferManager;
class ShopCardUIController;
class ShopUIController;
class UIMenuController;

/// The buy overlay's content: a copy of the tapped card that morphs into the panel and back, the blocker behind it
/// and the back key while it is open.
class ShopCardInfoUIBehaviour : public UIBehaviour {
public:
    static constexpr float BlockerFadeSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    void TriggerOnRequestCloseUI() override;

    /// Hides the overlay and, once it has gone, rebuilds the shop screen: the offer shown has just ended.
    void CloseUIAndRefresh();
    bool IsShown() const { return _isShown; }
    bool IsAnimating() const { return _animating; }

    Ref<Purrlane::ShopCardInfoPanel> ShopCardInfoPanel;
    /// The shop screen's card that was tapped, hidden while the overlay is open.
    Ref<ShopCard> StaticCard;
    /// The copy of the card that grows into the panel.
    Ref<ShopCard> AnimatingCard;

private:
    void OnInjected() override;
    void Awake() override;
    bool HandleOnBackButton();
    void PutUpBlocker();
    void RemoveBlocker();
    void MakeCopyOfTappedCard();
    void OnCloseMorphEnded();

    bool _animating = false;
    bool _isShown = false;
    bool _isBlocking = false;

    Inject<InputBlockerManager> _inputBlockerManager;
    Inject<ShopCard::Factory> _shopCardFactory;
    Inject<ShopCardUIController> _shopCardUIController;
    Inject<ShopUIController> _shopUIController;
    Inject<SurveryOfferManager> _surveryOfferManager;
    Inject<BackButtonManager> _backButtonManager;
};

}  // namespace Purrlane
