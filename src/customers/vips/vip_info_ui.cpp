/*
 * Opens the VIP page and fills it from a VIP's instance and its table row. The controller keeps
 * both, asks for the scene and passes them to the page from the callback it gives `ShowUI`. The
 * page then sets its texts, portrait and traits and lays an input blocker. A tap on the blocker
 * and the Close action both end in a close request, and the blocker is removed in
 * `CleanUpBeforeHideUI`.
 */
#include "customers/vips/vip_info_ui.h"

#include "customers/vips/vip_portrait_directory.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/screens/window_pop.h"
#include "shop/album/cat_level_up_requirement.h"

namespace Purrlane {

REGISTER_COMPONENT(VIPInfoUIBehaviour);

// The controller

void VIPInfoUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

// Both pointers go into members before `ShowUI`, because the callback reads the members and not
// the arguments, which have been moved from by then.
void VIPInfoUIController::ShowInfoPanel(std::shared_ptr<VIPCustomerInstance> vip,
                                        std::shared_ptr<VIPCustomerData> row) {
    _vipInstance = std::move(vip);
    _vipData = std::move(row);
    ShowUI({this, [this] {
                // The page is filled only if it is still showing when the callback runs, so one
                // closed in the meantime is left alone.
                if (!IsShowing) return;
                if (const auto page = UIBehaviour.As<VIPInfoUIBehaviour>()) page->PopulatePanel(_vipInstance, _vipData);
            }});
}

// The page

void VIPInfoUIBehaviour::Fields(Archive& archive) {
    archive("nameText", _nameText);
    archive("jobTitleText", _jobTitleText);
    archive("aboutTitleText", _aboutTitleText);
    archive("portrait", _portrait);
    archive("doubleBadge", _doubleBadge);
    // The archive numbers the slots from 1 and the arrays from 0, so "trait1" is `_traits[0]`.
    archive("trait1", _traits[0]);
    archive("trait2", _traits[1]);
    archive("trait3", _traits[2]);
    archive("trait4", _traits[3]);
    archive("paragraph1", _paragraphs[0]);
    archive("paragraph2", _paragraphs[1]);
    archive("paragraph3", _paragraphs[2]);
    archive("paragraph4", _paragraphs[3]);
    archive("unlockPrompt", _unlockPrompt);
}

void VIPInfoUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &VIPInfoUIBehaviour::TriggerOnRequestCloseUI);
}

void VIPInfoUIBehaviour::PopulatePanel(std::shared_ptr<Purrlane::VIPCustomerInstance> vip,
                                       std::shared_ptr<Purrlane::VIPCustomerData> row) {
    VIPCustomerInstance = std::move(vip);
    VIPCustomerData = std::move(row);
    // With either pointer null the page keeps its old contents and no blocker is laid.
    if (VIPCustomerInstance && VIPCustomerData) FillPanel();
}

void VIPInfoUIBehaviour::FillPanel() {
    // A page filled twice in one showing keeps a single blocker, which matches the single removal
    // in `CleanUpBeforeHideUI`.
    if (!_isBlocking) {
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, true,
                                                  {this, [this] { InputBlockerHideHandler(); }}, true);
        _isBlocking = true;
    }
    const int unlocked = VIPCustomerInstance->NoParagraphsUnlocked;
    const std::string name = _customerManager->GetCustomerName(*VIPCustomerInstance);
    _nameText->SetText(name);
    _jobTitleText->SetText(_customerManager->GetDisplayableCustomerOccupation(*VIPCustomerInstance));
    _portrait->SetSprite(_portraitDirectory->GetSpriteForVIPID(VIPCustomerData->ID));
    _doubleBadge->SetActive(unlocked == Paragraphs);

    const std::array<CatTrait, Paragraphs> traits{VIPCustomerData->DesiredTrait1, VIPCustomerData->DesiredTrait2,
                                                  VIPCustomerData->DesiredTrait3, VIPCustomerData->DesiredTrait4};
    const std::array<std::string, Paragraphs> keys{VIPCustomerData->Description1, VIPCustomerData->Description2,
                                                   VIPCustomerData->Description3, VIPCustomerData->Description4};
    // With 2 unlocked, slots 0 and 1 show their trait and paragraph, while slots 2 and 3 show the
    // unknown trait and hide the paragraph; the badge is off and the prompt on. With 4 the badge
    // is on and the prompt off.
    for (int i = 0; i < Paragraphs; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i < unlocked) {
            _traits[at]->SetTrait(traits[at]);
            _paragraphs[at]->SetKeyAndUpdate(keys[at]);
        } else {
            _traits[at]->SetTraitForUnknownValue();
        }
        _paragraphs[at]->GetNode().SetActive(i < unlocked);
    }
    _aboutTitleText->SetText(Format(_localizationManager->GetString("VIP_LARGE_DESCRIPTION_TITLE"), name));
    _unlockPrompt->SetActive(unlocked < Paragraphs);
}

void VIPInfoUIBehaviour::InputBlockerHideHandler() {
    TriggerOnRequestCloseUI();
}

Routine VIPInfoUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    co_await PopWindowIn(GetNode().Find("Window"));
}

Routine VIPInfoUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    co_await PopWindowOut(GetNode().Find("Window"));
}

void VIPInfoUIBehaviour::CleanUpBeforeHideUI() {
    if (!_isBlocking) return;
    _isBlocking = false;
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, BlockerFadeSeconds);
}

}  // namespace Purrlane
