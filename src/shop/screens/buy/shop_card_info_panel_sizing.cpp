// How the buy overlay's card grows out of the shop card that was tapped and shrinks back into it, and the hooks that
// the purchase animation plays it by.
#include "shop/screens/buy/shop_card_info_panel.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/resources/resource_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/buy/shop_card_info_ui_behaviour.h"
#include "shop/screens/shop_card.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {
namespace {

using Quillmoor::AlphaExtensions::SetAlpha;

// An unset graphic gives an empty tween, so the sequences below can join optional parts without
// testing them first.
template <class T>
Tween FadeTo(const Ref<T>& graphic, float alpha, float seconds) {
    return graphic ? Tween::Fade(graphic, alpha, seconds) : Tween();
}

}  // namespace

// Growing and shrinking

void ShopCardInfoPanel::Show() {
    // Shrink leaves the node switched off and ShowCatOfPack may have disabled the picture, so both
    // are switched on again before a new grow.
    GetNode().SetActive(true);
    if (_image) _image->SetEnabled(true);
    StopSizing();
    _sizing = StartRoutine(Grow());
}

void ShopCardInfoPanel::Hide() {
    GetNode().SetActive(true);
    StopSizing();
    _sizing = StartRoutine(Shrink());
}

// Ends both halves of a running size change. Killing only the tweens would let an old Shrink wake
// after its wait and switch the panel off under a new Show; stopping only the routine would leave
// its tweens pulling at size and position.
void ShopCardInfoPanel::StopSizing() {
    _sizing.Stop();
    // The grow's or the shrink's tweens, which belong to this panel.
    Tween::KillAll(Ref<Object>(this));
}

// The graphics that share one fade: up to 1 over the full time in Grow, down to 0 over half of it
// in Shrink. The buy button is left out because its grow may end at DisabledButtonAlpha, and the
// background and old price because they take the full time to fade out as well.
std::vector<Ref<Graphic>> ShopCardInfoPanel::FadingGraphics() const {
    return {_title.As<Graphic>(),
            _description.As<Graphic>(),
            _currentPossessionText.As<Graphic>(),
            _currentPossessionQuantityText.As<Graphic>(),
            _currenPossessionQuantityBackground.As<Graphic>(),
            _currencyImage.As<Graphic>(),
            _priceText.As<Graphic>()};
}

// Works backwards from the finished layout: it records where the panel rests, jumps to the layout
// of the tapped card with the graphics transparent, then tweens back to the recorded values.
Routine ShopCardInfoPanel::Grow() {
    if (!_sizeAndScaleTransform) co_return;
    Node& panel = GetNode();
    Node& body = *_sizeAndScaleTransform;
    // These must be read before TakeLayoutOfCopy overwrites the same properties. They are the
    // targets of the tweens below and what RestoreOrigin puts back.
    _originPosition = panel.Position();
    _originSizeDelta = body.SizeDelta();
    _originScale = body.Scale();
    if (_imageAndQuantity) {
        _imageOriginAnchoredPosition = _imageAndQuantity->AnchoredPosition();
        _imageOriginSizeDelta = _imageAndQuantity->SizeDelta();
    }
    TakeLayoutOfCopy();
    DecideOwnedGroup();

    SetAlpha(_background, 0);
    for (const Ref<Graphic>& graphic : FadingGraphics()) SetAlpha(graphic, 0);
    for (const auto& graphic : {_buyButtonImage.As<Graphic>(), _buyButtonText.As<Graphic>(), _oldPriceIAP.As<Graphic>(),
                                _oldPriceStrikeThruImage.As<Graphic>()}) {
        SetAlpha(graphic, 0);
    }

    const float time = AnimateInTime;
    Sequence grow(this);
    // The two axes ease differently, so the panel travels in a curve. Halfway through the time
    // InCubic has covered 12.5% of the way in x, while OutSine has covered about 71% in y: it
    // moves up or down first and sideways late.
    grow.Append(Tween::SizeDelta(_sizeAndScaleTransform, _originSizeDelta, time))
        .Join(Tween::Scale(_sizeAndScaleTransform, _originScale, time).Ease(Ease::InCubic))
        .Join(Tween::MoveX(GetNode(), _originPosition.x, time).Ease(Ease::InCubic))
        .Join(Tween::MoveY(GetNode(), _originPosition.y, time).Ease(Ease::OutSine));
    if (_imageAndQuantity) {
        grow.Join(Tween::AnchorMove(_imageAndQuantity, _imageOriginAnchoredPosition, time))
            .Join(Tween::SizeDelta(_imageAndQuantity, _imageOriginSizeDelta, time));
    }
    grow.Join(FadeTo(_background, 1, time));
    for (const Ref<Graphic>& graphic : FadingGraphics()) grow.Join(FadeTo(graphic, 1, time));
    grow.Join(FadeTo(_oldPriceIAP, 1, time)).Join(FadeTo(_oldPriceStrikeThruImage, 1, time));
    // A button that cannot be pressed fades in only as far as DisabledButtonAlpha, so it looks
    // disabled from the start.
    const float buyAlpha = _buyButton && _buyButton->IsInteractable() ? 1 : DisabledButtonAlpha;
    grow.Join(FadeTo(_buyButtonImage, buyAlpha, time)).Join(FadeTo(_buyButtonText, buyAlpha, time));
    co_await Seconds(time);
    // The survey wall answers while the panel grows, and may have switched its button on since.
    const float settledAlpha = _buyButton && _buyButton->IsInteractable() ? 1 : DisabledButtonAlpha;
    // Set outright, because the tweens aimed at the alpha that was chosen before the wait.
    SetAlpha(_buyButtonImage, settledAlpha);
    SetAlpha(_buyButtonText, settledAlpha);
}

// Puts the panel on the tapped card as the starting point of Grow. AnimateIn makes the copy before
// it calls Show, so the overlay has one by then. Without a copy or a tapped card the panel keeps
// its resting layout, the size and move tweens have no distance to cover, and only the fade is
// seen.
void ShopCardInfoPanel::TakeLayoutOfCopy() {
    const Ref<ShopCardInfoUIBehaviour> overlay = Overlay();
    if (!overlay || !overlay->AnimatingCard || !overlay->StaticCard) return;
    const ShopCard& copy = *overlay->AnimatingCard;
    if (copy.Card) _sizeAndScaleTransform->SetSizeDelta(copy.Card->SizeDelta());
    _sizeAndScaleTransform->SetScale(copy.GetNode().Scale());
    if (overlay->StaticCard->Card) GetNode().SetPosition(overlay->StaticCard->Card->Position());
    if (_imageAndQuantity && copy.ImageAndQuantityTransform) {
        _imageAndQuantity->SetAnchoredPosition(copy.ImageAndQuantityTransform->AnchoredPosition());
        _imageAndQuantity->SetSizeDelta(copy.ImageAndQuantityTransform->SizeDelta());
    }
    const std::shared_ptr<ShopPackData> pack = copy.ShopPackData();
    if (_image) {
        // The content list has to be filled in before it is tested for being empty on the next
        // line.
        if (pack) EnsureContentList(*pack);
        SpritePtr icon =
            pack && !pack->ContentList.empty() ? _resourceManager->GetSpriteForShopPackData(*pack) : nullptr;
        // The copy's own picture stands in when there is no pack, the pack is empty or no sprite
        // was found for it.
        _image->SetSprite(icon ? icon : SpritePtr(copy.PackSprite()));
    }
    ShowCatOfPack(pack);
}

// Only the first item of the pack decides: if it is a cat, the cat card takes the place of the
// picture. A missing or empty pack counts as no cat, which also switches off a card left on by an
// earlier pack.
void ShopCardInfoPanel::ShowCatOfPack(const std::shared_ptr<ShopPackData>& pack) {
    bool cat = false;
    if (pack) {
        EnsureContentList(*pack);
        cat = !pack->ContentList.empty() && pack->ContentList.front()->ItemType == ItemType::Cats;
    }
    if (_item0CatCard) _item0CatCard->GetNode().SetActive(cat);
    if (!cat) return;
    if (_image) _image->SetEnabled(false);
    if (_item0CatCard) {
        if (const auto row = _dataManager->CatsDB.GetByID(pack->ContentList.front()->ItemID)) {
            _item0CatCard->DirectShowCard(row);
        }
    }
}

// The reverse of Grow, aimed at the tapped card in the shop rather than at the copy. If that card
// cannot be found the panel just fades where it is, and the wait and clean-up at the end still
// run.
Routine ShopCardInfoPanel::Shrink() {
    DecideOwnedGroup();
    RemoveConfirmation();
    const Ref<ShopCardInfoUIBehaviour> overlay = Overlay();
    const float time = AnimateInTime;
    // Texts and buy button are gone halfway through, before the panel gets small: if AnimateInTime
    // were 0.4, they would vanish at 0.2.
    const float half = time * 0.5f;
    if (_sizeAndScaleTransform && overlay && overlay->StaticCard && overlay->StaticCard->Card) {
        const ShopCard& card = *overlay->StaticCard;
        const Ref<Node> body = card.Card;
        const Ref<Node> bodyParent = body->Parent();
        Sequence shrink(this);
        // The eases of x and y are swapped against Grow, so the way back bows to the same side: at
        // half time about 71% of x is done but only 12.5% of y.
        shrink.Append(Tween::SizeDelta(_sizeAndScaleTransform, body->SizeDelta(), time))
            .Join(Tween::Scale(_sizeAndScaleTransform, bodyParent ? bodyParent->Scale() : Vec2(1), time)
                      .Ease(Ease::OutCubic))
            .Join(Tween::MoveX(GetNode(), body->Position().x, time).Ease(Ease::OutSine))
            .Join(Tween::MoveY(GetNode(), body->Position().y, time).Ease(Ease::InCubic));
        if (_imageAndQuantity && card.ImageAndQuantityTransform) {
            shrink.Join(Tween::AnchorMove(_imageAndQuantity, card.ImageAndQuantityTransform->AnchoredPosition(), time))
                .Join(Tween::SizeDelta(_imageAndQuantity, card.ImageAndQuantityTransform->SizeDelta(), time));
        }
    }
    Sequence fade(this);
    fade.Append(FadeTo(_background, 0, time));
    for (const Ref<Graphic>& graphic : FadingGraphics()) fade.Join(FadeTo(graphic, 0, half));
    fade.Join(FadeTo(_buyButtonImage, 0, half)).Join(FadeTo(_buyButtonText, 0, half));
    fade.Join(FadeTo(_oldPriceIAP, 0, time)).Join(FadeTo(_oldPriceStrikeThruImage, 0, time));
    co_await Seconds(time);
    // The resting layout goes back before the node is switched off, since the next AnimateIn and
    // Grow read it from the nodes as their target.
    RestoreOrigin();
    GetNode().SetActive(false);
}

void ShopCardInfoPanel::RestoreOrigin() {
    GetNode().SetPosition(_originPosition);
    if (_sizeAndScaleTransform) {
        _sizeAndScaleTransform->SetSizeDelta(_originSizeDelta);
        _sizeAndScaleTransform->SetScale(_originScale);
    }
    if (_imageAndQuantity) {
        _imageAndQuantity->SetAnchoredPosition(_imageOriginAnchoredPosition);
        _imageAndQuantity->SetSizeDelta(_imageOriginSizeDelta);
    }
}

Ref<ShopCardInfoUIBehaviour> ShopCardInfoPanel::Overlay() const {
    return GetNode().GetComponentInParent<ShopCardInfoUIBehaviour>();
}

// The purchase animation's hooks

void ShopCardInfoPanel::ShowItemImage(bool visible) {
    if (_image) _image->SetEnabled(visible);
}

// Runs apart from _sizing, so StopSizing does not stop this routine. An inactive panel or one
// without a picture ignores the call.
void ShopCardInfoPanel::FadeItemImage(bool visible, float delay) {
    if (!IsActiveAndEnabled() || !_image) return;
    StartRoutine(FadeImage(visible, delay));
}

Routine ShopCardInfoPanel::FadeImage(bool visible, float delay) {
    co_await Seconds(delay);
    // Tested again because the picture may have gone during the delay.
    if (!_image) co_return;
    // Enabling the picture and setting the opposite alpha first makes the fade start from a known
    // state, even after ShowItemImage(false). A fade out ends with the picture still enabled, at
    // alpha 0.
    _image->SetEnabled(true);
    SetAlpha(_image, visible ? 0 : 1);
    co_await Tween::Fade(_image, visible ? 1 : 0, ItemImageFadeTime);
}

void ShopCardInfoPanel::Pop() {
    if (_popParticleSystem) _popParticleSystem->Play();
}

// This and the three getters below tell AnimateIn what layout the copy should inflate to. They
// return the current values, so they give the resting layout only while no grow or shrink is under
// way.
Vec2 ShopCardInfoPanel::SizeDelta() const {
    return _sizeAndScaleTransform ? _sizeAndScaleTransform->SizeDelta() : Vec2();
}

// The fallback is 1, the neutral scale, where the other getters fall back to zero.
Vec2 ShopCardInfoPanel::Scale() const {
    return _sizeAndScaleTransform ? _sizeAndScaleTransform->Scale() : Vec2(1);
}

Vec2 ShopCardInfoPanel::ImageAnchoredPosition() const {
    return _imageAndQuantity ? _imageAndQuantity->AnchoredPosition() : Vec2();
}

Vec2 ShopCardInfoPanel::ImageSizeDelta() const {
    return _imageAndQuantity ? _imageAndQuantity->SizeDelta() : Vec2();
}

}  // namespace Purrlane
