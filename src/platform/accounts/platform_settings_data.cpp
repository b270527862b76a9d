/*
 * Gives an Archive the wire name of each member, so that one description covers the whole settings
 * document. The top level hands `settings` to its own Fields, and so on down to the single
 * calendar items. A key string belongs to the contract with the server: a member may be renamed
 * freely, its key may not. The document also tells whether it is an error, by its list of codes.
 */
#include "platform/accounts/platform_settings_data.h"

namespace Purrlane {

void CalendarItem::Fields(Archive& archive) {
    archive("id", id);
    archive("name", name);
    archive("type", type);
    archive("desc", desc);
    archive("gameDesc", gameDesc);
    archive("startTime", startTime);
    archive("endTime", endTime);
    archive("buffIcon", buffIcon);
}

void InnerPlatformSettings::Fields(Archive& archive) {
    archive("Reefmoor", Reefmoor);
    archive("Nightglen", Nightglen);
    archive("Wingdale", Wingdale);
    archive("Purrlane", Purrlane);
    archive("Nestholm", Nestholm);
}

void DLCBuildVersionPair::Fields(Archive& archive) {
    archive("maxBuild", maxBuild);
    archive("dlcVersion", dlcVersion);
}

void InnerSettings::Fields(Archive& archive) {
    archive("dlcVersionsiOS", dlcVersionsiOS);
    archive("dlcVersionsAndroid", dlcVersionsAndroid);
    archive("dlcVersionsAmazon", dlcVersionsAmazon);
    archive("platformSettings", platformSettings);
}

// Edits `errors` itself, so a dropped code is also gone for later readers of the document. With
// `inOfflineMode`, a list of OFFLINE_OK alone ends up empty and gives false; a different code
// beside it stays and gives true.
bool PlatformSettingsData::HasErrors(bool inOfflineMode) {
    for (const auto code : {Lumaro::ErrorCode::OFFLINE_OK, Lumaro::ErrorCode::OFFLINE_NOPE}) {
        if (const auto first = std::ranges::find(errors, code); inOfflineMode && first != errors.end())
            errors.erase(first);
    }
    return HasErrors();
}

void PlatformSettingsData::Fields(Archive& archive) {
    archive("dlc_url", dlc_url);
    archive("errors", errors);
    archive("id", id);
    archive("maintenance", maintenance);
    archive("name", name);
    archive("version", version);
    archive("updated_on", updated_on);
    archive("update_desc", update_desc);
    archive("store_url_web", store_url_web);
    archive("time", time);
    // Builds each key from a prefix and the store's suffix: "ios" gives "store_url_ios",
    // "min_version_ios" and so on.
    const auto storeFields = [&archive](const std::string& suffix, Store& store) {
        archive("store_url_" + suffix, store.store_url);
        archive("max_analytics_version_" + suffix, store.max_analytics_version);
        archive("min_version_" + suffix, store.min_version);
        archive("recommended_version_" + suffix, store.recommended_version);
    };
    storeFields("amazon", amazon);
    storeFields("android", android);
    storeFields("ios", ios);
    archive("settings", settings);
}

}  // namespace Purrlane
