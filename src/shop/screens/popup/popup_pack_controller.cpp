#include "shop/screens/popup/popup_pack_controller.h"

#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "progression/events/ig_event_tracker_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/popup/popup_pack_panel.h"

namespace Purrlane {

void PopupPackController::OnInjected() {
    Initialise(*_backButtonManager);
}

void PopupPackController::Initialise(BackButtonManager& backButtonManager) {
    SceneName = _sceneName;
    InitialiseBackButton(backButtonManager, ScreenBackPriority);
}

void PopupPackController::ShowPopupPack(std::shared_ptr<TimedShopPackInstance> instance, bool ifDiscount) {
    if (!instance) return;
    if (const auto pack = PackOf(*instance); !pack || IsBoosterAlreadyActive(*pack)) return;
    _instance = std::move(instance);
    _ifDiscount = ifDiscount;
    // Up already, or on its way, for another offer or this one: the panel takes the newest at once.
    if (const auto panel = UIBehaviour.As<PopupPackPanel>(); panel && IsShowing) {
        return panel->SetPackInfo(_instance, _ifDiscount);
    }
    ShowUI({this, [this] {
                if (const auto panel = UIBehaviour.As<PopupPackPanel>()) panel->SetPackInfo(_instance, _ifDiscount);
            }});
}

std::shared_ptr<ShopPackData> PopupPackController::PackOf(const TimedShopPackInstance& instance) const {
    // The table's row has its contents read at the game's start; a saved copy has not.
    auto pack = _shopManager->GetShopPackForTimedShopPackInstance(instance);
    if (!pack) pack = instance.ShopPackData;
    if (pack && pack->ContentList.empty()) {
        for (auto& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack->Contents)) {
            pack->ContentList.push_back(std::make_shared<ItemInfoInstance>(std::move(item)));
        }
    }
    return pack;
}

bool PopupPackController::IsBoosterAlreadyActive(const ShopPackData& pack) const {
    if (pack.PackType != ShopPackType::Event) return false;
    const auto tracker = _worldManager->GetIGEventStatus();
    return tracker && tracker->EventBoosterActive;
}

bool PopupPackController::IsHeldByShop(const TimedShopPackInstance& instance) const {
    return _worldManager->GetTimedInstanceForShopPackID(instance.ShopPackID).get() == &instance;
}

bool PopupPackController::IsStillOffered(const TimedShopPackInstance& instance) const {
    // The availability check would start a pack with no record as a new offer, beside the one the shop has drawn.
    if (!IsHeldByShop(instance)) return false;
    const auto pack = PackOf(instance);
    return pack && instance.AmountPurchased == 0 && !IsBoosterAlreadyActive(*pack) &&
           _shopManager->IsShopPackAvailable(pack);
}

std::string PopupPackController::CountdownText(const TimedShopPackInstance& instance) const {
    const auto pack = PackOf(instance);
    if (!pack) return {};
    const TimeSpan left = instance.DayCreated + pack->OfferDuration() - _timeManager->GetLocalisedTime();
    // An offer that ran out a moment ago shows nought until its pop-up or button has gone.
    return TimeManager::GetEventCountdownTimeString(left.Ticks > 0 ? left : TimeSpan());
}

}  // namespace Purrlane
