#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares a 32-bit `enum class` whose names are known at run time: `NAMED_ENUM(MapID, Cafe, Lounge = 1);`.
/// Explicit values are plain decimal numbers.
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)
/// The same, inside a class.
#define NESTED_NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_NAMED_ENUM(Prefix, Name, ...)     \
    enum class Name : std::int32_t;              \
    Prefix const char* EnumDeclarationOf(Name) { \
        return #__VA_ARGS__;                     \
    }                                            \
    enum class Name : std::int32_t { __VA_ARGS__ }

namespace Engine {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclarationOf(value); };

/// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        std::int32_t Value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclarationOf(E{}));
        return table;
    }

    std::string NameOf(std::int32_t value) const;
    std::optional<std::int32_t> ValueOf(std::string_view name) const;

    std::vector<Entry> Entries;
};

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<std::int32_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries) values.push_back(static_cast<E>(entry.Value));
    return values;
}

}  // namespace Engine
