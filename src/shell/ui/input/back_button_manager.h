#pragma once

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
};

/// The back actions of everything that can be closed. The back key runs them from the highest priority down until one
/// of them deals with it. It lives for the whole run, but an action lives only as long as its owner: when a scene
/// ends, so do the actions of its screens, and none of them can swallow the next scene's back key.
class BackButtonManager : public Object {
public:
    /// An existing tag keeps its place in the list and takes the new action and priority.
    template <class Owner>
    void AddBackButtonAction(std::string tag, Owner* owner, BackButtonAction action, int priority) {
        Add(std::move(tag), owner->Id(), std::move(action), priority);
    }
    void RemoveBackButtonAction(const std::string& tag);
    /// Called when the back key goes down.
    void TriggerBackButton();

    bool HasBackButtonAction(const std::string& tag) const;

private:
    void Add(std::string tag, ObjectId owner, BackButtonAction action, int priority);
    void ForgetTheDead();

    std::vector<BackButtonEvent> _backButtonEvents;
};

}  // namespace Purrlane
