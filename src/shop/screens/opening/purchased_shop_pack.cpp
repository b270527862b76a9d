/*
 * Plays the opening of a bought pack as a chain of routines. A factory builds the node, sets its
 * picture and stores the receipts; then a pop or a scale-in brings the pack on, and both go on to
 * DoSpawnContentsSequence, which sends out the items, brings back the overlay's picture, reports
 * completion and destroys the node. The caller's four callbacks travel through the chain in one
 * Steps value, and each is tested before it is called. The shop pack has to be set before a
 * sequence starts, because the routines read its type and contents.
 */
#include "shop/screens/opening/purchased_shop_pack.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/item_info_instance.h"
#include "shop/currency/currency_feedback_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/screens/buy/shop_card_info_panel.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/shop_card.h"

namespace Purrlane {

REGISTER_COMPONENT(PurchasedShopPack);

// The factory

Ref<PurchasedShopPack> PurchasedShopPack::Factory::Create(Ref<ShopCard> card, Ref<Node> parent,
                                                          std::vector<Receipt> receipts) {
    const Ref<PurchasedShopPack> pack = Make(card->ShopPackData(), parent, std::move(receipts));
    Node& node = pack->GetNode();
    // The pack takes the place of the overlay's picture, in its frame.
    if (const Ref<ShopCardInfoPanel> panel = _shopCardUIController->GetShopCardInfoPanel()) {
        // Size and scale come from the panel, but the position only where the panel has a middle
        // node; without one the pack stays where it was made.
        node.SetSize(panel->ImageSizeDelta());
        node.SetScale(panel->Scale());
        if (const Ref<Node> middle = panel->ImageMiddle()) node.SetPosition(middle->Position());
    } else if (card->ItemImage) {
        // Without a panel only size and position are copied, and the scale stays as made.
        node.SetSize(card->ItemImage->GetNode().Size());
        node.SetPosition(card->ItemImage->GetNode().Position());
    }
    pack->SetSprite(card->PackSprite());
    return pack;
}

Ref<PurchasedShopPack> PurchasedShopPack::Factory::Create(std::shared_ptr<ShopPackData> pack, float scale,
                                                          Vec2 spawnPosition, Ref<Node> parent,
                                                          std::vector<Receipt> receipts) {
    // The pointer is copied and not moved, because the choice of picture below still reads the
    // pack.
    const Ref<PurchasedShopPack> made = Make(pack, parent, std::move(receipts));
    Node& node = made->GetNode();
    node.SetPosition(spawnPosition);
    node.SetScale(scale);
    if (!pack->ImagePath.empty()) {
        // A picture of its own: by its path, or by its name in the atlas of the pack's first content.
        const bool isPath = pack->ImagePath.find('/') != std::string::npos;
        if (isPath) {
            made->SetSprite(SpriteResourceManager::LoadSprite(pack->ImagePath));
        } else if (!pack->ContentList.empty()) {
            // A name with no contents to go with it sets no picture here, and Start leaves such a
            // pack alone too, so the image keeps what it had.
            made->SetSprite(_resourceManager->GetSpriteForShopPackData(*pack));
        }
    } else if (made->_image) {
        // A code names its count after a colon: "I_TRAIT_0:3".
        const bool composite = pack->IsComposite() && !pack->Contents.empty();
        const std::string code = composite ? pack->Contents.front() : pack->ID;
        // For "I_TRAIT_0:3" the colon is at index 9, so the first nine characters, "I_TRAIT_0",
        // are kept. Without a colon, find gives npos and substr keeps the whole code.
        const std::string id = code.substr(0, code.find(':'));
        // This path hands over the image itself and so goes round SetSprite. The flag is set by
        // hand, or Start would choose a picture over this one.
        made->_pictureGiven = true;
        _resourceManager->GetSpriteForID(id, made->_image);
    }
    return made;
}

Ref<PurchasedShopPack> PurchasedShopPack::Factory::Create(std::shared_ptr<ShopItemInstance> offer, float scale,
                                                          Vec2 spawnPosition, Ref<Node> parent,
                                                          std::vector<Receipt> receipts) {
    return Create(offer->ShopPackData(), scale, spawnPosition, parent, std::move(receipts));
}

Ref<PurchasedShopPack> PurchasedShopPack::Factory::Make(std::shared_ptr<ShopPackData> pack, Ref<Node> parent,
                                                        std::vector<Receipt> receipts) {
    const Ref<PurchasedShopPack> made = CreateUnder(parent);
    made->_shopPack = std::move(pack);
    // LandingOf matches receipts to content lines by index, so their order must follow the pack's
    // ContentList.
    made->acquiredItemsReceipts = std::move(receipts);
    return made;
}

// The pack

void PurchasedShopPack::Fields(Archive& archive) {
    // Timings, factors and sounds go through the archive; the pack, its receipts and the picture
    // flag are set at run time and stay out of it.
    archive("MultiItemDelay", MultiItemDelay);
    archive("PullPinchTime", PullPinchTime);
    archive("PullScale", PullScale);
    archive("PinchScale", PinchScale);
    archive("SnapTime", SnapTime);
    archive("BounceTime", BounceTime);
    archive("WaitTime", WaitTime);
    archive("ScaleInTime", ScaleInTime);
    archive("ScaleOutEnlargeTime", ScaleOutEnlargeTime);
    archive("ScaleOutContractTime", ScaleOutContractTime);
    archive("ScaleOutEnlargeFactor", ScaleOutEnlargeFactor);
    archive("PinchPullSFX", PinchPullSFX);
    archive("PopSFX", PopSFX);
    archive("ScaleOut", ScaleOut);
    archive("ScaleIn", ScaleIn);
}

void PurchasedShopPack::Awake() {
    // The picture is optional: without a child named "Image" the reference stays null, which is
    // why its users test it first.
    if (const Ref<Node> image = GetNode().Find("Image")) _image = image->GetComponent<Image>();
}

void PurchasedShopPack::Start() {
    // Nobody gave it a picture: the pack's own.
    if (_pictureGiven || !_shopPack || _shopPack->ContentList.empty() || !_image) return;
    if (_shopPack->ImagePath.empty()) {
        _resourceManager->GetSpriteForShopPackDataIntoImage(*_shopPack, _image);
    } else {
        _image->SetSprite(_resourceManager->GetSpriteForShopPackData(*_shopPack));
    }
}

Rect PurchasedShopPack::PackRectangle() const {
    return GetNode().LocalRect();
}

bool PurchasedShopPack::ShouldPopOffCard() const {
    // The overlay may be closing, or gone, with its card still named.
    return _shopCardUIController->ShowsCard() && _shopCardUIController->GetShopCardInfoPanel();
}

void PurchasedShopPack::SetSprite(SpritePtr sprite) {
    // Set even when there is no image or the sprite is null: a caller's choice of picture always
    // keeps Start from making its own.
    _pictureGiven = true;
    if (_image) _image->SetSprite(std::move(sprite));
}

Ref<ShopCardInfoPanel> PurchasedShopPack::LivePanel() const {
    return _shopCardUIController->GetShopCardInfoPanel();
}

void PurchasedShopPack::PurchaseSequence(Step onInAnimationComplete, Step onContentItemSpawned,
                                         Step onContentItemAnimationComplete, Step onCompleteCallback) {
    const Steps steps{std::move(onInAnimationComplete), std::move(onContentItemSpawned),
                      std::move(onContentItemAnimationComplete), std::move(onCompleteCallback)};
    // The choice is made once, here. If the overlay closes during the pop, the later steps find no
    // panel and go on without it.
    StartRoutine(ShouldPopOffCard() ? PopOffSequence(steps) : ScaleInSequence(steps));
}

void PurchasedShopPack::PurchaseSequenceWithPopIn(Step onInAnimationComplete, Step onContentItemSpawned,
                                                  Step onContentItemAnimationComplete, Step onCompleteCallback) {
    // Goes past the ShouldPopOffCard test. That works without an overlay too, since the sequence
    // tests for the panel each time it needs it.
    StartRoutine(PopOffSequence({std::move(onInAnimationComplete), std::move(onContentItemSpawned),
                                 std::move(onContentItemAnimationComplete), std::move(onCompleteCallback)}));
}

void PurchasedShopPack::PurchaseSequenceWithScaleIn(Step onInAnimationComplete, Step onContentItemSpawned,
                                                    Step onContentItemAnimationComplete, Step onCompleteCallback) {
    StartRoutine(ScaleInSequence({std::move(onInAnimationComplete), std::move(onContentItemSpawned),
                                  std::move(onContentItemAnimationComplete), std::move(onCompleteCallback)}));
}

Routine PurchasedShopPack::ScaleInSequence(Steps steps) {
    // A membership pack shows at once: it comes with its own panel's celebration.
    if (_shopPack->PackType != ShopPackType::Plush) {
        // Read before the node is set to 0, because this is the scale that the tween has to reach.
        const Vec2 scale = GetNode().Scale();
        GetNode().SetScale(0);
        _audioManager->PlaySFX(ScaleIn);
        Tween::Scale(GetNode(), scale, ScaleInTime);
        co_await Seconds(ScaleInTime);
        // Called only when the scale-in has run, so a Plush pack goes straight to its contents
        // without this step.
        if (steps.onInAnimationComplete) steps.onInAnimationComplete();
    }
    co_await DoSpawnContentsSequence(std::move(steps));
}

Routine PurchasedShopPack::PopOffSequence(Steps steps) {
    // The pack stands in for the panel's picture, which would otherwise show behind it.
    // DoSpawnContentsSequence brings the picture back at the end.
    if (const Ref<ShopCardInfoPanel> panel = LivePanel()) panel->ShowItemImage(false);
    Node& node = GetNode();
    const Vec2 start = node.Scale();
    // Heights count from the middle of the view, so that the pack rises wherever the camera stands.
    const float middle = Camera::Main() ? Camera::Main()->GetNode().Position().y : 0.0f;
    const float height = node.Position().y - middle;
    // The snap goes twice as far beyond the start as the pull. With PullScale 1.25 the factor is
    // 0.25 * 2 + 1 = 1.5, so a pack 2 units above the middle is pulled to 2.5 and snaps to 3.
    const float snapHeight = middle + height * ((PullScale - 1) * 2 + 1);
    _audioManager->PlaySFX(PinchPullSFX);
    Tween::ScaleY(node, start.y * PullScale, PullPinchTime).Ease(Ease::OutExpo);
    Tween::ScaleX(node, start.x * PinchScale, PullPinchTime).Ease(Ease::OutExpo);
    Tween::MoveY(node, middle + height * PullScale, PullPinchTime).Ease(Ease::OutExpo);
    co_await Seconds(PullPinchTime);

    // Asked for again, since the overlay may have closed during the pull.
    if (const Ref<ShopCardInfoPanel> panel = LivePanel()) panel->Pop();
    _audioManager->PlaySFX(PopSFX);
    Tween::MoveY(node, snapHeight, SnapTime).Ease(Ease::OutExpo);
    // Returns to the scale from before the pull, which undoes both the stretch and the pinch.
    Tween::Scale(node, start, BounceTime).Ease(Ease::OutBounce);
    // Both tweens run side by side, so the longer one decides: with 0.4 and 0.2 the wait is 0.4
    // seconds.
    co_await Seconds(std::max(BounceTime, SnapTime));
    if (steps.onInAnimationComplete) steps.onInAnimationComplete();
    co_await DoSpawnContentsSequence(std::move(steps));
}

Routine PurchasedShopPack::DoSpawnContentsSequence(Steps steps) {
    // Kept from before the burst shrinks the node to 0, so that the items still get the pack's
    // real scale.
    const Vec2 scale = GetNode().Scale();
    if (_shopPack->IsComposite()) {
        co_await Seconds(WaitTime);
        _audioManager->PlaySFX(ScaleOut);
        Sequence(this)
            .Append(Tween::Scale(GetNode(), scale * ScaleOutEnlargeFactor, ScaleOutEnlargeTime).Ease(Ease::OutExpo))
            .Append(Tween::Scale(GetNode(), 0, ScaleOutContractTime).Ease(Ease::InExpo));
        // The two tweens run one after the other, so their times add up: 0.25 + 0.5 = 0.75 seconds
        // by default.
        co_await Seconds(ScaleOutEnlargeTime + ScaleOutContractTime);
        co_await DoSpawnCompositeContentPackItems(scale, steps);
    } else {
        // Only the picture is hidden, because the item takes its place at once. The node has to
        // stay, as the item is created from this pack.
        if (_image) _image->SetEnabled(false);
        co_await DoSpawnSingleContentPackItem(scale, steps);
    }
    if (const Ref<ShopCardInfoPanel> panel = LivePanel()) panel->FadeItemImage(true, 0);
    if (steps.onCompleteCallback) steps.onCompleteCallback();
    // Comes last, after the callback, because this routine works on the pack's own members up to
    // here.
    Destroy(GetNode());
}

Routine PurchasedShopPack::DoSpawnCompositeContentPackItems(Vec2 scale, Steps steps) {
    const SpritePtr picture = _image ? _image->GetSprite() : nullptr;
    float lastFlight = 0;
    bool released = false;
    for (std::size_t i = 0; i < _shopPack->ContentList.size(); ++i) {
        const auto& line = _shopPack->ContentList[i];
        // Cats are presented by the purchase's own screen once the pack is open.
        if (line->ItemType == ItemType::Cats || line->ItemType == ItemType::PlushSubscription) continue;
        // The skipped kinds above cause no callback and no wait, but they still count in the
        // index, so LandingOf finds the right receipt for the lines after them.
        const Ref<PurchaseItem> item = _purchaseItemFactory->Create(line, *this, scale, picture);
        if (steps.onContentItemSpawned) steps.onContentItemSpawned();
        item->AnimateInToStorage(LandingOf(i, steps));
        released = true;
        lastFlight = item->AnimateToTargetTime;
        // By default 0.33 + 1 + 0.5 = 1.83 seconds. The item takes off after 1.33, so the next one
        // appears MultiItemDelay after that take-off.
        co_await Seconds(item->AnimateInTime + item->PauseDuration + MultiItemDelay);
    }
    // The loop's last wait already covered MultiItemDelay of the final flight, so only the rest is
    // left: a flight of 0.8 with a delay of 0.5 waits 0.3 more, and a shorter flight waits 0.
    if (released) co_await Seconds(std::max(0.0f, lastFlight - MultiItemDelay));
}

Routine PurchasedShopPack::DoSpawnSingleContentPackItem(Vec2 scale, Steps steps) {
    // With no contents no item is made and no item callback runs; the calling sequence still
    // completes and destroys the pack.
    if (_shopPack->ContentList.empty()) co_return;
    const SpritePtr picture = _image ? _image->GetSprite() : nullptr;
    const Ref<PurchaseItem> item = _purchaseItemFactory->Create(_shopPack->ContentList.front(), *this, scale, picture);
    if (steps.onContentItemSpawned) steps.onContentItemSpawned();
    // The item replaces the pack's picture on the spot, so it skips the appearing step, and the
    // wait below leaves out AnimateInTime: 1 + 0.5 = 1.5 seconds by default.
    item->AnimateToStorage(LandingOf(0, steps));
    co_await Seconds(item->PauseDuration + item->AnimateToTargetTime);
}

std::function<void()> PurchasedShopPack::LandingOf(std::size_t index, const Steps& steps) const {
    // The pack may be gone by the time the item lands: the landing holds all it needs.
    const bool isCurrency = _shopPack->ContentList[index]->ItemType == ItemType::GenericCurrency;
    // Another kind of item, or an index past the end of the receipts, gives null, and the landing
    // then raises no currency feedback but still tells the caller.
    Receipt receipt = isCurrency && index < acquiredItemsReceipts.size() ? acquiredItemsReceipts[index] : nullptr;
    // Taken out of the injected member now, so that the lambda need not capture this.
    const Ref<CurrencyFeedbackManager> feedback = *_currencyFeedbackManager;
    return [receipt = std::move(receipt), feedback, landed = steps.onContentItemAnimationComplete] {
        if (receipt && feedback) feedback->OnCurrencyFeedback.Raise(receipt);
        if (landed) landed();
    };
}

}  // namespace Purrlane
