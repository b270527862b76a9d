#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"

namespace Purrlane {

class FurnitureModeUIController;
class ScrollRectContainer;

/// A tab of the furniture strip, standing for some kinds of furniture: it shows "SelectedIcon" while chosen and
/// "Icon" otherwise.
class ScrollRectTab : public Component {
public:
    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    /// Glides the strip to this tab's kinds.
    void SelectTab();
    void SetSelected(bool selected);
    bool GetSelected() const;
    void SetTabEnabled(bool enabled) { GetNode().SetActive(enabled); }

    std::vector<FurnitureType> FurnitureTypes;

private:
    void Awake() override;

    Ref<Image> _inactiveSprite, _activeSprite;
    Inject<FurnitureModeUIController> _furnitureModeUIController{IfBound};
};

/// A handle that shows how far a strip has been scrolled, while it is dragged or coasting.
class ScrollRectBar : public Component {
public:
    void Fields(Archive& archive) override;

    Ref<ScrollRectContainer> container;
    float leftAnchor = -300;
    float rightAnchor = 300;

private:
    void Start() override;
    void Update() override;

    Ref<Image> _image;
};

}  // namespace Purrlane
