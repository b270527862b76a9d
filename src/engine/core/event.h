#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

namespace Detail {

/// Wraps a lambda or a method of the owner. Either may leave out the arguments altogether.
template <class... Args, class Owner, class Handler>
std::function<void(Args...)> WrapHandler(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): called only while the owner's id is alive.
            return [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
        } else {
            return [owner, handler](Args...) { (owner->*handler)(); };
        }
    } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
        return handler;
    } else {
        return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
}

}  // namespace Detail

/// A function to call later, which ends silently with its owner: `{this, &Shop::HandleAnswer}` or `{this, lambda}`.
/// Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler)
        : _owner(owner->Id()),
          _handler(std::make_shared<Function>(Detail::WrapHandler<Args...>(owner, std::move(handler)))) {}

    explicit operator bool() const { return _owner.IsAlive() && _handler; }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto handler = _handler;  // The handler may overwrite this callback.
        (*handler)(std::forward<Args>(args)...);
    }

private:
    using Function = std::function<void(Args...)>;

    ObjectId _owner;
    std::shared_ptr<Function> _handler;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers listen to one event; a copy starts with none.
    EventBase(const EventBase&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so assigning itself is harmless.
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    /// Removes every subscription of the owner.
    void Unsubscribe(const Object* owner);
    /// Removes the owner's latest subscription of that method.
    template <class Method>
    void Unsubscribe(const Object* owner, Method method) {
        RemoveLast(owner->Id(), KeyOf(method));
    }
    void Clear();
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Subscriber {
        ObjectId Owner;  // Unset once removed.
        MethodKey Method;
    };
    using List = std::vector<std::shared_ptr<Subscriber>>;

    template <class Handler>
    static MethodKey KeyOf(const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }
    void Add(std::shared_ptr<Subscriber> subscriber);

    // Replaced, never changed, while a raise holds on to it.
    std::shared_ptr<List> _subscribers;

private:
    void RemoveLast(ObjectId owner, MethodKey method);
};

/// Calls its subscribers at once, in the order in which they subscribed. One that is removed during a raise is not
/// called any more; one that is added waits for the next raise. A subscription ends with its owner.
template <class... Args>
class Event : public EventBase {
public:
    /// The handler is a lambda or a method of the owner, and takes the event's arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        const Subscriber identity{owner->Id(), KeyOf(handler)};
        Add(std::make_shared<Entry>(Entry{identity, Detail::WrapHandler<Args...>(owner, std::move(handler))}));
    }

    void Raise(Args... args) const {
        const auto subscribers = _subscribers;
        if (!subscribers) return;
        for (const auto& subscriber : *subscribers) {
            if (subscriber->Owner.IsAlive()) static_cast<Entry&>(*subscriber).Handler(args...);
        }
    }

private:
    struct Entry : Subscriber {
        std::function<void(Args...)> Handler;
    };
};

}  // namespace Engine
