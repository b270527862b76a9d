/*
 * Draws the row of dots by cloning one hidden template image and colours the dot of the active
 * story. SetLength has to come before SetActiveStory, which colours only the dots that already
 * exist.
 */
#include "services/hub/story_tracker.h"

namespace Purrlane {

REGISTER_COMPONENT(StoryTracker);

void StoryTracker::Fields(Archive& archive) {
    archive("highlightedColour", HighlightedColour);
    archive("defaultColour", DefaultColour);
}

void StoryTracker::Awake() {
    // The first child with an image becomes the template; it is hidden below and never counted as
    // a dot.
    for (const Ref<Node>& child : GetNode().Children()) {
        _template = child->GetComponent<Image>();
        if (_template) break;
    }
    if (_template) _template->GetNode().SetActive(false);
}

void StoryTracker::SetLength(int length) {
    if (!_template) return;
    // Dots are added to those already there: lengths 3 and then 2 make 5.
    for (int i = 0; i < length; ++i) {
        const Ref<Node> dot = _template->GetNode().Clone(GetNode());
        dot->SetActive(true);
        _dots.push_back(dot->GetComponent<Image>());
    }
}

void StoryTracker::SetActiveStory(int index) {
    _activeStory = index;
    for (int i = 0; i < Length(); ++i) {
        if (_dots[i]) _dots[i]->SetColor(i == index ? HighlightedColour : DefaultColour);
    }
}

}  // namespace Purrlane
