#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is not JSON, or a value that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order and 64-bit integers stay exact. Records use `Archive`; this is for data
/// whose shape is not fixed.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;
    /// JSON text that is written as it stands.
    struct Raw {
        std::string Text;
    };

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int value) : Json(std::int64_t{value}) {}
    Json(std::uint32_t value) : Json(std::int64_t{value}) {}
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(std::string value);
    Json(Raw value);
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// `Json::Object({{"id", 7}, {"name", "Miso"}})`
    static Json Object(Members members);
    static Json Object();
    /// Throws `JsonError`, also for nesting deeper than 100.
    static Json Parse(std::string_view text);
    /// Compact. Floats are as short as reads back exactly; NaN and infinity are written as 0.
    std::string ToString() const;
    /// The same, laid out for reading: each member and element on a line of its own, indented 4 spaces a level.
    std::string ToPrettyString() const;

    bool IsNull() const { return Holds<std::monostate>(); }
    bool IsBool() const { return Holds<bool>(); }
    bool IsInteger() const { return Holds<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Holds<float>() || Holds<double>(); }
    bool IsString() const { return Holds<std::string>(); }
    bool IsArray() const { return Holds<Array>(); }
    bool IsObject() const { return Holds<Members>(); }

    /// Each throws `JsonError` when the value is of another kind, or out of range.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// The member, or a null value.
    const Json& operator[](std::string_view name) const;
    /// Replaces or appends a member; a null value becomes an object first.
    Json& Set(std::string_view name, Json value);
    void Remove(std::string_view name);
    /// Lays another value over this one: objects merge member by member, anything else replaces.
    void Merge(const Json& over);

    bool operator==(const Json& other) const { return ToString() == other.ToString(); }

private:
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }
    template <class T>
    const T& Expect(const char* what) const;
    void WriteTo(std::string& text) const;
    void WritePrettyTo(std::string& text, int depth) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, Raw, Array, Members> _value;
};

struct Json::Member {
    std::string Name;
    Json Value;
};

}  // namespace Engine
