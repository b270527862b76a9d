#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "minigames/framework/minigame_base.h"

namespace Engine {
class Rig;
class Slider;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
struct CatInfoData;

/// Where the cat likes to be petted this time; it only picks the animations.
NAMED_ENUM(CatBrushType, NeckRub, BellyRub, HeadRub);

/// The animations of one way of petting: the pose while waiting, the rubs (one is drawn each time), the happy end.
struct PettingAnimations {
    std::string WaitingPose;
    std::vector<std::string> Rubs;
    std::string Success;
};
using PettingAnimationTable = std::array<PettingAnimations, 3>;

/// What the brushing and the cat-toy games share. A copy of the waiting cat, in its own coat, lies in the window in
/// one of three poses; while the player pets it, it plays a rub, and the progress bar (a hidden slider of the
/// template, whose range is the tuning) fills. When the bar is full the cat plays its happy animation, purrs and the
/// game ends with its reward.
class CatPettingMinigame : public MinigameBase {
public:
    static constexpr float ShowCatAfterSeconds = 0.15f;
    static constexpr float StopPattingMixSeconds = 0.1f;
    static constexpr float SuccessTimeScale = 0.85f;
    /// Long enough for the window's success show.
    static constexpr float DummyCatLifeAfterExit = 3.9f;

    void StartPatting();
    void StopPatting();
    void CheckForWin();
    void CompletedTask();

    CatBrushType BrushType() const { return _brushType; }
    const PettingAnimations& Animations() const { return AnimationTable()[static_cast<int>(_brushType)]; }
    Ref<Engine::Slider> ProgressSlider() const { return _slider; }
    Ref<Engine::Rig> DummyCat() const { return _dummyCat; }

    std::shared_ptr<CatInfoData> CatData;
    bool GameOver = false;

protected:
    void OnInjected() override;
    void Start() override;
    /// Adds to the bar, which keeps within its range, and wins once it is full.
    void AddToSlider(float amount);
    /// Destroys the dummy cat after the show and leaves with the reward, whatever the flag says.
    void ExitWithReward();

    virtual const PettingAnimationTable& AnimationTable() const = 0;

    Inject<AudioManager> _audioManager;

private:
    Routine ShowCatSoon();

    CatBrushType _brushType = CatBrushType::HeadRub;
    Ref<Engine::Slider> _slider;
    Ref<Engine::Rig> _dummyCat;
};

}  // namespace Purrlane
