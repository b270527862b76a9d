/*
 * Offers two developer actions that single out a free cat and pan the camera to it. Both go
 * through the cat manager's free cats and reach a cat's mind through its body, passing over a cat
 * that lacks either. One leaves the choice to the mini-interaction manager and then looks for a
 * waiting cat, while the other chooses by distance from the camera.
 */
#include "simulation/dev/dev_attention_button.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "shell/app/global_settings.h"
#include "simulation/camera/camera_controller.h"
#include "simulation/cats/cat_ai.h"
#include "simulation/cats/cat_behaviour.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"
#include "simulation/cats/mini_interaction_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(DevAttentionButton);

void DevAttentionButton::Start() {
    GetNode().SetActive(_globalSettings->DevMenuEnabled());
}

void DevAttentionButton::Actions(ActionList& actions) {
    actions("MiniInteraction", this, &DevAttentionButton::AskForAttention);
    actions("MinigameWait", this, &DevAttentionButton::WaitForMinigame);
}

void DevAttentionButton::AskForAttention() {
    _miniInteractionManager->TriggerNewMiniInteraction();
    // The trigger hands back no cat, so the one to show is found by its state: the first that
    // waits. If none does, the camera stays put.
    for (const auto& cat : _catManager->GetAllFreeCatsInWorld()) {
        const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>();
        const Ref<CatAI> mind = body ? body->CatMind() : Ref<CatAI>();
        if (mind && mind->IsWaitingForMiniInteraction()) return LookAt(*mind);
    }
}

void DevAttentionButton::LookAt(const CatAI& mind) {
    if (const Ref<CameraController> camera = _mainCamera->GetNode().GetComponent<CameraController>()) {
        camera->PanToPoint(mind.Behaviour->GetNode().Position());
    }
}

void DevAttentionButton::WaitForMinigame() {
    const Vec2 middle = _mainCamera->GetNode().Position();
    Ref<CatAI> nearest;
    float nearestDistance = 0;
    for (const auto& cat : _catManager->GetAllFreeCatsInWorld()) {
        const Ref<CatBehaviour> body = cat->Behaviour.As<CatBehaviour>();
        const Ref<CatAI> mind = body ? body->CatMind() : Ref<CatAI>();
        if (!mind || mind->CanRunMinigame()) continue;
        const float distance = glm::distance(body->GetNode().Position(), middle);
        // The empty check lets the first candidate win, so the starting distance of 0 is never
        // compared. Distances of 3, 2 and 5 leave the cat at 2.
        if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::tuple(mind, distance);
    }
    if (!nearest) return;
    nearest->StartWaitingForMinigame(MinigameType::Brush);
    LookAt(*nearest);
}

}  // namespace Purrlane
