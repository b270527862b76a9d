/*
 * Runs a small survey wall and keeps each player's progress in a JSON object, with an array of
 * finished survey identifiers under the user's ID. RequestPlacement answers a frame later whether
 * a survey is open, and ShowSurveyWall begins a visit. FinishSurvey only collects identifiers;
 * CloseWall stores them and hands over the rewards in one callback. Progress is read from the file
 * at each query, so there is no cached copy to keep in step.
 */
#include "device/desktop/test_survey_wall.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/task_runner.h"

namespace Purrlane {

using namespace Engine;

namespace {

std::filesystem::path StorePath() {
    return Host::Current().DataFolder / TestSurveyWall::FileName;
}

Json ReadStore() {
    Json store;
    try {
        // When Read yields nothing, "{}" parses to an empty object and the warning below is not
        // logged.
        store = Json::Parse(Files::Read(StorePath()).value_or("{}"));
    } catch (const JsonError&) {
        store = Json();  // as unreadable as a file that holds no object
    }
    // Valid JSON of another kind, such as an array, is refused too, so callers can look up a user
    // ID in the result.
    if (store.IsObject()) return store;
    Log::Warning("The test surveys' file is unreadable; every test survey is open again");
    return Json::Object();
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The file stores these identifiers, so renaming one opens that survey again for players who had
// finished it.
const std::vector<TestSurveyWall::Survey>& TestSurveyWall::AllSurveys() {
    static const std::vector<Survey> surveys{{"CAFE_HABITS", 10}, {"CAT_NAMES", 15}};
    return surveys;
}

void TestSurveyWall::Configure(const std::string& apiToken) {
    // The token is the partner's secret: it is checked, never written down.
    _isConfigured = !apiToken.empty();
    if (!_isConfigured) Log::Info("The test survey wall stays closed: there is no API token");
}

void TestSurveyWall::SetRewardCallback(Callback<const std::vector<SurveyReward>&> onRewards) {
    _onRewards = std::move(onRewards);
}

void TestSurveyWall::RequestPlacement(Callback<const SurveyPlacement&> onPlacementReady) {
    TaskRunner::Run(this, AnswerInTheNextFrame(std::move(onPlacementReady)));
}

// The callback is taken by value because the routine outlives its caller: a reference could dangle
// after the wait.
Routine TestSurveyWall::AnswerInTheNextFrame(Callback<const SurveyPlacement&> onPlacementReady) {
    co_await NextFrame();
    SurveyPlacement placement;
    placement.Identifier = PlacementName;
    if (_isConfigured && _userId.empty()) Log::Info("The test survey wall has no player to pay");
    if (_isConfigured && !_userId.empty()) {
        placement.PlacementCode = 0;
        placement.IsSurveyWallAvailable = placement.HasEventAvailable = !OpenSurveys().empty();
    }
    onPlacementReady(placement);
}

void TestSurveyWall::ShowSurveyWall(const SurveyPlacement& placement) {
    // Ignoring a second request while the wall is open keeps the answers collected so far from
    // being cleared.
    if (_isOpen || !_isConfigured) return;
    _isOpen = true;
    _finishedThisVisit.clear();
    Log::Info("The test survey wall opens at {0}", placement.Identifier);
    OnWallRequested.Raise();
}

// A stored CAFE_HABITS leaves only CAT_NAMES, with its 15. A survey finished in the current visit
// still counts as open here, since the file is written when the wall closes.
std::vector<TestSurveyWall::Survey> TestSurveyWall::OpenSurveys() const {
    const std::vector<std::string> finished = FinishedSurveys();
    std::vector<Survey> open;
    for (const Survey& survey : AllSurveys()) {
        if (!Contains(finished, survey.Identifier)) open.push_back(survey);
    }
    return open;
}

void TestSurveyWall::FinishSurvey(const std::string& identifier) {
    // OpenSurveys knows only what is stored, so this visit's list is checked as well; otherwise a
    // survey answered twice would be stored twice.
    if (!_isOpen || Contains(_finishedThisVisit, identifier)) return;
    const auto open = OpenSurveys();
    // Turns away unknown identifiers as well as surveys stored by an earlier visit.
    if (std::none_of(open.begin(), open.end(), [&](const Survey& s) { return s.Identifier == identifier; })) return;
    _finishedThisVisit.push_back(identifier);
}

bool TestSurveyWall::IsFinishedThisVisit(const std::string& identifier) const {
    return Contains(_finishedThisVisit, identifier);
}

void TestSurveyWall::CloseWall() {
    // The exchange makes a second close do nothing.
    if (!std::exchange(_isOpen, false)) return;
    const auto finished = std::exchange(_finishedThisVisit, {});
    if (finished.empty()) return;
    // Kept before paying, so that a reward is never paid twice.
    RememberFinished(finished);
    std::vector<SurveyReward> rewards;
    // Rewards follow the order of AllSurveys, not the order of answering: finishing both gives
    // CAFE_HABITS with 10, then CAT_NAMES with 15.
    for (const Survey& survey : AllSurveys()) {
        if (Contains(finished, survey.Identifier)) rewards.push_back({survey.Identifier, survey.Reward});
    }
    _onRewards(rewards);
}

std::vector<std::string> TestSurveyWall::FinishedSurveys() const {
    const Json store = ReadStore();
    std::vector<std::string> finished;
    const Json& mine = store[_userId];
    // A player whose entry is not an array counts as having finished nothing.
    if (!mine.IsArray()) return finished;
    for (const Json& entry : mine.AsArray()) {
        if (entry.IsString()) finished.push_back(entry.AsString());
    }
    return finished;
}

void TestSurveyWall::RememberFinished(const std::vector<std::string>& identifiers) {
    Json store = ReadStore();
    // The player's whole entry is replaced below, so the earlier identifiers must be carried over.
    // Other players' entries go back as they were read.
    std::vector<std::string> finished = FinishedSurveys();
    finished.insert(finished.end(), identifiers.begin(), identifiers.end());
    Json::Array list;
    for (const std::string& identifier : finished) list.emplace_back(identifier);
    store.Remove(_userId);
    store.Set(_userId, Json(std::move(list)));
    try {
        Files::Write(StorePath(), store.ToString());
    } catch (const FileError& error) {
        Log::Warning(error.what());
    }
}

}  // namespace Purrlane
