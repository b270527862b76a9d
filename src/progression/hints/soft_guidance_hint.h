#pragma once

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DeviceManager;

/// A picture on the HUD that draws the eye to a button: an arrow that bounces toward it, or a ring that pulses round
/// it. It waits invisible until asked.
class SoftGuidanceHint : public Component {
public:
    /// The arrow: fades in after the delay, then bounces twice, rests a second, and again.
    void StartBounce(float delay);
    /// The ring: grows in after the delay, then pulses twice, rests half a second, and again. A pulse already running
    /// is left alone.
    void StartPulse(float delay);
    void Stop();

    /// Set by a pulse and cleared only by `Stop`, so a bounce in between does not let a second pulse in.
    bool HasPulseMarker() const { return _pulseMarker; }

    Vec2 _startPosition{0, -420};
    Vec2 _endPosition{0, -450};
    Vec2 iphoneXArrowBump{-20, 0};
    Vec2 iPhoneXCircleBump{0, 0};
    bool IsCircleGuidance = false;

    void Fields(Archive& archive) override;

protected:
    void Start() override;

private:
    Routine Bounce(float delay);
    Routine Pulse(float delay);
    Routine OnePulse();

    Ref<Image> _mainImage;
    Vec2 _startDimensions{0};
    bool _pulseMarker = false;

    Inject<DeviceManager> _deviceManager{IfBound};
};

}  // namespace Purrlane
