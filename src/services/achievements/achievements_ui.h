#pragma once

#include <vector>

#include "device/game_services.h"
#include "engine/core/routine.h"
#include "services/achievements/game_service_window.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class DataManager;
class GlobalSettings;
class IGameServices;
class InputBlockerManager;
class LocalGameServices;
class LocalizationManager;
struct AchievementsData;

/// The achievements screen of the desktop's local game service: a card for each achievement of the game, with its
/// badge, name, what earns it and how far along it is, and a tick once it is unlocked.
class AchievementsUIBehaviour : public GameServiceWindow {
public:
    /// One row of the screen and what the service keeps of it.
    struct Entry {
        std::shared_ptr<AchievementsData> Row;
        GameServiceAchievement Kept;
    };

    void Actions(ActionList& actions) override;

    void Fill(const GameServiceUser& user, const std::vector<Entry>& entries);
    void ShowWeeklyHearts() { OnWeeklyHeartsRequested.Raise(); }

    Event<> OnWeeklyHeartsRequested;

private:
    void FillCard(Ref<Node> card, const Entry& entry);
};

/// Opens the achievements screen whenever the desktop's local game service is asked for its own; idle behind any
/// other game service. It also tells that service which achievements the game has.
class AchievementsUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfScreen = "AchievementsUI";

    bool HandleOnBackButton() override;

private:
    void OnInjected() override;
    void Open();
    /// The local service offers the achievements of the game's table, as a phone's service offers those of its console.
    void DefineAchievements();

    Inject<BackButtonManager> _backButtonManager;
    Inject<DataManager> _dataManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<IGameServices> _service;
    LocalGameServices* _localService = nullptr;
};

}  // namespace Purrlane
