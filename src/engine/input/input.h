#pragma once

#include <string>

#include "engine/input/pointer_event.h"

namespace Engine {

enum class Key { Back, Backspace, Enter, Paste };

/// The finger and the keys. What the host feeds in is handed out at the start of the next frame.
namespace Input {

const PointerEvent& Pointer();
bool IsDown();
/// In this frame.
bool WentDown();
bool WentUp();
bool WasPressed(Key key);
/// What was typed in this frame.
const std::string& TypedText();

/// The selected node is told so, and told again when a press lands elsewhere or another is selected.
void Select(NodeRef node);
Ref<Node> Selected();
/// What can be touched at a screen point, the frontmost first.
std::vector<Ref<Node>> NodesAt(Vec2 screenPoint);
/// The nearest node, from this one up, that takes presses, clicks or drags.
Ref<Node> ListenerOf(Ref<Node> node);

// For the host.
void FeedPress(Vec2 screenPoint);
void FeedMove(Vec2 screenPoint);
void FeedRelease(Vec2 screenPoint);
void FeedScroll(Vec2 screenPoint, Vec2 notches);
void FeedKey(Key key);
void FeedText(std::string text);

}  // namespace Input
}  // namespace Engine
