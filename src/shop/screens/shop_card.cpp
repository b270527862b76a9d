/*
 * Draws a shop offer as a card, from a pack looked up by ID or a daily offer, and morphs the card
 * open and closed. The factories drive a fixed sequence: create the node, find the children in
 * Awake, clear, attach the offer, refresh, measure, then drop the hanger if asked. Refresh hands
 * the pack to one helper for each part, and store prices are filled in by routines that wait for
 * purchasing to become available. Inflate records the card's resting layout and Deflate returns to
 * it, so the two form a pair. The timed card reuses all this and adds a world record that fixes
 * when its offer began.
 */
#include "shop/screens/shop_card.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/resources/sprite_resource_manager.h"
#include "layout/furniture/furniture_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/widgets/manual_content_fitter.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/membership/plush_manager.h"
#include "shop/offers/shop_item_instance.h"
#include "shop/offers/shop_manager.h"
#include "shop/offers/shop_pack_data.h"
#include "shop/offers/timed_shop_pack_instance.h"
#include "shop/screens/buy/shop_card_ui_controller.h"
#include "shop/screens/popup/popup_pack_controller.h"
#include "simulation/cats/cat_info_data.h"

namespace Purrlane {

REGISTER_COMPONENT(ShopCard);
REGISTER_COMPONENT(ShopCardComplex);

namespace {

// Must stay equal to the x of WideCardSize: the first sizes the root and the second the body
// inside it.
constexpr float WideCardWidth = 320;
constexpr Vec2 WideCardSize{320, 240};
constexpr Vec2 SurveyImageSize{300, 130};
// A count keeps off the picture, whose corner often holds a coin or a gem of its own: on a card it takes a line under
// the picture; on the survey's wide card, whose title leaves less height, the room to the picture's right.
constexpr float CountLineHeight = 30;
constexpr Vec2 SurveyImagePosition{0, -3};
// Taken off both the top and the bottom of the survey picture: with 14 each, a height of 130
// leaves 102.
constexpr float SurveyImageInset = 14;
constexpr float SurveyCountWidth = 64;

// Gives an empty Ref both when no node has the name and when the node lacks the component.
// Templates may therefore leave children out, and code that uses these fields tests them first.
template <class T>
Ref<T> Named(Node& root, std::string_view name) {
    const Ref<Node> node = root.FindInDepth(name);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

// Fields and finding the children

void ShopCard::Fields(Archive& archive) {
    archive("card", Card);
    archive("hanger", Hanger);
    archive("tweenTime", TweenTime);
    archive("inflateSFX", InflateSFX);
    archive("deflateSFX", DeflateSFX);
}

void ShopCard::Actions(ActionList& actions) {
    // The pointer names the base method, but OnTap is virtual, so a tap on a timed card runs the
    // override in ShopCardComplex.
    actions("OnTap", this, &ShopCard::OnTap);
}

void ShopCardComplex::Fields(Archive& archive) {
    ShopCard::Fields(archive);
    archive("item0CatCard", _item0CatCard);
}

void ShopCard::Awake() {
    // The factories call Awake by hand so that the children are known before Clear and Refresh.
    // The flag makes any further call do nothing; a second OnCreated would add the same buttons
    // and graphics to their lists again.
    if (!std::exchange(_created, true)) OnCreated();
}

void ShopCard::OnCreated() {
    Node& root = GetNode();
    ItemImage = Named<Image>(root, "Image");
    ImageAndQuantityTransform = root.FindInDepth("ImageAndQuantity");
    _title = Named<Text>(root, "Title");
    _localizedTitleText = Named<LocalizedText>(root, "Title");
    _price = Named<Text>(root, "PriceText");
    _localizedPrice = Named<LocalizedText>(root, "PriceText");
    _priceTextContentFitter = Named<ManualContentFitter>(root, "PriceText");
    _priceIAP = Named<Text>(root, "PriceTextIAP");
    _oldPriceIAP = Named<Text>(root, "OldPriceTextIAP");
    _oldPriceStrikeThruImage = Named<Image>(root, "OldPriceStrikeOutImage");
    _priceCurrencyImage = Named<Image>(root, "PriceCurrencyImage");
    _quantity = Named<Text>(root, "QuantityText");
    _surveyCaption = Named<Text>(root, "SurveyCaption");
    _normalBackground = Named<Image>(root, "NormalBackground");
    _wideBackground = Named<Image>(root, "WideBackground");
    _specialBackground = Named<Image>(root, "SpecialBackground");
    _priceStringContentFitter = Named<ManualContentFitter>(root, "Price");
    // SetTappable switches the buttons collected here, so a button placed on another node is not
    // affected by it.
    for (const auto& background : {_normalBackground, _specialBackground}) {
        if (!background) continue;
        if (const auto button = background->GetNode().GetComponent<CustomButton>()) _tappableRegions.push_back(button);
    }
    _discountBadge = root.FindInDepth("DiscountBadge");
    if (_discountBadge) {
        _discountBacking = Named<Image>(*_discountBadge, "DiscountBacking");
        _discountText = Named<Text>(*_discountBadge, "PlushLabel");
    }
    _cardTransform = Card;
    // Collects what vanishes early in the open morph. The backgrounds stay out of this list
    // because FadeBackgrounds runs them over the whole morph with an easing of their own, and the
    // badge is switched on and off instead of faded.
    const auto fade = [this](Ref<Graphic> graphic) {
        if (graphic) _graphicsToFadeOut.push_back(graphic);
    };
    fade(_title), fade(_priceCurrencyImage), fade(_price), fade(_priceIAP), fade(_quantity), fade(_oldPriceIAP);
    fade(_oldPriceStrikeThruImage), fade(_surveyCaption);
    // The pill under the price is this template's own, and goes with the price.
    fade(Named<Image>(root, "PriceBacking"));
}

void ShopCardComplex::OnCreated() {
    // The base goes first, and the graphics found below are then added to the same fade list.
    ShopCard::OnCreated();
    Node& root = GetNode();
    _limitedOfferParent = Card ? Card->Find("LimitedOffer") : Ref<Node>();
    _countdownText = Card ? Named<Text>(*Card, "CountdownText") : Ref<Text>();
    _countdownHeader = Card ? Named<Text>(*Card, "ExpiresIn") : Ref<Text>();
    _contents = Card ? Card->Find("Contents") : root.FindInDepth("Contents");
    if (_countdownText) _graphicsToFadeOut.push_back(_countdownText);
    if (_countdownHeader) _graphicsToFadeOut.push_back(_countdownHeader);
    if (_limitedOfferParent) {
        // Inactive graphics are taken too, so parts of the banner that are switched on later still
        // fade with the rest.
        for (const auto& graphic : _limitedOfferParent->GetComponentsInChildren<Graphic>(Include::Inactive)) {
            _graphicsToFadeOut.push_back(graphic);
        }
    }
}

// Properties

std::shared_ptr<ShopPackData> ShopCard::ShopPackData() const {
    // A pack set by ID wins over the daily offer's. Within the class the name ShopPackData means
    // this method, which is why the type is written with its namespace.
    if (_shopPackData) return _shopPackData;
    return _shopItemInstance ? _shopItemInstance->ShopPackData() : nullptr;
}

ShopPackType ShopCard::PackType() const {
    const auto pack = ShopPackData();
    // With no pack the answer is StarterPack, so a caller that must tell an empty card from a
    // starter pack has to check ShopPackData itself.
    return pack ? pack->PackType : ShopPackType::StarterPack;
}

TimeSpan ShopCard::OfferDuration() const {
    const auto pack = ShopPackData();
    return pack ? pack->OfferDuration() : TimeSpan{};
}

std::string ShopCard::ImagePath() const {
    const auto pack = ShopPackData();
    return pack ? pack->ImagePath : std::string();
}

SpritePtr ShopCard::PackSprite() const {
    // This is the picture on show now, so it can be empty after Clear while DrawIcon still waits
    // for the sprite.
    return ItemImage ? ItemImage->GetSprite() : SpritePtr();
}

Vec2 ShopCard::ImagePosition() const {
    return ItemImage ? ItemImage->GetNode().Position() : GetNode().Position();
}

void ShopCard::SetTappable(bool tappable) {
    _tappable = tappable;
    for (const auto& button : _tappableRegions) {
        if (button) button->SetEnabled(tappable);
    }
}

bool ShopCard::IsDiscounted() const {
    const auto pack = ShopPackData();
    // Both conditions count: a member sees the normal price on a pack whose DiscountPrice is 0,
    // and a non-member sees it on every pack.
    return pack && pack->DiscountPrice > 0 && _plushManager->IsPlayerPlush();
}

// Drawing

std::shared_ptr<ShopPackData> ShopCard::PackToDraw() const {
    // The order differs from ShopPackData: a pack constructed for a daily offer comes first, then
    // the attached row, and last a lookup by ID.
    if (_shopItemInstance && _shopItemInstance->IsConstructedData()) return _shopItemInstance->ShopPackData();
    if (_shopPackData) return _shopPackData;
    return _dataManager->ShopPackDB.GetByID(_shopPackID);
}

// Blanks what is drawn but keeps the attached offer. The factories call it before the first
// Refresh, so if Refresh finds no pack and returns early, the template's sample texts and pictures
// are not left showing.
void ShopCard::Clear() {
    for (const auto& label : {_title, _quantity, _price, _priceIAP}) {
        if (label) label->SetText({});
    }
    if (ItemImage) ItemImage->SetSprite(nullptr);
    if (_priceCurrencyImage) _priceCurrencyImage->SetSprite(nullptr);
    SetBackground(false);
    FitPrice();
}

void ShopCard::Refresh() {
    const Color brown = ColourReference::GetColour(ColourEnum::BrownColourText);
    for (const auto& label : {_title, _price, _priceIAP}) {
        if (label) label->SetColor(brown);
    }
    const bool fromDailyOffer = _shopItemInstance && _shopItemInstance->IsConstructedData();
    const auto pack = PackToDraw();
    if (!pack) return;
    // The list is made once and kept in the shared pack, so later refreshes, and other cards
    // holding the same pack, reuse it. It has to be filled before the icon, quantity and badge
    // steps, which read it.
    if (pack->ContentList.empty()) {
        for (const auto& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack->Contents)) {
            pack->ContentList.push_back(std::make_shared<ItemInfoInstance>(item));
        }
    }
    if (_localizedTitleText) _localizedTitleText->SetKeyAndUpdate(pack->Title);
    if (ItemImage && !pack->ContentList.empty()) DrawIcon(*pack);
    if (pack->PackType == ShopPackType::SurveyOffer && !pack->ImagePath.empty() && ImageAndQuantityTransform) {
        ImageAndQuantityTransform->SetSize(SurveyImageSize);
    }
    // Packs built in code for a daily offer carry tier -1, so only the table's own daily packs can stand out.
    SetBackground(fromDailyOffer ? pack->Tier >= 0 : pack->HighlightCard);
    RefreshPrice(*pack, fromDailyOffer);
    RefreshOldPrice(pack);
    RefreshQuantity(*pack);
    RefreshBadge(*pack);
    // The survey's card has no price: its bar says what a tap leads to, as the buy panel's button does.
    if (_surveyCaption) _surveyCaption->GetNode().SetActive(pack->PackType == ShopPackType::SurveyOffer);
}

// Pictures of atlases that are not cached yet, such as a furniture preview, arrive a little later.
void ShopCard::DrawIcon(const Purrlane::ShopPackData& pack) {
    // The empty sprite counts as not found. It is not drawn, and the asynchronous request takes
    // over.
    if (SpritePtr sprite = _resourceManager->GetSpriteForShopPackData(pack);
        sprite && sprite != SpriteResourceManager::EmptySprite()) {
        return ItemImage->SetSprite(std::move(sprite));
    }
    // The callback holds its own copy of the image reference and tests it, since the image may be
    // gone by the time the sprite arrives.
    _resourceManager->GetSpriteForShopPackDataAsync(pack, {this, [image = ItemImage](SpritePtr sprite) {
                                                               if (image) image->SetSprite(std::move(sprite));
                                                           }});
}

void ShopCard::SetBackground(bool special) {
    if (_specialBackground) _specialBackground->GetNode().SetActive(special);
    // An active wide background keeps the normal one hidden. Without that test, each Refresh of a
    // delivery or survey card would bring the normal background back over the choice made in the
    // factory.
    if (_normalBackground)
        _normalBackground->GetNode().SetActive(!special && !(_wideBackground && _wideBackground->GetNode().IsActive()));
}

void ShopCard::RefreshPrice(const Purrlane::ShopPackData& pack, bool fromDailyOffer) {
    const bool discounted = IsDiscounted();
    const float price = pack.GetPrice(discounted);
    const bool isStorePack = pack.IsIAP();
    // An earlier wait still carries the SKU of the earlier draw. It is stopped first so that it
    // cannot write its price over the new one.
    _storePriceWait.Stop();
    if (isStorePack) {
        // The label stays blank until the store can name a price, so no stale amount shows during
        // the wait.
        if (_priceIAP) _priceIAP->SetText({});
        _storePriceWait = StartRoutine(WaitForStorePrice(pack.GetSku(discounted)));
    } else if (price <= 0) {
        // A free table pack gets its label through the localization key. A free daily offer has
        // the string written directly, except the survey, whose price is left empty.
        if (!fromDailyOffer) {
            if (_localizedPrice) _localizedPrice->SetKeyAndUpdate(SHOP_PRICE_FREE);
        } else if (_price) {
            const bool survey = pack.PackType == ShopPackType::SurveyOffer;
            _price->SetText(survey ? std::string() : _localizationManager->GetString(SHOP_PRICE_FREE));
        }
    } else {
        if (_price) _price->SetText(ToString(static_cast<double>(price), "n0"));
        if (_priceCurrencyImage) _resourceManager->GetCurrencySpriteIntoImage(pack.PriceCurrency, _priceCurrencyImage);
    }
    // The coin or gem shows only for a positive in-game price. Of the two price labels exactly one
    // is active: the store label for store packs, the plain one for the rest, free packs included.
    if (_priceCurrencyImage) _priceCurrencyImage->GetNode().SetActive(price > 0 && !isStorePack);
    if (_price) _price->GetNode().SetActive(!isStorePack);
    if (_priceIAP) _priceIAP->GetNode().SetActive(isStorePack);
    FitPrice();
}

void ShopCard::FitPrice() {
    // The text is fitted before the row, so that the row is laid out with the text's new width.
    if (_priceTextContentFitter) _priceTextContentFitter->FitSelfWidth();
    if (_priceStringContentFitter) _priceStringContentFitter->FitChildrenHorizontal();
}

// The SKU is taken by value because a coroutine keeps its own copy of such parameters; a reference
// could dangle once the caller has returned and the wait goes on.
Routine ShopCard::WaitForStorePrice(std::string sku) {
    while (!_shopManager->PurchasingAvailable()) co_await NextFrame();
    if (_priceIAP) _priceIAP->SetText(_shopManager->GetLocalisedPriceStringForSKU(sku));
}

void ShopCard::RefreshOldPrice(std::shared_ptr<Purrlane::ShopPackData> pack) {
    if (!_oldPriceIAP && !_oldPriceStrikeThruImage) return;
    if (_oldPriceIAP) _oldPriceIAP->SetText({});
    _oldPriceWait.Stop();
    // The pack is moved into the routine, whose shared pointer keeps it alive until the old price
    // has been read.
    _oldPriceWait = StartRoutine(WaitForOldPrice(std::move(pack)));
}

Routine ShopCard::WaitForOldPrice(std::shared_ptr<Purrlane::ShopPackData> pack) {
    while (!_shopManager->PurchasingAvailable()) co_await NextFrame();
    const std::optional<std::string> oldValue = _shopManager->GetLocalisedOldValueStringForShopPack(pack);
    // A missing value and an empty one are treated alike: the label and the strike-through are
    // both hidden.
    const bool shown = oldValue && !oldValue->empty();
    if (_oldPriceIAP) {
        _oldPriceIAP->SetText(shown ? *oldValue : std::string());
        _oldPriceIAP->GetNode().SetActive(shown);
    }
    if (_oldPriceStrikeThruImage) _oldPriceStrikeThruImage->GetNode().SetActive(shown);
}

void ShopCard::RefreshQuantity(const Purrlane::ShopPackData& pack) {
    if (!_quantity) return;
    // A number appears only for one entry of two or more. One entry of 5 shows its count, one
    // entry of 1 shows nothing, and two entries show nothing however many each holds.
    const bool single = pack.ContentList.size() == 1 && pack.ContentList.front()->Quantity >= 2;
    _quantity->SetText(single ? ToString(pack.ContentList.front()->Quantity, "n0") : std::string());
    LayOutPictureAndCount(pack, single);
}

void ShopCard::LayOutPictureAndCount(const Purrlane::ShopPackData& pack, bool counted) {
    if (!ItemImage || !_quantity) return;
    Node& picture = ItemImage->GetNode();
    Node& count = _quantity->GetNode();
    if (pack.PackType == ShopPackType::SurveyOffer && ImageAndQuantityTransform) {
        ImageAndQuantityTransform->SetAnchoredPosition(SurveyImagePosition);
        // With a count, the picture's right offset moves in by 64, which is the width the count's
        // box takes below.
        picture.SetOffsets({{0, SurveyImageInset}, {counted ? -SurveyCountWidth : 0, -SurveyImageInset}});
        count.SetAnchors({1, 0}, {1, 0});
        count.SetPivot({1, 0});
        // Both anchors are the lower right corner, so the offsets are the box itself: from x -64
        // to 0 and from y 14 to 44, which is 64 wide and 30 high.
        count.SetOffsets({{-SurveyCountWidth, SurveyImageInset}, {0, SurveyImageInset + CountLineHeight}});
        _quantity->Align = Alignment::Right;
        return;
    }
    // The offsets are written in the uncounted case as well, so a card that loses its count on a
    // refresh gives the line back to the picture.
    picture.SetOffsets({{0, counted ? CountLineHeight : 0}, {0, 0}});
}

bool ShopCard::BadgeShouldShow(const Purrlane::ShopPackData& pack) const {
    if (IsDiscounted()) return true;
    // This second way to earn a badge looks at the furniture and not at the player, so non-members
    // can see it too.
    return pack.PackType == ShopPackType::Customisation && !pack.ContentList.empty() &&
           _furnitureManager->IsFurniturePlushbyID(pack.ContentList.front()->ItemID);
}

void ShopCard::RefreshBadge(const Purrlane::ShopPackData& pack) {
    if (_discountBadge) _discountBadge->SetActive(BadgeShouldShow(pack));
}

void ShopCard::MeasureLayoutWidth() {
    // The factories call this after sizing the card and adding its content lines, because the
    // bounds are read once and do not follow later changes.
    LayoutWidth = Card ? BoundsOf(*Card).Width() : GetNode().Size().x;
}

// Showing, hiding and tapping

void ShopCard::ShowCard() {
    if (Card) Card->SetActive(true);
    // The offer may have changed while the card was hidden, so showing it always redraws.
    Refresh();
}

void ShopCard::HideCard() {
    if (Card) Card->SetActive(false);
}

void ShopCard::HideHangerAndReposition() {
    if (Hanger) Hanger->SetActive(false);
    SetTappable(false);
    GetNode().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    GetNode().SetPivot({0.5f, 0.5f});
    if (!Card) return;
    // The body stands on the bottom of the root on a row; alone it sits on the root's centre.
    Card->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Card->SetAnchoredPosition({0, 0});
}

void ShopCard::OnTap() {
    if (!_shopCardUIController) return;
    // Set before ShowUI, so that the overlay already has its source card when it opens.
    _shopCardUIController->StaticCard = this;
    _shopCardUIController->ShowUI();
}

// The open and close morphs

void ShopCard::FadeGraphics(float alpha, float duration) {
    for (const auto& graphic : _graphicsToFadeOut) {
        if (graphic) Tween::Fade(graphic, alpha, duration);
    }
}

void ShopCard::FadeBackgrounds(float alpha, float duration, bool fadingOut) {
    for (const auto& background : {_normalBackground, _specialBackground, _wideBackground}) {
        if (background) Tween::Fade(background, alpha, duration).Ease(fadingOut ? Ease::InExpo : Ease::OutExpo);
    }
}

namespace {

// The lambdas hold the node reference by value because the tween goes on running after this
// function has returned.
Tween SizeTo(NodeRef node, Vec2 size, float seconds) {
    return Tween::To(
        node.Get(), [node] { return node->Size(); }, [node](Vec2 value) { node->SetSize(value); }, size, seconds);
}

}  // namespace

void ShopCard::Inflate(std::function<void()> onComplete, float endX, float endY, Vec2 endCardSize, Vec2 endScale,
                       Vec2 endImageAnchoredPosition, Vec2 endImageSize) {
    // A call ignored here never runs its onComplete, so a caller must not rely on the callback
    // while a morph is under way.
    if (IsMorphing()) return;
    _audioManager->PlaySFX(InflateSFX);
    SetTappable(false);
    Node& root = GetNode();
    // This is the only place that records the resting layout. It must come before the tweens
    // start, and Deflate without an earlier Inflate would go to the default values instead.
    normalPosition = root.Position();
    normalScale = root.Scale();
    if (Card) normalSizeDelta = Card->Size();
    if (ImageAndQuantityTransform) {
        normalImageAnchoredPosition = ImageAndQuantityTransform->AnchoredPosition();
        normalImageSizeDelta = ImageAndQuantityTransform->Size();
    }
    // The two axes ease differently, so the card travels in a curve: at half time it has covered
    // about 13% of the way in x but 71% in y.
    Tween::MoveX(root, endX, TweenTime).Ease(Ease::InCubic);
    Tween::MoveY(root, endY, TweenTime).Ease(Ease::OutSine);
    if (ImageAndQuantityTransform) {
        Tween::AnchorMove(ImageAndQuantityTransform, endImageAnchoredPosition, TweenTime);
        SizeTo(ImageAndQuantityTransform, endImageSize, TweenTime);
    }
    if (Card) SizeTo(Card, endCardSize, TweenTime);
    Tween::Scale(root, endScale, TweenTime).Ease(Ease::InCubic);
    FadeBackgrounds(0, TweenTime, true);
    if (_discountBadge) _discountBadge->SetActive(false);
    // Texts and icons are gone in the first quarter, 0.1 s of the default 0.4 s, so they are not
    // seen stretching with the card.
    FadeGraphics(0, TweenTime * 0.25f);
    _inflating = StartRoutine(FinishInflate(std::move(onComplete)));
}

Routine ShopCard::FinishInflate(std::function<void()> onComplete) {
    // The wait equals the tween length, so the root is hidden only when the morph has played out;
    // the caller is told after that.
    co_await Seconds(TweenTime);
    GetNode().SetActive(false);
    if (onComplete) onComplete();
    _inflating = {};
}

void ShopCard::Deflate(std::function<void()> onComplete) {
    if (IsMorphing()) return;
    Node& root = GetNode();
    // The open morph ended by hiding the root, so it has to be switched on again before anything
    // can be seen moving.
    root.SetActive(true);
    _audioManager->PlaySFX(DeflateSFX);
    // These easings mirror those of Inflate, so the card goes back along the same curve: at half
    // time 13% of the x distance and 71% of the y distance remain.
    Tween::MoveX(root, normalPosition.x, TweenTime).Ease(Ease::OutCubic);
    Tween::MoveY(root, normalPosition.y, TweenTime).Ease(Ease::InSine);
    Tween::Scale(root, normalScale, TweenTime).Ease(Ease::OutCubic);
    if (Card) SizeTo(Card, normalSizeDelta, TweenTime);
    if (ImageAndQuantityTransform) {
        SizeTo(ImageAndQuantityTransform, normalImageSizeDelta, TweenTime);
        Tween::AnchorMove(ImageAndQuantityTransform, normalImageAnchoredPosition, TweenTime);
    }
    FadeBackgrounds(1, TweenTime, false);
    _deflating = StartRoutine(FinishDeflate(std::move(onComplete)));
}

Routine ShopCard::FinishDeflate(std::function<void()> onComplete) {
    // The graphics return only in the second half, when the card is nearly back in shape: by
    // default 0.2 s of waiting, then a fade of 0.2 s. Both waits together make up TweenTime.
    const float half = TweenTime * 0.5f;
    co_await Seconds(half);
    FadeGraphics(1, half);
    co_await Seconds(half);
    // Inflate switched the badge off without noting its state, so whether it belongs there is
    // worked out anew.
    if (const auto pack = ShopPackData(); pack && _discountBadge) _discountBadge->SetActive(BadgeShouldShow(*pack));
    SetTappable(true);
    if (onComplete) onComplete();
    _deflating = {};
}

// The timed card

std::shared_ptr<TimedShopPackInstance> ShopCardComplex::TimedShopPackInstance() {
    // The first call for a pack starts its clock and later calls return the same record, so
    // redrawing does not extend the offer. Refresh comes through here, which means that drawing
    // the card is enough to start it. The lookup uses _shopPackID, which must be set before the
    // first Refresh.
    if (auto record = _worldManager->GetTimedInstanceForShopPackID(_shopPackID)) return record;
    // Offers are judged in local time, so a record made here is dated in local time as well.
    auto record = std::make_shared<Purrlane::TimedShopPackInstance>(_shopPackID, ShopPackData(),
                                                                    _timeManager->GetLocalisedTime());
    _worldManager->AddTimedShopPack(record);
    return record;
}

DateTime ShopCardComplex::ExpiryTime() {
    const auto record = TimedShopPackInstance();
    // A record made at 10:00 with a duration of 48 hours ends at 10:00 two days later. Without a
    // pack the duration is zero, and the offer ends at the moment it was created.
    return record->DayCreated + OfferDuration();
}

void ShopCardComplex::Refresh() {
    ShopCard::Refresh();
    const Color yellow = ColourReference::GetColour(ColourEnum::YellowAccentColour);
    // The base has just painted these labels brown, so the yellow must come after it.
    for (const auto& label : {_price, _priceIAP}) {
        if (label) label->SetColor(yellow);
    }
    const auto record = TimedShopPackInstance();
    const auto pack = record->ShopPackData ? record->ShopPackData : ShopPackData();
    if (!pack) return;
    // The record may hold a pack object other than the one the base drew, and its list may still
    // be empty.
    if (pack->ContentList.empty()) {
        for (const auto& item : _itemManager->CreateGiftItemInstanceListForAllContents(pack->Contents)) {
            pack->ContentList.push_back(std::make_shared<ItemInfoInstance>(item));
        }
    }
    const bool catFirst = !pack->ContentList.empty() && pack->ContentList.front()->ItemType == ItemType::Cats;
    if (!catFirst || !_item0CatCard) return;
    // The cat card takes the place of the pack's picture, so only one of the two is shown.
    if (ItemImage) ItemImage->GetNode().SetActive(false);
    _item0CatCard->GetNode().SetActive(true);
    if (const auto cat = _dataManager->CatsDB.GetByID(pack->ContentList.front()->ItemID)) {
        _item0CatCard->DirectShowCard(cat);
    }
}

void ShopCardComplex::OnTap() {
    if (!_shopCardUIController) return;
    _shopCardUIController->StaticCard = this;
    const auto pack = ShopPackData();
    // The controller's card is set before this branch, so it is known whichever way the tap goes.
    // A PopupType of 0 opens the buy overlay and other values open the pop-up.
    if (!pack || pack->PopupType == 0) return _shopCardUIController->ShowUI();
    // The pop-up shows every offer at its normal price.
    if (_popupPackController) _popupPackController->ShowPopupPack(TimedShopPackInstance(), false);
}

// Factories

bool ShopCard::Factory::IsTimedPackType(ShopPackType type) {
    return type == ShopPackType::StarterPack || type == ShopPackType::TieredIAP || type == ShopPackType::Event;
}

Ref<ShopCard> ShopCard::Factory::Create(std::shared_ptr<Purrlane::ShopItemInstance> offer, bool showHanger,
                                        NodeRef parent) {
    const Ref<ShopCard> card = CreateUnder(parent);
    card->Awake();
    card->Clear();
    card->_shopItemInstance = std::move(offer);
    card->Refresh();
    const auto pack = card->ShopPackData();
    if (pack && (pack->PackType == ShopPackType::Delivery || pack->PackType == ShopPackType::SurveyOffer)) {
        // This must follow Refresh, whose SetBackground turns the normal background on while the
        // wide one is still inactive.
        if (card->_wideBackground) card->_wideBackground->GetNode().SetActive(true);
        if (card->_normalBackground) card->_normalBackground->GetNode().SetActive(false);
        // The root keeps the band above the body where the hanger is.
        Node& root = card->GetNode();
        // A root 300 high with a body of 200 has a band of 100, so the root becomes 320 by 340
        // around a body of 320 by 240.
        const float band = card->Card ? root.Size().y - card->Card->Size().y : 0;
        root.SetSize({WideCardWidth, WideCardSize.y + band});
        if (card->Card) {
            card->Card->SetSize(WideCardSize);
            card->Card->SetAnchoredPosition({0, WideCardSize.y / 2});
        }
    }
    card->MeasureLayoutWidth();
    // This comes last because it centres the body, which the placing above would undo.
    if (!showHanger) card->HideHangerAndReposition();
    return card;
}

Ref<ShopCard> ShopCard::Factory::Create(const std::string& shopPackID, bool showHanger, NodeRef parent) {
    const auto pack = _dataManager->ShopPackDB.GetByID(shopPackID);
    if (!pack) {
        Log::Warning("No shop pack {0}", shopPackID);
        // An unknown ID gives an empty Ref, which callers have to check for.
        return {};
    }
    // The card returned for these types is a ShopCardComplex, seen through its base type.
    if (IsTimedPackType(pack->PackType)) return _complexFactory->Create(pack, showHanger, parent);
    const Ref<ShopCard> card = CreateUnder(parent);
    card->Awake();
    card->Clear();
    card->_shopPackID = shopPackID;
    card->_shopPackData = pack;
    card->Refresh();
    card->MeasureLayoutWidth();
    if (!showHanger) card->HideHangerAndReposition();
    return card;
}

Ref<ShopCardComplex> ShopCardComplex::Factory::Create(std::shared_ptr<Purrlane::ShopPackData> pack, bool showHanger,
                                                      NodeRef parent) {
    const Ref<ShopCardComplex> card = CreateUnder(parent);
    card->Awake();
    card->Clear();
    card->_shopPackData = pack;
    card->_shopPackID = pack->ID;
    card->Refresh();
    // Refresh has filled ContentList by now; run earlier, this loop could find it empty and add no
    // lines.
    if (card->_contents) {
        for (const auto& item : pack->ContentList) {
            const Ref<PackContentItemUI> line = _contentsFactory->Create(*item, card->_contents);
            for (const auto& graphic : line->GetNode().GetComponentsInChildren<Graphic>(Include::Inactive)) {
                // These graphics did not exist when OnCreated built the fade list, so they are
                // added here to vanish with the rest.
                card->_graphicsToFadeOut.push_back(graphic);
            }
        }
        if (const auto fitter = card->_contents->GetComponent<ManualContentFitter>()) fitter->AlignChildrenVertically();
    }
    card->MeasureLayoutWidth();
    if (!showHanger) card->HideHangerAndReposition();
    return card;
}

}  // namespace Purrlane
