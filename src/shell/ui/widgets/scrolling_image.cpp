#include "shell/ui/widgets/scrolling_image.h"

#include "engine/core/runtime.h"

namespace Purrlane {

REGISTER_COMPONENT(ScrollingImage);
REGISTER_COMPONENT(ImageEbbing);

void ScrollingImage::Fields(Archive& archive) {
    archive("scrollDirection", ScrollDirection);
}

void ScrollingImage::Awake() {
    _image = GetNode().GetComponent<Image>();
}

void ScrollingImage::RunScroll() {
    _scroll.Stop();
    _scroll = StartRoutine(ScrollRoutine());
}

void ScrollingImage::OffsetTexture(Vec2 offset) {
    _image->TextureOffset = offset;
}

// The offset grows without bound; the tiles repeat, so only its fraction shows.
Routine ScrollingImage::ScrollRoutine() {
    Vec2 offset;
    OffsetTexture(offset);
    while (true) {
        co_await NextFrame();
        offset += ScrollDirection * Time::Delta();
        OffsetTexture(offset);
    }
}

void ImageEbbing::Fields(Archive& archive) {
    archive("ebbSpeed", EbbSpeed);
    archive("ebb", Ebb);
    archive("lowerLimit", _lowerLim);
}

void ImageEbbing::Awake() {
    _imageToEbb = GetNode().GetComponent<Image>();
}

// The frame that turns the pulse round leaves the opacity as it is, so it may overshoot by one frame's step.
void ImageEbbing::Update() {
    const Color colour = _imageToEbb->GetColor();
    const float step = EbbSpeed * Time::Delta();
    float alpha = colour.A;
    if (!Ebb) {
        _ebbBirghter = false;
        alpha = 0;
    } else if (_ebbBirghter) {
        if (alpha < 1) {
            alpha += step;
        } else {
            _ebbBirghter = false;
        }
    } else if (alpha >= _lowerLim) {
        alpha -= step;
    } else {
        _ebbBirghter = true;
    }
    _imageToEbb->SetColor(colour.WithAlpha(alpha));
}

}  // namespace Purrlane
