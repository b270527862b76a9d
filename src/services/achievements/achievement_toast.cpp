/*
 * Queues achievement unlocks from the desktop's local service and shows them as one banner at a
 * time. The controller turns a service id into a row id, queues it and calls ShowNext, which shows
 * the first in the queue or waits for the café to clear. The behaviour fills the banner, plays the
 * sound and asks to be closed when its time is up. Hiding raises OnHidden, which calls ShowNext
 * again, and so the queue drains.
 */
#include "services/achievements/achievement_toast.h"

#include "device/desktop/local_game_services.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/achievements_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "services/achievements/achievements_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/global_settings.h"
#include "shell/ui/screens/windows_in_front.h"

namespace Purrlane {

REGISTER_COMPONENT(AchievementToastUIBehaviour);

namespace {

constexpr float SlideSeconds = 0.35f;
/// How far above its place the banner waits, off the screen.
constexpr float SlideDistance = 300;

}  // namespace

Routine AchievementToastUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    const Ref<Node> banner = GetNode().Find("AchievementBanner");
    const Vec2 rest = banner->AnchoredPosition();
    banner->SetAnchoredPosition(rest + Vec2(0, SlideDistance));
    co_await Tween::AnchorMove(banner, rest, SlideSeconds).Ease(Ease::OutBack);
}

Routine AchievementToastUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> banner = GetNode().Find("AchievementBanner");
    const Vec2 rest = banner->AnchoredPosition();
    co_await Tween::AnchorMove(banner, rest + Vec2(0, SlideDistance), SlideSeconds).Ease(Ease::InQuad);
    // The banner goes back to its place because AnimateIn takes the current position as the place
    // of rest. Left at 300 above, the next toast would come to rest there, off the screen.
    banner->SetAnchoredPosition(rest);
    HideMenu();
}

void AchievementToastUIBehaviour::Show(const std::string& rowID) {
    GetNode()
        .Find("AchievementBanner/AchievementBadge")
        ->GetComponent<Image>()
        ->SetSprite(Sprite::Find("Achievements/badge_" + rowID));
    GetNode()
        .Find("AchievementBanner/AchievementName")
        ->GetComponent<Text>()
        ->SetText(_localizationManager->GetString("ACHIEVEMENT_NAME_" + rowID));
    _audioManager->PlaySFX(AudioEvent::GoalSuccess);
    // A countdown left from an earlier toast would close this one too early.
    _hideLater.Stop();
    _hideLater = StartRoutine(HideLater());
}

Routine AchievementToastUIBehaviour::HideLater() {
    co_await RealSeconds(ShowSeconds);
    TriggerOnRequestCloseUI();
}

void AchievementToastUIController::OnInjected() {
    SceneName = SceneNameOfToast;
    // With any other game service the cast gives null, nothing is subscribed and the queue stays
    // empty.
    if (auto* local = dynamic_cast<LocalGameServices*>(&*_service))
        local->OnUnlocked.Subscribe(this, &AchievementToastUIController::HandleUnlocked);
    OnHidden.Subscribe(this, [this](auto&&...) { ShowNext(); });
}

void AchievementToastUIController::HandleUnlocked(const GameServiceAchievement& achievement) {
    if (_achievementsManager && _achievementsManager->IsCatchingUp()) return;
    for (const auto& row : _dataManager->AchievementsDataDB.Items) {
        // The service reports its own id, while the badge and the texts go by the row's id, so the
        // row is looked up and its id queued. An id that matches no row is dropped.
        if (AchievementsManager::ServiceID(*row, _globalSettings->ChinaOnly) != achievement.Id) continue;
        _waiting.push_back(row->ID);
        if (!IsShowing && !IsAnimating()) ShowNext();
        return;
    }
}

bool AchievementToastUIController::NothingInFront() const {
    return !AnyWindowInFront(_menuManager, _modalDialogueController, _popupPackController);
}

// One window often follows another, a level's card the next: the café must stay clear a moment first.
Routine AchievementToastUIController::ShowWhenClear() {
    float clear = 0;
    while (clear < ClearSeconds) {
        co_await NextFrame();
        // One covered frame sets the count back to 0: after 0.4 seconds clear and a new window,
        // the full half second is due again.
        clear = NothingInFront() ? clear + Time::UnscaledDelta() : 0;
    }
    ShowNext();
}

void AchievementToastUIController::ShowNext() {
    if (_waiting.empty() || IsShowing) return;
    if (!NothingInFront()) {
        // One waiting routine serves the whole queue, so toasts that arrive meanwhile start no
        // second one.
        if (!_showWhenClear.IsRunning()) _showWhenClear = StartRoutine(ShowWhenClear());
        return;
    }
    const std::string rowID = _waiting.front();
    _waiting.pop_front();
    ShowUI({this, [this, rowID] {
                if (const auto toast = UIBehaviour.As<AchievementToastUIBehaviour>()) toast->Show(rowID);
            }});
    // The watcher of the toast before must not outlive it, or it could put its old row back in the
    // queue.
    _stepAside.Stop();
    _stepAside = StartRoutine(StepAsideWhenCovered(rowID));
}

// A window that opens while the toast is up (the tutorial's closing notice, a level's card) would have the banner
// over its title: the toast makes way, and comes back whole once the café is clear again.
Routine AchievementToastUIController::StepAsideWhenCovered(std::string rowID) {
    // Ends when the toast has closed by itself, or when it is covered and at rest; a slide under
    // way is left to finish.
    co_await Until([this] { return !IsShowing || (!IsAnimating() && !NothingInFront()); });
    if (!IsShowing) co_return;
    // The row goes back before the hiding, since OnHidden leads to ShowNext, which must find it in
    // the queue. At the front, it returns ahead of the toasts that came later.
    _waiting.push_front(rowID);
    HideUI();
}

}  // namespace Purrlane
