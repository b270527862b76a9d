/*
 * Transfers the colour and additive flag after the sorting fields, and adds the renderer to a
 * stage.
 */
#include "engine/render/renderer.h"

#include "engine/render/stage.h"

namespace Engine {

REGISTER_TYPE(Renderer);

void Renderer::Fields(Archive& archive) {
    Sorted::Fields(archive);
    archive("color", _color);
    archive("additive", IsAdditive);
}

void Renderer::EnterStage(Stage& stage) {
    stage.Add(*this, this, nullptr);
}

}  // namespace Engine
