/*
 * Runs the course that the petting games share, from posing the cat to the win. Start looks up the
 * cat, draws one of three ways of petting and poses the dummy while it is hidden. The derived
 * games then report touches through StartPatting and StopPatting and movement through AddToSlider,
 * which checks for the win each time. A full bar leads through CompletedTask to the derived
 * ExitMinigame, which comes back through ExitWithReward to the base class.
 */
#include "minigames/games/cats/cat_petting_minigame.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "foundation/data/data_manager.h"
#include "foundation/lib/list_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/audio_manager.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

namespace {

constexpr std::array SuccessKeys{"MINIGAME_CAT_FEEDBACK_1", "MINIGAME_CAT_FEEDBACK_2", "MINIGAME_CAT_FEEDBACK_3"};
// The order here matters only for the draw. The animation row comes from the enum's own value, so
// drawing index 0 gives BellyRub, which is row 1 of the table.
constexpr std::array BrushTypes{CatBrushType::BellyRub, CatBrushType::NeckRub, CatBrushType::HeadRub};

}  // namespace

void CatPettingMinigame::OnInjected() {
    MinigameBase::OnInjected();
    _slider = GetNode().GetComponentInChildren<Slider>(Include::Inactive);
    if (_slider) _slider->SetValue(0);
    if (const Ref<Node> dummy = GetNode().FindInDepth("DummyCat")) _dummyCat = dummy->GetComponent<Rig>();
    if (_dummyCat) _dummyCat->SetEnabled(false);  // shown once it has taken its pose and coat
}

// Without a cat record or a matching entry the game still starts: the title gets an empty name and
// the dummy keeps the skin it has.
void CatPettingMinigame::Start() {
    if (CatRecord) CatData = _dataManager->CatsDB.GetByID(CatRecord->ItemID);
    if (!CatData) Log::Warning("{0} has no cat to pet", GetNode().Name);
    const std::string name = CatData ? _localizationManager->GetString(CatData->Name) : "";
    TitleText = Format(_localizationManager->GetString("MINIGAME_CAT_TITLE"), name);
    _brushType = BrushTypes[Random::Range(0, static_cast<int>(BrushTypes.size()))];
    if (_dummyCat) {
        const float mix = _dummyCat->MixSeconds();
        // With no mix time the waiting pose is taken at once instead of being blended into from
        // the template's pose. The old value is put back so that later changes of animation blend
        // as before.
        _dummyCat->SetMixSeconds(0);
        _dummyCat->Play(Animations().WaitingPose, true);
        _dummyCat->SetMixSeconds(mix);
        if (CatData) _dummyCat->SetSkin(CatData->ResourceTag);
    }
    StartRoutine(ShowCatSoon());
    SoftGuidenceText = "MINIGAME_CAT_EXPLANATION";
    MinigameSuccessText.insert(MinigameSuccessText.end(), SuccessKeys.begin(), SuccessKeys.end());
}

Routine CatPettingMinigame::ShowCatSoon() {
    co_await Seconds(ShowCatAfterSeconds);
    if (_dummyCat) _dummyCat->SetEnabled(true);
}

void CatPettingMinigame::StartPatting() {
    NoteProgress();
    // Patting goes on being restarted while the finger keeps moving: a rub that plays already carries on, so that
    // the cat neither twitches nor purrs over itself.
    const auto& rubs = Animations().Rubs;
    if (!_dummyCat || std::ranges::find(rubs, _dummyCat->CurrentAnimation()) != rubs.end()) return;
    _audioManager->PlaySFX(AudioEvent::Grooming);
    _dummyCat->Play(ListExtensions::RandomItem(rubs), true);
}

void CatPettingMinigame::StopPatting() {
    // A release can arrive after the win, and the waiting pose must not replace the happy
    // animation then.
    if (_dummyCat && !GameOver) {
        const float mix = _dummyCat->MixSeconds();
        _dummyCat->SetMixSeconds(StopPattingMixSeconds);
        _dummyCat->Play(Animations().WaitingPose, true);
        _dummyCat->SetMixSeconds(mix);
    }
    NoteProgress();
}

void CatPettingMinigame::AddToSlider(float amount) {
    // Without a slider nothing is ever added, so the game cannot be won by petting.
    if (!_slider) return;
    _slider->SetValue(_slider->Value() + amount);
    CurrentProgress = _slider->Fraction();
    CheckForWin();
}

void CatPettingMinigame::CheckForWin() {
    if (!GameOver && _slider && _slider->Value() >= _slider->Range().y) CompletedTask();
}

void CatPettingMinigame::CompletedTask() {
    // Set before anything else, because CheckForWin tests it: the win, its sound and the exit then
    // happen once, even if more progress comes in.
    GameOver = true;
    if (_dummyCat) {
        _dummyCat->Play(Animations().Success, true);
        _dummyCat->TimeScale = SuccessTimeScale;
    }
    _audioManager->PlaySFX(AudioEvent::CatNoise);
    ExitMinigame(true);
}

// Calls the base class's ExitMinigame by its qualified name. A plain call would go to the derived
// override, which calls this method, and never end.
void CatPettingMinigame::ExitWithReward() {
    if (_dummyCat) Destroy(Ref<Node>(&_dummyCat->GetNode()), DummyCatLifeAfterExit);
    MinigameBase::ExitMinigame(true);
}

}  // namespace Purrlane
