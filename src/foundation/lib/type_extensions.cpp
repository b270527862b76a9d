#include "foundation/lib/type_extensions.h"

#include <algorithm>

namespace Quillmoor::TypeExtensions {

std::vector<const RuntimeType*> GetTypeTree(const RuntimeType& type) {
    const RuntimeType& root = RuntimeType::Of<Object>();
    if (type == root || !type.DerivesFrom(root)) return {};
    std::vector<const RuntimeType*> tree;
    for (const RuntimeType* known : RuntimeType::Known()) {
        if (!(*known == root) && type.DerivesFrom(*known)) tree.push_back(known);
    }
    // Along one line of descent, the more derived a class is, the more of the others it derives from.
    const auto ancestors = [&tree](const RuntimeType* of) {
        return std::ranges::count_if(tree, [of](const RuntimeType* other) { return of->DerivesFrom(*other); });
    };
    std::ranges::stable_sort(tree, std::greater{}, ancestors);
    return tree;
}

}  // namespace Quillmoor::TypeExtensions
