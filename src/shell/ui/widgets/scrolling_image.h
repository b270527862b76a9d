#pragma once

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A tiled image whose pattern drifts on for as long as it is shown.
class ScrollingImage : public Component {
public:
    void Fields(Archive& archive) override;

    /// Starts again from no offset.
    void RunScroll();
    void OffsetTexture(Vec2 offset);

    /// Tiles a second.
    Vec2 ScrollDirection{-1, 1};

private:
    void Awake() override;
    void Start() override { RunScroll(); }
    Routine ScrollRoutine();

    Ref<Image> _image;
    RoutineHandle _scroll;
};

/// An image whose opacity pulses between `_lowerLim` and 1, and that is invisible while `Ebb` is off.
class ImageEbbing : public Component {
public:
    void Fields(Archive& archive) override;

    /// Opacity a second.
    float EbbSpeed = 1;
    bool Ebb = true;

private:
    void Awake() override;
    void Update() override;

    Ref<Image> _imageToEbb;
    bool _ebbBirghter = true;
    float _lowerLim = 0.2f;
};

}  // namespace Purrlane
