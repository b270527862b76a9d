#pragma once

#include <vector>

#include "engine/core/runtime_type.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor::TypeExtensions {

/// The type and the known types that it derives from, most derived first, without `Object`, from which every scene
/// object, component and manager derives. `Object` itself, and a class outside its family, give an empty list.
std::vector<const RuntimeType*> GetTypeTree(const RuntimeType& type);

}  // namespace Quillmoor::TypeExtensions
