/*
 * Fits the outermost screen canvases to the camera's view and passes sorting, fading, touch and
 * masking down the tree. Enabled canvases sit in one shared list, which `FitAll` goes through; the
 * `EnterStage` methods change the stage's current context.
 */
#include "engine/ui/canvas.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

struct Canvases : Object {
    // The first canvas to be enabled thereby starts the layout, whose phase calls `FitAll`.
    Canvases() { Layout::KeepUpToDate(); }
    std::vector<Ref<Canvas>> Enabled;
};

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

void Canvas::Fields(Archive& archive) {
    Sorted::Fields(archive);
    archive("inWorld", IsInWorld);
}

void Canvas::OnEnable() {
    Runtime::Get<Canvases>().Enabled.emplace_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(Runtime::Get<Canvases>().Enabled, Ref(this));
}

void Canvas::FitAll() {
    for (const Ref<Canvas>& canvas : Runtime::Get<Canvases>().Enabled) canvas->Fit();
}

void Canvas::Fit() {
    Node& node = GetNode();
    const Ref<Node> parent = node.Parent();
    if (IsInWorld || (parent && parent->GetComponentInParent<Canvas>())) return;
    const Rect view = Screen::View();
    // A screen of 1080 by 1920 gives 720 by 1280 units. In a view 7.2 wide the scale is 0.01, or
    // 0.005 below a parent scaled by 2.
    const Vec2 size(Width, Width * Screen::Size().y / Screen::Size().x);
    const Vec2 scale = view.Width() / Width / (parent ? parent->WorldScale() : Vec2(1));
    node.SetPlacement({.AnchoredPosition = parent ? parent->ToLocal(view.Center()) : view.Center(),
                       .SizeDelta = size,
                       .Scale = scale});
}

void Canvas::EnterStage(Stage& stage) {
    Stage::Context& here = stage.Here();
    here.Key = KeyWithin(here.Key);
    here.IsInCanvas |= !IsInWorld;
    // What is sorted on its own is lifted out of the masks around it.
    if (HasOwnSorting()) here.Mask = Stage::None;
}

void CanvasGroup::Fields(Archive& archive) {
    archive("alpha", _alpha);
    archive("touch", CatchesTouches);
    archive("interactable", IsInteractable);
}

void CanvasGroup::EnterStage(Stage& stage) {
    // Nested groups multiply: 0.5 within 0.5 leaves 0.25. Touches refused further out stay
    // refused.
    stage.Here().Alpha *= _alpha;
    stage.Here().TakesTouches &= CatchesTouches;
}

void Mask::Fields(Archive& archive) {
    archive("followsPicture", FollowsPicture);
}

void Mask::EnterStage(Stage& stage) {
    stage.AddMask(GetNode().WorldRect(), FollowsPicture ? GetNode().GetComponent<Renderer>().Get() : nullptr);
}

}  // namespace Engine
