/*
 * Provides the furniture strip's category tabs and a bar that marks how far a strip has scrolled.
 * Tapping a tab only passes its furniture types to the panel; its icons change when SetSelected is
 * called. The bar reads the contents' position and limit on each update and does not move the
 * strip.
 */
#include "shell/ui/strips/scroll_rect_tab.h"

#include "foundation/lib/scene_object_extension.h"
#include "layout/furniture/furniture_mode_ui_controller.h"
#include "shell/ui/strips/scroll_rect_container.h"
#include "shell/ui/strips/scroll_rect_contents.h"

namespace Purrlane {

REGISTER_COMPONENT(ScrollRectTab);
REGISTER_COMPONENT(ScrollRectBar);

void ScrollRectTab::Fields(Archive& archive) {
    archive("furnitureTypes", FurnitureTypes);
}

void ScrollRectTab::Actions(ActionList& actions) {
    actions("SelectTab", this, &ScrollRectTab::SelectTab);
}

void ScrollRectTab::Awake() {
    // Both icons must exist under the tab, since the selection methods use them without a test.
    _inactiveSprite = SceneObjectExtension::SearchForNamedChild<Image>(GetNode(), "Icon");
    _activeSprite = SceneObjectExtension::SearchForNamedChild<Image>(GetNode(), "SelectedIcon");
}

void ScrollRectTab::SelectTab() {
    if (_furnitureModeUIController) _furnitureModeUIController->NavigateToCategory(FurnitureTypes);
}

void ScrollRectTab::SetSelected(bool selected) {
    _activeSprite->GetNode().SetActive(selected);
    _inactiveSprite->GetNode().SetActive(!selected);
}

bool ScrollRectTab::GetSelected() const {
    // The selection is not stored anywhere else: the active icon is the state.
    return _activeSprite->GetNode().IsActive();
}

void ScrollRectBar::Fields(Archive& archive) {
    archive("leftAnchor", leftAnchor);
    archive("rightAnchor", rightAnchor);
}

void ScrollRectBar::Start() {
    _image = GetNode().GetComponent<Image>();
    Ref<Node> top = GetNode();
    // Climbs three levels, or fewer if the root comes first, then searches downwards. Inactive
    // nodes are included because the strip may still be hidden.
    for (int step = 0; step < 3 && top->Parent(); ++step) top = top->Parent();
    container = top->GetComponentInChildren<ScrollRectContainer>(Include::Inactive);
}

// Shown only while a strip that is longer than the screen moves, at the share of the way that it has come.
void ScrollRectBar::Update() {
    const Ref<ScrollRectContents> contents = container ? container->Contents : nullptr;
    // The last test also keeps the division below from dividing by zero.
    const bool isShown = contents && contents->IsMovingOrDragging && contents->MaxScrollWidth < 0;
    // Only the image is switched, not the node, so this method can show it again.
    _image->SetEnabled(isShown);
    if (!isShown) return;
    const float span = std::abs(leftAnchor) + std::abs(rightAnchor);
    float x = contents->GetNode().LocalPosition().x / contents->MaxScrollWidth * span;
    // With anchors at -100 and 100 the span is 200: a quarter of the way gives 50 - 100 = -50, and
    // the far end gives 200 - 100 = 100.
    x += x < span / 2 ? leftAnchor : -rightAnchor;
    // The clamp holds the bar between its anchors even while the content is beyond one of its
    // ends.
    GetNode().SetLocalPosition({Math::Clamp(x, leftAnchor, rightAnchor), GetNode().LocalPosition().y});
}

}  // namespace Purrlane
