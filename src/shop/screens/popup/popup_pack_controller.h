#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class ItemManager;
class ShopManager;
class TimeManager;
class WorldManager;
struct ShopPackData;
struct TimedShopPackInstance;

/// Opens the pop-up of a timed offer over the café: the pack's contents, its countdown, its store price and a buy
/// button. The shop opens it once per offer; the offer's side button and its shop card open it again.
class PopupPackController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPopup = "PopupPackUI";

    void Initialise(BackButtonManager& backButtonManager);
    /// Shows the screen, loading it on first use, and fills it with the offer once it is up. An event booster that
    /// is running already is not offered.
    void ShowPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount);

    const std::shared_ptr<TimedShopPackInstance>& Instance() const { return _instance; }
    bool IfDiscount() const { return _ifDiscount; }

    /// The offer's pack: the record's own copy, else the table's row.
    std::shared_ptr<ShopPackData> PackOf(const TimedShopPackInstance& instance) const;
    /// An event booster pack while the running event's booster is already on: buying it again would pay twice.
    bool IsBoosterAlreadyActive(const ShopPackData& pack) const;
    /// The shop still holds this record for its pack: one that a reload has dropped is over, even where its pack
    /// could be offered afresh.
    bool IsHeldByShop(const TimedShopPackInstance& instance) const;
    /// Held by the shop, live, not bought yet, and not a running booster. Asking never makes an offer.
    bool IsStillOffered(const TimedShopPackInstance& instance) const;
    /// The time left as the pop-up and the side button show it: whole days, or hours, minutes and seconds.
    std::string CountdownText(const TimedShopPackInstance& instance) const;

private:
    void OnInjected() override;

    std::string _sceneName = SceneNameOfPopup;
    std::shared_ptr<TimedShopPackInstance> _instance;
    bool _ifDiscount = false;
    Inject<BackButtonManager> _backButtonManager;
    Inject<ShopManager> _shopManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
    Inject<ItemManager> _itemManager;
};

}  // namespace Purrlane
