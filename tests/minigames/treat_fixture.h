#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/factory.h"
#include "engine/scene/scene_files.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/framework/minigame_container.h"
#include "minigames/framework/minigame_controller.h"
#include "minigames/framework/minigame_manager.h"
#include "shell/app/world_instance.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_instance.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

/// A café with the given cats, its cover lifted, and a way to put a game on a canvas over it and play it with the
/// finger.
class TreatGamesTest : public GameTest {
protected:
    void StartCafe(const std::vector<std::string>& cats) {
        StartOffline(DateTime(2024, 11, 5, 9, 30, 0));
        WorldInstance world = ReturningWorld();
        // Past the tutorial, whose help pages would come up over a game played for so long.
        world.InventoryInstance->firstTimeGoalSetup = false;
        world.InventoryInstance->firstTimeLateTutorialGoalSetup = false;
        world.InventoryInstance->Level = 4;
        float x = -1.5f;
        for (const std::string& id : cats) {
            const auto cat = AddCat(world, id);
            cat->PositionX = x += 1;
            cat->PositionY = -2;
        }
        ASSERT_TRUE(OpenCafeOn(world));
        // The café also keeps a record of each cat that the player's level unlocks; only those asked for stay.
        std::erase_if(Get<WorldManager>().WorldInstance->CatInstanceDB->Items,
                      [&](const auto& cat) { return std::ranges::find(cats, cat->ItemID) == cats.end(); });
    }

    static std::shared_ptr<CatInstance> CatRecord(const std::string& id) {
        return Get<WorldManager>().GetCatForItemID(id);
    }

    /// The game's template on a canvas of its own above the café, the size of the window's play area.
    template <class Game>
    static Ref<Game> Make(const std::string& templateName, const std::string& catId) {
        SceneFiles::Define("TreatTestCanvas", R"({"components": {"Canvas": {"layer": "UI", "order": 30000}},
            "children": [{"name": "Content", "margin": 0, "children": [
              {"name": "Mask", "size": [640, 900]}]}]})");
        Container& container = Scenes::Active().GetContainer();
        const Ref<Node> canvas = Instantiate("TreatTestCanvas", container);
        const Ref<Node> node = Instantiate(templateName, container, canvas->Find("Content/Mask"));
        const Ref<Game> game = node->GetComponent<Game>();
        game->CatRecord = CatRecord(catId);
        return game;
    }

    /// The game as the café opens it on a tap: in the minigame window, once its way in is over.
    template <class Game>
    Ref<Game> OpenInWindow(const std::string& catId, MinigameType type) {
        EXPECT_TRUE(Cafe<MinigameManager>().CreateMinigame(CatRecord(catId), type));
        Ref<Game> game;
        EXPECT_TRUE(RunUntil(
            [&] {
                const auto window = Cafe<MinigameController>().GetMinigameContainer();
                game = window ? window->ActiveMinigame().template As<Game>() : nullptr;
                return game != nullptr;
            },
            5));
        RunFor(2);
        return game;
    }
    static bool WindowIsOpen() { return Cafe<MinigameController>().IsBusy(); }

    static Vec2 ScreenPointOf(const Node& node) { return Screen::FromWorld(node.WorldRect().Center()); }

    /// A press, a few frames of movement and a release.
    void Drag(Vec2 from, Vec2 to, int steps = 6) {
        Input::FeedPress(from);
        Frames();
        for (int step = 1; step <= steps; ++step) {
            Input::FeedMove(from + (to - from) * (static_cast<float>(step) / steps));
            Frames();
        }
        Input::FeedRelease(to);
        Frames();
    }
};

}  // namespace Purrlane
