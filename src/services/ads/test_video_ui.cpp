/*
 * Runs the card of a test video from the service's request to its result. The controller
 * subscribes to the test service, shows the card and hands it a callback; the card then runs its
 * film frame by frame and calls back once, with true at the end or false when closed early. That
 * answer returns to the controller, which hides the card and tells the service how the video
 * ended. While the card is up it holds one input blocking layer, given back just before it hides.
 */
#include "services/ads/test_video_ui.h"

#include <cmath>

#include "device/desktop/test_video_service.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "services/ads/test_interstitial_ui.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/input_blocker_manager.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

REGISTER_COMPONENT(TestVideoUIBehaviour);

namespace {

/// The film pans slowly down the café's front, from its roof to its door.
constexpr float PanDistance = 150;

}  // namespace

void TestVideoUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &TestVideoUIBehaviour::Close);
}

// The exchange sets the flag and tests it in one step, so a second call while the layer is held
// adds no other. CleanUpBeforeHideUI makes the matching removal.
Routine TestVideoUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    // The video covers the game: a tap beside the card is no answer.
    if (!std::exchange(_hasBlocker, true))
        _inputBlockerManager->CreateBlockingLayer(BlockerLayer::HUDandWorld, true, false, nullptr, true);
    const Ref<Node> window = GetNode().Find("Window");
    co_await PopWindowIn(window);
}

Routine TestVideoUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> window = GetNode().Find("Window");
    co_await PopWindowOut(window);
    HideMenu();
}

// The film stops here too, so it cannot go on moving the picture or report a finish while the card
// leaves.
void TestVideoUIBehaviour::CleanUpBeforeHideUI() {
    _film.Stop();
    if (std::exchange(_hasBlocker, false))
        _inputBlockerManager->RemoveBlockingLayer(BlockerLayer::HUDandWorld, InputBlocker::FadeSeconds);
}

void TestVideoUIBehaviour::Play(Callback<bool> onDone) {
    _onDone = std::move(onDone);
    _film.Stop();
    _film = StartRoutine(PlayFilm());
}

// Without a waiting callback there is nothing to answer: a second press of the cross, or one after
// the film has ended, does nothing.
void TestVideoUIBehaviour::Close() {
    if (_onDone) Done(false);
}

Routine TestVideoUIBehaviour::PlayFilm() {
    const Ref<Image> bar = GetNode().Find("Window/Bar/Fill")->GetComponent<Image>();
    const Ref<Node> picture = GetNode().Find("Window/Film/Window/Picture");
    const Vec2 start = picture->AnchoredPosition();
    float elapsed = 0;
    while (elapsed < TestVideoService::VideoSeconds) {
        bar->SetFillAmount(elapsed / TestVideoService::VideoSeconds);
        ShowSecondsLeft(TestVideoService::VideoSeconds - elapsed);
        const float t = elapsed / TestVideoService::VideoSeconds;
        // The factor t * t * (3 - 2 * t) eases the pan at both ends: a quarter of the way through
        // it gives about 0.16, or 23 units, and halfway 0.5, or 75 units.
        picture->SetAnchoredPosition(start + Vec2(0, PanDistance * t * t * (3 - 2 * t)));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    bar->SetFillAmount(1);
    ShowSecondsLeft(0);
    Done(true);
}

void TestVideoUIBehaviour::ShowSecondsLeft(float seconds) {
    const Ref<Text> label = GetNode().Find("Window/Bar/Left")->GetComponent<Text>();
    // Rounding up keeps a begun second on show: 4.2 seconds left reads 5, and 0.1 reads 1. The
    // "watched" text therefore appears only at zero.
    const int whole = static_cast<int>(std::ceil(seconds));
    label->SetText(whole > 0 ? Format(_localizationManager->GetString("TEST_VIDEO_SECONDS_LEFT"), whole)
                             : _localizationManager->GetString("TEST_VIDEO_WATCHED"));
}

void TestVideoUIBehaviour::Done(bool watched) {
    _film.Stop();
    // The callback is moved out before it is called, so a Close during the call finds none and
    // cannot answer twice.
    const auto onDone = std::exchange(_onDone, {});
    onDone(watched);
}

void TestVideoUIController::OnInjected() {
    SceneName = "TestVideoUI";
    // The video covers every screen, so the back key closes it before whatever asked for it.
    InitialiseBackButton(*_backButtonManager, TestInterstitialUIController::AdvertBackPriority);
    // With another ad service the cast gives null, nothing is subscribed, and this controller
    // stays idle.
    _testService = dynamic_cast<TestVideoService*>(&*_service);
    if (_testService) _testService->OnPlayRequested.Subscribe(this, [this](const std::string& p) { Play(p); });
}

void TestVideoUIController::Play(const std::string&) {
    // A video asked for while the last card is still leaving plays once it has gone.
    if (IsShowing || IsAnimatingOut) {
        TaskRunner::Run(this, PlayOnceHidden());
        return;
    }
    ShowUI({this, [this] {
                if (const auto card = UIBehaviour.As<TestVideoUIBehaviour>())
                    card->Play({this, [this](bool watched) { HandleDone(watched); }});
            }});
}

bool TestVideoUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    if (const auto card = UIBehaviour.As<TestVideoUIBehaviour>()) card->Close();
    return true;
}

void TestVideoUIController::HandleDone(bool watched) {
    // A card closed while it still pops in leaves as soon as it has arrived.
    if (IsAnimatingIn) {
        // The wait for the arrival runs on its own; the service below is told of the result at
        // once, not after the card has gone.
        TaskRunner::Run(this, HideOnceArrived());
    } else {
        HideUI();
    }
    if (!_testService) return;
    watched ? _testService->FinishVideo() : _testService->CloseVideoEarly();
}

Routine TestVideoUIController::HideOnceArrived() {
    co_await Until([this] { return !IsAnimatingIn; });
    HideUI();
}

Routine TestVideoUIController::PlayOnceHidden() {
    co_await Until([this] { return !IsShowing && !IsAnimatingOut; });
    // Play ignores the placement it is given, so an empty one serves here. It also checks the
    // flags again, and waits once more if another card has come up meanwhile.
    Play(std::string());
}

}  // namespace Purrlane
