#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "shell/ui/input/input_blocker.h"

namespace Purrlane {

NAMED_ENUM(BlockerLayer, All, HUD, World, HUDandWorld, None);

/// Puts blockers between the player and the game: one shared blocker each in front of everything, of the HUD's
/// buttons and of the world, and a stack of blockers behind pop-up panels. A shared blocker counts its holders and
/// only fades out when the last of them lets go; asking for it again while it fades brings it back.
class InputBlockerManager : public Object {
public:
    static constexpr int BlockerOrder = 10000;

    void CreateBlockingLayer(BlockerLayer layer, bool fade, bool tapToClose, OnBlockerDismissedHandler handle,
                             bool visible);
    void RemoveBlockingLayer(BlockerLayer layer, float animationDuration);

    /// Buttons of these names stay usable while the HUD is blocked. A name may be added more than once.
    void AddObjectToUnblockedList(const std::string& buttonName) { _unblockedButtons.push_back(buttonName); }
    bool CheckObjectInUnblockedList(const std::string& buttonName) const;
    void RemoveObjectFromUnblockedList(const std::string& buttonName);

    /// True while the HUD's blocker is up; every `CustomButton` that is not on the unblocked list ignores the finger.
    bool UIBlocked = false;

    // For the tests and the developer's tools.
    Ref<InputBlocker> AllBlocker() const { return _allBlocker; }
    Ref<InputBlocker> HUDBlocker() const { return _HUDBlocker; }
    Ref<InputBlocker> WorldBlocker() const { return _worldBlocker; }
    std::vector<Ref<InputBlocker>> HUDandWorldBlockers();

private:
    void CreateAll(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible);
    void CreateHUD(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible);
    void CreateWorld(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible);
    void CreateHUDandWorld(bool fade, bool tapToClose, OnBlockerDismissedHandler handle, bool visible);
    /// Joins an existing shared blocker; a blocker that was fading out comes back with this holder alone.
    static void Join(InputBlocker& blocker, int& extraHolders);
    /// Drops a holder, or else fades the blocker out; true when it fades.
    static bool Leave(InputBlocker& blocker, int& extraHolders, float animationDuration);
    Ref<InputBlocker> TopOfStack();

    Inject<InputBlockerController> _inputBlockerController;
    std::vector<std::string> _unblockedButtons;
    Ref<InputBlocker> _allBlocker;
    int _referenceAllBlockerAmount = 0;
    Ref<InputBlocker> _HUDBlocker;
    int _referenceHUDBlockerAmount = 0;
    Ref<InputBlocker> _worldBlocker;
    int _referenceWorldBlockerAmount = 0;
    std::vector<Ref<InputBlocker>> _HUDandWorldBlockers;
};

}  // namespace Purrlane
