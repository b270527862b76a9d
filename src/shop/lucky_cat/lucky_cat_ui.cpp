#include "shop/lucky_cat/lucky_cat_ui.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/tween/ease.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/graphics_extensions.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_type.h"
#include "layout/lounge/cat_lounge_intro_dialogue.h"
#include "layout/lounge/cat_station_upgrade_data.h"
#include "layout/lounge/lounge_reward_ui.h"
#include "layout/lounge/lounge_set_furniture_manager.h"
#include "layout/lounge/station_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/tracked_event.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/economy/item_type.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/dialogues/modal_dialogue_controller.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shop/lucky_cat/boosts/lucky_cat_boost_card.h"
#include "shop/lucky_cat/boosts_tracker_instance.h"
#include "simulation/entities/map_context_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(LuckyCatItemCountObject);
REGISTER_COMPONENT(LuckyCatUIBehaviour);

namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float BalanceCountSeconds = 1;
constexpr float HintCheckSeconds = 1;
constexpr float HintLowAlpha = 0.3f;
constexpr float HintFadeSeconds = 1.5f;

// The cost that shakes when the player cannot pay.
constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeStrength = 0.1f;
constexpr int ShakeVibrato = 10;

// The draw's time line, in seconds from the tap.
constexpr float HeartGrowScale = 2;
constexpr float HeartGrowSeconds = 0.2f;
constexpr float HeartToBellySeconds = 0.25f;
constexpr float WaveAt = 0.45f;
constexpr float WavePauseSeconds = 0.75f;
constexpr float FlashSeconds = 0.45f;
constexpr float FlashRaysScale = 7;
constexpr float FlashGlowScale = 8;
constexpr float FlashAmbientAlpha = 0.5f;
constexpr float HeartFadeSeconds = 0.4f;
constexpr float CardAt = 1.65f;
constexpr float OffScreenWorldX = -10;
constexpr float CardFadeSeconds = 0.5f;
constexpr float BlackScreenAlpha = 0.6f;
constexpr float FlashOutSeconds = 0.3f;

// Collecting the card.
constexpr float CardShrinkSeconds = 0.5f;
constexpr float BlackScreenFadeSeconds = 0.25f;
constexpr Vec2 RewardIconPunch{0.3f, 0.3f};
constexpr float RewardIconPunchSeconds = 0.5f;
constexpr int RewardIconPunchVibrato = 7;
constexpr float RewardIconPunchElasticity = 0.2f;

Color RarityColour(ItemRarity rarity) {
    return rarity == ItemRarity::Common ? ColourReference::GetColour(ColourEnum::BrownColourText)
                                        : ColourReference::GetColourFromItemRarity(rarity);
}

using Quillmoor::AlphaExtensions::SetAlpha;

template <class T>
void ShowPart(const Ref<T>& part, bool shown) {
    if constexpr (std::is_same_v<T, Node>) {
        if (part) part->SetActive(shown);
    } else {
        if (part) part->GetNode().SetActive(shown);
    }
}

}  // namespace

// One counter

void LuckyCatItemCountObject::Fields(Archive& archive) {
    archive("icon", ItemIcon);
    archive("backing", CurrencyBacking);
    archive("quantity", ItemQuanity);
}

void LuckyCatItemCountObject::InitaliseElements(ItemRarity rarity, std::string itemID, ResourceManager& resourceManager,
                                                InventoryManager& inventoryManager) {
    _rarity = rarity;
    _itemID = std::move(itemID);
    if (ItemIcon) ItemIcon->SetSprite(resourceManager.GetSpriteFromUpgradeItemID(_itemID));
    _itemCounter = inventoryManager.GetItemQuantity(_itemID, ItemType::UpgradeItem);
    ShowCount(_itemCounter, false);
}

void LuckyCatItemCountObject::RefreshElements() {
    if (CurrencyBacking) {
        // A flash that comes while one runs goes back to the colour from before either.
        if (_flash.IsDone()) _restingColour = CurrencyBacking->GetColor();
        _flash.Kill();
        _flash = Sequence(this)
                     .Append(Tween::Tint(CurrencyBacking, RarityColour(_rarity), FlashSeconds))
                     .Append(Tween::Tint(CurrencyBacking, _restingColour, FlashSeconds));
    }
    _count.Kill();
    const std::int64_t owned = _inventoryManager->GetItemQuantity(_itemID, ItemType::UpgradeItem);
    _count = Tween::To(
        this, [this] { return _itemCounter; },
        [this](std::int64_t count) {
            _itemCounter = count;
            ShowCount(count, true);
        },
        owned, CountSeconds);
}

void LuckyCatItemCountObject::ShowCount(std::int64_t count, bool separators) {
    if (ItemQuanity) ItemQuanity->SetText(separators ? ToString(count, "n0") : ToString(count));
}

// The screen

void LuckyCatUIBehaviour::Fields(Archive& archive) {
    archive("fortuneCat", _fortuneCatSkeletonGraphic);
    archive("flashRays", _flashRays);
    archive("flashGlow", _flashGlow);
    archive("flashAmbient", _FlashAmbient);
    archive("luckyCatHolder", _luckyCatHolder);
    archive("bellyButton", _bellyButton);
    archive("costHolder", _costHolder);
    archive("catCostImageHolder", _catCostImageHolder);
    archive("catHeartImage", _catHeartImage);
    archive("catHeartImageMask", _catHeartImageMask);
    archive("currentCatHeartText", _currentCatHeartText);
    archive("catHeartCostText", _catHeartCostText);
    archive("cardHolder", _cardHolder);
    archive("animationCardHolder", _AnimationCardHolder);
    archive("cardBackground", _cardBackground);
    archive("cardBorder", _cardBorder);
    archive("cardNameBacking", _cardNameBacking);
    archive("cardNameText", _cardNameText);
    archive("cardItemIcon", _cardItemIcon);
    archive("cardAmountBacking", _cardAmountBacking);
    archive("cardAmountRarityImage", _cardAmountRarityImage);
    archive("cardAmountText", _cardAmountText);
    archive("cardTotalBacking", _cardTotalBacking);
    archive("cardTotalOutline", _cardTotalOutline);
    archive("cardTotalIcon", _cardTotalIcon);
    archive("cardTotalText", _cardTotalText);
    archive("cardDescriptionText", _cardDescriptionText);
    archive("cardMultiplierText", _cardMultiplierText);
    archive("boostCardPanel", _luckyCatBoostCardPanel);
    archive("boostCard1", _luckyCatBoostCards[0]);
    archive("boostCard2", _luckyCatBoostCards[1]);
    archive("boostCard3", _luckyCatBoostCards[2]);
    archive("boostCard4", _luckyCatBoostCards[3]);
    archive("blackScreen", _blackScreen);
    archive("blackScreenButton", _blackScreenButton);
    archive("wallBG", _wallBG);
    archive("boostCurtainsHolder", BoostCurtainsHolder);
    archive("boostCurtainLeft", BoostCurtainLeft);
    archive("boostCurtainRight", BoostCurtainRight);
    archive("boostsLockedText", _boostsLockedText);
    archive("tapHintText", TapHintText);
    archive("tapToContinueText", TapToContinueText);
    archive("loungeRewardIcon", _loungeRewardIcon);
    archive("loungeRewardIconImage", _loungeRewardIconImage);
    archive("loungeRewardIconText", _loungeRewardIconText);
    archive("counterCommon", _counters[0]);
    archive("counterUncommon", _counters[1]);
    archive("counterRare", _counters[2]);
    archive("counterEpic", _counters[3]);
    archive("counterLegendary", _counters[4]);
    archive("OnScreenPosition", OnScreenPosition);
    archive("OffScreenPosition", OffScreenPosition);
}

void LuckyCatUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &LuckyCatUIBehaviour::HandleClosePanel);
    actions("BellyPressed", this, &LuckyCatUIBehaviour::onFortuneCatButtonPressed);
    actions("BellyReleased", this, &LuckyCatUIBehaviour::onFortuneCatButtonReleased);
    actions("BellyTapped", this, &LuckyCatUIBehaviour::onFortuneCatButtonTapped);
    actions("BlackScreenTapped", this, &LuckyCatUIBehaviour::BlackScreenTapped);
    actions("LoungeRewardIconTapped", this, &LuckyCatUIBehaviour::OnLoungeRewardIconTapped);
}

void LuckyCatUIBehaviour::Awake() {
    GetReferences();
    RefreshUI();
}

void LuckyCatUIBehaviour::OnDestroy() {
    if (_blackScreenButton) _inputBlockerManager->RemoveObjectFromUnblockedList(_blackScreenButton->GetNode().Name);
}

void LuckyCatUIBehaviour::GetReferences() {
    ShowPart(_cardHolder, false);
    ShowPart(_flashRays, false);
    ShowPart(_flashGlow, false);
    ShowPart(_FlashAmbient, false);
    ShowPart(_blackScreen, false);
    if (_blackScreenButton) _blackScreenButton->SetEnabled(false);
    ShowPart(TapToContinueText, false);
    ShowPart(TapHintText, false);
    ShowPart(_cardMultiplierText, false);
    // The card is collected while the draw still holds the HUD's blocker.
    if (_blackScreenButton) _inputBlockerManager->AddObjectToUnblockedList(_blackScreenButton->GetNode().Name);
}

void LuckyCatUIBehaviour::RefreshUI() {
    RefreshBuyButtonState();
    UpdateBoostCards();
    UpdateFortuneCatScale();
    InitialiseCounters();
    SetupLoungeRewardIcon();
}

// Moving in and out

void LuckyCatUIBehaviour::CleanUpBeforeHideUI() {
    ReleaseWorldBlocker();
}

void LuckyCatUIBehaviour::ReleaseWorldBlocker() {
    // Both the clean-up and the way out let go of it, and the hidden load never took it.
    if (!_holdsWorldBlocker) return;
    _holdsWorldBlocker = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerReleaseSeconds);
}

Routine LuckyCatUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, true, true, {}, true);
    _holdsWorldBlocker = true;
    RefreshUI();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    GetNode().SetAnchoredPosition({AnchoredPosition().x, OffScreenPosition});
    const Tween slide =
        Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc).OnComplete(this, [this] {
            CheckCurtains();
        });
    co_await slide;
}

Routine LuckyCatUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    ReleaseWorldBlocker();
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
}

void LuckyCatUIBehaviour::HandleClosePanel() {
    TriggerOnRequestCloseUI();
}

void LuckyCatUIBehaviour::RequestCloseUI() {
    TriggerOnRequestCloseUI();
}

void LuckyCatUIBehaviour::InputBlockerHideHandler() {
    TriggerOnRequestCloseUI();
}

// The balance and the cost

bool LuckyCatUIBehaviour::CanBuyItem() const {
    return _inventoryManager->CanAfford(Currency::CatHearts, _inventoryManager->GetCatHeartsNeededForNextRoll());
}

void LuckyCatUIBehaviour::RefreshBuyButtonState() {
    if (_currentCatHeartText) {
        _currentCatHeartText->SetColor(
            ColourReference::GetColour(CanBuyItem() ? ColourEnum::BrownColourText : ColourEnum::UnaffordableRed));
    }
    if (_catHeartCostText)
        _catHeartCostText->SetText(Format("/{0}", _inventoryManager->GetCatHeartsNeededForNextRoll()));

    const std::int64_t wallet = _inventoryManager->GetCurrency(Currency::CatHearts);
    _balanceCount.Kill();
    if (_animationVarForCurrentCatHearts == 0) {
        _animationVarForCurrentCatHearts = wallet;
        if (_currentCatHeartText) _currentCatHeartText->SetText(ToString(wallet));
    } else {
        _balanceCount = Tween::To(
            this, [this] { return _animationVarForCurrentCatHearts; },
            [this](std::int64_t shown) {
                _animationVarForCurrentCatHearts = shown;
                if (_currentCatHeartText) _currentCatHeartText->SetText(ToString(shown, "n0"));
            },
            wallet, BalanceCountSeconds);
    }
    ShowWall();
}

void LuckyCatUIBehaviour::ShowWall() {
    if (!_wallBG) return;
    const std::string wall =
        _worldManager->GetCustomisationID(FurnitureType::WorldWall, _mapContextManager->CurrentMapContext());
    if (!wall.empty()) _resourceManager->GetEnvironmentSpriteIntoImage(wall, _wallBG);
}

// The statue and its belly button

void LuckyCatUIBehaviour::PlayStatue(const std::string& animation) {
    if (_fortuneCatSkeletonGraphic && _fortuneCatSkeletonGraphic->HasAnimation(animation))
        _fortuneCatSkeletonGraphic->Play(animation, false, 0);
}

void LuckyCatUIBehaviour::UpdateFortuneCatScale() {
    if (_luckyCatHolder) {
        const float holderWidth = _luckyCatHolder->Size().x;
        const float screenWidth = GetNode().Size().x;
        const float scale = holderWidth > 0 ? std::max(screenWidth / holderWidth, 1.0f) : 1.0f;
        _luckyCatHolder->SetScale(scale);
    }
    PlayStatue("Idle_Release");
}

void LuckyCatUIBehaviour::onFortuneCatButtonPressed() {
    if (_hasGiveItemSequence || _doingItemSequence) return;
    _lastButtonPressSinceUIUp = Time::Now();
    EvaluateTapHint();
    if (CanBuyItem()) {
        PlayStatue("Press");
        _audioManager->PlaySFX(AudioEvent::LuckyCat_Button);
        return;
    }
    if (_costHolder) {
        _costShake.Kill();
        _costHolder->SetScale(1);
        _costShake =
            Tween::ShakeScale(_costHolder, Vec2(ShakeStrength), ShakeSeconds, ShakeVibrato).OnComplete(this, [this] {
                if (_costHolder) _costHolder->SetScale(1);
            });
    }
    PlayStatue("Release");
}

void LuckyCatUIBehaviour::onFortuneCatButtonReleased() {
    if (!_hasGiveItemSequence && !_doingItemSequence && CanBuyItem()) PlayStatue("Release");
}

void LuckyCatUIBehaviour::onFortuneCatButtonTapped() {
    if (_hasGiveItemSequence || _doingItemSequence || !CanBuyItem()) return;
    _doingItemSequence = true;
    const int cost = _inventoryManager->GetCatHeartsNeededForNextRoll();
    _CurrentRewardItemData = _itemManager->GetRandomStationUpgradeItem();
    if (_CurrentRewardItemData) _inventoryManager->ModifyItem(_CurrentRewardItemData, 1);
    _inventoryManager->ModifyCurrency(Currency::CatHearts, -cost);
    RefreshBuyButtonState();
    playGetItemSequence();
    _statisticsManager->SendEvent(TrackedEvent::UseLuckyCat);
    _inventoryManager->IncrementCurrentLoungeSetFurniturePulls();
}

// The draw's presentation

void LuckyCatUIBehaviour::SetCardAlpha(float alpha) {
    for (const Ref<Image>& image : {_cardBackground, _cardBorder, _cardNameBacking, _cardItemIcon, _cardAmountBacking,
                                    _cardAmountRarityImage, _cardTotalBacking, _cardTotalOutline, _cardTotalIcon})
        SetAlpha(image, alpha);
    for (const Ref<Text>& text : {_cardNameText, _cardAmountText, _cardTotalText, _cardDescriptionText})
        SetAlpha(text, alpha);
}

void LuckyCatUIBehaviour::FillResultCard() {
    const auto& item = _CurrentRewardItemData;
    if (!item) return;
    const Color colour = RarityColour(item->Rarity);
    for (const Ref<Image>& image : {_cardBorder, _cardAmountRarityImage, _cardTotalOutline}) {
        if (image) image->SetColor(colour);
    }
    if (_cardNameText) _cardNameText->SetText(_localizationManager->GetString(item->Name));
    if (_cardDescriptionText) _cardDescriptionText->SetText(_localizationManager->GetString(item->Description));
    const SpritePtr sprite = _resourceManager->GetSpriteFromUpgradeItemID(item->ID);
    for (const Ref<Image>& icon : {_cardItemIcon, _cardTotalIcon}) {
        if (icon) icon->SetSprite(sprite);
    }
    if (_cardAmountText) _cardAmountText->SetText("1");
    if (_cardTotalText)
        _cardTotalText->SetText(ToString(_inventoryManager->GetItemQuantity(item->ID, ItemType::UpgradeItem)));
}

void LuckyCatUIBehaviour::PrepareForItemSequence() {
    for (const Ref<Image>& flash : {_flashRays, _flashGlow}) {
        if (!flash) continue;
        flash->GetNode().SetScale(0);
        ShowPart(flash, true);
    }
    SetAlpha(_FlashAmbient, 0);
    ShowPart(_FlashAmbient, true);
    FillResultCard();
    SetCardAlpha(0);
    SetAlpha(_blackScreen, 0);
    ShowPart(_blackScreen, true);
    SetAlpha(_catHeartImageMask, 0);
    if (_catCostImageHolder) _initalCatHeartPosition = _catCostImageHolder->Position();
    if (_AnimationCardHolder) {
        _initalCardPosition = _AnimationCardHolder->Position();
        _initalCardScale = _AnimationCardHolder->Scale().x;
    }
}

void LuckyCatUIBehaviour::playGetItemSequence() {
    PrepareForItemSequence();
    _hasGiveItemSequence = true;
    Sequence sequence(this);
    sequence.InsertCallback(
        0, [this] { _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUD, false, false, {}, false); });
    if (_catCostImageHolder) {
        sequence.Insert(0, Tween::Scale(_catCostImageHolder, HeartGrowScale, HeartGrowSeconds).Ease(Ease::InOutBack));
        const Vec2 belly = _bellyButton ? _bellyButton->GetNode().Position() : _catCostImageHolder->Position();
        sequence.Insert(HeartGrowSeconds,
                        Tween::MoveX(_catCostImageHolder, belly.x, HeartToBellySeconds).Ease(Ease::InQuad));
        sequence.Insert(HeartGrowSeconds,
                        Tween::MoveY(_catCostImageHolder, belly.y, HeartToBellySeconds).Ease(Ease::OutQuad));
    }
    sequence.InsertCallback(WaveAt, [this] {
        PlayStatue("Wave");
        _audioManager->PlaySFX(AudioEvent::LuckyCat_ArmMove);
    });
    const float flashAt = WaveAt + WavePauseSeconds;
    if (_flashRays)
        sequence.Insert(flashAt, Tween::Scale(_flashRays->GetNode(), FlashRaysScale, FlashSeconds).Ease(Ease::InCirc));
    if (_flashGlow)
        sequence.Insert(flashAt, Tween::Scale(_flashGlow->GetNode(), FlashGlowScale, FlashSeconds).Ease(Ease::InCirc));
    if (_FlashAmbient)
        sequence.Insert(flashAt, Tween::Fade(_FlashAmbient, FlashAmbientAlpha, FlashSeconds).Ease(Ease::InCirc));
    if (_catHeartImage)
        sequence.Insert(flashAt, Tween::Fade(_catHeartImage, 0.0f, HeartFadeSeconds).Ease(Ease::OutQuad));
    sequence.InsertCallback(flashAt, [this] { SetAlpha(_catHeartImageMask, 1); });
    sequence.InsertCallback(CardAt, [this] {
        if (_hudUIController) _hudUIController->SetHUDVisibleForLuckyCatAnimation(false);
        if (_catCostImageHolder) _catCostImageHolder->SetPosition({OffScreenWorldX, _catCostImageHolder->Position().y});
        ShowPart(_cardHolder, true);
        // Frames first, words after: each part comes in at its own pace.
        for (const Ref<Image>& image : {_cardBackground, _cardBorder, _cardNameBacking, _cardAmountBacking,
                                        _cardAmountRarityImage, _cardTotalBacking, _cardTotalOutline})
            if (image) Tween::Fade(image, 1.0f, CardFadeSeconds).Ease(Ease::OutQuad);
        for (const Ref<Image>& icon : {_cardItemIcon, _cardTotalIcon})
            if (icon) Tween::Fade(icon, 1.0f, CardFadeSeconds).Ease(Ease::OutBack);
        for (const Ref<Text>& text : {_cardNameText, _cardAmountText, _cardTotalText, _cardDescriptionText})
            if (text) Tween::Fade(text, 1.0f, CardFadeSeconds).Ease(Ease::InQuad);
        _audioManager->PlaySFX(AudioEvent::NextDeliveryItem);
        SetAlpha(_FlashAmbient, 0);
        SetAlpha(_blackScreen, BlackScreenAlpha);
    });
    if (_flashRays)
        sequence.Insert(CardAt, Tween::Scale(_flashRays->GetNode(), 0, FlashOutSeconds).Ease(Ease::OutSine));
    if (_flashGlow)
        sequence.Insert(CardAt, Tween::Scale(_flashGlow->GetNode(), 0, FlashOutSeconds).Ease(Ease::OutSine));
    sequence.InsertCallback(CardAt + FlashOutSeconds, [this] { EndItemSequence(); });
    _giveItemSequence = sequence;
}

void LuckyCatUIBehaviour::EndItemSequence() {
    _giveItemSequence = {};
    _hasGiveItemSequence = false;
    ShowPart(_blackScreen, true);
    if (_blackScreenButton) _blackScreenButton->SetEnabled(true);
    _waitingForPlayerToCollectCard = true;
    ShowPart(TapToContinueText, true);
    SetAlpha(TapToContinueText, 0);
    _cardAppearTimestamp = Time::Now();
}

void LuckyCatUIBehaviour::BlackScreenTapped() {
    if (_waitingForPlayerToCollectCard) CollectCard();
}

void LuckyCatUIBehaviour::CollectCard() {
    _waitingForPlayerToCollectCard = false;
    if (_blackScreenButton) _blackScreenButton->SetEnabled(false);
    SetHintShown(TapToContinueText, tapToContinueSequence, _tapToContinueShown, false);
    ShowPart(TapToContinueText, false);

    _hasGiveItemSequence = true;
    Sequence sequence(this);
    sequence.InsertCallback(0, [this] {
        if (_hudUIController) _hudUIController->SetHUDVisibleForLuckyCatAnimation(true);
        if (_CurrentRewardItemData) RefreshUpgradeItemCountWithRarity(_CurrentRewardItemData->Rarity);
        _audioManager->PlaySFX(AudioEvent::CollectItem);
    });
    if (_AnimationCardHolder)
        sequence.Insert(0, Tween::Scale(_AnimationCardHolder, 0, CardShrinkSeconds).Ease(Ease::InBack));
    if (_blackScreen) sequence.Insert(CardShrinkSeconds, Tween::Fade(_blackScreen, 0.0f, BlackScreenFadeSeconds));
    sequence.InsertCallback(CardShrinkSeconds + BlackScreenFadeSeconds, [this] {
        ShowPart(_flashRays, false);
        ShowPart(_flashGlow, false);
        ShowPart(_FlashAmbient, false);
        ShowPart(_blackScreen, false);
        SetAlpha(_catHeartImage, 1);
        SetAlpha(_catHeartImageMask, 0);
        if (_catCostImageHolder) {
            _catCostImageHolder->SetScale(1);
            _catCostImageHolder->SetPosition(_initalCatHeartPosition);
        }
        if (_AnimationCardHolder) {
            _AnimationCardHolder->SetPosition(_initalCardPosition);
            _AnimationCardHolder->SetScale(_initalCardScale);
        }
        ShowPart(_cardHolder, false);
        EndCollection();
    });
    _giveItemSequence = sequence;
}

void LuckyCatUIBehaviour::EndCollection() {
    _giveItemSequence = {};
    _hasGiveItemSequence = false;
    _doingItemSequence = false;
    _lastButtonPressSinceUIUp = Time::Now();
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUD, BlockerReleaseSeconds);
    UpdateBoostCards();
    SetupLoungeRewardIcon();
    if (_loungeRewardIcon) {
        _rewardIconPunch.Kill();
        _rewardIconPunch = Tween::PunchScale(_loungeRewardIcon, RewardIconPunch, RewardIconPunchSeconds,
                                             RewardIconPunchVibrato, RewardIconPunchElasticity);
    }
    PlayStatue("Idle_Release");
}

// Hints

void LuckyCatUIBehaviour::Update() {
    _timeSinceLastTextUpdate += Time::Delta();
    if (_timeSinceLastTextUpdate >= HintCheckSeconds) {
        _timeSinceLastTextUpdate = 0;
        EvaluateTapHint();
    }
    EvaluateTapToContinue();
}

void LuckyCatUIBehaviour::EvaluateTapHint() {
    const bool waitedLongEnough = Time::Now() - _lastButtonPressSinceUIUp >= TIME_BEFORE_TAP_BELLY_HINT;
    const bool neverDrawn = _inventoryManager->GetLuckyCatTotalPulls() == 0;
    const bool show = CanBuyItem() && !_doingItemSequence && (waitedLongEnough || neverDrawn);
    SetHintShown(TapHintText, tapHintSequence, _tapHintShown, show);
}

void LuckyCatUIBehaviour::EvaluateTapToContinue() {
    const bool show =
        _waitingForPlayerToCollectCard && Time::Now() - _cardAppearTimestamp >= TIME_BEFORE_TAP_TAP_TO_CONTINUE;
    SetHintShown(TapToContinueText, tapToContinueSequence, _tapToContinueShown, show);
}

void LuckyCatUIBehaviour::SetHintShown(Ref<Text> text, Tween& loop, bool& shown, bool show) {
    if (show == shown) return;
    shown = show;
    loop.Kill();
    if (!text) return;
    ShowPart(text, show);
    if (!show) return;
    SetAlpha(text, HintLowAlpha);
    loop = Sequence(this)
               .Append(Tween::Fade(text, 1.0f, HintFadeSeconds))
               .Append(Tween::Fade(text, HintLowAlpha, HintFadeSeconds))
               .Loops(Tween::Forever);
}

}  // namespace Purrlane
