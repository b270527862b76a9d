#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/factory.h"
#include "foundation/lib/prelude.h"
#include "shell/app/audio_event.h"
#include "shop/screens/opening/purchase_item.h"

namespace Engine {
class Image;
}

namespace Purrlane {

class AudioManager;
class CurrencyFeedbackManager;
class ResourceManager;
class ShopCard;
class ShopCardInfoPanel;
class ShopCardUIController;
struct ShopItemInstance;
struct ShopPackData;
struct TransactionReceiptInstance;

/// A bought pack shown over the shop: it pops off the buy overlay's card (or scales in where it was put), bursts when
/// it holds several things, and lets its contents fly one by one to where the player will find them. A currency's
/// counter counts up only when its coin lands. The pack destroys itself once its last item is on its way home.
class PurchasedShopPack : public Component {
public:
    using Receipt = std::shared_ptr<TransactionReceiptInstance>;
    using Step = std::function<void()>;

    /// Makes packs from the template "PurchasedShopPack", named "PurchasedShopPack".
    class Factory : public Engine::Factory<PurchasedShopPack> {
    public:
        using Engine::Factory<PurchasedShopPack>::Factory;

        /// Takes the picture frame of the buy overlay's panel that shows this card.
        Ref<PurchasedShopPack> Create(Ref<ShopCard> card, Ref<Node> parent, std::vector<Receipt> receipts);
        /// At a world position, with a start scale.
        Ref<PurchasedShopPack> Create(std::shared_ptr<ShopPackData> pack, float scale, Vec2 spawnPosition,
                                      Ref<Node> parent, std::vector<Receipt> receipts);
        /// A daily offer, by its pack.
        Ref<PurchasedShopPack> Create(std::shared_ptr<ShopItemInstance> offer, float scale, Vec2 spawnPosition,
                                      Ref<Node> parent, std::vector<Receipt> receipts);

    private:
        Ref<PurchasedShopPack> Make(std::shared_ptr<ShopPackData> pack, Ref<Node> parent,
                                    std::vector<Receipt> receipts);

        Inject<ResourceManager> _resourceManager;
        Inject<ShopCardUIController> _shopCardUIController;
    };

    void Fields(Archive& archive) override;

    /// Pops off the overlay's card while the overlay shows one, else scales in. Any step may be empty.
    void PurchaseSequence(Step onInAnimationComplete, Step onContentItemSpawned, Step onContentItemAnimationComplete,
                          Step onCompleteCallback);
    void PurchaseSequenceWithPopIn(Step onInAnimationComplete, Step onContentItemSpawned,
                                   Step onContentItemAnimationComplete, Step onCompleteCallback);
    void PurchaseSequenceWithScaleIn(Step onInAnimationComplete, Step onContentItemSpawned,
                                     Step onContentItemAnimationComplete, Step onCompleteCallback);

    const std::shared_ptr<Purrlane::ShopPackData>& ShopPack() const { return _shopPack; }
    void SetShopPack(std::shared_ptr<Purrlane::ShopPackData> pack) { _shopPack = std::move(pack); }
    Rect PackRectangle() const;
    /// True while the buy overlay is up and shows a card.
    bool ShouldPopOffCard() const;
    void SetSprite(SpritePtr sprite);

    float MultiItemDelay = 0.5f;
    float PullPinchTime = 1;
    float PullScale = 1.25f;
    float PinchScale = 0.9f;
    float SnapTime = 0.2f;
    float BounceTime = 0.4f;
    float WaitTime = 1;
    float ScaleInTime = 0.5f;
    float ScaleOutEnlargeTime = 0.25f;
    float ScaleOutContractTime = 0.5f;
    float ScaleOutEnlargeFactor = 1.2f;
    AudioEvent PinchPullSFX = AudioEvent::NONE;
    AudioEvent PopSFX = AudioEvent::NONE;
    AudioEvent ScaleOut = AudioEvent::NONE;
    AudioEvent ScaleIn = AudioEvent::NONE;

private:
    struct Steps {
        Step onInAnimationComplete, onContentItemSpawned, onContentItemAnimationComplete, onCompleteCallback;
    };

    void Awake() override;
    void Start() override;
    /// The overlay's panel while it is still up; every panel step asks afresh.
    Ref<ShopCardInfoPanel> LivePanel() const;
    Routine PopOffSequence(Steps steps);
    Routine ScaleInSequence(Steps steps);
    Routine DoSpawnContentsSequence(Steps steps);
    Routine DoSpawnCompositeContentPackItems(Vec2 scale, Steps steps);
    Routine DoSpawnSingleContentPackItem(Vec2 scale, Steps steps);
    /// What a landed item does: the HUD counts the receipt of its content line, then the caller hears of it.
    std::function<void()> LandingOf(std::size_t index, const Steps& steps) const;

    std::shared_ptr<Purrlane::ShopPackData> _shopPack;
    Ref<Image> _image;
    std::vector<Receipt> acquiredItemsReceipts;
    bool _pictureGiven = false;

    Inject<PurchaseItem::Factory> _purchaseItemFactory;
    Inject<ResourceManager> _resourceManager;
    Inject<ShopCardUIController> _shopCardUIController;
    Inject<CurrencyFeedbackManager> _currencyFeedbackManager;
    Inject<AudioManager> _audioManager;
};

}  // namespace Purrlane
