#pragma once

#include <string>

#include "engine/core/container.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"
#include "layout/furniture/furniture_type.h"

namespace Engine {
class SpriteRenderer;
}

namespace Purrlane {

class EnvironmentCustomisationManager;
class ResourceManager;

/// A sprite of the room that follows the map's chosen floor or wall: a floor tile, the wall, a divider, the entrance
/// floor, a door or a window. It joins the floor and wall service as it is created, under its kind.
class CustomisableEnvironmentObject : public Component {
public:
    void Fields(Archive& archive) override;

    /// Starts loading the sprite of that name; it is shown when it arrives.
    void SetCustomisationSprite(const std::string& customisationID);
    /// The same load, ending once the sprite is shown.
    Routine SetCustomisationSpriteAsync(std::string customisationID);
    void UnsetCustomisationSprite();

    FurnitureType GetFurnitureType() const { return FurnitureType; }

    /// Which kind of sprite this is; set in the scene.
    Purrlane::FurnitureType FurnitureType = Purrlane::FurnitureType::WorldFloor;

private:
    void OnInjected() override;
    void OnDestroy() override;
    /// Floors, walls, dividers and entrance floors come from the room's own atlas; doors and windows from the
    /// furniture's.
    bool IsEnvironmentSprite() const;

    Inject<EnvironmentCustomisationManager> _environmentCustomisationManager;
    Inject<ResourceManager> _resourceManager;
    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Purrlane
