/*
 * Gives each object an id made of a table slot and that slot's generation. Destruction raises the
 * generation, so old handles stop matching, and frees the slot for a later object. Routines are
 * held weakly and stopped with their object.
 */
#include "engine/core/object.h"

#include <string>

#include "engine/core/routine.h"

namespace Engine {
namespace {

struct ObjectTable {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> FreeIndices;
};

// Never destroyed, because handles in statics may be tested while the program exits.
ObjectTable& Table() {
    static ObjectTable* table = new ObjectTable;
    return *table;
}

}  // namespace

void MissingReference::Throw(std::string_view typeName) {
    throw MissingReference("The " + std::string(typeName) + " was used, but it is missing or has been destroyed");
}

Object::Object() {
    ObjectTable& table = Table();
    if (table.FreeIndices.empty()) {
        table.FreeIndices.push_back(static_cast<std::uint32_t>(table.Generations.size()));
        // Starts at 1, since generation 0 marks an unset id.
        table.Generations.push_back(1);
        // Growth may move the vector's storage, so the raw pointer that ids read through is
        // refreshed.
        ObjectId::Generations = table.Generations.data();
    }
    _id.Index = table.FreeIndices.back();
    _id.Generation = table.Generations[_id.Index];
    table.FreeIndices.pop_back();
}

Object::~Object() {
    ObjectTable& table = Table();
    ++table.Generations[_id.Index];
    table.FreeIndices.push_back(_id.Index);
    StopAllRoutines();
}

std::size_t Object::LiveCount() {
    return Table().Generations.size() - Table().FreeIndices.size();
}

RoutineHandle Object::StartRoutine(Routine routine) {
    if (!CanStartRoutines()) return {};
    std::erase_if(_routines, [](const auto& fiber) { return fiber.expired(); });
    auto fiber = Fiber::Create(_id, std::move(routine));
    // Listed before it starts, so a first step that calls StopAllRoutines reaches this fiber too.
    _routines.push_back(fiber);
    fiber->Start();
    return RoutineHandle(fiber);
}

void Object::StopAllRoutines() {
    // Emptying the list first keeps the loop intact if stopping a fiber starts or stops others.
    for (const auto& weak : std::exchange(_routines, {})) {
        if (auto fiber = weak.lock()) fiber->Stop();
    }
}

}  // namespace Engine
