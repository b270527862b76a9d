/*
 * Keeps the score of the wiping games and ends them. The eraser reports its wiped shares through
 * AddCleanPoints, which sums them and checks for the win; the win fades what is left, sends a
 * statistics event and exits with success. Start looks up the cat's name before it builds the
 * title, which depends on it. The coffee variant replaces only that title.
 */
#include "minigames/games/cleaning/minigame_clean_paw_prints.h"

#include <array>
#include <limits>

#include "engine/core/format.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "minigames/games/cleaning/paw_prints_mg_paws.h"
#include "shell/app/statistics_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameCleanPawPrints);
REGISTER_COMPONENT(MinigameCleanCoffee);

namespace {

constexpr std::array SuccessKeys{"MINIGAME_SCRUB_FEEDBACK_1", "MINIGAME_SCRUB_FEEDBACK_2", "MINIGAME_SCRUB_FEEDBACK_3"};
/// "Oh Dear!", for a mess whose cat is not known.
constexpr const char* NamelessTitleKey = "MINIGAME_SCRUB_TITLE_NO_NAME";

}  // namespace

void MinigameCleanPawPrints::OnInjected() {
    MinigameBase::OnInjected();
    Initialise();
}

void MinigameCleanPawPrints::Initialise() {
    _eraser = GetNode().GetComponentInChildren<PawPrintsMGPaws>(Include::Inactive);
    _totalPoints = 0;
}

void MinigameCleanPawPrints::Start() {
    if (CatRecord) {
        // An ID without a row leaves CatName as it was, and an empty name selects the nameless
        // title.
        if (const auto row = _dataManager->CatsDB.GetByID(CatRecord->ItemID)) CatName = row->Name;
    }
    _gameOver = false;
    SoftGuidenceText = "MINIGAME_SCRUB_EXPLANATION";
    TitleText = Title();
    MinigameSuccessText.insert(MinigameSuccessText.end(), SuccessKeys.begin(), SuccessKeys.end());
}

std::string MinigameCleanPawPrints::Title() const {
    if (CatName.empty()) return _localizationManager->GetString(NamelessTitleKey);
    return Format(_localizationManager->GetString("MINIGAME_SCRUB_TITLE"), _localizationManager->GetString(CatName));
}

std::string MinigameCleanCoffee::Title() const {
    if (CatName.empty()) return _localizationManager->GetString(NamelessTitleKey);
    return _localizationManager->GetString("MINIGAME_SCRUB_TITLE_SPILL");
}

void MinigameCleanPawPrints::AddCleanPoints(float points) {
    NoteProgress();
    _totalPoints += points;
    _cleanRatio = _totalPoints;
    // Only the progress is capped at 1. The sum may pass it, since a pixel is worth slightly more
    // than its share.
    CurrentProgress = std::min(_totalPoints, 1.0f);
    checkForWin();
}

void MinigameCleanPawPrints::checkForWin() {
    // The tiny positive limit makes this a test for a ratio of at least 1: 0.99 leaves 0.01 and
    // play goes on, while 1.02 leaves -0.02 and wins.
    if (_gameOver || 1 - _cleanRatio >= std::numeric_limits<float>::min()) return;
    // Set before the fade and the exit, because the eraser also reads it and stops scrubbing.
    _gameOver = true;
    if (_eraser) _eraser->FadeOutRemainingMess(FadeOutSeconds);
    _statsManager->SendEvent(TrackedEvent::Minigame, {{"MinigameType", "CleanPawPrints"}});
    ExitMinigame(true);
}

}  // namespace Purrlane
