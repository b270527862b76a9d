#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Engine {

class SceneLinks;

enum class JsonForm {
    /// Saves and tables. Nothing is written as null: what has no value is written in its default state.
    Save,
    /// The server's protocol. An empty `std::optional` or `std::shared_ptr` is null.
    Wire,
    /// Hand-written files. Like `Save`, but a member that no field takes is an error.
    Strict,
};

/// Moves a record to or from JSON. The record lists its fields once, in `void Fields(Archive&)`, and may have the hooks
/// `OnBeforeSerialize()` and `OnAfterDeserialize()`.
///
/// Reading works in place: a field whose member is missing keeps its value (so an empty `std::optional` tells absent
/// from empty), and a list is replaced as a whole. A value of the wrong kind throws a `JsonError` that names its path.
/// Enumerations are written as numbers, and read from numbers or names. Any other type takes part through a function
/// `Transfer(Archive&, T&)` in its own namespace.
class Archive {
public:
    static Archive Reading(const Json& source, JsonForm form, SceneLinks* links = nullptr) {
        return {&source, nullptr, form, links};
    }
    static Archive Writing(Json& target, JsonForm form, SceneLinks* links = nullptr) {
        return {nullptr, &target, form, links};
    }

    bool IsReading() const { return _source != nullptr; }
    JsonForm Form() const { return _form; }
    const Json& Source() const { return *_source; }
    Json& Target() const { return *_target; }
    /// Only there while a scene object is being built or cloned.
    SceneLinks& Links() const;

    /// One field of the record.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!IsReading()) {
            Writing(AddMember(name), _form, _links).Value(field);
        } else if (const Json* member = TakeMember(name)) {
            try {
                Reading(*member, _form, _links).Value(field);
            } catch (const JsonError& error) {
                Rethrow(name, error);
            }
        }
    }

    /// The value as a whole.
    template <class T>
    void Value(T& value) {
        if constexpr (requires { Transfer(*this, value); }) {
            Transfer(*this, value);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::int32_t>(value);
            if constexpr (NamedEnum<T>) {
                Enumeration(number, EnumTable::Of<T>());
            } else {
                Value(number);
            }
            value = static_cast<T>(number);
        } else {
            if (!BeginRecord()) return;
            if constexpr (requires { value.OnBeforeSerialize(); }) {
                if (!IsReading()) value.OnBeforeSerialize();
            }
            value.Fields(*this);
            EndRecord();
            if constexpr (requires { value.OnAfterDeserialize(); }) {
                if (IsReading()) value.OnAfterDeserialize();
            }
        }
    }

    void Value(bool& value);
    void Value(std::int32_t& value);
    void Value(std::uint32_t& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Json& value);
    void Value(Json::Raw& value);

    template <class T>
    void Value(std::optional<T>& value) {
        Nullable<T>(value, [] { return T(); });
    }

    template <class T>
    void Value(std::shared_ptr<T>& value) {
        if constexpr (requires { Transfer(*this, value); }) {
            Transfer(*this, value);
        } else {
            Nullable<T>(value, [] { return std::make_shared<T>(); });
        }
    }

    template <class T>
    void Value(std::vector<T>& list) {
        if (IsReading()) {
            list.clear();
            list.resize(_source->IsNull() ? 0 : _source->AsArray().size());
        }
        Elements(list);
    }

    template <class T, std::size_t Size>
    void Value(std::array<T, Size>& list) {
        if (IsReading()) ExpectElements(Size);
        Elements(list);
    }

    template <class T>
    void Value(OrderedMap<std::string, T>& map) {
        if (IsReading()) map.clear();
        if (!BeginRecord()) return;
        if (IsReading()) {
            for (const Json::Member& member : _source->AsObject()) (*this)(member.Name, map[member.Name]);
        } else {
            for (auto& [name, value] : map) (*this)(name, value);
        }
    }

private:
    Archive(const Json* source, Json* target, JsonForm form, SceneLinks* links)
        : _source(source), _target(target), _form(form), _links(links) {}

    template <class T, class Holder, class Make>
    void Nullable(Holder& value, Make make) {
        if (IsReading() && _source->IsNull() && _form == JsonForm::Wire) {
            value.reset();
        } else if (value) {
            Value(*value);
        } else if (IsReading()) {
            value = make();
            Value(*value);
        } else if (_form != JsonForm::Wire) {
            T blank{};
            Value(blank);
        }
    }

    template <class List>
    void Elements(List& list) {
        if (!IsReading()) *_target = Json::Array(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            try {
                Element(i).Value(list[i]);
            } catch (const JsonError& error) {
                Rethrow(std::to_string(i), error);
            }
        }
    }

    template <class T, class Read>
    void Plain(T& value, Read read);
    Archive Element(std::size_t index) const;
    void ExpectElements(std::size_t count) const;
    void Enumeration(std::int32_t& value, const EnumTable& table);
    bool BeginRecord();
    void EndRecord() const;
    Json& AddMember(std::string_view name);
    const Json* TakeMember(std::string_view name);
    [[noreturn]] static void Rethrow(std::string_view step, const JsonError& error);

    const Json* _source;
    Json* _target;
    JsonForm _form;
    SceneLinks* _links;
    std::vector<const Json*> _taken;
};

template <class T>
Json ToJson(T& value, JsonForm form = JsonForm::Save) {
    Json json;
    Archive::Writing(json, form).Value(value);
    return json;
}

template <class T>
std::string ToJsonText(T& value, JsonForm form = JsonForm::Save) {
    return ToJson(value, form).ToString();
}

/// Reads into `value` in place. After a `JsonError` it may be partly overwritten.
template <class T>
void FromJson(const Json& json, T& value, JsonForm form = JsonForm::Save) {
    Archive::Reading(json, form).Value(value);
}

template <class T>
void FromJsonText(std::string_view text, T& value, JsonForm form = JsonForm::Save) {
    const Json json = Json::Parse(text);
    if (json.IsNull()) throw JsonError("expected a value");
    FromJson(json, value, form);
}

}  // namespace Engine
