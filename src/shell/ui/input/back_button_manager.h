#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// Answers true when it has dealt with the back key.
using BackButtonAction = std::function<bool()>;

struct BackButtonEvent {
    std::string Tag;
    BackButtonAction Action;
    int Priority = 0;
    /// The action ends with its owner.
    ObjectId Owner;
    /// When it was last brought to the front; 0 while it never was.
    std::uint64_t Raised = 0;
};

/// The back actions of everything that can be closed. The back key runs them from the highest priority down until one
/// of them deals with it. Among actions of equal priority, the one brought to the front last is asked first (a screen
/// does this as it shows, so the one opened over another answers before it), and the rest go in the order they were
/// added. It lives for the whole run, but an action lives only as long as its owner: when a scene
/// ends, so do the actions of its screens, and none of them can swallow the next scene's back key.
class BackButtonManager : public Object {
public:
    /// An existing tag keeps its place in the list and takes the new action and priority.
    template <class Owner>
    void AddBackButtonAction(std::string tag, Owner* owner, BackButtonAction action, int priority) {
        Add(std::move(tag), owner->Id(), std::move(action), priority);
    }
    void RemoveBackButtonAction(const std::string& tag);
    /// Asks this action first among those of its priority; nothing for a tag that is not there.
    void BringToFront(const std::string& tag);
    /// Called when the back key goes down.
    void TriggerBackButton();

    bool HasBackButtonAction(const std::string& tag) const;

private:
    void Add(std::string tag, ObjectId owner, BackButtonAction action, int priority);
    void ForgetTheDead();

    std::vector<BackButtonEvent> _backButtonEvents;
    std::uint64_t _raises = 0;
};

}  // namespace Purrlane
