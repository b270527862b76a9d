/*
 * Draws a theatre curtain over the screen and signals when an advert may start. The behaviour
 * moves four scene nodes, two drapes, a pelmet and a sign, into place and out again. The
 * controller extends the loading routine with a pause and then raises OnReadyToShowInterstitial,
 * which is the cue for whoever subscribed to show the advert.
 */
#include "services/ads/interstitial_ui_controller.h"

#include "engine/tween/tween.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(InterstitialUIBehaviour);

namespace {

// The drapes' tweens in each direction share one duration, so awaiting the right drape also covers
// the left.
constexpr float DrawSeconds = 0.55f;
constexpr float OpenSeconds = 0.45f;
constexpr float SignDropSeconds = 0.5f;
/// The drapes wait this far out, past the screen's edges, and meet in the middle.
constexpr float DrapeOpenX = 560;
// Mirrored for the two sides: the left drape travels from -560 to -180 and the right one from 560
// to 180.
constexpr float DrapeClosedX = 180;
constexpr float SignRaisedY = 900;
constexpr float PelmetRaisedY = 200;
constexpr float SignSwingDegrees = 6;

}  // namespace

Routine InterstitialUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    const Ref<Node> left = GetNode().Find("Drapes/Left");
    const Ref<Node> right = GetNode().Find("Drapes/Right");
    const Ref<Node> sign = GetNode().Find("Sign");
    const Ref<Node> pelmet = GetNode().Find("Pelmet");
    // The resting heights are read before anything is moved, because they are the targets of the
    // tweens below. A sign resting at y 100 starts from 1000 and drops back to 100.
    const float signY = sign->AnchoredPosition().y;
    const float pelmetY = pelmet->AnchoredPosition().y;
    left->SetAnchoredPosition({-DrapeOpenX, left->AnchoredPosition().y});
    right->SetAnchoredPosition({DrapeOpenX, right->AnchoredPosition().y});
    sign->SetAnchoredPosition({0, signY + SignRaisedY});
    pelmet->SetAnchoredPosition({0, pelmetY + PelmetRaisedY});
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    // The pelmet takes 0.6 of the drapes' time, about 0.33 seconds, so it is in place before they
    // meet.
    Tween::AnchorMoveY(pelmet, pelmetY, DrawSeconds * 0.6f).Ease(Ease::OutQuad);
    Tween::AnchorMoveX(left, -DrapeClosedX, DrawSeconds).Ease(Ease::OutBack);
    co_await Tween::AnchorMoveX(right, DrapeClosedX, DrawSeconds).Ease(Ease::OutBack);
    // The sign falls only once the drapes have closed, about 0.55 seconds in.
    co_await Tween::AnchorMoveY(sign, signY, SignDropSeconds).Ease(Ease::OutBounce);
    // The swing isn't awaited: the routine ends while the sign is still rocking.
    Tween::PunchRotation(sign, SignSwingDegrees, 1.2f, 4, 0.6f);
}

Routine InterstitialUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> left = GetNode().Find("Drapes/Left");
    const Ref<Node> right = GetNode().Find("Drapes/Right");
    const Ref<Node> sign = GetNode().Find("Sign");
    const Ref<Node> pelmet = GetNode().Find("Pelmet");
    // Stops a swing that may still be running from the entrance before the sign is moved again.
    Tween::KillAll(sign);
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    Tween::AnchorMoveY(pelmet, pelmet->AnchoredPosition().y + PelmetRaisedY, OpenSeconds).Ease(Ease::InQuad);
    Tween::AnchorMoveY(sign, sign->AnchoredPosition().y + SignRaisedY, OpenSeconds).Ease(Ease::InBack);
    Tween::AnchorMoveX(left, -DrapeOpenX, OpenSeconds).Ease(Ease::InQuad);
    co_await Tween::AnchorMoveX(right, DrapeOpenX, OpenSeconds).Ease(Ease::InQuad);
    // The menu is hidden last, since hiding it sooner would cut the opening short.
    HideMenu();
}

void InterstitialUIController::OnInjected() {
    SceneName = "InterstitialUI";
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
}

// The loading callback goes to the base routine and so doesn't wait for the extra pause. The event
// is raised 1.5 seconds after the base routine has finished.
Routine InterstitialUIController::LoadSceneAsyncAndAnimateIn(Callback<> onFinishedLoadingCallback) {
    co_await UISceneController::LoadSceneAsyncAndAnimateIn(std::move(onFinishedLoadingCallback));
    co_await Seconds(WaitBeforeAdvertSeconds);
    OnReadyToShowInterstitial.Raise();
}

}  // namespace Purrlane
