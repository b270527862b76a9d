/*
 * Connects one sprite renderer of the room to the floor and wall service: the object registers
 * itself under its kind, and its sprite is then set by customisation id. The kind decides which
 * resource calls are used. The asynchronous setter ends only once its request has been answered,
 * while the plain one starts the load and returns.
 */
#include "layout/rooms/customisable_environment_object.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/resources/resource_manager.h"
#include "layout/rooms/environment_customisation_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomisableEnvironmentObject);

void CustomisableEnvironmentObject::Fields(Archive& archive) {
    archive("FurnitureType", FurnitureType);
}

void CustomisableEnvironmentObject::OnInjected() {
    // At injection, so that the sprites of a map that starts hidden join too.
    _spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    // The renderer is looked up before this call, so that it is ready should a sprite be set as
    // part of registering.
    _environmentCustomisationManager->RegisterEnvironmentObject(this, FurnitureType);
}

void CustomisableEnvironmentObject::OnDestroy() {
    UnsetCustomisationSprite();
}

// The field FurnitureType hides the type of the same name inside the class, so the enum has to be
// reached through its namespace.
bool CustomisableEnvironmentObject::IsEnvironmentSprite() const {
    using enum Purrlane::FurnitureType;
    return FurnitureType == WorldFloor || FurnitureType == WorldWall || FurnitureType == WorldDivider ||
           FurnitureType == WorldEntranceFloor;
}

void CustomisableEnvironmentObject::SetCustomisationSprite(const std::string& customisationID) {
    if (IsEnvironmentSprite())
        _resourceManager->GetEnvironmentSpriteIntoRenderer(customisationID, _spriteRenderer);
    else
        _resourceManager->GetFurnitureSpriteIntoRenderer(customisationID, _spriteRenderer);
}

Routine CustomisableEnvironmentObject::SetCustomisationSpriteAsync(std::string customisationID) {
    if (IsEnvironmentSprite()) {
        co_await _resourceManager->GetEnvironmentSpriteIntoRendererAsync(customisationID, _spriteRenderer);
        co_return;
    }
    // The service owns the answer, so that the wait ends even if this object goes first.
    ResourceManager& resources = *_resourceManager;
    // Starts as false. The flag is shared because the callback and the waiting routine each need
    // it and either may outlast the other.
    const auto hasArrived = std::make_shared<bool>();
    resources.GetSpriteFromCustomisationID(customisationID,
                                           {&resources, [renderer = _spriteRenderer, hasArrived](SpritePtr sprite) {
                                                // The callback holds its own reference to the
                                                // renderer instead of reaching through this object.
                                                // A renderer that is gone is skipped, but the flag
                                                // is still set, or the wait below would not end.
                                                if (renderer) renderer->SetSprite(std::move(sprite));
                                                *hasArrived = true;
                                            }});
    co_await Until([hasArrived] { return *hasArrived; });
}

void CustomisableEnvironmentObject::UnsetCustomisationSprite() {
    if (_spriteRenderer) _spriteRenderer->SetSprite(nullptr);
}

}  // namespace Purrlane
