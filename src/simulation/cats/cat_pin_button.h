#pragma once

#include <memory>

#include "engine/render/sprite_renderer.h"
#include "simulation/entities/interactable_behaviour.h"

namespace Purrlane {

class CatManager;
struct CatInstance;

/// A small mark over a cat that pins it with a tap, so that it stays when a new cat needs room. At most two cats of
/// the room can be pinned; the mark shows full for a pinned cat and half for one that is not.
class CatPinButton : public InteractableBehaviour {
public:
    static constexpr float PinnedAlpha = 1;
    static constexpr float UnpinnedAlpha = 0.5f;
    static constexpr float FadeSeconds = 0.5f;

    void SetCatInstance(std::shared_ptr<CatInstance> cat);
    void OnTapStart(PointerEvent& event) override;
    void FadeIn();
    void FadeOut();
    bool IsPinned() const { return _pinned; }

private:
    void Awake() override;
    void Start() override;

    Inject<CatManager> _catManager;
    Ref<SpriteRenderer> _sprite;
    std::shared_ptr<CatInstance> _catInstance;
    bool _pinned = false;
};

}  // namespace Purrlane
