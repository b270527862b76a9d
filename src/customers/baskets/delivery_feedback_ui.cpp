/*
 * Plays the animation for a newly earned basket in a scene of its own. The controller shows that
 * scene and hides it again when its routine is through. The behaviour waits for the item strip to
 * close, takes the row of the last earned basket, puts the parts in place with SetUp and then runs
 * one tween sequence. The sequence's last callback reports completion and drops the basket's
 * experience as a collectible. A missing row is allowed and gives the basic look without
 * experience.
 */
#include "customers/baskets/delivery_feedback_ui.h"

#include "customers/baskets/delivery_info_data.h"
#include "customers/baskets/delivery_instance.h"
#include "customers/baskets/delivery_manager.h"
#include "engine/tween/ease.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/currency.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "shop/currency/currency_feedback_manager.h"
#include "simulation/collectibles/collectible_manager.h"

namespace Purrlane {
namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

// The heart's scales are targets, not factors on the scale before: from the 1 set in SetUp it goes
// to 2, then 4, then 6.
constexpr float HeartGrowScale = 2;
constexpr float HeartGrowSeconds = 0.5f;
constexpr float HeartPauseSeconds = 0.05f;
constexpr float HeartRiseSeconds = 0.75f;
constexpr float HeartSwellScale = 4;
constexpr float HeartSwellSeconds = 0.5f;
constexpr float BurstSeconds = 0.4f;
constexpr float HeartBurstScale = 6;
// Half of BurstSeconds, so the heart has vanished while it is still growing.
constexpr float HeartFadeSeconds = 0.2f;
constexpr float TitleFadeInSeconds = 0.2f;
constexpr float CardHoldSeconds = 1;
constexpr float CardDropSeconds = 0.5f;
// Half of CardDropSeconds, so the title is gone before the card has finished its drop.
constexpr float TitleFadeOutSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(DeliveryFeedbackUIBehaviour);

// The controller

void DeliveryFeedbackUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void DeliveryFeedbackUIController::ShowUI(Callback<> onFinishedLoadingCallback) {
    UISceneController::ShowUI(std::move(onFinishedLoadingCallback));
}

Routine DeliveryFeedbackUIController::LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) {
    co_await UISceneController::LoadSceneAsyncAndAnimateIn(std::move(onFinishedLoadingCallback));
    // Runs after the base routine has finished, so the screen closes without any input from the
    // player.
    HideUI();
}

// The looks of the card

DeliveryFeedbackLook DeliveryFeedbackLook::ForRarity(int rarity) {
    using enum IconSpriteType;
    // Grade 1 has no case of its own: it shares the basic look with the 0 that SetUp passes for a
    // missing row.
    switch (rarity) {
        case 2: return {DeliveryBasketUncommon, "DELIVERY_BASKET_GOOD", ColourEnum::UncommonRarity};
        case 3: return {DeliveryBasketRare, "DELIVERY_BASKET_GREAT", ColourEnum::RareRarity};
        case 4: return {DeliveryBasketEpic, "DELIVERY_BASKET_HUGE", ColourEnum::EpicRarity};
        case 5: return {DeliveryBasketLegendary, "DELIVERY_BASKET_AMAZING", ColourEnum::LegendaryRarity};
        default: return {DeliveryBasketCommon, "DELIVERY_BASKET_BASIC", ColourEnum::BrownColourText};
    }
}

// The show

void DeliveryFeedbackUIBehaviour::Awake() {
    FindParts();
}

// A part that is not found stays null, and SetUp tests each one before use. The basket picture and
// the rarity text are searched for under the card, so the card has to be found first.
void DeliveryFeedbackUIBehaviour::FindParts() {
    const NodeRef root = GetNode();
    _heart = SearchForNamedChild(root, "Heart", true);
    _heartImage = _heart ? _heart->GetComponent<Image>() : Ref<Image>();
    _basketCard = SearchForNamedChild(root, "BasketCard", true);
    if (_basketCard) {
        _basket = SearchForNamedChild<Image>(_basketCard, "Basket");
        _rarityText = SearchForNamedChild<Text>(_basketCard, "RarityText");
    }
    _rarityLabel = _rarityText ? _rarityText->GetNode().GetComponent<LocalizedText>() : Ref<LocalizedText>();
    _dust = SearchForNamedChild<ParticleSystem>(root, "DustParticles", true);
    _title = SearchForNamedChild<Text>(root, "TitleText", true);
}

Routine DeliveryFeedbackUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    // The show waits for the cat or furniture strip to be put away, so that nothing covers the card.
    co_await Until([this] { return !_itemSelectionScrollViewManager->IsItemSelectionScrollviewOpen(); });
    // The row is taken now: by the end of the show the basket may already have been opened.
    const auto basket = _deliveryManager->LastEarnedDelivery();
    SetUp(basket ? basket->DeliveryInfoData : nullptr);
    co_await PlayFeedback();
}

// Undoes what a finished show leaves behind: a heart at scale 6 and faded out, a card that has
// dropped and shrunk, and a title switched off. The experience is copied from the row, so the end
// of the show no longer needs the row.
void DeliveryFeedbackUIBehaviour::SetUp(std::shared_ptr<DeliveryInfoData> row) {
    _xpToRelease = row ? row->XP : 0;
    if (_heart) {
        _heart->SetScale(1);
        _heart->SetRotation(0);
        _heart->SetLocalPosition(HeartStart);
        _heart->SetActive(true);
    }
    if (_heartImage) _heartImage->SetColor(Color::White());
    const DeliveryFeedbackLook look = DeliveryFeedbackLook::ForRarity(row ? row->Rarity : 0);
    if (_basket) _basket->SetSprite(_resourceManager->GetSpriteFromEnum(look.Sprite));
    if (_rarityLabel) _rarityLabel->SetKeyAndUpdate(look.Key);
    if (_rarityText) _rarityText->SetColor(ColourReference::GetColour(look.Colour));
    if (_basketCard) {
        _basketCard->SetScale(CardStartScale);
        _basketCard->SetLocalPosition({0, 0});
        _basketCard->SetActive(false);
    }
    if (_title) {
        // Changes the alpha alone, so the title fades in with the colour it already has.
        _title->SetColor(_title->GetColor().WithAlpha(0));
        _title->GetNode().SetActive(true);
    }
}

Routine DeliveryFeedbackUIBehaviour::PlayFeedback() {
    // The tweens and callbacks below use these four without testing them, so the show needs them
    // all. The dust is optional and is tested where it plays.
    if (!_heart || !_heartImage || !_basketCard || !_title) co_return;
    const float restX = _heart->Position().x + HeartRestOffset;
    // Append puts a step after the last one and Join runs it alongside. The burst comes after 1.8
    // seconds (0.5 + 0.05 + 0.75 + 0.5), the drop starts at 3.2 and the show ends at 3.7.
    _sequence = Sequence(this)
                    .Append(Tween::Scale(_heart, HeartGrowScale, HeartGrowSeconds).Ease(Ease::OutBack))
                    .AppendInterval(HeartPauseSeconds)
                    .Append(Tween::LocalMove(_heart, {restX, 0}, HeartRiseSeconds).Ease(Ease::OutQuart))
                    .Append(Tween::Scale(_heart, HeartSwellScale, HeartSwellSeconds).Ease(Ease::InQuart))
                    .AppendCallback([this] {
                        _audioManager->PlaySFX(AudioEvent::DeliveryCardCollection);
                        if (_dust) _dust->Play();
                        // Switched on right before its scale tween starts from CardStartScale, so
                        // the card seems to spring out of the bursting heart.
                        _basketCard->SetActive(true);
                    })
                    .Append(Tween::Scale(_basketCard, 1, BurstSeconds).Ease(Ease::OutBack))
                    .Join(Tween::Scale(_heart, HeartBurstScale, BurstSeconds).Ease(Ease::OutQuint))
                    .Join(Tween::Fade(_heartImage, 0, HeartFadeSeconds).Ease(Ease::OutQuint))
                    .Join(Tween::Fade(_title, 1, TitleFadeInSeconds).Ease(Ease::InQuint))
                    .AppendInterval(CardHoldSeconds)
                    .AppendCallback([this] { _audioManager->PlaySFX(AudioEvent::NextDeliveryItem); })
                    .Append(Tween::Scale(_basketCard, 0, CardDropSeconds).Ease(Ease::InBack))
                    .Join(Tween::LocalMove(_basketCard, CardDropTo, CardDropSeconds).Ease(Ease::InBack))
                    .Join(Tween::Fade(_title, 0, TitleFadeOutSeconds).Ease(Ease::OutQuint))
                    .AppendCallback([this] {
                        _basketCard->SetActive(false);
                        _title->GetNode().SetActive(false);
                        _currencyFeedbackManager->OnNewDeliveryFeedbackComplete.Raise();
                        ReleaseXP();
                    });
    co_await _sequence;
}

void DeliveryFeedbackUIBehaviour::ReleaseXP() {
    if (_xpToRelease <= 0) return;
    // Reads the card's position after the drop, so the pickup appears where the card ended up and
    // not in the middle of the show.
    _collectibleManager->CreateCollectible(Currency::XP, _xpToRelease, _basketCard->Position(), true);
}

}  // namespace Purrlane
