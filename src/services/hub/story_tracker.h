#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A row of dots under the news, one a story, the one nearest the middle lit.
class StoryTracker : public Component {
public:
    void Fields(Archive& archive) override;
    /// Adds that many dots.
    void SetLength(int length);
    /// An index beyond the dots lights none.
    void SetActiveStory(int index);

    int Length() const { return static_cast<int>(_dots.size()); }
    int ActiveStory() const { return _activeStory; }

    Color HighlightedColour;
    Color DefaultColour;

protected:
    void Awake() override;

private:
    Ref<Image> _template;
    std::vector<Ref<Image>> _dots;
    int _activeStory = -1;
};

}  // namespace Purrlane
