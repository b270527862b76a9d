#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DeliveryManager;
class PlushManager;

/// What the free-basket button shows.
enum class BonusBasketsView { Ineligible, Unavailable, Available };

/// The HUD's free-basket button: up to three places for the free baskets that arrive on a clock, the countdown to
/// the next one while none waits, and a tap that collects the first.
class BonusBasketsButton : public Component {
public:
    static constexpr int Places = 3;

    void Actions(ActionList& actions) override;
    /// Collects the first free basket; the reveal follows from the basket service.
    void OnTap();
    /// Picks and applies the view for the baskets and the player's level now.
    void Refresh();

    BonusBasketsView View() const { return _view; }
    /// The places with a background, ready baskets and empty places shown, by place.
    std::array<bool, Places> BackgroundsShown() const;
    std::array<bool, Places> ReadyShown() const;
    std::array<bool, Places> PlaceholdersShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void FindParts();
    void SetIneligibleView();
    void SetUnavailableView();
    void SetAvailableView();
    void SetCountdown();
    Routine UpdateEveryFrame();

    BonusBasketsView _view = BonusBasketsView::Ineligible;
    Ref<Node> _foreground;
    Ref<Node> _tapToCollect;
    Ref<Node> _readyLabel;
    Ref<Node> _countdown;
    Ref<Text> _countdownText;
    std::array<Ref<Node>, Places> _ready;
    std::array<Ref<Node>, Places> _backgrounds;
    std::array<Ref<Node>, Places> _placeholders;

    /// Missing in the rooms that try the HUD out without a café: the button then stays empty.
    Inject<DeliveryManager> _deliveryManager{IfBound};
    /// A member has a third place; rooms without the club never show it.
    Inject<PlushManager> _plushManager{IfBound};
};

}  // namespace Purrlane
