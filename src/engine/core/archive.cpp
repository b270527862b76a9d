/*
 * Holds the parts of `Archive` that need no template: single values, the bracketing of records,
 * and error paths. A record is read or written between `BeginRecord` and `EndRecord`, and each
 * member or list element gets an archive of its own. In the strict form `TakeMember` notes what
 * was read, and `EndRecord` compares that with what is there.
 */
#include "engine/core/archive.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"

namespace Engine {

SceneLinks& Archive::Links() const {
    if (!_links) throw JsonError("a scene reference only makes sense in a scene");
    return *_links;
}

// A null leaves a flag or number as it is.
template <class T, class Read>
void Archive::Plain(T& value, Read read) {
    if (!IsReading()) {
        *_target = value;
    } else if (!_source->IsNull()) {
        value = std::invoke(read, *_source);
    }
}

void Archive::Value(bool& value) {
    Plain(value, &Json::AsBool);
}

void Archive::Value(std::int32_t& value) {
    Plain(value, &Json::AsInt);
}

// Goes through 64 bits because the upper half of the range does not fit a signed 32-bit number.
// Both -1 and 4294967296 throw.
void Archive::Value(std::uint32_t& value) {
    Plain(value, [](const Json& json) {
        if (!std::in_range<std::uint32_t>(json.AsInt64())) throw JsonError("the number is out of range");
        return static_cast<std::uint32_t>(json.AsInt64());
    });
}

void Archive::Value(std::int64_t& value) {
    Plain(value, &Json::AsInt64);
}

void Archive::Value(float& value) {
    Plain(value, &Json::AsFloat);
}

void Archive::Value(double& value) {
    Plain(value, &Json::AsDouble);
}

// Cleared first, so a null gives an empty string, where a number would keep its value.
void Archive::Value(std::string& value) {
    if (IsReading()) value.clear();
    Plain(value, &Json::AsString);
}

void Archive::Value(Json& value) {
    if (IsReading()) value = nullptr;
    Plain(value, std::identity());
}

void Archive::Value(Json::Raw& value) {
    if (IsReading()) {
        value.Text = _source->IsNull() ? "" : _source->ToString();
    } else if (!value.Text.empty()) {
        *_target = value;
    }
}

// Only a string is looked up in the table. A number is taken as it is, even if no name belongs to
// it.
void Archive::Enumeration(std::int32_t& value, const EnumTable& table) {
    if (!IsReading() || !_source->IsString()) return Value(value);
    const auto named = table.ValueOf(_source->AsString());
    if (!named) throw JsonError(Format("\"{0}\" is not one of the names", _source->AsString()));
    value = *named;
}

Archive Archive::Element(std::size_t index) const {
    return IsReading() ? Reading(_source->AsArray()[index], _form, _links)
                       : Writing(_target->AsArray()[index], _form, _links);
}

void Archive::ExpectElements(std::size_t count) const {
    if (_source->AsArray().size() != count) throw JsonError(Format("expected a list of {0}", count));
}

bool Archive::BeginRecord() {
    if (!IsReading()) {
        *_target = Json::Object();
        return true;
    }
    if (_source->IsNull()) return false;
    // Called only for its error when the value is not an object.
    _source->AsObject();
    return true;
}

void Archive::EndRecord() const {
    if (!IsReading() || _form != JsonForm::Strict) return;
    for (const auto& [name, value] : _source->AsObject()) {
        // Members are matched by address, so the source must not change while the record is read.
        if (std::ranges::find(_taken, &value) == _taken.end()) throw JsonError(Format("unknown member \"{0}\"", name));
    }
}

Json& Archive::AddMember(std::string_view name) {
    return _target->AsObject().emplace_back(Json::Member{std::string(name), {}}).Value;
}

const Json* Archive::TakeMember(std::string_view name) {
    const Json* member = _source->Find(name);
    if (member && _form == JsonForm::Strict) _taken.push_back(member);
    return member;
}

// The path grows from the inside out. An error "out of range" in element 2 of "items" first
// becomes "/2: out of range", then "/items/2: out of range"; the leading slash tells the two cases
// apart.
void Archive::Rethrow(std::string_view step, const JsonError& error) {
    const std::string_view inner = error.what();
    throw JsonError(Format(inner.starts_with('/') ? "/{0}{1}" : "/{0}: {1}", step, inner));
}

}  // namespace Engine
