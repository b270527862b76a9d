/*
 * Ties a saved record to its table row and scene object, and copies the object's position into the
 * record before a save.
 */
#include "shell/app/item_instance.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "foundation/data/base_data.h"
#include "simulation/entities/map_separation.h"

namespace Purrlane {

// ItemID is declared before Data, so the id is read before the pointer is moved away; data must
// not be null.
ItemInstance::ItemInstance(std::shared_ptr<BaseData> data) : ItemID(data->ID), Data(std::move(data)) {}

void ItemInstance::Link(Component& behaviour, bool forceNewInstanceID) {
    Behaviour = behaviour;
    if (forceNewInstanceID || InstanceID.empty()) InstanceID = Random::Uuid();
}

// Goes by the stored position, not the live one; an x exactly on the separation point counts as
// the lounge.
MapID ItemInstance::GetMapID() const {
    return PositionX <= MapContextSeparationPoint.x ? MapID::Lounge : MapID::Cafe;
}

bool ItemInstance::Equals(const ItemInstance& other) const {
    return InstanceID == other.InstanceID && ItemID == other.ItemID;
}

void ItemInstance::Fields(Archive& archive) {
    archive("InstanceID", InstanceID);
    archive("ItemID", ItemID);
    archive("PositionX", PositionX);
    archive("PositionY", PositionY);
    archive("IsInWorld", IsInWorld);
}

void ItemInstance::OnBeforeSerialize() {
    if (!Behaviour) return;
    const Vec2 position = Behaviour->GetNode().Position();
    PositionX = position.x;
    PositionY = position.y;
}

}  // namespace Purrlane
