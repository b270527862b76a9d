/*
 * Places the node afresh each frame from its home x, not from where it last stood, so it returns
 * home once there is room.
 */
#include "shell/ui/widgets/keep_inside_screen.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Purrlane {

REGISTER_COMPONENT(KeepInsideScreen);

void KeepInsideScreen::Fields(Archive& archive) {
    archive("margin", Margin);
}

void KeepInsideScreen::LateUpdate() {
    const Ref<Canvas> canvas = GetNode().GetComponentInParent<Canvas>();
    const Ref<Node> parent = GetNode().Parent();
    if (!canvas || !parent) return;
    const float unit = canvas->GetNode().WorldScale().x;
    const float centre = parent->Position().x + _homeX * unit;
    const float reach = (GetNode().Size().x / 2 + Margin) * unit;
    const Rect view = Screen::View();
    // In a view from 0 to 100 with reach 30, a centre at 90 shifts by -20. The inner max keeps the
    // clamp's bounds in order when the box is wider than the view; its left side then wins.
    const float shift =
        std::clamp(centre, view.Min.x + reach, std::max(view.Min.x + reach, view.Max.x - reach)) - centre;
    GetNode().SetAnchoredPosition({_homeX + shift / unit, GetNode().AnchoredPosition().y});
}

}  // namespace Purrlane
