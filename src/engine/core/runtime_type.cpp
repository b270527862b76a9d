/*
 * Gathers every `RuntimeType` into one list as it is constructed.
 */
#include "engine/core/runtime_type.h"

namespace Engine {
namespace {

std::vector<const RuntimeType*>& KnownTypes() {
    // Created on first use, so static initialisers in other files can register types in whatever
    // order they run.
    static std::vector<const RuntimeType*> types;
    return types;
}

}  // namespace

REGISTER_TYPE(Object);

RuntimeType::RuntimeType(std::string_view name, Thrower thrower, Catcher catcher)
    : _name(name), _throw(thrower), _catches(catcher) {
    KnownTypes().push_back(this);
}

const std::vector<const RuntimeType*>& RuntimeType::Known() {
    return KnownTypes();
}

}  // namespace Engine
