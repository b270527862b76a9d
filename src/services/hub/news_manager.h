#pragma once

#include <memory>

#include "engine/core/container.h"
#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "foundation/lib/prelude.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

class DataManager;
struct NewsData;
class StartableManager;
class TimeManager;
class WorldManager;

/// Looks once per run for a news story published since the player last saw one, and says so.
class NewsManager : public Object, public IGameStartable {
public:
    void GameStarted() override;
    /// Records the newest current story that is newer than the saved one, and raises the notice with its date.
    void CheckForNewNews();
    /// Published by now, and not yet expired.
    bool IsNewsCurrent(const NewsData& story) const;
    void MarkNewNewsRead() { _newNews = false; }

    bool NewNews() const { return _newNews; }
    Event<DateTime> OnNewNewsStoryFound;

protected:
    void OnInjected() override;

private:
    bool _newNews = false;
    Inject<StartableManager> _startableManager;
    Inject<DataManager> _dataManager;
    Inject<WorldManager> _worldManager;
    Inject<TimeManager> _timeManager;
};

}  // namespace Purrlane
