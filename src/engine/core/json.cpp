/*
 * Parses JSON text into a tree of `Json` values, and reads, edits and writes that tree. Parsing
 * runs through `Builder`, which the library calls for each value, name and bracket. An object is a
 * list of members in the order they came, and it may hold a name more than once. The typed reads
 * end in `Expect`, which throws a `JsonError` when the value is of another kind, and the functions
 * that change a value reuse the lookups of the const ones.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace Engine {
namespace {

// The most lists and objects that may be open at once while parsing. Writing recurses once per
// level, so this also bounds its stack for parsed values.
constexpr std::size_t MaxDepth = 100;

/// Builds a `Json` from the library's parse events.
class Builder : public nlohmann::json::json_sax_t {
public:
    Json Root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The library reports whole numbers without a minus sign here. Those above the signed
        // 64-bit range, from 9223372036854775808 on, are kept as doubles and lose their exact
        // digits.
        return Add(std::in_range<std::int64_t>(value) ? Json(std::int64_t(value)) : Json(double(value)));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        // One name is enough: the value that follows takes it at once, even a list or object,
        // before names inside that can arrive.
        _name = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        _open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Only the place is passed on: the rest quotes the text, which may hold a secret.
        const std::string_view message = error.what();
        const std::size_t place = message.find("at line");
        if (place == message.npos) throw JsonError("not valid JSON");
        throw JsonError(fmt::format("not valid JSON {}", message.substr(place, message.find(':', place) - place)));
    }

private:
    // Stores the value as the root, as the next element of the innermost open list, or as a member
    // under the last name, and returns it where it now lies.
    Json& Place(Json value) {
        if (_open.empty()) return Root = std::move(value);
        if (_open.back()->IsArray()) return _open.back()->AsArray().emplace_back(std::move(value));
        return _open.back()->AsObject().emplace_back(Json::Member{std::move(_name), std::move(value)}).Value;
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json value) {
        if (_open.size() == MaxDepth) throw JsonError("nested too deeply");
        _open.push_back(&Place(std::move(value)));
        return true;
    }

    // The lists and objects still open, outermost first. The pointers stay good because only the
    // innermost one grows, and growing it moves just its own elements, which are closed by then.
    std::vector<Json*> _open;
    std::string _name;
};

// Printable ASCII without quotes or backslashes is copied as it is. Other text goes through the
// library, which escapes it and puts a replacement character for invalid UTF-8 instead of
// throwing.
void WriteString(std::string& text, const std::string& value) {
    if (std::ranges::all_of(value, [](unsigned char c) { return c >= ' ' && c < 0x7F && c != '"' && c != '\\'; })) {
        text.append(1, '"').append(value).append(1, '"');
    } else {
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// Kept as a float rather than widened, so that 0.1f is written as 0.1 and not with the extra
// digits of its double.
Json::Json(float value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Raw value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    return *this = Json(other);  // `other` may be a part of this value.
}

Json Json::Object(Members members) {
    return Json(std::move(members));
}

Json Json::Object() {
    return Json(Members());
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The result needs no check: `parse_error` throws, so a return means that the whole text was
    // read.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string Json::ToString() const {
    std::string text;
    WriteTo(text);
    return text;
}

void Json::WriteTo(std::string& text) const {
    std::visit(
        [&text]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                text += "null";
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteString(text, value);
            } else if constexpr (std::is_same_v<T, Raw>) {
                text += value.Text;
            } else if constexpr (std::is_same_v<T, Array>) {
                text += '[';
                for (const Json& element : value) {
                    // The first element is known by its address, and the others get a comma before
                    // them.
                    if (&element != value.data()) text += ',';
                    element.WriteTo(text);
                }
                text += ']';
            } else if constexpr (std::is_same_v<T, Members>) {
                text += '{';
                for (const Member& member : value) {
                    if (&member != value.data()) text += ',';
                    WriteString(text, member.Name);
                    text += ':';
                    member.Value.WriteTo(text);
                }
                text += '}';
            } else if constexpr (std::is_floating_point_v<T>) {
                // JSON has no NaN or infinity, so they are written as 0. Negative zero loses its
                // sign too.
                fmt::format_to(std::back_inserter(text), "{}", std::isfinite(value) && value != 0 ? value : T{0});
            } else {
                fmt::format_to(std::back_inserter(text), "{}", value);
            }
        },
        _value);
}

std::string Json::ToPrettyString() const {
    std::string text;
    WritePrettyTo(text, 0);
    return text;
}

// `depth` is the level of this value: its elements are indented one level further and its closing
// bracket returns to it. Empty lists and objects, and plain values, take the compact form, so an
// empty list is "[]".
void Json::WritePrettyTo(std::string& text, int depth) const {
    constexpr int Indent = 4;
    const auto newLine = [&text](int level) {
        text += '\n';
        text.append(static_cast<std::size_t>(level * Indent), ' ');
    };
    if (const Array* array = std::get_if<Array>(&_value); array && !array->empty()) {
        text += '[';
        for (const Json& element : *array) {
            if (&element != array->data()) text += ',';
            newLine(depth + 1);
            element.WritePrettyTo(text, depth + 1);
        }
        newLine(depth);
        text += ']';
    } else if (const Members* members = std::get_if<Members>(&_value); members && !members->empty()) {
        text += '{';
        for (const Member& member : *members) {
            if (&member != members->data()) text += ',';
            newLine(depth + 1);
            WriteString(text, member.Name);
            text += ": ";
            member.Value.WritePrettyTo(text, depth + 1);
        }
        newLine(depth);
        text += '}';
    } else {
        WriteTo(text);
    }
}

// Gives the value only if it is held as exactly this type; conversions between numbers are up to
// the callers. `what` completes the error text.
template <class T>
const T& Json::Expect(const char* what) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    throw JsonError(fmt::format("expected {}", what));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int32_t Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<std::int32_t>(value)) throw JsonError("the number is out of range");
    return static_cast<std::int32_t>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsNumber() && !IsInteger()) {
        // Just below 2 to the power of 53, up to which a double holds each whole number exactly.
        // So 3.0 reads as 3, while 3.5 or 1e16 falls through to `Expect` and throws.
        constexpr double exactLimit = 9e15;
        const double value = AsDouble();
        if (std::trunc(value) == value && std::abs(value) < exactLimit) return static_cast<std::int64_t>(value);
    }
    return Expect<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // A double too large for a float, such as 1e300, turns into infinity in the cast.
    if (std::isinf(value)) throw JsonError("the number is out of range");
    return value;
}

double Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(_value));
    return Holds<float>() ? std::get<float>(_value) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    // Casting const away is sound, as this overload is only called on a value that is not const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

// Returns null for a missing name and also when this is not an object. The pointer lasts until
// members are added or removed.
const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const Members& members = AsObject();
    // From the back: of a repeated member, the last one counts.
    const auto member = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.Name == name; });
    return member != members.rend() ? &member->Value : nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
    // Shared by all failed lookups, so they can be chained: in `a["x"]["y"]` a missing "x" gives
    // null, and looking up "y" in that gives null again.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

// A null value becomes an object first; another kind that is not an object makes `AsObject` throw.
// An existing member keeps its place, and of a repeated name the last one is replaced, the one
// that `Find` sees.
Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) _value = Members();
    if (Json* member = Find(name)) return *member = std::move(value);
    return AsObject().emplace_back(Member{std::string(name), std::move(value)}).Value;
}

void Json::Remove(std::string_view name) {
    // Erases each member of that name, since an earlier duplicate would otherwise show up in
    // `Find`.
    if (IsObject()) std::erase_if(AsObject(), [&](const Member& member) { return member.Name == name; });
}

// Objects are merged member by member, and everything else is replaced whole, lists included.
// {"a":1,"b":{"c":2}} merged with {"b":{"d":3}} becomes {"a":1,"b":{"c":2,"d":3}}. A null in
// `over` replaces the member with null and does not remove it.
void Json::Merge(const Json& over) {
    if (!IsObject() || !over.IsObject()) {
        *this = over;
        return;
    }
    for (const auto& [name, value] : over.AsObject()) {
        if (Json* member = Find(name)) {
            member->Merge(value);
        } else {
            Set(name, value);
        }
    }
}

}  // namespace Engine
