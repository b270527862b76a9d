#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/data/base_data.h"
#include "shop/offers/shop_pack_type.h"

namespace Purrlane {

/// A pack's place within its section.
struct ShopPackListingData {
    std::string ID;
    int DisplayOrder = 0;

    void Fields(Archive& archive) {
        archive("ID", ID);
        archive("DisplayOrder", DisplayOrder);
    }
};

/// One section of the shop screen.
struct ShopSectionData : BaseData {
    Purrlane::ShopPackType ShopPackType{};
    int DisplayOrder = 0;
    std::vector<ShopPackListingData> ShopPacks;

    /// -1 for a pack that the section does not list.
    int GetPackDisplayOrderByID(std::string_view id) const {
        const auto listing = std::ranges::find(ShopPacks, id, &ShopPackListingData::ID);
        return listing == ShopPacks.end() ? -1 : listing->DisplayOrder;
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("ShopPackType", ShopPackType);
        archive("DisplayOrder", DisplayOrder);
        archive("ShopPacks", ShopPacks);
    }
};

/// A pack kind as a row.
struct ShopPackOrderData : BaseData {
    Purrlane::ShopPackType ShopPackType{};

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("ShopPackType", ShopPackType);
    }
};

}  // namespace Purrlane
