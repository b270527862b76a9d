/*
 * Turns queued host input into pointer events for nodes. The `Feed` functions only append to a
 * queue; `HandOut` takes entries from it in the input phase, updates the shared `Pointer`, finds
 * the node under it and calls the handlers for scroll, enter, drag, press and release in that
 * order. `Press` fixes the targets of the gesture, `Drag` may take the press away from its node,
 * and `Release` uses the targets and then resets the pointer. What went down, went up or was typed
 * holds until the next `HandOut`.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// In canvas units, so that it feels the same in any window.
constexpr float DragThreshold = 12;

// A node whose handlers are all disabled counts as having none, so `Nearest` goes on to its
// parent.
template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Ref<Node>& node) {
    auto handlers = node ? node->GetComponents<Handler>() : std::vector<Ref<Handler>>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class... Handlers>
Ref<Node> Nearest(Ref<Node> node) {
    while (node && (HandlersOn<Handlers>(node).empty() && ...)) node = node->Parent();
    return node;
}

class InputSystem : public Object {
public:
    // The order of the kinds matters: those up to `Scroll` carry a position, and `HandOut` relies
    // on that to leave the pointer in place for keys and text.
    struct Fed {
        enum { Press, Move, Release, Scroll, KeyPress, Text } Kind;
        Vec2 Position;
        Vec2 Notches;
        Key Pressed{};
        std::string Typed;
    };

    InputSystem() {
        Runtime::On(Phase::Input).Subscribe(this, &InputSystem::HandOut);
        // The release of a finger that is down when the game is left would never come.
        Runtime::Current().OnPause.Subscribe(this, [this](bool isPaused) {
            Queue.clear();
            Pointer.MayClick = false;
            if (IsDown) Queue.push_back({Fed::Release, Pointer.Position});
        });
    }

    static InputSystem& Get() { return Runtime::Get<InputSystem>(); }

    void Select(Ref<Node> node) {
        if (node == Selected) return;
        // `Selected` changes before the old node is told, so its handler sees the new selection.
        // If that handler selects something else, the check below keeps `node` from hearing of a
        // selection it no longer has.
        Send(std::exchange(Selected, node), &IDeselectHandler::OnDeselect);
        if (Selected == node) Send(node, &ISelectHandler::OnSelect);
    }

    std::vector<Ref<Node>> NodesAt(Vec2 screenPoint) {
        Canvas::FitAll();
        _stage.Collect();
        return _stage.NodesAt(Screen::ToWorld(screenPoint));
    }

    std::deque<Fed> Queue;
    PointerEvent Pointer;
    Ref<Node> Selected;
    std::vector<Key> Keys;
    std::string Typed;
    bool IsDown = false;
    bool WentDown = false;
    bool WentUp = false;

private:
    template <class Handler>
    void Send(Ref<Node> node, void (Handler::*method)(PointerEvent&)) {
        for (const Ref<Handler>& handler : HandlersOn<Handler>(node)) {
            if (handler) Guard([&] { ((*handler).*method)(Pointer); });
        }
    }

    // A frame takes at most one press, release or key, so that the game sees each of them however fast they come.
    void HandOut() {
        const Vec2 before = Pointer.Position;
        WentDown = WentUp = false;
        Keys.clear();
        Typed.clear();
        Pointer.Scroll = {};
        // With a press, a move and a release queued, the first frame takes the press and the next
        // takes the move and the release together. Scroll notches and text taken in one frame add
        // up.
        while (!Queue.empty() && !WentDown && !WentUp && Keys.empty()) {
            const Fed fed = std::move(Queue.front());
            Queue.pop_front();
            if (fed.Kind <= Fed::Scroll) Pointer.Position = fed.Position;
            if (fed.Kind == Fed::KeyPress) Keys.push_back(fed.Pressed);
            // A second press while down, or a release while up, counts only as a move.
            WentDown = fed.Kind == Fed::Press && !IsDown;
            WentUp = fed.Kind == Fed::Release && IsDown;
            Pointer.Scroll += fed.Notches;
            Typed += fed.Typed;
        }
        // A finger can come down anywhere, so the jump from its last place is no movement.
        Pointer.Delta = WentDown ? Vec2() : Pointer.Position - before;
        if (!IsDown && !WentDown && Pointer.Scroll == Vec2()) return;

        const auto nodes = NodesAt(Pointer.Position);
        Pointer.Hit = nodes.empty() ? nullptr : nodes.front();
        if (Pointer.Scroll != Vec2()) Send(Nearest<IScrollHandler>(Pointer.Hit), &IScrollHandler::OnScroll);
        if (IsDown || WentDown) Enter(Pointer.Hit);
        if (IsDown && Pointer.Delta != Vec2()) Drag();
        if (WentDown) Press();
        if (WentUp) Release();
    }

    // Compares the chain from the hit node to the root with the previous one. Moving from a child
    // to its sibling exits the one and enters the other, while their parent hears nothing; null
    // exits all that were entered.
    void Enter(Ref<Node> hit) {
        std::vector<Ref<Node>> chain;
        for (; hit; hit = hit->Parent()) chain.push_back(hit);
        const auto before = std::exchange(_entered, chain);
        for (const Ref<Node>& node : before) {
            if (std::ranges::count(chain, node) == 0) Send(node, &IPointerExitHandler::OnPointerExit);
        }
        for (const Ref<Node>& node : chain) {
            if (std::ranges::count(before, node) == 0) Send(node, &IPointerEnterHandler::OnPointerEnter);
        }
    }

    void Press() {
        IsDown = true;
        Pointer.PressPosition = Pointer.Position;
        Pointer.MayClick = true;
        // The selection survives only if the selected node is the nearest one with a selection
        // handler. A press selects nothing by itself; that takes a call to `Input::Select`.
        if (Nearest<ISelectHandler, IDeselectHandler>(Pointer.Hit) != Selected) Select(nullptr);
        _clickTarget = Nearest<IPointerClickHandler>(Pointer.Hit);
        Pointer.DragTarget = Nearest<IDragHandler>(Pointer.Hit);
        Pointer.PressTarget = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(Pointer.Hit);
        Send(Nearest<IPointerDownHandler>(Pointer.Hit), &IPointerDownHandler::OnPointerDown);
    }

    void Drag() {
        if (!Pointer.DragTarget) return;
        if (!Pointer.IsDragging) {
            // Canvas units become pixels here: in a window half as many pixels wide as the canvas
            // has units, 12 becomes 6.
            const float threshold = DragThreshold * Screen::Size().x / Canvas::Width;
            if (glm::distance(Pointer.Position, Pointer.PressPosition) < threshold) return;
            Send(Pointer.DragTarget, &IBeginDragHandler::OnBeginDrag);
            Pointer.IsDragging = true;
        }
        // The pressed node gets its release now and can no longer be clicked. Its target becomes
        // null, so later passes through here send to nobody. When one node takes both press and
        // drag, a click stays possible.
        if (Pointer.PressTarget != Pointer.DragTarget) {
            Pointer.MayClick = false;
            Send(std::exchange(Pointer.PressTarget, nullptr), &IPointerUpHandler::OnPointerUp);
        }
        Send(Pointer.DragTarget, &IDragHandler::OnDrag);
    }

    void Release() {
        IsDown = false;
        // Judged before the handlers run, as they may change the nodes; `MayClick` is read again
        // below because the release handler can withdraw the click.
        const bool isClick = Pointer.MayClick && Nearest<IPointerClickHandler>(Pointer.Hit) == _clickTarget;
        Send(Pointer.PressTarget, &IPointerUpHandler::OnPointerUp);
        if (isClick && Pointer.MayClick) Send(_clickTarget, &IPointerClickHandler::OnPointerClick);
        if (Pointer.IsDragging) Send(Pointer.DragTarget, &IEndDragHandler::OnEndDrag);
        Enter(nullptr);
        // The position stays, as the next `HandOut` measures movement from it.
        Pointer = {.Position = Pointer.Position, .PressPosition = Pointer.PressPosition};
    }

    Stage _stage;
    Ref<Node> _clickTarget;
    std::vector<Ref<Node>> _entered;
};

}  // namespace

Vec2 PointerEvent::WorldPosition() const {
    return Screen::ToWorld(Position);
}

namespace Input {

const PointerEvent& Pointer() {
    return InputSystem::Get().Pointer;
}

bool IsDown() {
    return InputSystem::Get().IsDown;
}

bool WentDown() {
    return InputSystem::Get().WentDown;
}

bool WentUp() {
    return InputSystem::Get().WentUp;
}

bool WasPressed(Key key) {
    return std::ranges::count(InputSystem::Get().Keys, key) > 0;
}

const std::string& TypedText() {
    return InputSystem::Get().Typed;
}

void Select(NodeRef node) {
    InputSystem::Get().Select(node);
}

Ref<Node> Selected() {
    return InputSystem::Get().Selected;
}

std::vector<Ref<Node>> NodesAt(Vec2 screenPoint) {
    return InputSystem::Get().NodesAt(screenPoint);
}

// Handlers for scroll, selection or enter alone do not count.
Ref<Node> ListenerOf(Ref<Node> node) {
    return Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(node);
}

void FeedPress(Vec2 screenPoint) {
    InputSystem::Get().Queue.push_back({InputSystem::Fed::Press, screenPoint});
}

void FeedMove(Vec2 screenPoint) {
    InputSystem::Get().Queue.push_back({InputSystem::Fed::Move, screenPoint});
}

void FeedRelease(Vec2 screenPoint) {
    InputSystem::Get().Queue.push_back({InputSystem::Fed::Release, screenPoint});
}

void FeedScroll(Vec2 screenPoint, Vec2 notches) {
    InputSystem::Get().Queue.push_back({InputSystem::Fed::Scroll, screenPoint, notches});
}

void FeedKey(Key key) {
    InputSystem::Get().Queue.push_back({.Kind = InputSystem::Fed::KeyPress, .Pressed = key});
}

void FeedText(std::string text) {
    InputSystem::Get().Queue.push_back({.Kind = InputSystem::Fed::Text, .Typed = std::move(text)});
}

}  // namespace Input
}  // namespace Engine
