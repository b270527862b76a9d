#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Fiber;
class InjectSlot;
class Routine;
class RoutineHandle;

/// A type's name as written in the code. The type may be incomplete.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    return name.substr(0, name.find_first_of(";]"));
}

/// Thrown on using a `Ref` that is empty or whose target has been destroyed.
class MissingReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(std::string_view typeName);
};

/// Names one object for all time: an id is never handed out twice, so it can be asked whether its object still exists.
struct ObjectId {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsSet() const { return Generation != 0; }
    bool IsAlive() const { return IsSet() && Generations[Index] == Generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static inline std::uint32_t* Generations = nullptr;
};

/// The base of everything that can be pointed at with a `Ref` and can own subscriptions, callbacks and routines.
/// Objects belong to the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return _id; }
    static std::size_t LiveCount();

    /// Runs the routine's first step now and the rest frame by frame, until it ends or this object does.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// The injection method: called once, when the container has filled the `Inject<>` members.
    virtual void OnInjected() {}
    /// Called once before the object is freed, while its collaborators still exist. A component that never woke is
    /// not told.
    virtual void OnDestroy() {}
    virtual bool CanStartRoutines() const { return true; }

private:
    friend class Container;
    friend class Runtime;

    ObjectId _id;
    bool _isInjected = false;
    std::vector<InjectSlot*> _injectSlots;
    std::vector<std::weak_ptr<Fiber>> _routines;
};

/// A weak handle to an object, or to an interface that an object implements. It is false once the target is destroyed,
/// and using it then throws `MissingReference`. Two handles are equal when they name the same object, living or not.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target), _id(IdOf(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// A handle to something that lives exactly as long as the object with that id.
    Ref(T* target, ObjectId lifetime) : _target(target), _id(lifetime) {}

    explicit operator bool() const { return _id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive() || _target == nullptr) MissingReference::Throw(TypeName<T>());
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the id's generation changes when the target is freed.
        return *_target;
    }

    /// The target, or null. Never store the pointer.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    ObjectId Id() const { return _id; }

    /// The target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        U* other = dynamic_cast<U*>(Get());
        return other ? Ref<U>(other, _id) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

private:
    template <class U>
    static ObjectId IdOf(U* target) {
        const Object* object = nullptr;
        if constexpr (std::is_convertible_v<U*, const Object*>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
            if (target && !object) throw std::logic_error("A Ref needs a target that derives from Object");
        }
        return object ? object->Id() : ObjectId{};
    }

    T* _target = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Frees an object at the end of the frame, after its `OnDestroy`.
struct DeleteAtEndOfFrame {
    void operator()(Object* object) const;
};

/// Owns an object that belongs to no scene or container, such as an AI. Letting go of it takes effect at the end of the
/// frame, so its code may still be running.
template <class T>
class Owned : public Ref<T> {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    template <class U>
    Owned(std::unique_ptr<U> object) : Ref<T>(object.get()), _object(object.release()) {}
    template <class U>
    Owned(Owned<U>&& other) : Ref<T>(other), _object(std::move(other._object)) {}

private:
    template <class>
    friend class Owned;

    std::unique_ptr<Object, DeleteAtEndOfFrame> _object;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const {
        return std::size_t{ref.Id().Generation} << 32 | ref.Id().Index;
    }
};
