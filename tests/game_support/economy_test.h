#pragma once

#include <memory>

#include "game_support/game_test.h"

namespace Purrlane {

class InventoryManager;
class ItemManager;
class StatisticsManager;

/// The game's project services, and the café's economy bound in a container of its own, as the café scene binds it:
/// the event bus with its lists set up, the wallet and the item codes, on a new world.
class EconomyTest : public GameTest {
protected:
    EconomyTest();
    ~EconomyTest() override;

    /// Binds the economy's managers in `container`.
    static void BindEconomy(Container& container);

    template <class T>
    T& Cafe() {
        return *_cafe->Resolve<T>();
    }
    StatisticsManager& Statistics() { return Cafe<StatisticsManager>(); }
    InventoryManager& Inventory() { return Cafe<InventoryManager>(); }
    ItemManager& Items() { return Cafe<ItemManager>(); }

    /// Lets analytics be sent by builds up to `maxBuild`, as the server's settings would.
    static void AllowAnalyticsUpTo(float maxBuild);
    /// The events in the analytics file, as "name" or "name a=1 b=2".
    std::vector<std::string> AnalyticsEvents();

    std::unique_ptr<Container> _cafe;
};

}  // namespace Purrlane
