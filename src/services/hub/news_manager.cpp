/*
 * Looks, once the game has started, for active and current stories newer than the date held by the
 * world manager, stores the newest date and announces it.
 */
#include "services/hub/news_manager.h"

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/news_data.h"
#include "foundation/data/time_manager.h"
#include "shell/app/world_manager.h"

namespace Purrlane {

void NewsManager::OnInjected() {
    _startableManager->RegisterForStartup(this);
}

void NewsManager::GameStarted() {
    CheckForNewNews();
}

bool NewsManager::IsNewsCurrent(const NewsData& story) const {
    const DateTime now = _timeManager->GetTime();
    // The start is included and the end is not: a story whose Expiry equals now is over.
    return story.Date <= now && now < story.Expiry;
}

// The player's language plays no part here: a story in another language still opens the hub.
void NewsManager::CheckForNewNews() {
    _newNews = false;
    DateTime latest = _worldManager->GetLastRegisteredNewsStoryDate();
    for (const auto& story : _dataManager->NewsDB.Items) {
        if (!story->IsActive || !IsNewsCurrent(*story) || story->Date <= latest) continue;
        // The bar rises with each find, so the newest date wins in whatever order the stories
        // stand.
        latest = story->Date;
        _newNews = true;
    }
    if (!_newNews) return;
    Log::Info("FOUND LATEST NEWS STORY: {0}", latest.ToString());
    // Stored before the event, so a handler that checks again does not find the same story.
    _worldManager->SetLastRegisteredNewsStoryDate(latest);
    OnNewNewsStoryFound.Raise(latest);
}

}  // namespace Purrlane
