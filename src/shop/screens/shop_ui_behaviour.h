#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"
#include "shell/ui/screens/ui_behaviour.h"
#include "shop/offers/shop_pack_type.h"
#include "shop/screens/shop_card.h"

namespace Engine {
class ScrollRect;
class Text;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class DataManager;
class InputBlockerManager;
class PlushManager;
class ShopManager;
class StackedRowsLayout;
class TimeManager;

/// The shop screen: today's daily offers and the store packs on offer, on cards hung in rows, one section per kind
/// of pack, ordered by the section table. It slides up from below the screen and stays loaded while hidden.
class ShopUIBehaviour : public UIBehaviour, public IGameTickable {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float BlockerFadeSeconds = 0.2f;
    /// Normalised scroll positions, from 0 at the bottom to 1 at the top.
    static constexpr float ScrollTop = 1;
    static constexpr float ScrollBottom = 0;
    static constexpr float ScrollVirirOzav = 0.18f;

    /// Each section's title key.
    static const std::map<ShopPackType, std::string> ShopPackLabelLocalalisationKeys;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void HideMenu() override;
    void ShowMenu() override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    void Tick() override;

    /// Throws every card away and makes them anew; store packs join once the store is ready.
    void Build();
    /// Lays the cards out again, in section order.
    void Refresh();
    void ScrollToSection(ShopPackType type);
    /// The build and scroll of the screen's first run, if they have not happened yet.
    void EnsureFirstRun();

    const std::vector<Ref<ShopCard>>& Cards() const { return _shopCards; }
    Ref<StackedRowsLayout> Rows() const { return _stackedRowsLayout; }
    Ref<ScrollRect> Scroll() const { return _scrollRect; }
    float UIScale() const { return _uiScale; }

    float OnScreenPosition = 0;
    float OffScreenPosition = -1400;
    float BottomPadding = 120;
    float RowMaxWidthFactor = 0.9f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine BuildStorePacks();
    void RemoveCardsWhere(bool (*test)(const ShopCard& card));
    void SortCards();
    void PlaceCards();
    void ScaleRowsToScreen();
    void FitScrollContent();
    DateTime NextLocalMidnight() const;

    float _uiScale = 1;
    Ref<StackedRowsLayout> _stackedRowsLayout;
    std::vector<Ref<ShopCard>> _shopCards;
    Ref<ScrollRect> _scrollRect;
    Ref<Text> _resetText;
    RoutineHandle _storePacks;
    bool _hasRun = false;

    Inject<AudioManager> _audioManager;
    Inject<ShopManager> _shopManager;
    Inject<ShopCard::Factory> _shopCardFactory;
    Inject<TimeManager> _timeManager;
    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;
    Inject<PlushManager> _plushManager;
    Inject<InputBlockerManager> _inputBlockerManager;
};

}  // namespace Purrlane
