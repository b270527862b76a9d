/*
 * Runs a small in-game survey wall on top of TestSurveyWall. The controller opens it when the wall
 * raises its request event and hands the wall to the behaviour, which switches between a list of
 * surveys and one question. _surveyInProgress tells the two views apart: it is empty on the list
 * and holds the survey's identifier on a question. Finished surveys are recorded in the wall, and
 * closing the window calls CloseWall on it.
 */
#include "services/ads/test_survey_wall_ui.h"

#include <algorithm>

#include "device/desktop/test_survey_wall.h"
#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/resources/localization_manager.h"
#include "services/ads/test_interstitial_ui.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

REGISTER_COMPONENT(TestSurveyWallUIBehaviour);

namespace {

// Answers are numbered from 1 in both the scene nodes and the text keys.
constexpr int Answers = 3;

// Rows count from 1 in the scene, so index 0 gives "Window/List/Survey1".
std::string RowPath(std::size_t index) {
    return Format("Window/List/Survey{0}", index + 1);
}

// An identifier "X" with "TITLE" gives the key "TEST_SURVEY_X_TITLE".
std::string SurveyKey(const std::string& identifier, const std::string& what) {
    return Format("TEST_SURVEY_{0}_{1}", identifier, what);
}

}  // namespace

void TestSurveyWallUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &TestSurveyWallUIBehaviour::Close);
    actions("Start1", this, [this] { StartSurvey(0); });
    actions("Start2", this, [this] { StartSurvey(1); });
    // The action carries no answer number: whichever answer is chosen, the survey is finished in
    // the same way.
    actions("Answer", this, &TestSurveyWallUIBehaviour::Answer);
    actions("BackToList", this, &TestSurveyWallUIBehaviour::ShowList);
}

Routine TestSurveyWallUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    _audioManager->PlaySFX(AudioEvent::SlideInShort);
    const Ref<Node> window = GetNode().Find("Window");
    co_await PopWindowIn(window);
}

Routine TestSurveyWallUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    const Ref<Node> window = GetNode().Find("Window");
    _audioManager->PlaySFX(AudioEvent::SlideOutShort);
    co_await PopWindowOut(window);
    HideMenu();
}

// The wall is kept as a plain pointer and not owned. It has to be set before ShowList, which reads
// it without a check.
void TestSurveyWallUIBehaviour::Open(TestSurveyWall& wall) {
    _wall = &wall;
    ShowList();
}

// Goes back one step: from a question to the list, dropping the survey unfinished, and from the
// list to closing the window.
void TestSurveyWallUIBehaviour::Back() {
    if (_surveyInProgress.empty()) return Close();
    ShowList();
}

// A missing node or label is passed over silently, unlike the direct Find calls elsewhere, which
// need their node to exist.
void TestSurveyWallUIBehaviour::SetText(const std::string& path, const std::string& text) {
    if (const Ref<Node> node = GetNode().Find(path)) {
        if (const auto label = node->GetComponent<Text>()) label->SetText(text);
    }
}

// Clearing the identifier first marks the list as the current view. The rows are rebuilt from the
// wall's state on each call, so a survey just finished shows up as done.
void TestSurveyWallUIBehaviour::ShowList() {
    _surveyInProgress.clear();
    GetNode().Find("Window/Question")->SetActive(false);
    GetNode().Find("Window/List")->SetActive(true);
    const auto& surveys = TestSurveyWall::AllSurveys();
    const auto open = _wall->OpenSurveys();
    // Surveys finished in this visit stay open until the wall closes and pays them.
    SetText("Window/List/Words",
            _localizationManager->GetString(open.empty() ? "TEST_SURVEYS_NONE" : "TEST_SURVEYS_WORDS"));
    // Rows follow AllSurveys, not the open ones, so surveys already taken keep their place in the
    // list.
    for (std::size_t index = 0; index < surveys.size(); ++index) {
        const TestSurveyWall::Survey& survey = surveys[index];
        const std::string row = RowPath(index);
        const bool isOpen = std::any_of(open.begin(), open.end(),
                                        [&](const auto& other) { return other.Identifier == survey.Identifier; });
        const bool doneNow = _wall->IsFinishedThisVisit(survey.Identifier);
        // A survey that is open but finished in this visit can't be started again: it shows the
        // done text and the note about payment on closing. One that is no longer open shows the
        // taken text and the usual length.
        const bool canStart = isOpen && !doneNow;
        SetText(row + "/Title", _localizationManager->GetString(SurveyKey(survey.Identifier, "TITLE")));
        SetText(row + "/Reward/Amount", std::to_string(survey.Reward));
        GetNode().Find(row + "/StartButton")->SetActive(canStart);
        GetNode().Find(row + "/Done")->SetActive(!canStart);
        SetText(row + "/Done", _localizationManager->GetString(doneNow ? "TEST_SURVEY_DONE" : "TEST_SURVEY_TAKEN"));
        SetText(row + "/Length",
                _localizationManager->GetString(doneNow ? "TEST_SURVEY_PAYS_ON_CLOSE" : "TEST_SURVEY_LENGTH"));
    }
}

void TestSurveyWallUIBehaviour::StartSurvey(std::size_t index) {
    const auto& surveys = TestSurveyWall::AllSurveys();
    // Guards against a start button whose index has no survey behind it, such as index 1 when only
    // one exists.
    if (!_wall || index >= surveys.size()) return;
    _surveyInProgress = surveys[index].Identifier;
    GetNode().Find("Window/List")->SetActive(false);
    const Ref<Node> question = GetNode().Find("Window/Question");
    question->SetActive(true);
    SetText("Window/Question/Words", _localizationManager->GetString(SurveyKey(_surveyInProgress, "QUESTION")));
    for (int answer = 1; answer <= Answers; ++answer) {
        SetText(Format("Window/Question/Answer{0}/Label", answer),
                _localizationManager->GetString(SurveyKey(_surveyInProgress, Format("ANSWER_{0}", answer))));
    }
    // The question pops in from a smaller or larger scale without being awaited, so its buttons
    // don't wait for the tween.
    question->SetScale(WindowPop::From);
    Tween::Scale(question, 1, WindowPop::Seconds).Ease(Ease::OutBack);
}

void TestSurveyWallUIBehaviour::Answer() {
    if (!_wall || _surveyInProgress.empty()) return;
    // The survey is recorded before ShowList, which reads the finished state and clears the
    // identifier. A second press then finds it empty and does nothing.
    _wall->FinishSurvey(_surveyInProgress);
    _audioManager->PlaySFX(AudioEvent::GoalSuccess);
    ShowList();
}

void TestSurveyWallUIController::OnInjected() {
    SceneName = "TestSurveyWallUI";
    InitialiseBackButton(*_backButtonManager, TestInterstitialUIController::AdvertBackPriority);
    // With any other survey service the cast gives null and this screen stays idle.
    _testWall = dynamic_cast<TestSurveyWall*>(&*_service);
    if (!_testWall) return;
    _testWall->OnWallRequested.Subscribe(this, [this] {
        // The wall is passed on in ShowUI's callback, because the behaviour belongs to the scene
        // and has to exist first.
        ShowUI({this, [this] {
                    if (const auto card = UIBehaviour.As<TestSurveyWallUIBehaviour>()) card->Open(*_testWall);
                }});
    });
}

// The behaviour decides what back means here, since only it knows whether a question is showing.
bool TestSurveyWallUIController::HandleOnBackButton() {
    if (!IsShowing) return false;
    if (const auto card = UIBehaviour.As<TestSurveyWallUIBehaviour>()) card->Back();
    return true;
}

void TestSurveyWallUIController::HandleOnRequestCloseUI() {
    // Ignoring requests while hidden or animating keeps CloseWall to one call per visit.
    if (!IsShowing || IsAnimating()) return;
    HideUI();
    if (_testWall) _testWall->CloseWall();
}

}  // namespace Purrlane
