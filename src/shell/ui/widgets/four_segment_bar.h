#pragma once

#include <array>

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A bar of four segments, each filled and coloured on its own: the requirements of a lounge station.
class FourSegmentBar : public Component {
public:
    static constexpr int SegmentCount = 4;

    void Fields(Archive& archive) override;

    /// Segments count from 1. A full one takes its completed colour.
    void SetSegmentFillAndColour(int targetSegment, float fill);
    static void SetSegmentFillAdjustedForRange(Image& image, float targetFill, float segmentStart, float segmentEnd);
    void SetSegmentColourForFillAmount(Image& image, float fill, Color completedColour) const;

private:
    /// Each image covers the whole bar and is filled from the left, so that a segment shows only its own stretch.
    struct Segment {
        Ref<Node> Object;
        Ref<Image> Picture;
        float Start = 0, End = 0;
        Color CompletedColour;
    };

    void Awake() override;

    Color _incompleteColour;
    std::array<Segment, SegmentCount> _segments{
        {{{}, {}, 0.015f, 0.241f}, {{}, {}, 0.263f, 0.484f}, {{}, {}, 0.514f, 0.727f}, {{}, {}, 0.757f, 0.983f}}};
};

}  // namespace Purrlane
