/*
 * Describes a shelf entry: its link, texts, pictures and the platforms it is meant for. Fields
 * reads the pictures as names, and OnAfterDeserialize must run afterwards to turn those names into
 * the sprite types that screens can use.
 */
#pragma once

#include <string>

#include "foundation/data/base_data.h"
#include "foundation/data/shelf_item_type.h"
#include "foundation/resources/icon_sprite_type.h"

namespace Purrlane {

/// One entry of the shelf of the maker's other games and social links.
struct QuillmoorShelfData : BaseData {
    // The type is written with its namespace because the member bears the same name and hides it
    // inside the struct.
    Purrlane::ShelfItemType ShelfItemType{};
    bool Active = false;
    bool IsSocialNetwork = false;
    std::string IconProxy;
    std::string BannerProxy;
    std::string URL;
    std::string TitleLocalizationKey;
    std::string DescriptionLocalizationKey;
    std::string VerbLocalizationKey;
    /// An item code for following the link, or empty.
    std::string Reward;
    bool iOS = true;
    bool Android = true;
    bool Amazon = true;

    // Worked out from the proxies after reading.
    IconSpriteType Icon{};
    IconSpriteType Banner{};

    void OnAfterDeserialize() {
        // A name that matches no sprite type gives the Attention picture instead of failing, so a
        // misspelt entry still loads and shows up by its icon.
        Icon = ParseEnum<IconSpriteType>(IconProxy).value_or(IconSpriteType::Attention);
        Banner = ParseEnum<IconSpriteType>(BannerProxy).value_or(IconSpriteType::Attention);
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("ShelfItemType", ShelfItemType);
        archive("Active", Active);
        archive("IsSocialNetwork", IsSocialNetwork);
        archive("IconProxy", IconProxy);
        archive("BannerProxy", BannerProxy);
        archive("URL", URL);
        archive("TitleLocalizationKey", TitleLocalizationKey);
        archive("DescriptionLocalizationKey", DescriptionLocalizationKey);
        archive("VerbLocalizationKey", VerbLocalizationKey);
        archive("Reward", Reward);
        archive("iOS", iOS);
        archive("Android", Android);
        archive("Amazon", Amazon);
    }
};

}  // namespace Purrlane
