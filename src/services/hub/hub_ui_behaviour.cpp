/*
 * Moves the hub in and out, connects its panel, shelf and dialogues with the shared controllers,
 * and switches the panel between news and goals. HubUIBehaviour starts the movement through the
 * goal controller, which got the panel in Awake, and then waits until neither panel nor shelf is
 * sliding. HubPanelUIBehaviour runs its slide as one routine held in _slide, and that handle is
 * what the wait looks at.
 */
#include "services/hub/hub_ui_behaviour.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "platform/client/platform_server.h"
#include "progression/goals/board/goal_ui_controller.h"
#include "progression/goals/board/goal_view.h"
#include "services/hub/news_manager.h"
#include "services/hub/news_view.h"
#include "services/hub/shelf/email_input_dialogue.h"
#include "services/hub/shelf/quillmoor_game_info_ui_behaviour.h"
#include "services/hub/shelf/quillmoor_game_shelf.h"
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shell/ui/input/input_blocker_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(HubUIBehaviour);
REGISTER_COMPONENT(HubPanelUIBehaviour);

// The hub

void HubUIBehaviour::Fields(Archive& archive) {
    archive("hubPanel", _hubPanel);
    archive("shelf", _shelf);
    archive("infoPanel", _infoPanel);
    archive("emailDialogue", _emailDialogue);
}

void HubUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &HubUIBehaviour::TriggerOnRequestCloseUI);
}

void HubUIBehaviour::OnInjected() {
    // The server is injected only if bound, hence the null checks. OnDestroy ends the subscription
    // so that the server does not keep a subscriber that is gone.
    if (_platformServer) _platformServer->Subscribe(this);
}

void HubUIBehaviour::OnDestroy() {
    if (_platformServer) _platformServer->Unsubscribe(this);
}

void HubUIBehaviour::Awake() {
    if (_hubPanel) _goalUIController->SetReferences(_hubPanel, _shelfController);
    if (_shelf) _shelf->SetReferences(_infoPanel);
    if (_infoPanel) _infoPanel->SetReferences(_emailDialogue, _shelfController);
    _shelfController->SetReferences(_infoPanel, _shelf, _goalUIController);
    // Sets the starting state only after the references are handed out, because both branches act
    // on the shelf controller. Having no server counts as being offline.
    if (_platformServer && _platformServer->IsOnline()) {
        GoOnline();
    } else {
        GoOffline();
    }
}

void HubUIBehaviour::GoOnline() {
    _shelfController->SetShelfOnline(true);
}

void HubUIBehaviour::GoOffline() {
    _shelfController->SetShelfOnline(false);
}

// The hub does not hide itself here; it asks the menu manager to deselect its buttons.
void HubUIBehaviour::TriggerOnRequestCloseUI() {
    _menuManager->DeselectAllButtons(true);
}

Routine HubUIBehaviour::AnimateIn(Ref<UIMenuController>) {
    _inputBlockerManager->CreateBlockingLayer(BlockerLayer::World, true, true,
                                              {this, [this] { TriggerOnRequestCloseUI(); }}, true);
    // The panel and, beside it, the shelf slide in together.
    _goalUIController->ShowMenu();
    // Has to follow ShowMenu: before it nothing is sliding, and the wait would end at once.
    co_await Until([this] { return !IsSliding(); });
}

Routine HubUIBehaviour::AnimateOut(Ref<UIMenuController>) {
    // The layer's fade and the panel's slide both take 0.5 seconds and start together.
    _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::World, BlockerFadeSeconds);
    _goalUIController->HideMenu();
    co_await Until([this] { return !IsSliding(); });
}

bool HubUIBehaviour::IsSliding() const {
    // A missing part counts as standing still, so a hub without a shelf waits for the panel alone.
    return (_hubPanel && _hubPanel->IsSliding()) || (_shelf && _shelf->IsSliding());
}

// The panel

void HubPanelUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("newsView", _newsView);
    archive("goalView", _goalView);
}

void HubPanelUIBehaviour::Actions(ActionList& actions) {
    actions("ShowNewsView", this, &HubPanelUIBehaviour::ShowNewsView);
    actions("ShowGoalView", this, &HubPanelUIBehaviour::ShowGoalView);
}

void HubPanelUIBehaviour::Awake() {
    // A node that is not found gives an empty Ref, which SelectTab and DeselectTab skip.
    const auto imageOf = [this](std::string_view name) {
        const Ref<Node> node = GetNode().FindInDepth(name);
        return node ? node->GetComponent<Image>() : Ref<Image>();
    };
    _newsTab = imageOf("NewsTab");
    _goalTab = imageOf("GoalTab");
    _tabs = {_newsTab, _goalTab};
    _newsTabAttentionBadge = GetNode().FindInDepth("NewsTabAttentionBadge");
    if (_newsTabAttentionBadge) _newsTabAttentionBadge->SetActive(false);
    DeselectAllTabs();
    ShowGoalView();
    // Goals are already showing at this point, so without new news nothing more is needed;
    // otherwise the news view takes their place.
    if (!_newsManager->NewNews()) return;
    Log::Info("Egads! There's new news - hit em with the news tab bois!");
    ShowNewsView();
    _newsManager->MarkNewNewsRead();
}

void HubPanelUIBehaviour::ShowNewsView() {
    SelectTab(_newsTab);
    DeselectTab(_goalTab);
    if (_newsTabAttentionBadge) _newsTabAttentionBadge->SetActive(false);
    // The other view goes off before this one comes on, so the two are not active together.
    if (_goalView) _goalView->SetGoalViewActive(false);
    if (_newsView) _newsView->SetNewsViewActive(true);
    _newsShown = true;
}

void HubPanelUIBehaviour::ShowGoalView() {
    SelectTab(_goalTab);
    DeselectTab(_newsTab);
    if (_newsView) _newsView->SetNewsViewActive(false);
    if (_goalView) _goalView->SetGoalViewActive(true);
    _newsShown = false;
}

void HubPanelUIBehaviour::SelectTab(const Ref<Image>& tab) {
    if (!tab) return;
    // White removes the 0.8 grey that DeselectTab sets. The heights are 0 and -10, so the two
    // states stand 10 units apart.
    tab->SetColor(Color::White());
    Tween::LocalMoveY(tab->GetNode(), SelectedTabHeight, TabSeconds).Ease(Ease::OutQuad);
}

void HubPanelUIBehaviour::DeselectTab(const Ref<Image>& tab) {
    if (!tab) return;
    tab->SetColor(DeselectedTabTint);
    Tween::LocalMoveY(tab->GetNode(), DeselectedTabHeight, TabSeconds).Ease(Ease::OutQuad);
}

void HubPanelUIBehaviour::DeselectAllTabs() {
    for (const auto& tab : _tabs) DeselectTab(tab);
}

void HubPanelUIBehaviour::ShowMenu() {
    // Without this check a second call would throw a panel that is already in place back off
    // screen and slide it in again.
    if (IsActive) return;
    UIBehaviour::ShowMenu();
    // A slide-out that is still running ends with the base HideMenu; stopping it keeps that from
    // hiding the panel just shown.
    _slide.Stop();
    _slide = StartRoutine(SlideIn());
    if (_newsView) _newsView->CheckNewsImagesLoaded();
}

void HubPanelUIBehaviour::HideMenu() {
    if (!IsActive) return;
    // Cleared at once, although the base HideMenu runs only when the slide has ended, so a
    // ShowMenu during the slide is accepted and not ignored.
    IsActive = false;
    _slide.Stop();
    if (GetNode().IsActiveInHierarchy()) _slide = StartRoutine(SlideOut());
}

Routine HubPanelUIBehaviour::SlideIn() {
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    // Only the height changes: with the default positions the panel starts at -1050 and rises 1140
    // units to 90.
    SetAnchoredPosition({AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine HubPanelUIBehaviour::SlideOut() {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // Waits as long as the tween takes, so the base hide comes when the panel has left. Until then
    // _slide counts as running.
    co_await Seconds(SlideSeconds);
    UIBehaviour::HideMenu();
}

}  // namespace Purrlane
