/*
 * Turns finger movement over a hairball into points on a slider and fades the picture to match.
 * Each frame the hairball measures how far the finger moved and hands the points to its parent
 * game, which raises the slider, takes the slider's fraction as the clean ratio and ends once the
 * slider is full. The hairball then reads that ratio back for its opacity.
 */
#include "minigames/games/cleaning/minigame_clean_hairball.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/resources/localization_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(MinigameCleanHairball);
REGISTER_COMPONENT(HairballMGHairball);

void MinigameCleanHairball::OnInjected() {
    MinigameBase::OnInjected();
    Initialise();
}

void MinigameCleanHairball::Initialise() {
    _slider = GetNode().GetComponentInChildren<Slider>(Include::Inactive);
}

void MinigameCleanHairball::Start() {
    TitleText = _localizationManager->GetString("MINIGAME_HAIRBALL_TITLE");
    if (_slider) {
        _slider->SetInteractable(false);
        _slider->SetValue(0);
    }
    SoftGuidenceText = "MINIGAME_HAIRBALL_EXPLANATION";
}

void MinigameCleanHairball::AddCleanPoints(float points) {
    NoteProgress();
    if (!_slider) return;
    _slider->SetValue(_slider->Value() + points);
    _cleanRatio = CurrentProgress = _slider->Fraction();
    checkForWin();
}

void MinigameCleanHairball::checkForWin() {
    // Points can still arrive after the slider is full, so `_isWon` keeps the exit from running a
    // second time.
    if (_isWon || !_slider || _slider->Value() < _slider->Range().y) return;
    _isWon = true;
    ExitMinigame(true);
}

void HairballMGHairball::OnInjected() {
    _game = GetNode().GetComponentInParent<MinigameCleanHairball>();
    _image = GetNode().GetComponent<Image>();
}

void HairballMGHairball::Update() {
    const Vec2 point = _mainCamera->ScreenToWorld(Input::Pointer().Position);
    // A finger that has just come down rubs from where it pressed, not from where it was last seen.
    const bool isRubbing = Input::IsDown() && _wasDown && GetNode().WorldRect().Contains(point);
    const Vec2 moved = point - _lastPoint;
    // The squared length is compared, so moves shorter than 1e-5 units count as standing still. A
    // move of 0.2 units gives 5 * 0.2 = 1 point.
    if (isRubbing && _game && glm::dot(moved, moved) >= 1e-10f) {
        _game->AddCleanPoints(PointsPerUnit * glm::length(moved));
        if (_image) _image->SetColor(_image->GetColor().WithAlpha(1 - _game->getCleanRatio()));
    }
    _lastPoint = point;
    _wasDown = Input::IsDown();
}

}  // namespace Purrlane
