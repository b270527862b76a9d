#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/table_report.h"

namespace Purrlane {

namespace {

/// The milestones whose conditions the achievements know how to test; any other id never progresses.
constexpr std::string_view Milestones[] = {"COMPLETE_TUTORIAL",  "EXPAND_CAFE_FIRST",      "EXPAND_CAFE_FULLY",
                                           "DISCOVER_FIRST_VIP", "VIP_DISCOVER_ALLTRAITS", "MAXLEVEL_CAT",
                                           "UNLOCK_CAT_LOUNGE"};

bool IsGiftCode(const std::string& code) {
    const auto parts = Strings::Split(code, ':');
    return parts.size() == 2 && !parts[0].empty() && Strings::ParseInt(parts[1]).value_or(0) > 0;
}

void CheckShelf(const DataManager& data, TableReport& report) {
    std::set<ShelfItemType> types;
    report.Each(data.QuillmoorShelfDataDB, "QuillmoorShelfData", [&](const QuillmoorShelfData& row) {
        report.Need(types.insert(row.ShelfItemType).second, "repeats the entry {0}", row.ShelfItemType);
        // A row that is not social stands among the games, with a game's gift text and sale tags.
        report.Need(row.ShelfItemType != ShelfItemType::Email || row.IsSocialNetwork,
                    "the newsletter must be a social entry");
        // A proxy that names no icon would quietly show another game's picture.
        for (const std::string& proxy : {row.IconProxy, row.BannerProxy})
            report.Need(ParseEnum<IconSpriteType>(proxy).has_value(), "\"{0}\" names no icon", proxy);
        if (!row.TitleLocalizationKey.empty()) report.NeedTexts(row.TitleLocalizationKey);
        report.NeedTexts(row.DescriptionLocalizationKey, row.VerbLocalizationKey);
        report.Need(row.Reward.empty() || IsGiftCode(row.Reward), "cannot grant \"{0}\"", row.Reward);
        // A path is a page of the game's own server, which has one file for each.
        constexpr std::string_view pages = "/pages/";
        if (row.URL.starts_with(pages)) {
            report.Need(Assets::Read(Format("pages/{0}.html", row.URL.substr(pages.size()))).has_value(),
                        "the server has no page \"{0}\"", row.URL);
        }
    });
    for (const auto type : EnumValues<ShelfItemType>())
        report.Need(types.contains(type), "needs exactly one row for each entry, and none is for {0}", type);
}

void CheckAchievements(const DataManager& data, TableReport& report) {
    report.Each(data.AchievementsDataDB, "AchievementsData", [&](const AchievementsData& row) {
        // Progress is the amount over the target.
        report.Need(row.Target > 0, "Target must be above 0");
        report.Need(!row.GooglePlayID.empty(), "has no id on the game service");
        report.Need(row.AchievementType != AchievementType::Milestone ||
                        std::ranges::find(Milestones, row.ID) != std::end(Milestones),
                    "no milestone is called \"{0}\"", row.ID);
    });
    for (const std::string_view milestone : Milestones) {
        const auto row = data.AchievementsDataDB.GetByID(milestone);
        report.Need(row && row->AchievementType == AchievementType::Milestone, "needs the milestone \"{0}\"",
                    milestone);
    }
}

}  // namespace

void CheckOutsideTables(const DataManager& data, TableReport& report) {
    CheckShelf(data, report);
    CheckAchievements(data, report);
}

}  // namespace Purrlane
