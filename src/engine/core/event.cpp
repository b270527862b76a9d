/*
 * Keeps subscribers in a shared list that is copied before it changes shape while somebody else
 * holds it. Unsubscribing only clears an entry's owner, and the next Add sweeps out dead entries.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Engine {

void EventBase::Add(std::shared_ptr<Subscriber> subscriber) {
    if (!_subscribers) {
        _subscribers = std::make_shared<List>();
    } else if (_subscribers.use_count() > 1) {
        // The copy shares the Subscriber objects, so clearing an owner later shows in both lists.
        _subscribers = std::make_shared<List>(*_subscribers);
    }
    // This must follow the copy, or it would move entries under another holder.
    std::erase_if(*_subscribers, [](const auto& old) { return !old->Owner.IsAlive(); });
    _subscribers->push_back(std::move(subscriber));
}

void EventBase::Unsubscribe(const Object* owner) {
    if (!_subscribers) return;
    for (const auto& subscriber : *_subscribers) {
        if (subscriber->Owner == owner->Id()) subscriber->Owner = {};
    }
}

void EventBase::RemoveLast(ObjectId owner, MethodKey method) {
    if (!_subscribers) return;
    // Searching backwards cancels only the newest of several equal subscriptions.
    const auto last = std::find_if(_subscribers->rbegin(), _subscribers->rend(), [&](const auto& subscriber) {
        return subscriber->Owner == owner && subscriber->Method == method;
    });
    if (last != _subscribers->rend()) (*last)->Owner = {};
}

void EventBase::Clear() {
    if (!_subscribers) return;
    // Other holders of the list must see the owners cleared too.
    for (const auto& subscriber : *_subscribers) subscriber->Owner = {};
    _subscribers.reset();
}

bool EventBase::HasSubscribers() const {
    return _subscribers &&
           std::ranges::any_of(*_subscribers, [](const auto& subscriber) { return subscriber->Owner.IsAlive(); });
}

}  // namespace Engine
