#pragma once

#include <string>

#include "engine/core/container.h"
#include "engine/scene/node.h"

namespace Engine {

/// Makes a node from a template file: built, injected from the container and, if active, awake. Without a parent it
/// goes to the top of the active scene; without a name it keeps the template's. Throws `JsonError`.
Ref<Node> Instantiate(const std::string& templateName, Container& container, Ref<Node> parent = {},
                      const std::string& name = {});

/// What a factory makes its objects from, what it calls them and where it puts them.
struct FactorySetup {
    std::string Template;
    std::string ObjectName;
    Ref<Node> Parent;
};

/// Makes scene objects from a template whose top node carries a `T`. Bind it with
/// `container.Bind<Factory<Cat>>(FactorySetup{"Cat", "Cat", catsRoot})`. A factory whose `Create` takes arguments
/// derives from this one and inherits its constructor.
template <class T>
class Factory : public Object {
public:
    explicit Factory(FactorySetup setup) : _setup(std::move(setup)) {}

    Ref<T> Create() { return CreateUnder(_setup.Parent); }
    Ref<T> CreateUnder(NodeRef parent) {
        const Ref<Node> node = Instantiate(_setup.Template, *_container, parent, _setup.ObjectName);
        const Ref<T> product = node->GetComponentInChildren<T>(Include::Inactive);
        if (!product) throw std::logic_error(_setup.Template + " has no " + std::string(TypeName<T>()));
        return product;
    }

private:
    Inject<Container> _container;
    FactorySetup _setup;
};

}  // namespace Engine
