#pragma once

#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/factory.h"
#include "engine/ui/canvas.h"
#include "foundation/data/time_manager.h"
#include "game_support/game_test.h"
#include "minigames/framework/minigame_base.h"
#include "minigames/framework/minigame_manager.h"
#include "shell/app/world_instance.h"
#include "simulation/cats/cat_instance.h"

namespace Purrlane {

/// A café with one cat, and a game built from its template on a canvas over it, as the window would build it. The
/// test plays it with the finger, in screen pixels.
class MinigameTest : public GameTest {
protected:
    void OpenCafeWithACat() {
        _host.IsNetworkReachable = false;
        StartProject({.SaveLocally = true});
        WorldInstance world = ReturningWorld(5);
        _cat = std::make_shared<CatInstance>();
        _cat->ItemID = "CAT_003";
        _cat->IsInWorld = true;
        world.CatInstanceDB->AddInstance(_cat);
        ASSERT_TRUE(OpenCafeOn(world));
    }

    /// Built, started and begun, with the scheduler believing that its window is open.
    template <class Game>
    Ref<Game> Build(const std::string& templateName) {
        if (!_stage) {
            _stage = Node::Create("PlayArea");
            const Ref<Canvas> canvas = _stage->AddComponent<Canvas>();
            canvas->SetSortingLayer("UI");
            canvas->SetSortingOrder(30000);
        }
        const Ref<Node> node = Instantiate(templateName, Scenes::Active().GetContainer(), _stage);
        const Ref<Game> game = node->GetComponent<Game>();
        game->CatRecord = _cat;
        Frames();
        Cafe<MinigameManager>().IsMinigameActive = true;
        game->BeginMinigame();
        Frames();
        return game;
    }

    static Vec2 ScreenPointOf(Node& node, Vec2 offset = {}) { return Screen::FromWorld(node.ToWorld(offset)); }

    /// Down at the first point, one frame at each of the others, and up at the last.
    void Stroke(const std::vector<Vec2>& points, bool release = true) {
        Input::FeedPress(points.front());
        Frames();
        for (const Vec2& point : points) {
            Input::FeedMove(point);
            Frames();
        }
        if (!release) return;
        Input::FeedRelease(points.back());
        Frames();
    }

    std::shared_ptr<CatInstance> _cat;
    Ref<Node> _stage;
};

}  // namespace Purrlane
