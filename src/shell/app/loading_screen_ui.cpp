/*
 * Runs the loading cover, its looping paw prints and the download bar. Awake gathers the graphics
 * once, and Start sets their first state. Show and Hide share IsShowing, the current mode and one
 * fade handle: a cover must be hidden in the mode it was shown in before another can appear. Fades
 * run as routines that call back at the end, which is when the paws start or the cover is switched
 * off.
 */
#include "shell/app/loading_screen_ui.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/sprite_storage.h"
#include "platform/accounts/player_account_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(LoadingPaws);
REGISTER_COMPONENT(LoadingScreenUI);
REGISTER_COMPONENT(LoadingBar);

namespace {

/// The graphics of the subtree whose own nodes are active, whether or not the subtree is shown now.
void CollectActiveGraphics(Node& node, std::vector<Ref<Graphic>>& graphics) {
    for (const Ref<Graphic>& graphic : node.GetComponents<Graphic>()) graphics.push_back(graphic);
    for (const Ref<Node>& child : node.Children()) {
        if (child->IsActive()) CollectActiveGraphics(*child, graphics);
    }
}

}  // namespace

void LoadingPaws::Fields(Archive& archive) {
    archive("DelayBetweenShow", DelayBetweenShow);
    archive("DelayBeforeEvaporate", DelayBeforeEvaporate);
    archive("EvaporationDuration", EvaporationDuration);
}

// Child order becomes the order in which the prints appear. Children that are inactive now are
// left out for good, as the list is not built again.
void LoadingPaws::Awake() {
    for (const Ref<Node>& child : GetNode().Children()) {
        if (child->IsActive()) CollectActiveGraphics(*child, _elements);
    }
}

void LoadingPaws::Show() {
    GetNode().SetActive(true);
    StartAnimation();
}

void LoadingPaws::Hide() {
    StopAnimation();
    GetNode().SetActive(false);
}

// Stopping first keeps a second call from running two loops over the same paws.
void LoadingPaws::StartAnimation() {
    StopAnimation();
    StartRoutine(Animate());
}

void LoadingPaws::StopAnimation() {
    StopAllRoutines();
    Tween::KillAll(this);
}

Routine LoadingPaws::Animate() {
    for (;;) {
        for (std::size_t k = 0; k < _elements.size(); ++k) {
            const Ref<Graphic> paw = _elements[k];
            const auto setAlpha = [paw](float alpha) {
                return [paw, alpha] {
                    if (paw) paw->SetColor(paw->GetColor().WithAlpha(alpha));
                };
            };
            // Owned by this component, so that StopAnimation can kill it through KillAll(this).
            // Paws after the first are made invisible at once and wait their turn.
            Sequence sequence(this);
            if (k > 0) sequence.AppendCallback(setAlpha(0)).AppendInterval(DelayBetweenShow * static_cast<float>(k));
            sequence.AppendCallback(setAlpha(1))
                .AppendInterval(DelayBeforeEvaporate)
                .Append(Tween::Fade(paw, 0.0f, EvaporationDuration));
        }
        // Waits until the last paw has faded, plus one more DelayBetweenShow. With four paws and
        // the default times, the last fade ends at 0.99 + 1 + 1 = 2.99 seconds and the next round
        // starts at 3.32.
        co_await Seconds(EvaporationDuration + DelayBeforeEvaporate +
                         DelayBetweenShow * static_cast<float>(_elements.size()));
    }
}

// ForceLoadingScreen is not among the fields, so it starts on and Hide is refused until other code
// clears it.
void LoadingScreenUI::Fields(Archive& archive) {
    archive("ShowOnStart", ShowOnStart);
    archive("FadeDuration", FadeDuration);
    archive("NormalLoadingScreen", NormalLoadingScreen);
    archive("LoungeLoadingScreen", LoungeLoadingScreen);
    archive("cover", _cover);
}

void LoadingScreenUI::Awake() {
    if (NormalLoadingScreen) CollectActiveGraphics(*NormalLoadingScreen, _normalFadableElements);
    if (LoungeLoadingScreen) CollectActiveGraphics(*LoungeLoadingScreen, _loungeFadableElements);
    if (const Ref<Node> userID = NormalLoadingScreen ? NormalLoadingScreen->Find("UserID") : nullptr) {
        _userIDText = userID->GetComponent<Text>();
    }
    if (const Ref<Node> logo = NormalLoadingScreen ? NormalLoadingScreen->Find("Title") : nullptr) {
        _logo = logo->GetComponent<Image>();
    }
    if (const Ref<Node> paws = GetNode().FindInDepth("LoadingPaws")) _loadingPaws = paws->GetComponent<LoadingPaws>();
    // With no cover assigned, this component's own node is the one switched on and off.
    if (!_cover) _cover = GetNode();
}

void LoadingScreenUI::Start() {
    // Show touches only the graphics of its own mode, so the lounge cover has to be made invisible
    // here or it would appear along with the normal one.
    SetAlpha(_loungeFadableElements, 0);
    if (ShowOnStart) Show(false, true, LoadingScreenMode::Normal);
    // Before the login, and for a café saved only on this machine, there is no id to show.
    if (_userIDText) {
        const std::string id = _playerAccountManager->AccountID();
        _userIDText->GetNode().SetActive(!id.empty());
        _userIDText->SetText("ID: " + id);
    }
    // The logo keeps the picture it already has when the key is missing or yields no sprite.
    if (_logo && _localizationManager->DoesKeyExisit("SPRITE_LOGO")) {
        if (SpritePtr logo = SpriteStorage(_localizationManager->GetString("SPRITE_LOGO")).Sprite()) {
            _logo->SetSprite(std::move(logo));
        }
    }
}

std::vector<Ref<Graphic>>& LoadingScreenUI::Graphics(LoadingScreenMode mode) {
    return mode == LoadingScreenMode::Lounge ? _loungeFadableElements : _normalFadableElements;
}

void LoadingScreenUI::SetAlpha(const std::vector<Ref<Graphic>>& graphics, float alpha) {
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    }
}

// During a fade-out IsShowing is still true, so a call made then is refused rather than queued.
// With a fade, the paws wait until it is over; without one, they start at once.
RoutineHandle LoadingScreenUI::Show(bool fade, bool showPaws, LoadingScreenMode mode) {
    if (IsShowing) return {};
    _currentLoadingScreenMode = mode;
    IsShowing = true;
    _cover->SetActive(true);
    const auto showThePaws = [this, showPaws] {
        if (showPaws && _loadingPaws) _loadingPaws->Show();
    };
    if (!fade) {
        SetAlpha(Graphics(mode), 1);
        showThePaws();
        return _fading;
    }
    _fading.Stop();
    return _fading = StartRoutine(Fade(0, 1, mode, showThePaws));
}

RoutineHandle LoadingScreenUI::Hide(bool fade, LoadingScreenMode mode) {
    if (!IsShowing || ForceLoadingScreen || mode != _currentLoadingScreenMode) return {};
    if (!_cover->IsActive()) return _fading;
    if (_loadingPaws) _loadingPaws->Hide();
    if (!fade) {
        IsShowing = false;
        SetAlpha(Graphics(mode), 0);
        _cover->SetActive(false);
        return {};
    }
    // The old routine must not reach its callback. If Hide came 0.4 seconds into a one-second
    // fade-in, the paws would otherwise return 0.6 seconds into the fade-out.
    _fading.Stop();
    return _fading = StartRoutine(Fade(1, 0, mode, [this] {
               IsShowing = false;
               _cover->SetActive(false);
           }));
}

// Each graphic jumps to the starting alpha, whatever it had, after its running tweens are killed
// so that two fades do not fight over it. The routine waits by time, not on the tweens, so the
// callback comes even when there is nothing to fade.
Routine LoadingScreenUI::Fade(float from, float to, LoadingScreenMode mode, std::function<void()> onFinished) {
    for (const Ref<Graphic>& graphic : Graphics(mode)) {
        if (!graphic) continue;
        Tween::KillAll(graphic);
        graphic->SetColor(graphic->GetColor().WithAlpha(from));
        Tween::Fade(graphic, to, FadeDuration).Ease(Ease::Linear);
    }
    co_await Seconds(FadeDuration);
    if (onFinished) onFinished();
}

void LoadingBar::Awake() {
    if (const Ref<Node> fill = GetNode().FindInDepth("FillBar")) _loadingBarImage = fill->GetComponent<Image>();
    if (const Ref<Node> status = GetNode().FindInDepth("FileStatus")) _loadingText = status->GetComponent<Text>();
}

// Resets the text and hides both parts, so progress reported before Start runs is not shown.
void LoadingBar::Start() {
    SetText(0, 0);
    if (_loadingBarImage) _loadingBarImage->GetNode().SetActive(false);
    EnableText(false);
}

void LoadingBar::EnableText(bool isEnabled) {
    if (_loadingText) _loadingText->GetNode().SetActive(isEnabled);
}

void LoadingBar::SetText(int current, int total) {
    if (_loadingText) _loadingText->SetText(Format("{0} / {1}", current, total));
}

// The fraction is passed on without clamping or scaling. The first call after Start is what makes
// the bar visible.
void LoadingBar::SetFillPercent(float fraction) {
    if (!_loadingBarImage) return;
    _loadingBarImage->GetNode().SetActive(true);
    _loadingBarImage->SetFillAmount(fraction);
}

}  // namespace Purrlane
