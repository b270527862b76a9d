/*
 * Shows the lounge piece that the draws are counting toward and lets the player claim it. Awake
 * finds the widgets by node name, then Start fills the panel from the ladder and puts up an input
 * blocker whose handler asks for the screen to close. A claim hands the piece over through the
 * furniture manager, resets the draws and blanks the claim controls without filling the panel
 * again. The screen's clean-up takes the blocker down, and the controller refreshes the lucky
 * cat's icon on hiding.
 */
#include "layout/lounge/lounge_reward_ui.h"

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/colour_reference.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/lounge/lounge_set_furniture_manager.h"
#include "layout/lounge/screens/station_info_widgets.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/screens/window_pop.h"
#include "shop/lucky_cat/lucky_cat_ui.h"
#include "shop/lucky_cat/lucky_cat_ui_controller.h"

namespace Purrlane {

REGISTER_COMPONENT(LoungeRewardUIBehaviour);

namespace {

using Quillmoor::SceneObjectExtension::SearchForNamedChild;

constexpr float BlockerReleaseSeconds = 0.2f;

}  // namespace

// The controller

void LoungeRewardUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

void LoungeRewardUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
    // The controller is injected only if one is bound, and it may have no screen at the moment, so
    // both are tested before the icon is touched.
    if (!_luckyCatUIController) return;
    if (const Ref<LuckyCatUIBehaviour> luckyCat = _luckyCatUIController->Screen()) luckyCat->SetupLoungeRewardIcon();
}

// The screen

void LoungeRewardUIBehaviour::Actions(ActionList& actions) {
    actions("Claim", this, &LoungeRewardUIBehaviour::OnClaimButtonTapped);
    actions("Close", this, &LoungeRewardUIBehaviour::InputBlockerHideHandler);
}

void LoungeRewardUIBehaviour::Awake() {
    Node& root = GetNode();
    _titleText = SearchForNamedChild<Text>(root, "Title", true);
    _rewardNameText = SearchForNamedChild<Text>(root, "RewardName", true);
    _rewardImage = SearchForNamedChild<Image>(root, "RewardImage", true);
    // The same child is looked up twice: the node is shown and hidden, while the behaviour on it
    // carries the label and the enabled state.
    _claimButtonNode = SearchForNamedChild(root, "ClaimButton", true);
    _claimButton = SearchForNamedChild<StationInfoDisableableButtonBehaviour>(root, "ClaimButton", true);
    _rollCountText = SearchForNamedChild<Text>(root, "RollCount", true);
    _rollCountIcon = SearchForNamedChild<Image>(root, "RollCountIcon", true);
    _claimParticles = SearchForNamedChild<ParticleSystem>(root, "ClaimParticles", true);
}

void LoungeRewardUIBehaviour::Start() {
    PopulatePanel();
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                              {this, &LoungeRewardUIBehaviour::InputBlockerHideHandler}, true);
}

Routine LoungeRewardUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    co_await PopWindowIn(GetNode());
}

Routine LoungeRewardUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    co_await PopWindowOut(GetNode());
}

void LoungeRewardUIBehaviour::CleanUpBeforeHideUI() {
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerReleaseSeconds);
}

void LoungeRewardUIBehaviour::InputBlockerHideHandler() {
    TriggerOnRequestCloseUI();
}

void LoungeRewardUIBehaviour::PopulatePanel() {
    // Without a row for the current target there is nothing to show, so the screen asks to close
    // before it reads an id or a count.
    if (!_loungeSetFurnitureManager->IsMoreLoungeBonusFurnitureAvailable()) {
        TriggerOnRequestCloseUI();
        return;
    }
    const std::string furnitureID = _loungeSetFurnitureManager->GetCurrentTargetFurnitureID();
    if (_claimButtonNode) _claimButtonNode->SetActive(true);
    if (_titleText) _titleText->SetText(_localizationManager->GetString("LOUNGE_REWARD_TITLE"));
    if (const auto furniture = _dataManager->FurnitureDB.GetByID(furnitureID); furniture && _rewardNameText)
        _rewardNameText->SetText(_localizationManager->GetString(furniture->Name));
    if (_rewardImage) _rewardImage->SetSprite(_resourceManager->GetPreviewOrDefaultSpriteFromFurnitureID(furnitureID));
    const int pulls = _inventoryManager->GetCurrentLoungeSetFurniturePulls();
    const int required = _loungeSetFurnitureManager->GetRollsRequiredForCurrentTarget();
    if (_claimButton) {
        _claimButton->SetButtonDescriptionText(_localizationManager->GetString("CLAIM"));
        _claimButton->SetButtonEnabledState(pulls >= required);
    }
    if (_rollCountText) {
        _rollCountText->SetText(Format("{0}/{1}", pulls, required));
        // The colour and the button follow the same comparison: 7 draws of 10 show 7/10 in red
        // with the button disabled, 10 of 10 show brown with it enabled.
        _rollCountText->SetColor(
            ColourReference::GetColour(pulls < required ? ColourEnum::UnaffordableRed : ColourEnum::BrownColourText));
    }
    if (_rollCountIcon) _rollCountIcon->GetNode().SetActive(true);
}

bool LoungeRewardUIBehaviour::IsClaimEnabled() const {
    // Both halves count: too few draws disable the button, while a claim hides its node and leaves
    // the enabled state alone.
    return _claimButton && _claimButton->IsEnabled() && _claimButtonNode && _claimButtonNode->IsActive();
}

void LoungeRewardUIBehaviour::OnClaimButtonTapped() {
    // This has to come before the count test: a finished ladder gives -1 as its requirement, which
    // a count of 0 already meets.
    if (!_loungeSetFurnitureManager->IsMoreLoungeBonusFurnitureAvailable()) return;
    const int pulls = _inventoryManager->GetCurrentLoungeSetFurniturePulls();
    if (pulls < _loungeSetFurnitureManager->GetRollsRequiredForCurrentTarget()) return;
    if (_claimParticles) _claimParticles->Play();
    // Both tests above read the current target, so they must run before this call moves it on to
    // the next step.
    _loungeSetFurnitureManager->ClaimTarget();
    _inventoryManager->ResetCurrentLoungeSetFurniturePulls();
    if (_rollCountText) _rollCountText->SetText("");
    if (_rollCountIcon) _rollCountIcon->GetNode().SetActive(false);
    // The panel keeps the claimed piece's name and picture. PopulatePanel would bring the button
    // and the icon back for the next step.
    if (_claimButtonNode) _claimButtonNode->SetActive(false);
}

}  // namespace Purrlane
