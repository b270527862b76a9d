#pragma once

#include <memory>
#include <vector>

#include "foundation/lib/prelude.h"
#include "services/hub/news_item.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class DataManager;
class LocalizationManager;
class NewsManager;
class StoryTracker;
struct NewsData;

/// The News tab: the current stories, newest first, as cards to scroll through, and the dots that tell which one is
/// in the middle. The cards are made once, when the hub's scene is loaded, and only while the game is online.
class NewsView : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void GetNewsItems();
    /// Active, in the player's language with a title and a body, and current.
    bool ShouldDisplay(const NewsData& story) const;
    void SetNewsViewActive(bool active);
    /// Loads again the pictures that have not come yet.
    void CheckNewsImagesLoaded();
    /// Lights the dot of the card nearest the middle of the list.
    void UpdateStoryTracker();

    const std::vector<Ref<NewsItem>>& Items() const { return _newsItems; }
    Ref<StoryTracker> Tracker() const { return _storyTracker; }

    Vec2 CenterPointOffset{0, 2.5f};

protected:
    void Awake() override;
    void Start() override;

private:
    void FindReferences();

    Ref<Node> _contentRoot;
    Ref<StoryTracker> _storyTracker;
    /// Says so when there is nothing to read.
    Ref<Node> _noNews;
    Vec2 _centerPoint{};
    std::vector<Ref<NewsItem>> _newsItems;
    bool _hasReferences = false;

    Inject<DataManager> _dataManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<NewsItem::Factory> _newsItemFactory;
    Inject<NewsManager> _newsManager;
    Inject<Lumaro::PlatformServer> _platformServer{IfBound};
};

}  // namespace Purrlane
