/*
 * Shows one cat in a sliding panel, either as a dark unknown figure up for adoption or as an owned
 * cat with its level, needs and prices. The controller keeps the cat and animation until the scene
 * is up, then hands them to the panel, which draws itself in RefreshPanel from the cat's level and
 * the inventory. Later redraws come through ResetContainer, and stepping to a neighbour reopens
 * the panel in place. Celebrations run as routines after a redraw and switch to the post-upgrade
 * view, which the next refresh undoes. The alternate celebration also blocks input, and must give
 * that hold back however the panel goes away.
 */
#include "shop/album/cat_info_ui.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/time_manager.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "progression/goals/goal_manager.h"
#include "progression/hints/soft_guidance_hint.h"
#include "progression/tutorial/tutorial_ui_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/app/statistics_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/upgrade_item_data.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/tooltips/tooltip_controller.h"
#include "shop/album/cat_inventory_card.h"
#include "shop/album/cat_level_up_requirement.h"
#include "shop/currency/collectable_ui_behaviour.h"
#include "shop/offers/shop_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(HeartMeter);
REGISTER_COMPONENT(CatInfoContainer);
REGISTER_COMPONENT(CatInfoOpenButton);
REGISTER_COMPONENT(CatInfoCloseButton);

namespace {

Color Colour(ColourEnum name) {
    return ColourReference::GetColour(name);
}

}  // namespace

// The controller

void CatInfoUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void CatInfoUIController::ShowInfoPanel(std::shared_ptr<CatInstance> cat, std::string animationName, bool celebrate) {
    // Both are stored before ShowUI because its callback reads them from the controller; it
    // captures just `this` and `celebrate`.
    _catInstance = std::move(cat);
    _animName = std::move(animationName);
    if (_goalManager) _goalManager->SendAnalyticIfRelevant(TrackedEvent::CatInfoOpened);
    ShowUI({this, [this, celebrate] {
                // The cat has to be set first: the celebration works on the panel's cat, and
                // OpenPanel's redraw would wipe the post-upgrade view.
                SetCatInUIBehaviour();
                if (celebrate) TriggerAlternateCatUpgradeFeedbackInUIBehaviour();
            }});
}

void CatInfoUIController::SetCatInUIBehaviour() {
    if (!IsShowing) return;
    if (const auto panel = UIBehaviour.As<CatInfoContainer>()) panel->OpenPanel(_catInstance, _animName);
}

void CatInfoUIController::TriggerAlternateCatUpgradeFeedbackInUIBehaviour() {
    if (!IsShowing) return;
    if (const auto panel = UIBehaviour.As<CatInfoContainer>()) panel->TriggerAlternateCatUpgradeFeedback();
}

// Redraws the panel without touching the controller's `_catInstance`, which stays the cat last
// given to ShowInfoPanel. Nothing happens while the screen is not showing.
void CatInfoUIController::ResetContainer(std::shared_ptr<CatInstance> cat) {
    if (!IsShowing) return;
    if (const auto panel = UIBehaviour.As<CatInfoContainer>()) panel->RefreshPanel(std::move(cat));
}

void CatInfoUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    // Sent before the base class begins to hide the scene, while the panel and its cat can still
    // be asked.
    if (const auto panel = UIBehaviour.As<CatInfoContainer>()) panel->TrySendAnalyticInTutorial();
    _tooltipController->HideAllTooltips();
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

// The heart meter

void HeartMeter::Awake() {
    _barFill = GetNode().Find("Bar/Image")->GetComponent<Image>();
    _barBorder = GetNode().Find("Bar/Border")->GetComponent<Image>();
    _barGlow = GetNode().Find("Bar/BarGlow")->GetComponent<Image>();
    _heartValue = GetNode().Find("HeartValue")->GetComponent<Text>();
}

// The bar fills by hearts over requirement: 30 of 40 gives 0.75 and "30/40" in the incomplete
// colour, with the border on. With 50 of 40 the glow replaces the border, and the text is capped
// to read "40/40".
void HeartMeter::SetupHeartMeterWithCatInstance(const CatInstance& cat) {
    const auto row = CatRowOf(cat, *_dataManager);
    _currentHearts = cat.HeartsForLevel();
    _heartsRequiredToNextLevel =
        _catManager->GetHeartRequirementsToUpgradeForRarityAndLevel(row ? row->Rarity : ItemRarity::Common, cat.Level);
    const bool short_ = _currentHearts < _heartsRequiredToNextLevel;
    // A requirement of 0 or less counts as full, which also keeps the division from running with a
    // zero.
    _barFill->SetFillAmount(_heartsRequiredToNextLevel <= 0
                                ? 1.0f
                                : static_cast<float>(_currentHearts) / static_cast<float>(_heartsRequiredToNextLevel));
    _heartValue->SetColor(short_ ? Colour(ColourEnum::IncompleteBar) : Color::White());
    _barFill->SetColor(short_ ? Colour(ColourEnum::IncompleteBar) : Colour(ColourEnum::HeartPink));
    _barBorder->SetEnabled(short_);
    _barGlow->SetEnabled(!short_);
    _heartValue->SetText(
        Format("{0}/{1}", std::min(_currentHearts, _heartsRequiredToNextLevel), _heartsRequiredToNextLevel));
}

// The panel

void CatInfoContainer::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
}

void CatInfoContainer::Actions(ActionList& actions) {
    actions("Close", this, &CatInfoContainer::TriggerOnRequestCloseUI);
    actions("GoToNextCat", this, &CatInfoContainer::GoToNextCat);
    actions("GoToPreviousCat", this, &CatInfoContainer::GoToPreviousCat);
}

void CatInfoContainer::Awake() {
    // Setup fills in the pointer that the next line reads. The colour must be taken before the
    // first refresh, which may turn the price red.
    Setup();
    // The kit's buttons carry light words; the price keeps that colour while the wallet can pay it.
    _affordableColour = _levelUpCostValue->GetColor();
}

// The order matters: nodes are looked up from parents found earlier, such as `_levelUpButtonRoot`
// before `_levelUpBenefitsRoot`, and that before `_xpRewardRoot`. The paths must follow the node
// tree, so renaming or moving a node there means a change here.
void CatInfoContainer::Setup() {
    Node& panel = GetNode();
    _window = panel.Find("Window");
    _infoBG = _window->Find("InfoBG");
    _scrollableContent = _window->Find("InfoBG/Mask/Container/Content");
    _infoScrollRect = _window->Find("InfoBG/Mask")->GetComponent<ScrollRect>();
    _portraitRoot = _window->Find("Portrait");
    _traitAndLevelRoot = _window->Find("TraitAndLevelPanel");
    _namePanel = _window->Find("NamePanel");
    _curtains = _window->Find("Curtains")->GetComponent<Rig>();
    // Looks paths up under `_scrollableContent` at the time of the call, so that node has to be
    // set first.
    const auto content = [this](std::string_view path) { return _scrollableContent->Find(path); };
    _reqRoot = content("LevelUpReqs");
    _reqContentsRoot = content("LevelUpReqs/Content");
    _infoArea = content("CatInfoArea");
    _levelUpSectionRoot = content("LevelUpSection");
    _topUpButtonRoot = content("LevelUpSection/TopUpItemsButton");
    _levelUpButtonRoot = content("LevelUpSection/LevelUpButton");
    _longDescription = content("LargeDescription")->GetComponent<Text>();
    _adoptDescription = content("AdoptDescription");
    _catPromotionText = content("CatPromotion")->GetComponent<Text>();
    _materialsReqText = content("MaterialsRequired");
    _upgradeConfirmationRoot = content("UpgradeConfirmationText");
    _upgradeConfirmationText = _upgradeConfirmationRoot->Find("Text")->GetComponent<Text>();
    _allCatsReenergizedText = _upgradeConfirmationRoot->Find("CatsReenergizedText")->GetComponent<Text>();
    _levelUpBenefitsRoot = _levelUpButtonRoot->Find("LevelUpBenefits");
    _xpRewardRoot = _levelUpBenefitsRoot->Find("XPReward");
    _heartIncreaseRoot = _levelUpBenefitsRoot->Find("HeartIncrease");
    _xpRewardForLevelUp = _xpRewardRoot->Find("Text")->GetComponent<Text>();
    _heartIncreaseForLevelUp = _heartIncreaseRoot->Find("Text")->GetComponent<Text>();
    _traitHolder = _traitAndLevelRoot->Find("Traits");
    _trait = _traitHolder->Find("Trait1")->GetComponent<Image>();
    _catLevelStarRoot = _traitAndLevelRoot->Find("LevelStar");
    _levelText = _catLevelStarRoot->Find("Text")->GetComponent<Text>();
    _badgeHolder = _traitAndLevelRoot->Find("BadgeHolder");
    _skeletonAnimation = _portraitRoot->Find("RawImage/Cat")->GetComponent<Rig>();
    _portraitBGOutline = _portraitRoot->Find("PortraitBGOutline")->GetComponent<Image>();
    _nameText = _namePanel->Find("Name")->GetComponent<Text>();
    _breed = _infoArea->Find("Breed/ColourText")->GetComponent<Text>();
    _coat = _infoArea->Find("Coat/CoatText")->GetComponent<Text>();
    _rarity = _traitAndLevelRoot->Find("RarityHolder/RarityText")->GetComponent<Text>();
    _topUpCostValue = _topUpButtonRoot->Find("Face/Cost/CostValue")->GetComponent<Text>();
    _topUpButtonCover = _topUpButtonRoot->Find("Cover")->GetComponent<Image>();
    _levelUpCostValue = _levelUpButtonRoot->Find("Face/Cost/CostValue")->GetComponent<Text>();
    _levelUpButtonCover = _levelUpButtonRoot->Find("Cover")->GetComponent<Image>();
    _levelUpButtonText = _levelUpButtonRoot->Find("Face/LevelUpText")->GetComponent<Text>();
    _heartMeter = _reqContentsRoot->Find("HeartMeter")->GetComponent<HeartMeter>();
    _levelUpParticles1 = _infoBG->Find("LevelUpParticles")->GetComponent<ParticleSystem>();
    _personalityTooltip = panel.Find("PersonalityTooltip")->GetComponent<PersonalityTooltip>();
    _requirementTooltip = panel.Find("RequirementTooltip")->GetComponent<CatInfoRequirementTooltip>();
}

void CatInfoContainer::HideMenu() {
    UIBehaviour::HideMenu();
}

// A hide or an unload in the middle of the reward celebration ends its routine before it lets go of the blocker
// over everything, which would leave the whole game deaf to the finger: it is let go of here as well.
void CatInfoContainer::CleanUpBeforeHideUI() {
    ReleaseAllBlocker(0);
}

void CatInfoContainer::OnDestroy() {
    ReleaseAllBlocker(0);
}

void CatInfoContainer::ReleaseAllBlocker(float fadeSeconds) {
    // The flag is cleared as it is read, so a hold is given back once, even when the hide and the
    // destruction both get here. Without a hold nothing is removed, which leaves alone a layer
    // that someone else put up.
    if (!std::exchange(_holdsAllBlocker, false)) return;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::All, fadeSeconds);
}

// On a tall phone the portrait grows with the window; the curtains, drawn for the common phone's, grow with it.
void CatInfoContainer::FitCurtainsToPortrait() {
    if (!_portraitRoot || !_curtains) return;
    const float height = _portraitRoot->Size().y;
    // The first scale is remembered, with a y of 0 meaning not yet taken. Without it each opening
    // would scale the result of the last: a portrait 1.5 times the drawn height would turn a scale
    // of 1 into 1.5, then 2.25.
    if (_curtainsScale.y == 0) _curtainsScale = _curtains->GetNode().Scale();
    if (height > 0) _curtains->GetNode().SetScale({_curtainsScale.x, _curtainsScale.y * height / DrawnPortraitHeight});
}

Routine CatInfoContainer::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    // Moved out before the tween, so that the slide starts off screen whatever position the last
    // use left. The x is kept.
    _window->SetAnchoredPosition({_window->AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(_window, OnScreenPosition, SlideSeconds).Ease(Ease::OutQuad);
}

Routine CatInfoContainer::AnimateOut(Ref<UIMenuController> controller) {
    if (_hudUIController) _hudUIController->ShowCloseHint(false);
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(_window, OffScreenPosition, SlideSeconds).Ease(Ease::InQuad);
    HideMenu();
}

void CatInfoContainer::OpenPanel(std::shared_ptr<CatInstance> cat, std::string animationName) {
    // Stored before the refresh, which plays it.
    _animationName = std::move(animationName);
    RefreshPanel(cat);
    const bool adopting = cat->Level == 0;
    FitCurtainsToPortrait();
    // The curtains are put away for an owned cat here and not in RefreshPanel: the redraw right
    // after an adoption must leave them up, since RunCatUpgradeFeedback opens them if it finds
    // them active.
    _curtains->GetNode().SetActive(adopting);
    if (adopting) _curtains->Play("Stage_2_Idle", false);
    const auto row = CatRowOf(*cat, *_dataManager);
    _portraitBGOutline->SetColor(ColourReference::GetColourFromItemRarity(row->Rarity));
    _breed->SetText(_localizationManager->GetString(row->Species));
}

void CatInfoContainer::RefreshPanel(std::shared_ptr<CatInstance> cat) {
    const auto row = CatRowOf(*cat, *_dataManager);
    _trait->GetNode().SetActive(false);
    SetDisplayLevelUpButton(false);
    _longDescription->SetText("");
    _infoScrollRect->SetVerticalPosition(1);
    // Must be set before the display calls below, which read `_catInstance` and not the argument.
    _catInstance = cat;

    // The portrait is drawn straight into its masked window.
    _skeletonAnimation->SetSkin(row->ResourceTag);
    if (_skeletonAnimation->HasAnimation(_animationName)) _skeletonAnimation->Play(_animationName, true);

    SetCoverActive(_topUpButtonCover, false);
    SetCoverActive(_levelUpButtonCover, false);
    _levelText->SetText(std::to_string(cat->Level));
    DisplayTopUpButtonIfShouldDisplayTopUpButton();
    DisplayLevelUpButtonIfShouldDisplayLevelUpButton();
    // Comes before the choice by level: it switches the upgrade sections on whatever the level,
    // and CreateLevelUpRequirements then switches them off again for a cat at the top.
    SetPostUpgradeView(false);
    if (cat->Level == 0) {
        ShowAdoptionView();
    } else {
        ShowOwnedView();
    }
    _breed->SetText(_localizationManager->GetString(row->Species));
    _coat->SetText(_localizationManager->GetString(row->HairType));
    _rarity->SetText(_localizationManager->GetString(ResourceManager::GetLocalizationKeyFromRarity(row->Rarity)));
    if (_hudUIController) _hudUIController->ShowCloseHint(!_catManager->CatCanBeUpgraded(*cat));
    _personalityTooltip->Cat = row;
}

// The name is withheld and the portrait tinted black, which leaves a silhouette. The same nodes
// serve one cat after another, so what this view hides, ShowOwnedView has to bring back, and the
// other way round. The curtains are the exception: OpenPanel puts them away.
void CatInfoContainer::ShowAdoptionView() {
    _heartMeter->GetNode().SetActive(false);
    RemoveLevelUpRequirements();
    _traitAndLevelRoot->SetActive(false);
    _infoArea->SetActive(false);
    _longDescription->GetNode().SetActive(false);
    _materialsReqText->SetActive(false);
    _curtains->GetNode().SetActive(true);
    _adoptDescription->SetActive(true);
    _nameText->SetText(UnknownName);
    SetPortraitTint(Color::Black());
    _levelUpButtonText->SetText(_localizationManager->GetString("ADOPT_PROMPT"));
    _catPromotionText->SetText(_localizationManager->GetString("CAT_ADOPTION_TITLE"));
    _levelUpBenefitsRoot->SetActive(false);
    DisplayLevelUpButtonIfShouldDisplayLevelUpButton();
    // The pulse is for players of a low level; SetPostUpgradeView stops it once the cat is
    // adopted.
    if (_inventoryManager->GetPlayerLevel() < SoftGuidanceLevelCutoff) {
        for (const auto& hint : LevelUpButtonHints()) hint->StartPulse(0);
    }
}

void CatInfoContainer::ShowOwnedView() {
    const auto row = CatRowOf(*_catInstance, *_dataManager);
    const int level = _catInstance->Level;
    CreateLevelUpRequirements();
    // The top level has no next one to ask about, so the meter and the rewards are skipped;
    // CreateLevelUpRequirements has already hidden the meter.
    if (level < CatManager::MaxCatLevel) {
        _heartMeter->GetNode().SetActive(true);
        _heartMeter->SetupHeartMeterWithCatInstance(*_catInstance);
        // The reward is asked for the level to be reached, as UpgradeCat does after raising the
        // level: for a cat at level 3 both ask about 4.
        _xpRewardForLevelUp->SetText(
            Format("+{0}", _catManager->GetXPRewardForUpgradeForRarityToLevel(row->Rarity, level + 1)));
        // Shows the gain and not the new total: maximums of 40 now and 50 at the next level would
        // show 10.
        _heartIncreaseForLevelUp->SetText(
            std::to_string(_catManager->GetMaxHeartsEarnedForCatLevelAndRarity(level + 1, row->Rarity) -
                           _catManager->GetMaxHeartsEarnedForCatLevelAndRarity(level, row->Rarity)));
    }
    if (!row->Traits.empty()) _resourceManager->GetSpriteFromCatTraitIntoImage(row->Traits.front(), _trait);
    _trait->GetNode().SetActive(true);
    _nameText->SetText(_localizationManager->GetString(row->Name));
    _catLevelStarRoot->SetActive(true);
    _traitAndLevelRoot->SetActive(true);
    _longDescription->SetText(_localizationManager->GetString(row->Description));
    _infoArea->SetActive(true);
    _longDescription->GetNode().SetActive(true);
    _adoptDescription->SetActive(false);
    SetPortraitTint(Color::White());
    _levelUpButtonText->SetText(_localizationManager->GetString("LEVEL_UP_PROMPT"));
    _catPromotionText->SetText(_localizationManager->GetString("CAT_PROMOTION_TITLE"));
    _levelUpBenefitsRoot->SetActive(true);
}

void CatInfoContainer::SetPortraitTint(Color tint) {
    _skeletonAnimation->SetColor(tint);
}

void CatInfoContainer::SetCoverActive(const Ref<Image>& cover, bool active) {
    cover->GetNode().SetActive(active);
}

void CatInfoContainer::RemoveLevelUpRequirements() {
    // Searches the tree, inactive rows included, instead of going through `_reqList`, so rows not
    // recorded there go too.
    for (const auto& row : GetNode().GetComponentsInChildren<CatLevelUpRequirement>(Include::Inactive)) {
        // Detached first, so that later searches under the panel no longer find the row, whatever
        // moment Destroy takes effect.
        row->GetNode().SetParent(nullptr);
        Destroy(row->GetNode());
    }
    _reqList.clear();
}

void CatInfoContainer::CreateLevelUpRequirements() {
    RemoveLevelUpRequirements();
    // Below the top level the upgrade parts show; at the top the badge takes their place and no
    // rows are made.
    const bool belowTop = _catInstance->Level < CatManager::MaxCatLevel;
    for (const Ref<Node>& part : {Ref<Node>(_heartMeter->GetNode()), Ref<Node>(_catPromotionText->GetNode()),
                                  _materialsReqText, _reqRoot, _levelUpSectionRoot}) {
        part->SetActive(belowTop);
    }
    _badgeHolder->SetActive(!belowTop);
    if (belowTop) {
        const auto requirements = _catManager->GetItemRequirementsToUpgradeForCatInstance(*_catInstance);
        // Walks backwards, so for requirements A, B, C the rows are created, and listed in
        // `_reqList`, as C, B, A.
        for (auto requirement = requirements.rbegin(); requirement != requirements.rend(); ++requirement) {
            const Ref<CatLevelUpRequirement> row = _reqFactory->Create(_reqContentsRoot, 0);
            row->SetTooltip(_requirementTooltip, *requirement);
            _reqList.push_back(row);
            row->SetItemRequirement(requirement->id, _inventoryManager->GetCatUpgradeItemQuantityForID(requirement->id),
                                    requirement->amount);
            row->SetDetailView();
        }
    }
    DisplayTopUpButtonIfShouldDisplayTopUpButton();
    DisplayLevelUpButtonIfShouldDisplayLevelUpButton();
}

std::vector<Ref<SoftGuidanceHint>> CatInfoContainer::LevelUpButtonHints() const {
    return _levelUpButtonRoot->GetComponentsInChildren<SoftGuidanceHint>(Include::Inactive);
}

void CatInfoContainer::DisplayLevelUpButtonIfShouldDisplayLevelUpButton() {
    if (_catInstance->Level > CatManager::MaxCatLevel - 1) return SetDisplayLevelUpButton(false);
    SetDisplayLevelUpButton(true);
    const auto row = CatRowOf(*_catInstance, *_dataManager);
    const std::int64_t price =
        _catManager->GetSCRequiredToUpgradeForRarityToLevel(row->Rarity, _catInstance->Level + 1);
    _levelUpCostValue->SetText(ToString(price, "n0"));
    // The cover follows the upgrade items and the price colour follows the wallet. The button
    // itself stays on display below the top level, so a tap can still tell what is missing.
    SetCoverActive(_levelUpButtonCover, !_catManager->HasCatUpgradeItems(*_catInstance));
    _levelUpCostValue->SetColor(
        _inventoryManager->CanAfford(Currency::SC, price) ? _affordableColour : Colour(ColourEnum::UnaffordableRed));
}

// Sums what the next level still lacks: needing 5 and 3 with 2 and 4 in stock leaves 3 and 0, so
// at 10 each the price is 30. TopUpItems asks again at the tap, so the label and the charge come
// from the same rule.
std::int64_t CatInfoContainer::TopUpPrice() const {
    std::int64_t price = 0;
    for (const UpgradeItemProxy& requirement : _catManager->GetItemRequirementsToUpgradeForCatInstance(*_catInstance)) {
        const auto item = _dataManager->UpgradeItemDB.GetByID(requirement.id);
        if (!item) continue;
        const std::int64_t missing =
            std::max<std::int64_t>(requirement.amount - _inventoryManager->GetCatUpgradeItemQuantityForID(item->ID), 0);
        // Without a shop manager the base price applies.
        const bool onSale = _shopManager && _shopManager->CheckShopContainsItem(item->ID);
        price += missing * (onSale ? item->SalePrice : item->BasePrice);
    }
    return price;
}

void CatInfoContainer::DisplayTopUpButtonIfShouldDisplayTopUpButton() {
    const int level = _catInstance->Level;
    const bool offered =
        level >= 1 && level < CatManager::MaxCatLevel && _inventoryManager->GetPlayerLevel() >= TopUpLevel;
    SetDisplayTopUpButton(offered);
    if (!offered) return;
    const std::int64_t price = TopUpPrice();
    _topUpCostValue->SetText(ToString(price, "n0"));
    // Clears the red that an earlier refresh may have left.
    _topUpCostValue->SetColor(_affordableColour);
    if (price <= 0) {
        SetCoverActive(_topUpButtonCover, true);
        return SetDisplayTopUpButton(false);
    }
    SetCoverActive(_topUpButtonCover, false);
    if (!_inventoryManager->CanAfford(Currency::SC, price)) {
        _topUpCostValue->SetColor(Colour(ColourEnum::UnaffordableRed));
    }
}

void CatInfoContainer::ShowNote(Ref<Node> note) {
    // One note at a time: the older one is destroyed, unless the same note is handed in again,
    // which would destroy the one to keep.
    if (_note && _note != note) Destroy(_note);
    _note = note;
}

void CatInfoContainer::SetPostUpgradeView(bool upgraded) {
    // Switched off first, so that a plain view and a fresh adoption, which both leave early, do
    // not keep an old confirmation.
    _upgradeConfirmationRoot->SetActive(false);
    for (const Ref<Node>& part :
         {_reqRoot, _materialsReqText, Ref<Node>(_catPromotionText->GetNode()), _levelUpSectionRoot}) {
        part->SetActive(!upgraded);
    }
    if (!upgraded) return;
    const auto row = CatRowOf(*_catInstance, *_dataManager);
    const int level = _catInstance->Level;
    // Level 1 means the cat was just adopted: the details hidden until now fade in, in place of
    // the upgrade message.
    if (level <= 1) {
        FadeInSection(_infoArea, FadeSeconds);
        FadeInSection(Ref<Node>(_longDescription->GetNode()), FadeSeconds);
        if (_inventoryManager->GetPlayerLevel() < SoftGuidanceLevelCutoff) {
            for (const auto& hint : LevelUpButtonHints()) hint->Stop();
        }
        return;
    }
    const TimeSpan session = _catManager->GetMaxInteractionTimeForCatLevelAndRarity(level, row->Rarity);
    std::string sessionLength = TimeManager::GetFriendlyTimeString(session, false);
    // A visit shorter than a minute would read as nothing at all.
    if (sessionLength.empty()) sessionLength = TimeManager::GetFriendlyTimeString(session, true);
    // The arguments fill the placeholders by position: the name, the session length, then the
    // heart maximum. The localized string depends on this order.
    _upgradeConfirmationText->SetText(Format(_localizationManager->GetString("NURTURE_CONFIRMATION_FEEDBACK"),
                                             _localizationManager->GetString(row->Name), sessionLength,
                                             _catManager->GetMaxHeartsEarnedForCatLevelAndRarity(level, row->Rarity)));
    _allCatsReenergizedText->SetText(_localizationManager->GetString("ALL_CATS_REENERGIZED"));
    _allCatsReenergizedText->GetNode().SetActive(_catManager->MatchXPUnlocked());
    _upgradeConfirmationRoot->SetActive(true);
    FadeInSection(_upgradeConfirmationRoot, FadeSeconds);
}

void CatInfoContainer::PlayCurtains(const char* animation) {
    _curtains->GetNode().SetActive(true);
    _curtains->Play(animation, false);
}

void CatInfoContainer::QueueCelebrationPoses() {
    _skeletonAnimation->Queue("Idle", false, 0, 1);
    _skeletonAnimation->Queue("Pair_Succes", false, 0, 1);
    // The last pose is queued to repeat, so the portrait goes on moving after the celebration.
    _skeletonAnimation->Queue("Idle", true);
}

Routine CatInfoContainer::RunCatUpgradeFeedback(Ref<CollectableUIBehaviour> xpCollectible) {
    // In this routine the curtains open for an adoption, when OpenPanel has left them active on
    // "Stage_2_Idle". The check against "Stage_2_to_3" keeps curtains that have already opened
    // from doing so again at a further level-up in the same visit.
    const std::string curtains = _curtains->CurrentAnimation();
    if (!curtains.empty() && curtains != "Stage_2_to_3" && _curtains->GetNode().IsActive()) {
        PlayCurtains("Stage_2_to_3");
        Tween::Tint(_skeletonAnimation, Color::White(), TintSeconds);
    }
    QueueCelebrationPoses();
    SetCoverActive(_levelUpButtonCover, true);
    DisplayTopUpButtonIfShouldDisplayTopUpButton();
    SetPostUpgradeView(true);
    _levelUpParticles1->Play();
    while (xpCollectible) co_await NextFrame();
    // The loop above ends when the collectable no longer exists, which turns the reference false.
    // The status event comes a frame later, and a caller awaiting this routine goes on after it.
    co_await NextFrame();
    _catManager->TriggerOnCatUpgradeStatusChanged();
}

void CatInfoContainer::TriggerAlternateCatUpgradeFeedback() {
    StartRoutine(RunAlternateCatUpgradeFeedback());
}

Routine CatInfoContainer::RunAlternateCatUpgradeFeedback() {
    // Takes down a layer that may already be up; the routine puts up its own a frame later.
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::All, 0);
    co_await NextFrame();
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::All, false, false, {}, false);
    // No wait stands between creating the layer and setting this flag, so the routine cannot be
    // ended in between and leave a layer that ReleaseAllBlocker does not know of.
    _holdsAllBlocker = true;
    _curtains->GetNode().SetActive(true);
    // The content stays away while the curtains move in front of the black portrait, and returns
    // just before the post-upgrade view fades its sections in.
    _scrollableContent->SetActive(false);
    PlayCurtains("Stage_1_to_2");
    SetPortraitTint(Color::Black());
    // Input stays blocked for CurtainsSeconds plus the one second below, and then the blocker
    // fades.
    co_await Seconds(CurtainsSeconds);
    _scrollableContent->SetActive(true);
    SetPostUpgradeView(true);
    PlayCurtains("Stage_2_to_3");
    Tween::Tint(_skeletonAnimation, Color::White(), TintSeconds);
    QueueCelebrationPoses();
    _levelUpParticles1->Play();
    co_await Seconds(1);
    ReleaseAllBlocker(BlockerFadeSeconds);
}

void CatInfoContainer::ChangeCat(int step) {
    CatManager::CatRows rows;
    for (const auto& cat : _worldManager->GetAllCats()) {
        // Cats without a data row are left out, so stepping passes over them.
        if (const auto row = CatRowOf(*cat, *_dataManager)) rows.push_back(row);
    }
    rows = CatManager::SortCatsForDisplay(rows);
    if (rows.size() <= 1) return;
    const auto current = std::ranges::find(rows, _catInstance->ItemID, &CatInfoData::ID);
    const int count = static_cast<int>(rows.size());
    const int index = current == rows.end() ? 0 : static_cast<int>(current - rows.begin());
    // C++ keeps the sign of a remainder, so the count is added before the second one: among 5
    // cats, -1 from index 0 gives (-1 + 5) % 5 = 4, and +1 from index 4 gives 0.
    const int next = ((index + step) % count + count) % count;
    const auto& animations = CatInventoryCard::PortraitAnimations;
    // Uses OpenPanel and not RefreshPanel, because the neighbour may need another outline colour
    // and other curtains.
    OpenPanel(_worldManager->GetCatForItemID(rows[next]->ID),
              animations[Random::Range(0, static_cast<int>(animations.size()))]);
}

void CatInfoContainer::TrySendAnalyticInTutorial() {
    // Sent for a cat at exactly level 1, and while a tutorial controller is there to give a goal;
    // an empty goal id sends nothing.
    if (!_catInstance || _catInstance->Level != 1 || !_tutorialUIController) return;
    const std::string goalID = TutorialGoalID(_tutorialUIController);
    if (!goalID.empty()) _statsManager->TrySendMarkEvent(goalID, TrackedEvent::CatInfoClosed);
}

// The buttons on the album card and the panel

void CatInfoOpenButton::Actions(ActionList& actions) {
    actions("OpenCatInfo", this, &CatInfoOpenButton::OpenCatInfo);
}

void CatInfoOpenButton::OpenCatInfo() {
    const auto card = GetNode().GetComponentInParent<CatInventoryCard>();
    if (!card || !card->ItemInstance) return;
    // The card's own animation goes along, so that the panel plays the one the card reports.
    _catInfoController->ShowInfoPanel(card->ItemInstance, card->PortraitAnimation());
}

void CatInfoCloseButton::Actions(ActionList& actions) {
    actions("CloseCatInfo", this, &CatInfoCloseButton::CloseCatInfo);
}

void CatInfoCloseButton::CloseCatInfo() {
    // Goes through the controller, so that the tutorial event and the tooltips are dealt with
    // before the scene hides.
    _catInfoController->HideUI();
}

}  // namespace Purrlane
