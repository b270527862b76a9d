#pragma once

#include <memory>

#include "foundation/lib/prelude.h"

namespace Purrlane {

struct CatInstance;

/// Something a dragged cat can be dropped on: a waiting customer, a lounge station. It carries the tag
/// "CatAssignable" and a collider. The cat picker makes it its target and lights it; the dragged cat tells it when it
/// comes over it, leaves it and is dropped.
class ICatAssignable {
public:
    static constexpr const char* Tag = "CatAssignable";

    virtual ~ICatAssignable() = default;

    virtual void SetGlowActive(bool active) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual bool GetSelected() const = 0;
    virtual void SetInteractionColliderEnabled(bool enabled) = 0;
    virtual void HandleBackButtonPressed() = 0;
    /// Every drag frame while the cat lies over it.
    virtual void DraggingCatEnter(const std::shared_ptr<CatInstance>& cat) = 0;
    virtual void DraggingCatExit() = 0;
    /// Takes the dropped cat: a session begins, or it joins a queue.
    virtual void AssignCat(const std::shared_ptr<CatInstance>& cat) = 0;
    virtual bool CanAssignCat(const std::shared_ptr<CatInstance>& cat) = 0;
};

}  // namespace Purrlane
