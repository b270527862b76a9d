#pragma once

#include <memory>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/object.h"
#include "foundation/lib/prelude.h"
#include "simulation/entities/map_id.h"

namespace Engine {
class Component;
}

namespace Purrlane {

struct BaseData;

/// The base of the saved record of every thing in the world. Records are shared, and told apart by identity.
struct ItemInstance : std::enable_shared_from_this<ItemInstance> {
    /// Given when the record is first linked to a scene object, so records that never are have none.
    std::string InstanceID;
    /// The id of the table row.
    std::string ItemID;
    /// As of the last save; the scene object knows where it stands now.
    float PositionX = 0;
    float PositionY = 0;
    bool IsInWorld = false;

    /// Neither link is saved: the owning manager makes them again after a load.
    Ref<Component> Behaviour;
    std::shared_ptr<BaseData> Data;

    ItemInstance() = default;
    explicit ItemInstance(std::shared_ptr<BaseData> data);
    virtual ~ItemInstance() = default;

    /// Links the record and the scene object that shows it, both ways.
    template <class Body>
    void SetBehaviour(Body& behaviour, bool forceNewInstanceID = false) {
        behaviour.ItemInstance = shared_from_this();
        Link(behaviour, forceNewInstanceID);
    }
    /// The table row as its own type; null when it is not linked or of another type.
    template <class Row>
    std::shared_ptr<Row> DataAs() const {
        return std::dynamic_pointer_cast<Row>(Data);
    }
    MapID GetMapID() const;
    virtual bool Equals(const ItemInstance& other) const;

    virtual void Fields(Archive& archive);
    virtual void OnAfterDeserialize() {}
    virtual void OnBeforeSerialize();

private:
    void Link(Component& behaviour, bool forceNewInstanceID);
};

}  // namespace Purrlane
