#pragma once

namespace Engine {

/// Runs the current runtime's frames in the open window, 30 a second, feeding it the mouse and the keys, until the
/// window is closed, the process is told to end or the game quits. A minimised window pauses the game.
void RunWindowLoop();

}  // namespace Engine
