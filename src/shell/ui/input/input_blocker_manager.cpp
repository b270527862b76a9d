/*
 * Decides which blockers stand, and for how long, from requests by layer. All, HUD and World each
 * keep one blocker and a count of the holders beyond the first, handled by Join and Leave.
 * HUDandWorld instead makes a new blocker per request and keeps them in a stack where the newest
 * is shown. Requests and removals have to pair up: a create without its remove leaves the layer
 * blocked.
 */
#include "shell/ui/input/input_blocker_manager.h"

#include <algorithm>

namespace Purrlane {

void InputBlockerManager::CreateBlockingLayer(BlockerLayer layer, bool fade, bool tapToClose,
                                              OnBlockerDismissedHandler handle, bool visible) {
    switch (layer) {
        case BlockerLayer::All: return CreateAll(fade, tapToClose, std::move(handle), visible);
        case BlockerLayer::HUD: return CreateHUD(fade, tapToClose, std::move(handle), visible);
        case BlockerLayer::World: return CreateWorld(fade, tapToClose, std::move(handle), visible);
        case BlockerLayer::HUDandWorld: return CreateHUDandWorld(fade, tapToClose, std::move(handle), visible);
        case BlockerLayer::None: return;
    }
}

// The count leaves out the first holder: three creates take it to 2, and the third remove after
// them fades the blocker out. A blocker caught fading had no holders left, so the count goes back
// to 0, which means one. The fade, handler and visibility that came with a joining request are not
// used.
void InputBlockerManager::Join(InputBlocker& blocker, int& extraHolders) {
    ++extraHolders;
    if (blocker.StopKillingBlocker()) extraHolders = 0;
}

void InputBlockerManager::CreateAll(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible) {
    if (_allBlocker) return Join(*_allBlocker, _referenceAllBlockerAmount);
    // The stack's top is hidden under the new blocker; RemoveBlockingLayer shows it again.
    if (const Ref<InputBlocker> top = TopOfStack()) top->GetNode().SetActive(false);
    _allBlocker = _inputBlockerController->CreateInputBlocker("FrontOfEverything", BlockerOrder, true, fade, tapToClose,
                                                              std::move(handle), visible);
}

void InputBlockerManager::CreateHUD(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible) {
    UIBlocked = true;
    if (_HUDBlocker) {
        Join(*_HUDBlocker, _referenceHUDBlockerAmount);
    } else {
        _HUDBlocker = _inputBlockerController->CreateInputBlocker("UI", BlockerOrder, false, fade, tapToClose,
                                                                  std::move(handle), visible);
    }
    // The HUD blocker leaves its "Panel" off and catches no touches with it; buttons are held back
    // by UIBlocked instead.
    _HUDBlocker->BlockAllBehind(false);
}

void InputBlockerManager::CreateWorld(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible) {
    if (_worldBlocker) return Join(*_worldBlocker, _referenceWorldBlockerAmount);
    // An earlier blocker may have gone with its scene while extra holders were still counted.
    _referenceWorldBlockerAmount = 0;
    _worldBlocker = _inputBlockerController->CreateInputBlocker("FrontEffects", BlockerOrder, true, fade, tapToClose,
                                                                std::move(handle), visible);
}

void InputBlockerManager::CreateHUDandWorld(bool fade, bool tapToClose, OnBlockerDismissedHandler handle,
                                            bool visible) {
    int order = BlockerOrder;
    if (const Ref<InputBlocker> top = TopOfStack()) {
        top->GetNode().SetActive(false);
        // Each new blocker sorts one above the last: 10000 for the first, 10001 for the second.
        order = top->BlockerCanvas->SortingOrder() + 1;
    }
    _HUDandWorldBlockers.push_back(
        _inputBlockerController->CreateInputBlocker("UI", order, true, fade, tapToClose, std::move(handle), visible));
}

bool InputBlockerManager::Leave(InputBlocker& blocker, int& extraHolders, float animationDuration) {
    // The comma first takes one off the count and then returns false, so the blocker stays.
    if (extraHolders > 0) return --extraHolders, false;
    blocker.Kill(animationDuration);
    return true;
}

void InputBlockerManager::RemoveBlockingLayer(BlockerLayer layer, float animationDuration) {
    switch (layer) {
        case BlockerLayer::All:
            if (!_allBlocker || !Leave(*_allBlocker, _referenceAllBlockerAmount, animationDuration)) return;
            if (const Ref<InputBlocker> top = TopOfStack()) {
                top->GetNode().SetActive(true);
                top->FadePanel(true);
            }
            return;
        case BlockerLayer::HUD:
            if (!_HUDBlocker) return;
            // Tested before Leave changes the count: with two holders it is 1 here and 0
            // afterwards, and a later test would free the buttons while one holder remains.
            if (_referenceHUDBlockerAmount == 0) UIBlocked = false;
            Leave(*_HUDBlocker, _referenceHUDBlockerAmount, animationDuration);
            return;
        case BlockerLayer::World:
            if (_worldBlocker) Leave(*_worldBlocker, _referenceWorldBlockerAmount, animationDuration);
            return;
        case BlockerLayer::HUDandWorld:
            if (const Ref<InputBlocker> top = TopOfStack()) {
                // Taken off before it fades, so the next TopOfStack finds the blocker below it.
                _HUDandWorldBlockers.pop_back();
                // CreateAll may have hidden it, and its fade should be seen.
                top->GetNode().SetActive(true);
                top->Kill(animationDuration);
            }
            if (const Ref<InputBlocker> top = TopOfStack()) top->GetNode().SetActive(true);
            return;
        case BlockerLayer::None: return;
    }
}

Ref<InputBlocker> InputBlockerManager::TopOfStack() {
    // A blocker that is gone with its scene counts as empty.
    std::erase_if(_HUDandWorldBlockers, [](const Ref<InputBlocker>& blocker) { return !blocker; });
    return _HUDandWorldBlockers.empty() ? Ref<InputBlocker>() : _HUDandWorldBlockers.back();
}

std::vector<Ref<InputBlocker>> InputBlockerManager::HUDandWorldBlockers() {
    // Called only to drop the empty entries before the list is copied.
    TopOfStack();
    return _HUDandWorldBlockers;
}

bool InputBlockerManager::CheckObjectInUnblockedList(const std::string& buttonName) const {
    return std::ranges::count(_unblockedButtons, buttonName) > 0;
}

void InputBlockerManager::RemoveObjectFromUnblockedList(const std::string& buttonName) {
    if (const auto found = std::ranges::find(_unblockedButtons, buttonName); found != _unblockedButtons.end()) {
        // Takes out one entry only: a name added twice stays usable until it is removed twice.
        _unblockedButtons.erase(found);
    }
}

}  // namespace Purrlane
