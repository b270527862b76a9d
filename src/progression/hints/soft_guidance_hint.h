#pragma once

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DeviceManager;

/// A picture on the HUD that draws the eye to a button: an arrow that bounces toward it, or a ring that pulses round
/// it. It waits invisible until asked.
class SoftGuidanceHint : public Component {
public:
    /// The arrow: fades in after the delay, then bounces twice, rests a second, and again. Only while it is on.
    void StartBounce(float delay);
    /// The ring: grows in after the delay, then pulses twice, rests half a second, and again. Once a pulse has
    /// started, another waits for `Stop`.
    void StartPulse(float delay);
    /// Fades it out.
    void Stop();

    /// Set by a pulse and cleared only by `Stop`, so a bounce in between does not let a second pulse in.
    bool HasPulseMarker() const { return _pulseMarker; }

    /// The arrow's rest and the low point of its bounce, as anchored positions.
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
    Vec2 SizeDeltaAt(float scale) const;

    Ref<Image> _mainImage;
    Vec2 _startDimensions{0};
    Vec2 _startSizeDelta{0};
    bool _pulseMarker = false;

    // Notch facts come from the device's static answers.
    Inject<DeviceManager> _deviceManager{IfBound};
};

}  // namespace Purrlane
