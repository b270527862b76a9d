/*
 * Carries one blocker from its making to its removal. The factory stores the settings in fields,
 * and Start applies them through BlockAllBehind and FadePanel. From then on two routines share the
 * image and the tap flag: Arm turns tapping on after a delay, and FadeOut turns it off, fades and
 * destroys the node. Kill and StopKillingBlocker start and cancel the latter.
 */
#include "shell/ui/input/input_blocker.h"

#include "engine/tween/tween.h"

namespace Purrlane {

REGISTER_COMPONENT(InputBlocker);

void InputBlocker::Actions(ActionList& actions) {
    actions("ClosePanelWithTap", this, &InputBlocker::ClosePanelWithTap);
}

void InputBlocker::Awake() {
    _panel = GetNode().FindInDepth("Panel");
    if (const Ref<Node> fade = GetNode().FindInDepth("Fade")) _fade = fade->GetComponent<Image>();
}

void InputBlocker::Start() {
    BlockAllBehind(_blockAllBehindLayer);
    FadePanel(_fadeStatus);
}

void InputBlocker::BlockAllBehind(bool blockAllBehindLayer) {
    _blockAllBehindLayer = blockAllBehindLayer;
    if (_panel) _panel->SetActive(blockAllBehindLayer);
}

void InputBlocker::FadePanel(bool fade) {
    _fadeStatus = fade;
    if (_fade) _fade->GetNode().SetActive(fade);
    // Here _tapToClose is a request: it is cleared at once and Arm sets it again after
    // ArmingSeconds, so every new fade-in of an armed blocker waits anew.
    if (_tapToClose) {
        _tapToClose = false;
        _arming.Stop();
        _arming = StartRoutine(Arm());
    }
    if (_fade) Tween::Fade(_fade, Visible ? visibleOpacity : 0.0f, FadeSeconds);
}

Routine InputBlocker::Arm() {
    co_await Seconds(ArmingSeconds);
    _tapToClose = true;
}

void InputBlocker::Kill(float duration) {
    // Set before the routine starts, so IsKilling is already true when Kill returns. A second Kill
    // stops the first countdown and begins its own.
    killing = true;
    _fadeOutDuration = duration;
    _fadeOut.Stop();
    _fadeOut = StartRoutine(FadeOut());
}

Routine InputBlocker::FadeOut() {
    if (_fade) {
        // Ends a running fade-in, which would otherwise pull the opacity against this fade.
        Tween::KillAll(_fade);
        Tween::Fade(_fade, 0.0f, _fadeOutDuration);
    }
    // Disarms before the wait, so a tap on the fading blocker no longer reaches the owner.
    _arming.Stop();
    _tapToClose = false;
    co_await Seconds(_fadeOutDuration);
    Destroy(GetNode());
}

bool InputBlocker::StopKillingBlocker() {
    if (!killing) return false;
    // The routine must stop before it gets to Destroy.
    _fadeOut.Stop();
    _fadeOut = {};
    if (_fade) Tween::KillAll(_fade);
    killing = false;
    FadePanel(true);
    return true;
}

void InputBlocker::ClosePanelWithTap() {
    if (_tapToClose && OnBlockerDismissed) OnBlockerDismissed();
}

Ref<InputBlocker> InputBlocker::Factory::Create(const std::string& sortingLayer, int sortOrder,
                                                bool blockAllBehindLayer, bool fade, bool tapToClose,
                                                OnBlockerDismissedHandler handle, bool visible) {
    const Ref<InputBlocker> blocker = Engine::Factory<InputBlocker>::Create();
    // A canvas follows the main camera by itself, so it needs no camera of its own.
    blocker->BlockerCanvas = blocker->GetNode().GetComponent<Canvas>();
    // Without a canvas the sorting is skipped and BlockerCanvas stays null.
    if (blocker->BlockerCanvas) {
        blocker->BlockerCanvas->SetSortingLayer(sortingLayer);
        blocker->BlockerCanvas->SetSortingOrder(sortOrder);
    }
    blocker->_blockAllBehindLayer = blockAllBehindLayer;
    blocker->_fadeStatus = fade;
    blocker->_tapToClose = tapToClose;
    blocker->OnBlockerDismissed = std::move(handle);
    blocker->Visible = visible;
    return blocker;
}

Ref<InputBlocker> InputBlockerController::CreateInputBlocker(const std::string& sortingLayer, int sortOrder,
                                                             bool blockAllBehindLayer, bool fade, bool tapToClose,
                                                             OnBlockerDismissedHandler handle, bool visible) {
    return _inputBlockerFactory->Create(sortingLayer, sortOrder, blockAllBehindLayer, fade, tapToClose,
                                        std::move(handle), visible);
}

}  // namespace Purrlane
