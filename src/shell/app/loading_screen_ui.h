#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class LocalizationManager;
class PlayerAccountManager;

NAMED_ENUM(LoadingScreenMode, Normal, Lounge);

/// Paw prints that appear one after another and fade away, over and over.
class LoadingPaws : public Component {
public:
    void Fields(Archive& archive) override;

    void Show();
    void Hide();
    void StartAnimation();
    void StopAnimation();

    float DelayBetweenShow = 0.33f;
    float DelayBeforeEvaporate = 1;
    float EvaporationDuration = 1;

private:
    void Awake() override;
    Routine Animate();

    std::vector<Ref<Graphic>> _elements;
};

/// The full-screen picture that hides the café while it is built, while the game is away and while the player moves
/// between the café and the lounge. While `ForceLoadingScreen` is on, nobody can take it down.
class LoadingScreenUI : public Component {
public:
    void Fields(Archive& archive) override;

    /// Refused, with an empty handle, while a cover is showing.
    RoutineHandle Show(bool fade, bool showPaws, LoadingScreenMode mode);
    /// Refused, with an empty handle, while forced, when nothing is showing, or for the other cover.
    RoutineHandle Hide(bool fade, LoadingScreenMode mode);

    bool ShowOnStart = true;
    float FadeDuration = 1;
    Ref<Node> NormalLoadingScreen;
    Ref<Node> LoungeLoadingScreen;
    bool ForceLoadingScreen = true;
    bool IsShowing = false;

private:
    void Awake() override;
    void Start() override;
    Routine Fade(float from, float to, LoadingScreenMode mode, std::function<void()> onFinished);
    std::vector<Ref<Graphic>>& Graphics(LoadingScreenMode mode);
    static void SetAlpha(const std::vector<Ref<Graphic>>& graphics, float alpha);

    Inject<PlayerAccountManager> _playerAccountManager;
    Inject<LocalizationManager> _localizationManager;
    /// What is shown and hidden: both covers and the paws.
    Ref<Node> _cover;
    std::vector<Ref<Graphic>> _normalFadableElements;
    std::vector<Ref<Graphic>> _loungeFadableElements;
    Ref<Text> _userIDText;
    Ref<Image> _logo;
    Ref<LoadingPaws> _loadingPaws;
    RoutineHandle _fading;
    LoadingScreenMode _currentLoadingScreenMode = LoadingScreenMode::Normal;
};

/// The progress of the login screen's download of data files.
class LoadingBar : public Component {
public:
    void EnableText(bool isEnabled);
    void SetText(int current, int total);
    /// Shows the bar, empty at 0.
    void SetFillPercent(float fraction);

private:
    void Awake() override;
    void Start() override;

    Ref<Image> _loadingBarImage;
    Ref<Text> _loadingText;
};

}  // namespace Purrlane
