#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "layout/furniture/furniture_type.h"
#include "simulation/navigation/world_bounds.h"

namespace Purrlane {

/// A rectangle of a map where furniture of the kinds it names may stand; a marked row is floor where nothing stands,
/// such as the row in front of the wall or the path from the door.
class FurnitureRuleArea : public WorldBounds {
public:
    void Fields(Archive& archive) override;
    void SetupValidFurnitureTypes();
    const std::vector<FurnitureType>& GetValidFurnitureTypes() const { return _validTypes; }
    /// The developer's outline, in the colours of the kinds that it allows.
    void SetDrawBounds(bool draw);

    bool Normal = false;
    bool Rug = false;
    bool Wall = false;
    bool FloorObject = false;
    bool Interactive = false;
    bool MarkedRow = false;

private:
    static constexpr float OutlineWidth = 0.04f;

    void Awake() override;
    Color OutlineColor() const;

    Ref<LineRenderer> _debugRectangle;
    std::vector<FurnitureType> _validTypes;
};

/// The rule areas of one map, the first of which that holds a point decides what may stand there.
class FurnitureBounds : public Component {
public:
    void Fields(Archive& archive) override;
    /// A new empty list where no area holds the point; the edges count as inside.
    std::vector<FurnitureType> GetValidFurnitureTypes(Vec2 point) const;
    bool IsPointInBounds(Vec2 point) const;
    bool GetIsMarkedRow(Vec2 point) const;
    void SetDrawBounds(bool draw);
    /// Takes the rule areas among the children, in child order; done when the group wakes.
    void CollectRuleAreas();

    /// The outlines of the areas, for the developer.
    bool DrawBounds = false;

private:
    void Awake() override;

    std::vector<Ref<FurnitureRuleArea>> _fras;
};

}  // namespace Purrlane
