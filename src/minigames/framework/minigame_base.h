#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CatAI;
class CustomerAI;
class DataManager;
class LocalizationManager;
class MapContextManager;
class MinigameController;
class MinigameInitiator;
class MinigameManager;
class StatisticsManager;
class TimeManager;
struct CatInstance;
struct CustomerInstance;

/// The root of every minigame that the window plays. The window builds the game from its template, gives it its
/// host, runs `BeginMinigame` once its way in has finished, and reads the title, the guidance line and the progress
/// every frame. The game raises `CurrentProgress` as the player gets on, stamps `_timeSinceLastProgress` with every
/// step forward, and ends itself with `ExitMinigame`.
class MinigameBase : public Component {
public:
    /// Seconds without progress before the guidance line comes back.
    static constexpr double SecondsBeforeGuidance = 5;

    /// Ends the game through the scheduler, with or without its tokens. Overrides send their own tracked events first
    /// and then call this one; it changes nothing once the scheduler has ended the minigame already.
    virtual void ExitMinigame(bool giveReward);
    /// Shows the title and takes the reward from the settings. Overrides call this one, then start their play.
    virtual void BeginMinigame();
    virtual double GetSecondsSinceLastProgress() const;

    /// The host of an order game, and its record (given before the game's first frame).
    Ref<CustomerAI> Customer;
    std::shared_ptr<CustomerInstance> CustomerRecord;
    /// The host of a cat game, and its record.
    Ref<CatAI> Cat;
    std::shared_ptr<CatInstance> CatRecord;
    Ref<Purrlane::MinigameInitiator> MinigameInitiator;
    int MinigameReward = 0;
    /// One of them is drawn for the label of a win.
    std::vector<std::string> MinigameSuccessText;
    /// From 0 to 1; the progress circle shows it.
    float CurrentProgress = 0;
    /// A text key.
    std::string SoftGuidenceText;
    /// Already in the player's language.
    std::string TitleText;
    Ref<Node> Window;
    DateTime _timeSinceLastProgress;

protected:
    void OnInjected() override;
    /// Marks a step forward, for the guidance line.
    void NoteProgress();

    Inject<MinigameManager> _minigameManager;
    Inject<DataManager> _dataManager;
    Inject<TimeManager> _timeManager;
    Inject<StatisticsManager> _statsManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<MinigameController> _minigameController;
    Inject<MapContextManager> _mapContextManager;
    Inject<Camera> MainCamera;
};

}  // namespace Purrlane
