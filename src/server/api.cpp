/*
 * Reads short text members out of a request's JSON body; an empty string counts as missing, and a
 * JsonError refuses the rest.
 */
#include "server/api.h"

#include "engine/core/format.h"

namespace Backend {

std::string RequiredText(const Json& body, std::string_view name) {
    const Json text = OptionalText(body, name);
    if (text.IsNull()) throw JsonError(Format("{0} is missing", name));
    return text.AsString();
}

Json OptionalText(const Json& body, std::string_view name) {
    constexpr std::size_t MaxLength = 320;
    const Json& text = body[name];
    if (text.IsNull() || text.AsString().empty()) return {};
    // The size counts bytes, not characters: 320 pass, 321 throw.
    if (text.AsString().size() > MaxLength) throw JsonError(Format("{0} is too long", name));
    return text;
}

}  // namespace Backend
