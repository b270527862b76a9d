/*
 * Plays the opening of a bought pack and then presents the cats in it. HandlePurchaseComplete
 * finds the pack, raises PurchaseAnimationRunning on the shop controller and starts the opening;
 * OnPurchaseCompleteCallback lowers the flag when the sequence reports its end. The thanks for
 * real money do not wait for that end. Whether the pack came off the overlay's card is settled
 * before the opening starts and carried along to the callback.
 */
#include "shop/screens/results/successful_purchase_ui.h"

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/offers/shop_event_args.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/shop_card.h"
#include "shop/screens/shop_ui_controller.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(SuccessfulPurchaseUI);

void SuccessfulPurchaseUI::Fields(Archive& archive) {
    archive("Spawn", Spawn);
    archive("ThanksModalSpawnSFX", ThanksModalSpawnSFX);
}

void SuccessfulPurchaseUI::OnInjected() {
    _shopManager->OnPurchaseComplete.Subscribe(this, &SuccessfulPurchaseUI::HandlePurchaseComplete);
}

void SuccessfulPurchaseUI::HandlePurchaseComplete(const ShopEventArgs& args) {
    const std::shared_ptr<ShopPackData> pack =
        args.PackInstance ? args.PackInstance->ShopPackData() : _dataManager->ShopPackDB.GetByID(args.PackID);
    if (!pack) {
        // The shop sends one or the other; a pack that has since left the table has nothing to show.
        Log::Warning("A completed purchase names no pack that is known: {0}", args.PackID);
        return;
    }
    // Raised only once a pack is found: the return above never reaches the callback that lowers
    // it.
    _shopUIController->PurchaseAnimationRunning = true;
    ShowPurchaseAnimation(args.PackInstance, pack, args.AcquiredItemsReceipts);
    if (pack->PriceCurrency == Currency::RealCurrency) ThankForPurchase();
}

void SuccessfulPurchaseUI::ThankForPurchase() {
    _audioManager->PlaySFX(ThanksModalSpawnSFX);
    _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
        _localizationManager->GetString(THANKS_TITLE), _localizationManager->GetString(THANKS_DESCRIPTION), false,
        ModalDialogueType::Notification, {}, "", ModalDialogueBase::DefaultAnimationDuration);
}

// An offer must be the very instance on the card, not merely one of the same pack. A purchase
// without an offer is matched by pack ID and also needs the card's info behaviour. Plush packs
// never count as coming from the card.
bool SuccessfulPurchaseUI::ComesFromOverlayCard(const std::shared_ptr<ShopItemInstance>& offer,
                                                const ShopPackData& pack) const {
    if (pack.PackType == ShopPackType::Plush || !_shopCardUIController->ShowsCard()) return false;
    const ShopCard& card = *_shopCardUIController->StaticCard;
    if (offer) return card.ShopItemInstance() == offer;
    return card.ShopPackID() == pack.ID && _shopCardUIController->GetShopCardInfoUIBehaviour();
}

// Picks one of three sources for the opening: the overlay's card, the offer, or the bare pack. The
// last two start at Spawn, or at this node's own position when the scene sets none.
void SuccessfulPurchaseUI::ShowPurchaseAnimation(const std::shared_ptr<ShopItemInstance>& offer,
                                                 const std::shared_ptr<ShopPackData>& pack, const Receipts& receipts) {
    auto& factory = *_purchasedShopPackFactory;
    const Vec2 spawn = Spawn ? Spawn->Position() : GetNode().Position();
    Ref<PurchasedShopPack> opening;
    const bool fromCard = ComesFromOverlayCard(offer, *pack);
    if (fromCard) {
        opening = factory.Create(_shopCardUIController->StaticCard, GetNode(), receipts);
    } else if (offer) {
        opening = factory.Create(offer, 1, spawn, GetNode(), receipts);
    } else {
        opening = factory.Create(pack, 1, spawn, GetNode(), receipts);
    }
    // With nothing to play, the end is run at once, so the running flag is still lowered and the
    // cats still have their turn.
    if (!opening) return OnPurchaseCompleteCallback(pack, fromCard);
    // The sequence may end after this component has gone, so the callback holds a Ref and tests
    // it. The captured pointer keeps the pack alive until then.
    opening->PurchaseSequence({}, {}, {}, [self = Ref<SuccessfulPurchaseUI>(this), pack, fromCard] {
        if (self) self->OnPurchaseCompleteCallback(pack, fromCard);
    });
}

void SuccessfulPurchaseUI::OnPurchaseCompleteCallback(std::shared_ptr<ShopPackData> pack, bool fromCard) {
    const Ref<ShopCardInfoUIBehaviour> overlay = _shopCardUIController->GetShopCardInfoUIBehaviour();
    // A pack that sells out with its purchase (a starter pack) has closed the overlay under its own animation; its
    // cat is still presented.
    if (fromCard || (overlay && overlay->ShopCardInfoPanel && overlay->GetNode().IsActiveInHierarchy())) {
        std::vector<std::shared_ptr<CatInfoData>> cats;
        for (const auto& line : pack->ContentList) {
            if (line->ItemType != ItemType::Cats) continue;
            // A cat missing from the table is passed over, and the remaining lines still count.
            if (const auto row = _dataManager->CatsDB.GetByID(line->ItemID)) cats.push_back(row);
        }
        // Only a pack with a known cat closes the dialogue and the overlay, and it does so before
        // the first cat is presented. Any other pack leaves both as they are.
        if (!cats.empty()) {
            _modalDialogueManager->CloseModalDialogue(true);
            _shopCardUIController->HideUI();
            for (const auto& row : cats) _catManager->UnlockPremiumCatAndDoFeedback(std::make_shared<CatInstance>(row));
        }
    }
    // Outside the conditions, so it is reached with or without cats.
    _shopUIController->PurchaseAnimationRunning = false;
}

}  // namespace Purrlane
