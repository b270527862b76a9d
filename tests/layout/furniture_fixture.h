#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "layout/furniture/furniture_behaviour.h"
#include "layout/furniture/furniture_info_data.h"
#include "layout/furniture/furniture_instance.h"
#include "layout/furniture/furniture_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "simulation/navigation/navigation_grid.h"

namespace Purrlane {

/// A small café of 15 by 8 cells from (1, -2), whose top two rows are wall, and a lounge to its left, with the real
/// furniture service, its pieces, dialogues, price tags, wallet and tables over a new world.
class FurnitureFixture : public GameTest {
protected:
    static constexpr float Cell = 0.4f;
    static constexpr Vec2 GridCorner{1, -2};

    FurnitureFixture();

    template <class T>
    static T& Scene() {
        return *Scenes::Active().GetContainer().Resolve<T>();
    }
    static FurnitureManager& Furniture() { return Scene<FurnitureManager>(); }
    static WorldManager& World() { return Get<WorldManager>(); }
    static InventoryManager& Wallet() { return Scene<InventoryManager>(); }
    static NavigationGrid& CafeGrid();

    /// A row of the real table, made to measure: a copy, so that tests may change it freely.
    static std::shared_ptr<FurnitureInfoData> Row(const std::string& id);
    /// Puts `row` in the table in place of the row of the same id, or as a new one.
    static void SetRow(const std::shared_ptr<FurnitureInfoData>& row);
    /// The centre of café cell (i, j).
    static Vec2 CellAt(float i, float j) { return GridCorner + Vec2(i + 0.5f, j + 0.5f) * Cell; }
    static std::int64_t Tokens();
    static int Stored(const std::string& id);
    static Ref<FurnitureBehaviour> PieceOf(const std::shared_ptr<FurnitureInstance>& furniture) {
        return furniture->Behaviour.As<FurnitureBehaviour>();
    }
    static bool IsObstacle(Vec2 point);

    /// A placed piece of `id`, taken out of storage, standing on the cell.
    std::shared_ptr<FurnitureInstance> Place(const std::string& id, Vec2 point);
    /// The player's drag of a piece: a press on it, a move to each point and a release at the last.
    void Drag(const std::shared_ptr<FurnitureInstance>& furniture, Vec2 to);
    void Tap(Vec2 worldPoint);
    /// Answers the dialogue on screen, once it has come in.
    void Answer(bool accepted);
    bool IsDialogueShowing();
};

}  // namespace Purrlane
