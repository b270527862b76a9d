/*
 * Holds a list of tagged actions and, on a press, asks them in ranked order until one returns
 * true. Adding and pressing both drop entries whose owner has died.
 */
#include "shell/ui/input/back_button_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Purrlane {

void BackButtonManager::Add(std::string tag, ObjectId owner, BackButtonAction action, int priority) {
    ForgetTheDead();
    const auto existing = std::ranges::find(_backButtonEvents, tag, &BackButtonEvent::Tag);
    // Raised is carried over, so registering a tag again does not cost it its place at the front.
    if (existing != _backButtonEvents.end()) {
        *existing = {std::move(tag), std::move(action), priority, owner, existing->Raised};
    } else {
        _backButtonEvents.push_back({std::move(tag), std::move(action), priority, owner});
    }
}

void BackButtonManager::RemoveBackButtonAction(const std::string& tag) {
    std::erase_if(_backButtonEvents, [&tag](const BackButtonEvent& event) { return event.Tag == tag; });
}

void BackButtonManager::BringToFront(const std::string& tag) {
    const auto event = std::ranges::find(_backButtonEvents, tag, &BackButtonEvent::Tag);
    // The counter is raised before use, so the first value is 1 and beats the 0 of actions never
    // raised.
    if (event != _backButtonEvents.end()) event->Raised = ++_raises;
}

bool BackButtonManager::HasBackButtonAction(const std::string& tag) const {
    // Dead entries stay listed until the next add or press, so the owner is tested here too.
    return std::ranges::any_of(
        _backButtonEvents, [&tag](const BackButtonEvent& event) { return event.Tag == tag && event.Owner.IsAlive(); });
}

void BackButtonManager::TriggerBackButton() {
    ForgetTheDead();
    // The order is fixed now: what the actions add or remove counts from the next press.
    std::vector<BackButtonEvent> order = _backButtonEvents;
    // Priority 9 never raised comes before priority 5 raised third, and that before priority 5
    // raised first. The stable sort keeps full ties in list order.
    std::ranges::stable_sort(order, [](const BackButtonEvent& a, const BackButtonEvent& b) {
        return a.Priority != b.Priority ? a.Priority > b.Priority : a.Raised > b.Raised;
    });
    for (const BackButtonEvent& event : order) {
        // An earlier action in this same press may have ended this owner, hence the second test.
        if (!event.Owner.IsAlive() || !event.Action()) continue;
        Log::Info("Back button function found: {0}", event.Tag);
        return;
    }
}

void BackButtonManager::ForgetTheDead() {
    std::erase_if(_backButtonEvents, [](const BackButtonEvent& event) { return !event.Owner.IsAlive(); });
}

}  // namespace Purrlane
