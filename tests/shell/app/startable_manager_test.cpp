/*
 * Checks the order in which the manager starts its listeners and when it lets them tick. Listeners
 * write into one shared log, and the tests compare that log with the expected sequence.
 * Registration comes first, GameStarted then runs the starters and releases the paused tick list,
 * and later registrations are handled on the spot or from the next frame.
 */
#include "shell/app/startable_manager.h"
#include "support/engine_test.h"

namespace Purrlane {
namespace {

using testing::ElementsAre;

/// Writes down what it is told, and can register others while it is being started.
class Listener : public Object, public IGameStartable, public IGameTickable {
public:
    // The log is held by reference and must outlive the listener.
    Listener(std::string name, std::vector<std::string>& heard) : Name(std::move(name)), _heard(heard) {}

    // The entry is written before the callback runs, so whatever the callback sets off appears
    // after it.
    void GameStarted() override {
        _heard.push_back(Name + " started");
        if (OnStarted) OnStarted();
    }
    void Tick() override { _heard.push_back(Name + " ticked"); }

    std::string Name;
    std::function<void()> OnStarted;

private:
    std::vector<std::string>& _heard;
};

class StartableManagerTest : public EngineTest {
protected:
    StartableManagerTest() {
        LoadScene(R"({"components": {"StartableManager": {}}})");
        _manager = Scenes::FindComponent<StartableManager>();
    }

    // Each listener has its own allocation, so the returned reference stays valid when the vector
    // grows.
    Listener& Make(const std::string& name) {
        return *_listeners.emplace_back(std::make_unique<Listener>(name, _heard));
    }

    // Declared before the listeners, the log is destroyed after them.
    std::vector<std::string> _heard;
    std::vector<std::unique_ptr<Listener>> _listeners;
    Ref<StartableManager> _manager;
};

TEST_F(StartableManagerTest, EveryStarterStartsOnceAndThoseItRegistersAfterTheWholeList) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& late = Make("Late");
    Listener& later = Make("Later");
    Listener& gone = Make("Gone");
    // This runs in the middle of GameStarted, so both calls change the registrations while the
    // starters are being worked through.
    a.OnStarted = [&] {
        _manager->RegisterForStartup(&late);
        _manager->DeregisterForStartup(&gone);
    };
    late.OnStarted = [&] { _manager->RegisterForStartup(&later); };
    _manager->RegisterForStartup(&a);
    // The second registration is ignored: "A started" is expected once.
    _manager->RegisterForStartup(&a);
    _manager->RegisterForStartup(&gone);
    _manager->RegisterForStartup(&b);
    EXPECT_TRUE(Scenes::Active().GetContainer().Resolve<TickList>()->IsPaused) << "nothing ticks before the start";

    _manager->GameStarted();
    // Gone is still started although A deregistered it a moment before. Late waits until B is
    // done, and Later, registered by Late, comes after that.
    EXPECT_THAT(_heard, ElementsAre("A started", "Gone started", "B started", "Late started", "Later started"));
    EXPECT_TRUE(_manager->IsGameStarted());
    EXPECT_FALSE(Scenes::Active().GetContainer().Resolve<TickList>()->IsPaused);

    _heard.clear();
    _manager->RegisterForStartup(&Make("Afterwards"));
    // A has been started already, so registering it again does not call it a second time.
    _manager->RegisterForStartup(&a);
    EXPECT_THAT(_heard, ElementsAre("Afterwards started")) << "at once, and only the newcomer";
}

TEST_F(StartableManagerTest, TickablesTickFromTheFrameAfterTheirRegistrationOnceTheGameHasStarted) {
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& blinked = Make("Blinked");
    _manager->RegisterForTickUpdates(&a);
    Frames();
    EXPECT_TRUE(_heard.empty()) << "nothing ticks before the start";

    _manager->GameStarted();
    _manager->RegisterForTickUpdates(&b);
    _manager->RegisterForTickUpdates(&blinked);
    // Blinked is taken out before any frame has passed, so it never ticks.
    _manager->UnregisterForTickUpdates(&blinked);
    EXPECT_TRUE(_heard.empty());
    Frames();
    EXPECT_THAT(_heard, ElementsAre("A ticked", "B ticked"));

    // Unregistered and registered again in one frame, it stays unregistered: the registration finds it still listed.
    _heard.clear();
    _manager->UnregisterForTickUpdates(&a);
    _manager->RegisterForTickUpdates(&a);
    // Removing a listener that was never registered does not disturb the others.
    _manager->UnregisterForTickUpdates(&Make("Stranger"));
    Frames();
    EXPECT_THAT(_heard, ElementsAre("B ticked"));
}

}  // namespace
}  // namespace Purrlane
