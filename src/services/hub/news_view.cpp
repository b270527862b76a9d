/*
 * Turns rows of the news table into cards under the scroll list's content node and keeps the story
 * tracker in step with the scrolling. Awake finds the scene nodes and, when online, has the cards
 * made; Start then sizes the tracker from the finished list, so it relies on Awake having run.
 * Scrolling and the UpdateStoryTracker action both lead to the same search for the nearest card,
 * which reads the card list and the centre point set up earlier.
 */
#include "services/hub/news_view.h"

#include <algorithm>

#include "engine/ui/scroll_rect.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/news_data.h"
#include "foundation/resources/localization_manager.h"
#include "platform/client/platform_server.h"
#include "services/hub/news_manager.h"
#include "services/hub/story_tracker.h"

namespace Purrlane {

REGISTER_COMPONENT(NewsView);

void NewsView::Fields(Archive& archive) {
    archive("centerPointOffset", CenterPointOffset);
}

void NewsView::Actions(ActionList& actions) {
    actions("UpdateStoryTracker", this, &NewsView::UpdateStoryTracker);
}

void NewsView::FindReferences() {
    // The flag lets the body run once, so the scroll handler is subscribed a single time. A lookup
    // that fails leaves its reference empty, and the methods that use it test for that.
    if (std::exchange(_hasReferences, true)) return;
    if (const Ref<Node> viewport = GetNode().FindInDepth("NewsViewport")) {
        if (const Ref<Node> scrollable = viewport->FindInDepth("ScrollableContent")) {
            _contentRoot = scrollable->FindInDepth("Content");
        }
        if (const Ref<Node> tracker = viewport->FindInDepth("StoryTracker")) {
            _storyTracker = tracker->GetComponent<StoryTracker>();
        }
        // The middle is worked out here and not again: a viewport at (0, 0) with the default
        // offset gives (0, 2.5), and a later change to CenterPointOffset has no effect.
        _centerPoint = viewport->Position() + CenterPointOffset;
    }
    if (_contentRoot) {
        if (const Ref<ScrollRect> list = _contentRoot->Parent()->GetComponent<ScrollRect>()) {
            list->OnValueChanged.Subscribe(this, [this] { UpdateStoryTracker(); });
        }
    }
    _noNews = GetNode().Find("NoNews");
}

void NewsView::Awake() {
    FindReferences();
    // The server is an optional binding. Without one, or offline, no cards are made, and Start
    // then shows the NoNews node.
    if (_platformServer && _platformServer->IsOnline()) GetNewsItems();
}

void NewsView::Start() {
    if (_noNews) _noNews->SetActive(_newsItems.empty());
    if (!_storyTracker) return;
    _storyTracker->SetLength(static_cast<int>(_newsItems.size()));
    _storyTracker->SetActiveStory(0);
}

bool NewsView::ShouldDisplay(const NewsData& story) const {
    return story.IsActive && story.HasFieldsForLanguage(_localizationManager->Language()) &&
           _newsManager->IsNewsCurrent(story);
}

void NewsView::GetNewsItems() {
    if (!_contentRoot) return;
    auto stories = _dataManager->NewsDB.Items;
    // Newest first; of two on the same date, the later row.
    std::reverse(stories.begin(), stories.end());
    // A stable sort keeps the reversed order among equal dates: rows A (day 1), B (day 3), C (day
    // 3) are reversed to C, B, A and stay so. A plain sort could swap B and C.
    std::stable_sort(stories.begin(), stories.end(), [](const auto& a, const auto& b) { return a->Date > b->Date; });
    for (const auto& story : stories) {
        if (!ShouldDisplay(*story)) continue;
        const auto fields = story->GetNewsFields(_localizationManager->Language());
        if (!fields) continue;
        const auto& title = fields->Title;
        const auto& body = fields->Body;
        if (!title || !body) continue;  // as ShouldDisplay has seen to
        _newsItemFactory->Create({.Title = *title,
                                  .Date = story->Date,
                                  .ImageURL = story->Image,
                                  .Body = *body,
                                  .ButtonText = fields->ButtonText,
                                  .ButtonURL = story->ButtonURL,
                                  .ButtonActive = story->ButtonActive},
                                 _contentRoot);
    }
    // Rebuilt from the content node's children, so an index here follows the order of the cards in
    // the list. Children without a NewsItem are left out.
    _newsItems.clear();
    for (const Ref<Node>& card : _contentRoot->Children()) {
        if (const Ref<NewsItem> item = card->GetComponent<NewsItem>()) _newsItems.push_back(item);
    }
}

void NewsView::UpdateStoryTracker() {
    // The scroll handler is subscribed before the cards are made, so it has to cope with an empty
    // list.
    if (_newsItems.empty() || !_storyTracker) return;
    int nearest = 0;
    float nearestDistance = glm::distance(_newsItems[0]->GetNode().Position(), _centerPoint);
    for (int i = 1; i < static_cast<int>(_newsItems.size()); ++i) {
        const float distance = glm::distance(_newsItems[i]->GetNode().Position(), _centerPoint);
        // Strictly less, so a tie goes to the earlier card: distances 3, 1, 1 select index 1.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    _storyTracker->SetActiveStory(nearest);
}

void NewsView::CheckNewsImagesLoaded() {
    for (const auto& item : _newsItems) {
        // Passes over cards with no picture address or with their picture already loaded, so
        // opening the tab again asks only for what is still lacking.
        if (item && !item->ImageURL().empty() && !item->LoadedNewsImage())
            item->StartLoadingStoryImage(item->ImageURL());
    }
}

void NewsView::SetNewsViewActive(bool active) {
    GetNode().SetActive(active);
    if (active) CheckNewsImagesLoaded();
}

}  // namespace Purrlane
