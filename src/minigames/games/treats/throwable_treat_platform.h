#pragma once

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ThrowableCatTreat;

/// The saucer that the throw-treat game's treat waits on, with the café's own floor under it. It lies over the whole
/// play area, so that the treat, its bounds and its floor share the game's frame.
class ThrowableTreatPlatform : public Component {
public:
    class Factory;
    static constexpr float ExitSeconds = 1;

    void Fields(Archive& archive) override;
    /// Shrinks away into the saucer, then is gone.
    void DestroyPlatform();

    Ref<Purrlane::ThrowableCatTreat> ThrowableTreat;
    Ref<Image> PlatformBG;

private:
    /// The point it shrinks into: the middle of the saucer.
    Vec2 _preExitAnimationPivot{0.5f, 0.10474f};
    bool _isLeaving = false;
};

class ThrowableTreatPlatform::Factory : public Engine::Factory<ThrowableTreatPlatform> {
public:
    using Engine::Factory<ThrowableTreatPlatform>::Factory;
};

}  // namespace Purrlane
