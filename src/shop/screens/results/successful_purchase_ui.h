#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shop/screens/opening/purchased_shop_pack.h"

namespace Purrlane {

class AudioManager;
class CatManager;
class DataManager;
class LocalizationManager;
class ModalDialogueManager;
class ShopCardInfoUIBehaviour;
class ShopCardUIController;
class ShopManager;
class ShopUIController;
struct ShopEventArgs;
struct ShopItemInstance;
struct ShopPackData;
struct TransactionReceiptInstance;

/// Answers every completed purchase: the bought pack opens over the shop and its contents fly to where the player
/// will find them, a purchase for real money is thanked for, and a cat in the pack is presented at the end.
class SuccessfulPurchaseUI : public Component {
public:
    static constexpr const char* THANKS_TITLE = "SHOP_THANKS_TITLE";
    static constexpr const char* THANKS_DESCRIPTION = "SHOP_THANKS_DESCRIPTION";

    void Fields(Archive& archive) override;

    /// Where a pack stands when it does not pop off the buy overlay's card.
    Ref<Node> Spawn;
    AudioEvent ThanksModalSpawnSFX = AudioEvent::NONE;

private:
    using Receipts = std::vector<std::shared_ptr<TransactionReceiptInstance>>;

    void OnInjected() override;
    void HandlePurchaseComplete(const ShopEventArgs& args);
    void ShowPurchaseAnimation(const std::shared_ptr<ShopItemInstance>& offer,
                               const std::shared_ptr<ShopPackData>& pack, const Receipts& receipts);
    /// Whether the pack stands in for the card that the buy overlay shows.
    bool ComesFromOverlayCard(const std::shared_ptr<ShopItemInstance>& offer, const ShopPackData& pack) const;
    /// `fromCard`: the pack popped off the buy overlay's card.
    void OnPurchaseCompleteCallback(std::shared_ptr<ShopPackData> pack, bool fromCard);
    void ThankForPurchase();

    Inject<ShopManager> _shopManager;
    Inject<DataManager> _dataManager;
    Inject<PurchasedShopPack::Factory> _purchasedShopPackFactory;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<AudioManager> _audioManager;
    Inject<CatManager> _catManager;
    Inject<ShopCardUIController> _shopCardUIController;
    Inject<ShopUIController> _shopUIController;
};

}  // namespace Purrlane
