#pragma once

#include "engine/scene/scene.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

/// Binds what customers need to be dressed and labelled, for the developer's room of customers.
class CustomerCrowdInstaller : public Installer {
public:
    void Fields(Archive& archive) override { archive("startableManager", _startableManager); }
    void InstallBindings(Container& container) override;

private:
    Ref<StartableManager> _startableManager;
};

/// The developer's room of customers: a café floor with a crowd rolled by the game's generator, two of each region,
/// in their poses, with their name tags out and the countdown of a visit over two of them.
class CustomerCrowdRoom : public Component {
public:
    void Fields(Archive& archive) override;

private:
    void Start() override;
    Routine Gather();

    Ref<Node> _customers;
    Ref<StartableManager> _startableManager;
    int _seed = 5;
};

}  // namespace Purrlane
