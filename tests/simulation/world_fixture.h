#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"
#include "shell/app/startable_manager.h"

namespace Purrlane {

/// The game's services and a café-like scene, "World", that binds the start-up registry and the main camera; its
/// `children` follow the camera.
class WorldFixture : public GameTest {
protected:
    void LoadWorld(const std::string& children, const std::string& camera = R"({"Camera": {}})") {
        if (!std::exchange(_isStarted, true)) StartProject();
        LoadScene(R"({"components": {"WorldViewInstaller": {"startableManager": ".", "camera": "MainCamera"},
                                      "StartableManager": {}},
                      "children": [{"name": "MainCamera", "components": )" +
                      camera + "}" + (children.empty() ? "" : ", " + children) + "]}",
                  "World");
        Frames();
    }

    static StartableManager& Startables() { return *NodeAt("World").GetComponent<StartableManager>(); }

    template <class T>
    static Ref<T> ComponentAt(std::string_view path) {
        return NodeAt(path).GetComponent<T>();
    }

private:
    bool _isStarted = false;
};

}  // namespace Purrlane
