/*
 * Finds a VIP's portrait by the number in its id, falling back to entry 0, or to null when the
 * list is empty.
 */
#include "customers/vips/vip_portrait_directory.h"

#include <charconv>

namespace Purrlane {

REGISTER_COMPONENT(VIPPortraitDirectory);

void VIPPortraitDirectory::Fields(Archive& archive) {
    archive("VIPPortraits", VIPPortraits);
}

int VIPPortraitDirectory::VIPNumber(const std::string& id) {
    // The number follows the "VIP_" of the id.
    constexpr std::size_t NumberStart = 4;
    if (id.size() <= NumberStart) return 0;
    int number = 0;
    // "VIP_12b" gives 12, as reading stops at the first non-digit. No digits or an overflow gives
    // 0, and a minus sign is accepted, so the caller checks for negatives.
    const auto [end, error] = std::from_chars(id.data() + NumberStart, id.data() + id.size(), number);
    return error == std::errc{} ? number : 0;
}

SpritePtr VIPPortraitDirectory::GetSpriteForVIPID(const std::string& id) const {
    if (VIPPortraits.empty()) return nullptr;
    const int number = VIPNumber(id);
    const bool known = number >= 0 && number < static_cast<int>(VIPPortraits.size());
    return VIPPortraits[known ? static_cast<std::size_t>(number) : 0];
}

}  // namespace Purrlane
