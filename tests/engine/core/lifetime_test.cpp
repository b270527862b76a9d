/*
 * Exercises how references, owned objects, events and the container behave as objects come and go.
 * Counter serves throughout as the object that is made, dropped, subscribed and injected, and its
 * Count shows which calls reached it. Hen and Egg refer to one another, so resolving either makes
 * the container close a circle.
 */
#include "engine/core/container.h"
#include "engine/core/event.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using LifetimeTest = EngineTest;

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};

// Greeter is no Object itself, so a Ref<Greeter> has to follow the life of the whole Counter
// behind it.
struct Counter : Object, Greeter, ITickable {
    int Greet() override { return 7; }
    void Tick() override { ++Count; }
    void Add(int amount) { Count += amount; }
    int Count = 0;
};

TEST_F(LifetimeTest, ARefGoesFalseAndThrowsEvenWhenItsSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    const Ref<Greeter> greeter = static_cast<Greeter*>(counter.get());
    EXPECT_EQ(greeter->Greet(), 7);
    EXPECT_EQ(greeter.As<Counter>(), ref);
    counter.reset();
    // The new counter may take the place of the old one, and the old references must still not
    // come alive again.
    counter = std::make_unique<Counter>();
    EXPECT_TRUE(!ref && !greeter && ref == nullptr);
    EXPECT_THROW(greeter->Greet(), MissingReference);
}

TEST_F(LifetimeTest, AnOwnedObjectLastsUntilTheEndOfTheFrame) {
    Owned<Counter> owned = Scenes::ProjectContainer().New<Counter>();
    const Ref<Counter> ref = owned;
    owned = nullptr;
    EXPECT_TRUE(ref && !owned);
    Frames();
    EXPECT_FALSE(ref);
}

TEST_F(LifetimeTest, SubscriptionsAndCallbacksEndWithTheirOwner) {
    Event<int> event;
    Counter kept;
    auto dropped = std::make_unique<Counter>();
    const Callback<int> callback(dropped.get(), &Counter::Add);
    event.Subscribe(dropped.get(), &Counter::Add);
    event.Subscribe(&kept, &Counter::Add);
    event.Subscribe(&kept, &Counter::Add);
    event.Subscribe(&kept, &Counter::Tick);
    // Takes away one of the two equal Add subscriptions, not both. Raise(10) then adds 10 once and
    // Tick adds 1, which makes 11; the dropped counter gets nothing.
    event.Unsubscribe(&kept, &Counter::Add);
    dropped.reset();
    event.Raise(10);
    callback(1);
    EXPECT_EQ(kept.Count, 11);
    EXPECT_FALSE(callback);
}

TEST_F(LifetimeTest, AnEventSurvivesWhateverItsHandlersDoToIt) {
    auto event = std::make_unique<Event<int>>();
    Object removed, added;
    std::string trace;
    event->Subscribe(&_owner, [&](int depth) {
        trace += "a";
        if (depth == 1) return;
        event->Unsubscribe(&removed);
        event->Subscribe(&added, [&] { trace += "+"; });
        event->Raise(1);
    });
    event->Subscribe(&removed, [&] { trace += "-"; });
    event->Subscribe(&_owner, [&](int depth) {
        trace += "b";
        // Destroys the event while its outer Raise is still running, so that call has to stop
        // without touching it again.
        if (depth == 0) event.reset();
    });
    event->Subscribe(&_owner, [&] { trace += "c"; });
    event->Raise(0);
    // The outer call writes a, and its nested Raise(1) writes a, b, c and +, since the handler
    // just added is already heard and the removed one is not. Back outside, b destroys the event,
    // so neither c nor + follows.
    EXPECT_EQ(trace, "aabc+b");
}

struct Egg;

struct Hen : Object {
    int Ask() { return _counter->Count; }
    Inject<Egg> _egg;
    Inject<Counter> _counter;
    Inject<std::string> _name{"Name"};
    Inject<Greeter> _absent{IfBound};
};

struct Egg : Object {
    // The hen is still being filled in, and has not got its counter yet.
    void OnInjected() override { Answer = _hen->Ask() + 1; }
    Inject<Hen> _hen;
    int Answer = 0;
};

TEST_F(LifetimeTest, TheContainerClosesCirclesAcrossScopesAndEndsWhatItMade) {
    Container project;
    project.Bind<Counter>();
    project.BindValue(std::make_shared<std::string>("Mabel"), "Name");
    auto scene = std::make_unique<Container>(&project);
    scene->Bind<Hen>().Eager();
    scene->Bind<Egg>();
    scene->BindTickable<Counter>();
    EXPECT_THROW(scene->Bind<Egg>(), std::logic_error);
    scene->Start();

    const Ref<Hen> hen = scene->Resolve<Hen>();
    EXPECT_EQ(hen->_egg->_hen.ToRef(), hen);
    // Ask finds a counter still at 0 although the hen's own filling in had not reached it, and the
    // egg adds 1.
    EXPECT_EQ(hen->_egg->Answer, 1);
    EXPECT_EQ(*hen->_name, "Mabel");
    EXPECT_FALSE(hen->_absent);
    EXPECT_THROW(project.Resolve<Hen>(), std::logic_error);

    Frames(2);
    scene->Resolve<TickList>()->IsPaused = true;
    Frames(2);
    scene.reset();
    EXPECT_FALSE(hen);
    // The project's counter was ticked by the scene's list: two frames before the pause count and
    // two after it do not. It outlives the scene because the project made it.
    EXPECT_EQ(project.Resolve<Counter>()->Count, 2);
}

}  // namespace
}  // namespace Engine
