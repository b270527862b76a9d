#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

/// A class as the running program knows it: its name, and which of the other known classes it derives from. The known
/// classes are every registered component and those named once with `REGISTER_TYPE(Class)`; a base that is neither is
/// not known, so a class that may be asked about names its unregistered bases.
class RuntimeType {
public:
    template <class T>
    static const RuntimeType& Of();

    std::string_view Name() const { return _name; }
    /// True for the class itself and each of its public bases.
    bool DerivesFrom(const RuntimeType& base) const { return base._catches(_throw); }
    bool operator==(const RuntimeType& other) const { return this == &other; }

    /// In the order in which they became known.
    static const std::vector<const RuntimeType*>& Known();

private:
    using Thrower = void (*)();
    using Catcher = bool (*)(Thrower);

    RuntimeType(std::string_view name, Thrower thrower, Catcher catcher);

    std::string_view _name;
    // C++ tells at run time whether one class derives from another only as it catches: a pointer to the class is
    // caught by a handler for a pointer to any of its public bases.
    Thrower _throw;
    Catcher _catches;
};

template <class T>
const RuntimeType& RuntimeType::Of() {
    static const RuntimeType type(
        TypeName<T>(), [] { throw static_cast<T*>(nullptr); },
        [](Thrower thrower) {
            try {
                thrower();
            } catch (T*) {
                return true;
            } catch (...) {
                return false;
            }
            return false;
        });
    return type;
}

}  // namespace Engine

#define REGISTER_TYPE(Class) \
    [[maybe_unused]] static const bool is##Class##Known = (::Engine::RuntimeType::Of<Class>(), true)
