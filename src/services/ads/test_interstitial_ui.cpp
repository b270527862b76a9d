/*
 * Puts a test card on screen in place of a real advert and reports its closing to the test video
 * service. The service's request event shows the card; the cross and the back key both end in
 * HandleOnRequestCloseUI, which hides it and calls CloseInterstitial.
 */
#include "services/ads/test_interstitial_ui.h"

#include "device/desktop/test_video_service.h"
#include "engine/tween/tween.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

REGISTER_COMPONENT(TestInterstitialUIBehaviour);

void TestInterstitialUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &TestInterstitialUIBehaviour::Close);
}

Routine TestInterstitialUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SwooshIn);
    const Ref<Node> card = GetNode().Find("Card");
    co_await PopWindowIn(card);
}

Routine TestInterstitialUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> card = GetNode().Find("Card");
    _audioManager->PlaySFX(AudioEvent::SwooshOut);
    co_await PopWindowOut(card);
    HideMenu();
}

void TestInterstitialUIController::OnInjected() {
    SceneName = "TestInterstitialUI";
    InitialiseBackButton(*_backButtonManager, AdvertBackPriority);
    // The cast gives null when another ad service is injected; nothing is then subscribed and the
    // card never opens by itself.
    _testService = dynamic_cast<TestVideoService*>(&*_service);
    if (_testService) _testService->OnInterstitialRequested.Subscribe(this, [this] { ShowUI(); });
}

// The key counts as handled even during an animation, so it doesn't reach a screen beneath.
bool TestInterstitialUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    HandleOnRequestCloseUI();
    return true;
}

void TestInterstitialUIController::HandleOnRequestCloseUI() {
    // Requests during an animation are dropped, so CloseInterstitial isn't called twice for one
    // advert.
    if (!IsShowing || IsAnimating()) return;
    HideUI();
    if (_testService) _testService->CloseInterstitial();
}

}  // namespace Purrlane
