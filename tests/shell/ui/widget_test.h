/*
 * Gives widget tests a scene with a camera, audio, a tooltip backdrop and a HUD canvas, and puts
 * the test's own JSON nodes on that canvas. LoadUi does all the work, in an order that matters:
 * project, extra bindings, sound recording, scene, one frame.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "game_support/game_test.h"

namespace Purrlane {

/// The game's services, and a scene that binds what widgets need, with `children` on a canvas 720 wide.
class WidgetTest : public GameTest {
protected:
    // The text is pasted between the brackets of a JSON list, so it holds nodes separated by
    // commas, without brackets of its own.
    void LoadUi(const std::string& children) {
        StartProject();
        Bind(Scenes::ProjectContainer());
        // Subscribed before the scene loads, so that sounds played during the load are recorded
        // too.
        Audio::OnPlayed().Subscribe(&_owner, [this](const std::string& path) { Played.push_back(path); });
        LoadScene(
            R"({"components": {"WidgetShowcaseInstaller": {"audio": "Audio", "backdrop": "TooltipBackdrop", "notes": "Notes"}},
            "children": [
              {"name": "Camera", "components": {"Camera": {}}},
              {"name": "Audio", "components": {"AudioManager": {}}},
              {"name": "TooltipBackdrop", "template": "TooltipBackdrop"},
              {"name": "Notes", "components": {"Canvas": {"layer": "UIFrontEffects"}}},
              {"name": "Ui", "components": {"Canvas": {"layer": "HUD"}}, "children": [)" +
            children + "]}]}");
        Frames();
    }

    /// More of what the scene needs.
    virtual void Bind(Container& container) {}

    template <class T>
    static Ref<T> ComponentAt(std::string_view path) {
        return NodeAt(path).GetComponent<T>();
    }

    // The paths of the sounds in the order they were played; a test may clear it to look at a
    // later step alone.
    std::vector<std::string> Played;
};

}  // namespace Purrlane
