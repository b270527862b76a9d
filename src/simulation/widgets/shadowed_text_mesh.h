#pragma once

#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

/// A world label with a soft copy of itself just behind, offset, so that it reads on any floor.
class ShadowedTextMesh : public Component {
public:
    void Fields(Archive& archive) override;

    void SetText(const std::string& text);
    void SetBaseColor(Color colour);
    void SetShadowColor(Color colour);
    /// When the language brings a font of its own.
    void SetShadowFont(const std::string& family);
    Ref<TextMesh> BaseText() {
        Setup();
        return _baseText;
    }
    Ref<TextMesh> ShadowText() {
        Setup();
        return _shadowText;
    }

    Color BaseColor;
    Color ShadowColor{0.30f, 0.16f, 0.15f};
    Vec2 ShadowTextOffset{-0.15f, -0.15f};

private:
    void Awake() override;
    void Setup();

    Ref<TextMesh> _baseText;
    Ref<TextMesh> _shadowText;
};

}  // namespace Purrlane
