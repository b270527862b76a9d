#pragma once

#include "engine/core/object.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class MenuManager;
class ModalDialogueController;
class PopupPackController;

/// Whether a window stands over the café: a menu or the settings, a dialogue (up or waiting its turn) or a pop-up
/// offer. What comes up by itself, such as an achievement's toast or the hub with its news, waits until none is, so
/// that the player meets one thing at a time. A collaborator that is not bound counts as having nothing up.
bool AnyWindowInFront(Ref<MenuManager> menus, Ref<ModalDialogueController> dialogues, Ref<PopupPackController> offers);

}  // namespace Purrlane
