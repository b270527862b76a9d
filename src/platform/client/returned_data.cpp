/*
 * Decides whether an answer counts as failed, from its status and from the codes left once the
 * excused ones are struck from a copy of the list.
 */
#include "platform/client/returned_data.h"

#include <algorithm>

namespace Lumaro {

bool ReturnedData::HasErrors(bool inOfflineMode) const {
    static constexpr ErrorCode Harmless[] = {ErrorCode::OFFLINE_OK, ErrorCode::OFFLINE_NOPE};
    return inOfflineMode ? HasErrors(std::span(Harmless)) : HasErrors();
}

bool ReturnedData::HasErrors(std::span<const ErrorCode> ignoredErrors) const {
    std::vector<ErrorCode> left = errors;
    for (const ErrorCode ignored : ignoredErrors) {
        // Only the first match goes: of two OFFLINE_OK codes, one stays and still counts as an
        // error.
        if (const auto first = std::ranges::find(left, ignored); first != left.end()) left.erase(first);
    }
    return !IsSuccessStatusCode || !left.empty();
}

bool ReturnedData::HasError(ErrorCode code) const {
    return std::ranges::find(errors, code) != errors.end();
}

}  // namespace Lumaro
