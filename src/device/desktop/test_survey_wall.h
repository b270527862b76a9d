#pragma once

#include <string>
#include <vector>

#include "device/survey_wall.h"
#include "engine/core/routine.h"

// The desktop has no survey partner. This stand-in offers two short test surveys of our own on a card that says
// plainly what it is; each pays once for each player, when the wall closes. Nothing leaves the machine: the surveys
// a player has finished are kept in a small file in the data folder.
namespace Purrlane {

class TestSurveyWall : public Engine::Object, public ISurveyWall {
public:
    struct Survey {
        std::string Identifier;
        int Reward = 0;
    };
    static constexpr const char* PlacementName = "SHOP_SURVEYS";
    static constexpr const char* FileName = "test_surveys.json";

    void Configure(const std::string& apiToken) override;
    void SetUniqueUserIdentifier(const std::string& userId) override { _userId = userId; }
    void SetRewardCallback(Engine::Callback<const std::vector<SurveyReward>&> onRewards) override;
    void RequestPlacement(Engine::Callback<const SurveyPlacement&> onPlacementReady) override;
    void ShowSurveyWall(const SurveyPlacement& placement) override;

    /// The surveys this player has not finished yet, in the order the card lists them.
    std::vector<Survey> OpenSurveys() const;
    /// The card's player has answered the survey; it pays when the wall closes.
    void FinishSurvey(const std::string& identifier);
    bool IsFinishedThisVisit(const std::string& identifier) const;
    void CloseWall();
    bool IsOpen() const { return _isOpen; }

    /// The card listens: the wall has been asked for.
    Engine::Event<> OnWallRequested;

    /// Every test survey, in the order the card lists them.
    static const std::vector<Survey>& AllSurveys();

private:
    std::vector<std::string> FinishedSurveys() const;
    void RememberFinished(const std::vector<std::string>& identifiers);
    Engine::Routine AnswerInTheNextFrame(Engine::Callback<const SurveyPlacement&> onPlacementReady);

    bool _isConfigured = false;
    bool _isOpen = false;
    std::string _userId;
    std::vector<std::string> _finishedThisVisit;
    Engine::Callback<const std::vector<SurveyReward>&> _onRewards;
};

}  // namespace Purrlane
