/*
 * Turns a segment's own fill, from 0 to 1, into a fill of its image, which spans the whole bar,
 * and colours it by whether it is full. Awake looks up the images that the later calls draw on, so
 * it must have run before them.
 */
#include "shell/ui/widgets/four_segment_bar.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Purrlane {

REGISTER_COMPONENT(FourSegmentBar);

void FourSegmentBar::Fields(Archive& archive) {
    archive("incompleteColour", _incompleteColour);
    for (int index = 0; index < SegmentCount; ++index) {
        Segment& segment = _segments[index];
        // Keys count from 1 like the callers' segment numbers, while the array counts from 0:
        // "segment1Start" belongs to _segments[0].
        const std::string name = Format("segment{0}", index + 1);
        archive(name + "CompletedColour", segment.CompletedColour);
        archive(name + "Object", segment.Object);
        archive(name + "Start", segment.Start);
        archive(name + "End", segment.End);
    }
}

void FourSegmentBar::Awake() {
    for (Segment& segment : _segments) {
        if (segment.Object) segment.Picture = segment.Object->GetComponent<Image>();
    }
}

void FourSegmentBar::SetSegmentFillAndColour(int targetSegment, float fill) {
    if (targetSegment < 1 || targetSegment > SegmentCount) {
        Log::Warning("There is no bar segment number {0}", targetSegment);
        return;
    }
    const Segment& segment = _segments[targetSegment - 1];
    SetSegmentFillAdjustedForRange(*segment.Picture, fill, segment.Start, segment.End);
    SetSegmentColourForFillAmount(*segment.Picture, fill, segment.CompletedColour);
}

void FourSegmentBar::SetSegmentFillAdjustedForRange(Image& image, float targetFill, float segmentStart,
                                                    float segmentEnd) {
    // The second segment by default runs from 0.263 to 0.484, so half full gives 0.263 + 0.221 *
    // 0.5 = 0.3735 of the image.
    image.SetFillAmount(segmentStart + (segmentEnd - segmentStart) * targetFill);
}

void FourSegmentBar::SetSegmentColourForFillAmount(Image& image, float fill, Color completedColour) const {
    // The approximate test lets a fill that rounding left just short of 1 count as full.
    const bool isFull = fill > 1 || Math::Approximately(fill, 1);
    image.SetColor(isFull ? completedColour : _incompleteColour);
}

}  // namespace Purrlane
