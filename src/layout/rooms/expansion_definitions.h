#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_id.h"

namespace Purrlane {

/// One area of a map that opens at some expansion level: the size of its node's rectangle, centred on the node.
class ExpansionArea : public Component {
public:
    void Fields(Archive& archive) override;
    Rect GetExpansionAreaRect() const;

    /// The same text as the area's row of the expansion table.
    std::string ID;
};

/// The areas of one map, as the scene lays them out; the map bounds hand out the shown map's.
class ExpansionDefinitions : public Component {
public:
    void Fields(Archive& archive) override;
    /// The exact id, letter case included.
    bool DoesExpansionExistForID(const std::string& id) const;
    /// The first area of that id; an empty rectangle when there is none.
    Rect GetExpansionAreaRectForID(const std::string& id) const;
    const std::vector<Ref<ExpansionArea>>& Areas() const { return _expansionAreas; }

    MapID MapContext = MapID::Cafe;

private:
    void Awake() override;
    Ref<ExpansionArea> Find(const std::string& id) const;

    std::vector<Ref<ExpansionArea>> _expansionAreas;
};

}  // namespace Purrlane
