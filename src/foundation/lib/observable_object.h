/*
 * Holds values that tell subscribers when they are replaced. SetValue compares first, stores
 * second and raises OnValueUpdated last, so a handler that reads Value() already sees the new
 * value. Loading goes through Fields, which hands the stored member straight to the archive and
 * raises nothing itself, so code that mirrors a value has to read it again after a load.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "foundation/lib/prelude.h"

namespace Quillmoor {

/// Gets the old value and the new one.
template <class T>
using OnPropertyUpdatedHandler = Event<T, T>;

/// A saved value that announces its changes. Where `T` is a `std::optional`, replacing no value is always a change.
template <class T>
class ObservableObject {
public:
    ObservableObject() = default;
    explicit ObservableObject(T value) : _d(std::move(value)) {}

    const T& Value() const { return _d; }
    void SetValue(T value) {
        // For float, NaN never equals itself, so setting NaN over NaN raises the event again.
        if (IsPresent() && _d == value) return;
        // The event gets these local copies, so a handler that calls SetValue again does not
        // change the pair being announced.
        const T old = std::exchange(_d, value);
        OnValueUpdated.Raise(old, value);
    }
    operator const T&() const { return _d; }

    bool operator==(const T& value) const { return _d == value; }
    bool operator==(const ObservableObject& other) const { return _d == other._d; }
    // Follows the value, as equality does, so the hash changes with SetValue; an object used as a
    // hash key must not change meanwhile.
    std::size_t GetHashCode() const { return std::hash<T>()(_d); }
    std::string ToString() const {
        if constexpr (CanBeAbsent) {
            return _d ? Engine::ToString(*_d) : std::string();
        } else {
            return Engine::ToString(_d);
        }
    }

    void Fields(Archive& archive) { archive("_d", _d); }

    OnPropertyUpdatedHandler<T> OnValueUpdated;

private:
    // Chosen at compile time, so that the dereference in ToString is not instantiated for a plain
    // type such as int.
    static constexpr bool CanBeAbsent = requires(T value) { value.has_value(); };

    bool IsPresent() const {
        if constexpr (CanBeAbsent) return _d.has_value();
        return true;
    }

    T _d{};
};

using ObservableInt = ObservableObject<int>;
using ObservableFloat = ObservableObject<float>;
using ObservableBool = ObservableObject<bool>;
using ObservableString = ObservableObject<std::optional<std::string>>;

/// A saved text under a fixed key, which announces its changes.
class ObservableStringPair {
public:
    ObservableStringPair() = default;
    ObservableStringPair(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& Key() const { return _key; }
    const std::string& Value() const { return _value; }
    void SetValue(std::string value) {
        // There is no absent state here: setting "" on a default-constructed pair raises nothing.
        if (_value == value) return;
        const std::string old = std::exchange(_value, value);
        OnValueUpdated.Raise(old, value);
    }
    /// Orders by key.
    int CompareTo(const ObservableStringPair& other) const { return _key.compare(other._key); }

    void Fields(Archive& archive) {
        archive("k", _key);
        archive("v", _value);
    }

    OnPropertyUpdatedHandler<std::string> OnValueUpdated;

private:
    std::string _key;
    std::string _value;
};

}  // namespace Quillmoor
