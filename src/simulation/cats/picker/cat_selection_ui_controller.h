#pragma once

#include <string>

#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_scene_controller.h"

namespace Purrlane {

class BackButtonManager;
class CatSelectionUIBehaviour;
class HintsManager;
class ICatAssignable;
class ItemSelectionScrollViewManager;

/// Opens and closes the cat picker, the strip of cat cards that slides up when the player taps a waiting customer
/// or a station. It keeps the target it was opened for; the strip shows only the cats that may serve it.
class CatSelectionUIController : public UISceneController {
public:
    static constexpr const char* SceneNameOfPicker = "CatSelectionUI";
    static constexpr int BackButtonPriority = 100;

    /// Keeps the target and shows the picker; once its scene is there, the strip fills for the target.
    void ShowScrollView(Ref<ICatAssignable> target);
    /// While the picker shows: the target becomes the current one and the strip fills for it.
    void SetCatAssignableInUIBehaviour();
    void ShowUI(Callback<> onFinishedLoadingCallback = {}) override;
    void HideUI(Callback<> onFinishedUnloadingCallback = {}) override;
    /// Redraws the card of that cat while the picker shows.
    void UpdateCardForID(const std::string& id);
    /// The strip while the picker shows, else none.
    Ref<CatSelectionUIBehaviour> Strip() const;

private:
    void OnInjected() override;

    Ref<ICatAssignable> _catAssignableBehaviour;

    Inject<ItemSelectionScrollViewManager> _itemSelectionScrollViewManager;
    Inject<BackButtonManager> _backButtonManager;
    Inject<HintsManager> _hintsManager{IfBound};
};

}  // namespace Purrlane
