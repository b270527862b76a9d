#pragma once

#include <string>

#include "shell/ui/screens/ui_behaviour.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class ISurveyWall;
class LocalizationManager;
class TestSurveyWall;

/// The desktop's test survey wall: a card that lists the test surveys, each a single question, and says plainly that
/// it stands in for a survey partner. An answer finishes its survey; the cross or the back key closes the wall, and
/// then what was finished pays.
class TestSurveyWallUIBehaviour : public UIBehaviour {
public:
    void Actions(ActionList& actions) override;
    Routine AnimateIn(Ref<UIMenuController> controller) override;
    Routine AnimateOut(Ref<UIMenuController> controller) override;

    /// Lists the surveys from the stand-in.
    void Open(TestSurveyWall& wall);
    /// The back key: a question goes back to the list, the list closes the wall.
    void Back();

private:
    void ShowList();
    void StartSurvey(std::size_t index);
    void Answer();
    void Close() { TriggerOnRequestCloseUI(); }
    void SetText(const std::string& path, const std::string& text);

    TestSurveyWall* _wall = nullptr;
    std::string _surveyInProgress;

    Inject<AudioManager> _audioManager;
    Inject<LocalizationManager> _localizationManager;
};

/// Shows the card whenever the desktop's test survey wall is asked to open; idle behind any other survey service.
class TestSurveyWallUIController : public UISceneController {
public:
    bool HandleOnBackButton() override;
    void HandleOnRequestCloseUI() override;

private:
    void OnInjected() override;

    Inject<BackButtonManager> _backButtonManager;
    Inject<ISurveyWall> _service;
    TestSurveyWall* _testWall = nullptr;
};

}  // namespace Purrlane
