#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class Container;

/// Tells bindings of one type apart: a text or an enumeration value.
struct BindingKey {
    BindingKey() = default;
    BindingKey(const char* text) : Text(text) {}
    template <class E>
        requires std::is_enum_v<E>
    BindingKey(E value) : Text(std::to_string(static_cast<int>(value))) {}

    std::string Text;
};

/// Marks an `Inject<>` that stays empty, without an error, when nothing is bound.
inline constexpr struct OptionalTag {
} IfBound;

/// The part of `Inject<>` that does not depend on its type.
class InjectSlot {
public:
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;

protected:
    InjectSlot(std::string_view type, BindingKey key, bool isOptional);
    /// Null when the collaborator is missing or gone.
    void* Find() const { return _lifetime.IsAlive() ? _target : FindEarly(); }

    mutable void* _target = nullptr;
    mutable ObjectId _lifetime;

private:
    friend class Container;
    void* FindEarly() const;

    std::string_view _type;
    BindingKey _key;
    bool _isOptional;
    // Set while the slot waits for its turn: in a circle, a collaborator's injection method may call in before that.
    mutable Ref<Container> _pendingFrom;
};

/// A collaborator that the container fills in. A forward declaration of `T` is enough.
template <class T>
class Inject : public InjectSlot {
public:
    Inject() : InjectSlot(TypeName<T>(), {}, false) {}
    explicit Inject(BindingKey key) : InjectSlot(TypeName<T>(), std::move(key), false) {}
    explicit Inject(OptionalTag) : InjectSlot(TypeName<T>(), {}, true) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        void* target = Find();
        if (!target) MissingReference::Throw(TypeName<T>());
        return *static_cast<T*>(target);
    }
    explicit operator bool() const { return Find() != nullptr; }
    Ref<T> ToRef() const {
        void* target = Find();
        return target ? Ref<T>(static_cast<T*>(target), _lifetime) : Ref<T>();
    }
    operator Ref<T>() const { return ToRef(); }
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Ticks a container's tick entries every frame, in binding order. Every container binds its own.
class TickList : public Object {
public:
    TickList();

    void Add(Ref<ITickable> tickable) { _entries.push_back(tickable); }
    void Remove(Ref<ITickable> tickable);

    bool IsPaused = false;

private:
    void Tick();

    std::vector<Ref<ITickable>> _entries;
};

/// Makes the single instances of one scope and hands them to whoever declares an `Inject<>`. What is not bound here is
/// asked of the parent. Every container binds itself and its `TickList`.
class Container : public Object {
public:
    class Binding {
    public:
        /// Made when the container starts, not on first need.
        Binding& Eager() {
            _isEager = true;
            return *this;
        }

    private:
        friend class Container;
        std::function<void(Binding&)> _make;
        void* _target = nullptr;
        Ref<Object> _object;
        bool _isEager = false;
    };

    explicit Container(Ref<Container> parent = {});
    ~Container() override;

    /// A single instance of `Made`, made on first need and known as `T`. The arguments go to its constructor.
    template <class T, class Made = T, class... Args>
    Binding& Bind(Args... args) {
        return BindMade<T>([args...] { return Construct<Made>(args...); });
    }

    /// The same, for an instance that needs more setting up. `make` returns what `Construct` gives it.
    template <class T, class Make>
    Binding& BindMade(Make make) {
        Binding& binding = Add(TypeName<T>(), {});
        binding._make = [this, make](Binding& made) {
            auto object = make();
            made._target = static_cast<T*>(object.get());
            made._object = object.get();
            _singles.push_back(std::move(object));
        };
        return binding;
    }

    /// An object that somebody else owns, such as a scene component. It is injected before it is handed out.
    template <class T>
    void BindInstance(Ref<T> instance, BindingKey key = {}) {
        Binding& binding = Add(TypeName<T>(), key);
        binding._target = &*instance;
        binding._object = instance.template As<Object>();
    }

    /// A plain value, such as a settings record, which is kept for as long as the container lives.
    template <class T>
    void BindValue(std::shared_ptr<T> value, BindingKey key = {}) {
        Binding& binding = Add(TypeName<T>(), key);
        binding._target = value.get();
        binding._object = this;
        _values.push_back(std::move(value));
    }

    /// Puts the single instance of `T` on the tick list when the container starts.
    template <class T>
    void BindTickable() {
        _tickEntries.push_back([this] { return Ref<ITickable>(Resolve<T>()); });
    }

    /// Makes the eager singles and the tick entries. Called once, after the bindings.
    void Start();

    /// Throws when `T` is not bound.
    template <class T>
    Ref<T> Resolve(BindingKey key = {}) {
        const Binding& binding = *Provide(TypeName<T>(), key, false);
        return Ref<T>(static_cast<T*>(binding._target), binding._object.Id());
    }

    /// A new injected object that the caller owns.
    template <class T, class... Args>
    Owned<T> New(Args&&... args) {
        Owned<T> object = Construct<T>(std::forward<Args>(args)...);
        InjectInto(*object);
        return object;
    }

    /// Makes an object and notes its `Inject<>` members, for `InjectInto` to fill later.
    template <class T, class... Args>
    static std::unique_ptr<T> Construct(Args&&... args) {
        SlotCollector collector;
        auto object = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Object&>(*object)._injectSlots = std::move(collector.Slots);
        return object;
    }

    /// Fills the object's members in declaration order and calls its `OnInjected`, unless that has been done.
    void InjectInto(Object& object);

    /// Tells every single instance `OnDestroy`, the newest first. They are freed with the container.
    void Dispose();

private:
    friend class InjectSlot;

    struct SlotCollector {
        SlotCollector();
        ~SlotCollector();
        std::vector<InjectSlot*> Slots;
        SlotCollector* Outer;
        static inline SlotCollector* Innermost = nullptr;
    };

    Binding& Add(std::string_view type, const BindingKey& key);
    const Binding* Provide(std::string_view type, const BindingKey& key, bool isOptional);
    void Fill(const InjectSlot& slot);

    Ref<Container> _parent;
    std::map<std::pair<std::string_view, std::string>, Binding> _bindings;
    std::vector<std::pair<std::string_view, BindingKey>> _bindingOrder;
    std::vector<std::function<Ref<ITickable>()>> _tickEntries;
    std::vector<std::shared_ptr<void>> _values;
    std::vector<std::unique_ptr<Object>> _singles;
    bool _isDisposed = false;
};

}  // namespace Engine
