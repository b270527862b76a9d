/*
 * Checks the game's tables in two ways: the shipped content must pass without a complaint, and
 * content damaged on purpose must bring the complaint that names its file and row. The damage
 * cases are lists of a function that spoils the loaded data and a part of the message expected for
 * it; a loop restores the data, spoils it and looks for that part. Translations are tested the
 * same way on copies of the English texts. The remaining tests read small pieces of JSON or fill a
 * row by hand and check the values worked out from them.
 */
#include "foundation/data/all_tables.h"
#include "foundation/data/check_tables.h"
#include "game_support/game_test.h"

namespace Purrlane {

using testing::Contains;
using testing::HasSubstr;
using Tables = GameTest;

namespace {

// The row has one picture besides the one given, so the complaint about a sprite must single out
// the one that is missing. The type and tips are left as they are by default; other complaints
// this brings do no harm, since the caller looks for one message among many.
std::shared_ptr<GoalHelpData> HelpPicturedBy(const std::string& sprite) {
    auto help = std::make_shared<GoalHelpData>();
    help->ID = "HELP";
    help->SpriteNames = {"Hint_TapCustomer", sprite};
    return help;
}

}  // namespace

// An empty list is expected, so a new rule in the check must hold for the shipped tables as well.
TEST_F(Tables, TheShippedContentPassesTheCheck) {
    StartProject();
    EXPECT_THAT(CheckTables(Scenes::ProjectContainer()), testing::IsEmpty());
}

TEST_F(Tables, TheCheckNamesTheFileAndRowOfBrokenContent) {
    using Data = DataManager&;
    // The functions capture nothing, which lets them be stored as plain pointers. Some damage
    // appears twice because it has two effects: a shelf entry given another's type is both a
    // repeat of that one and a gap where its own was. A table index counts from 0, so Items[6] is
    // level 7 in the message.
    const std::pair<void (*)(Data), const char*> cases[] = {
        {[](Data d) { d.CatsDB.GetByID("CAT_004")->UpgradeItem2 = "I_X"; },
         "CatInfoData.json, row CAT_004: needs a row \"I_X\""},
        {[](Data d) { d.CatsDB.GetByID("CAT_004")->ResourceTag = "099"; },
         "row CAT_004: no sprite \"CatPortraits/099\""},
        {[](Data d) { d.CatsDB.GetByID("CAT_004")->ResourceTag = "099"; }, "row CAT_004: the cat rig has no skin"},
        {[](Data d) { d.CatsDB.Items.push_back(d.CatsDB.Items[0]); }, "the id is used twice"},
        {[](Data d) { d.UpgradeItemDB.GetByID("I_ST_L1")->Chance = 0; }, "row I_ST_L1: a station item's Chance"},
        {[](Data d) { d.CatUpgradeDB.Items[0]->CommonSCRequired = 6; }, "cannot afford the first cat"},
        {[](Data d) { d.CatSessionDB.Items.pop_back(); }, "CatSessionData.json: needs exactly the levels"},
        {[](Data d) { d.PlayerLevelDB.Items[4]->Reward1 = "XP:5"; }, "row 5: a level cannot pay"},
        {[](Data d) { d.PlayerLevelDB.Items[6]->Reward3ID = "disabled"; },
         "row VIP_002: level 7, at which this VIP first comes"},
        {[](Data d) { d.FurnitureDB.GetByID("FURN_015")->FurnitureType = FurnitureType::InteractiveFurniture; },
         "row FURN_015: a toy needs a rig of its own"},
        {[](Data d) {
             // Takes out all the pieces of one way of obtaining, since the complaint comes only
             // when none is left.
             std::erase_if(d.FurnitureDB.Items,
                           [](const auto& piece) { return piece->ObtainMethod == FurnitureObtainMethod::Lounge; });
         },
         "no piece is had by Lounge"},
        {[](Data d) { d.FurnitureDB.Items[1]->DisplayOrder = d.FurnitureDB.Items[0]->DisplayOrder; }, "DisplayOrder"},
        {[](Data d) { d.ExpansionAreaDB.Items[2]->ExpansionLevel = 2; }, "without a gap"},
        {[](Data d) { d.LocalisedStringsFallback.erase("CAT_003_NAME"); }, "no English text \"CAT_003_NAME\""},
        {[](Data d) { d.LocalisedStringsFallback["A"] = "1 > 0"; }, "English.json, row A: has a stray"},
        {[](Data d) { d.LocalisedStringsFallback.insert({{"A", "<B>"}, {"B", "<A>"}}); },
         "row B: refers back to itself"},
        {[](Data d) { d.GoalHelpDB.Items.push_back(HelpPicturedBy("Hint_Nope")); },
         "GoalHelpItemData.json, row HELP: no sprite \"Hints/Hint_Nope\""},
        {[](Data d) { d.GoalHelpDB.GetByID("HELP_PHOTO")->SpriteNames.pop_back(); },
         "row HELP_PHOTO: each tip needs its picture: 4 tips, 3 pictures"},
        {[](Data d) { d.LocalisedStringsFallback.erase("GOALHELP_TIP_DRAG_CAT"); },
         "GoalHelpItemData.json, row HELP_ASSIGN: no English text \"GOALHELP_TIP_DRAG_CAT\""},
        {[](Data d) {
             // Copies the row itself and not the pointer to it; otherwise the new ID below would
             // rename the original too.
             d.GoalHelpDB.Items.push_back(std::make_shared<GoalHelpData>(*d.GoalHelpDB.GetByID("HELP_MINIGAME")));
             // With an ID of its own, the row can be at fault just for sharing its goal type with
             // another.
             d.GoalHelpDB.Items.back()->ID = "HELP_MINIGAME_2";
         },
         "row HELP_MINIGAME_2: Minigame already has its page in row HELP_MINIGAME"},
        // A pickup template makes an earn goal, so it is the earn page that must be there.
        {[](Data d) {
             // The help page is removed and a template that needs it is added, so the complaint
             // does not depend on which goals the shipped table has.
             std::erase_if(d.GoalHelpDB.Items, [](const auto& help) { return help->Type == GoalType::Earn; });
             d.GoalCreationDB.Items.push_back(std::make_shared<GoalCreationData>());
             d.GoalCreationDB.Items.back()->GoalType = GoalType::TapCollectable;
         },
         "there is no help page for Earn goals"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Email")->IsSocialNetwork = false; },
         "QuillmoorShelfData.json, row Email: the newsletter must be a social entry"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Reefmoor")->ShelfItemType = ShelfItemType::Nightglen; },
         "row Reefmoor: repeats the entry Nightglen"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Reefmoor")->ShelfItemType = ShelfItemType::Nightglen; },
         "QuillmoorShelfData.json: needs exactly one row for each entry, and none is for Reefmoor"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Nestholm")->IconProxy = "NestholmIcons"; },
         "row Nestholm: \"NestholmIcons\" names no icon"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Wingdale")->Reward = "HC"; }, "row Wingdale: cannot grant"},
        {[](Data d) { d.QuillmoorShelfDataDB.GetByID("Twitter")->URL = "/pages/tweets"; },
         "row Twitter: the server has no page \"/pages/tweets\""},
        {[](Data d) { d.AchievementsDataDB.GetByID("MAXLEVEL_CAT")->Target = 0; },
         "AchievementsData.json, row MAXLEVEL_CAT: Target must be above 0"},
        {[](Data d) { d.AchievementsDataDB.GetByID("MAXLEVEL_CAT")->ID = "MAX_LEVEL_CAT"; },
         "row MAX_LEVEL_CAT: no milestone is called"},
        {[](Data d) { d.AchievementsDataDB.GetByID("MAXLEVEL_CAT")->ID = "MAX_LEVEL_CAT"; },
         "AchievementsData.json: needs the milestone \"MAXLEVEL_CAT\""},
        {[](Data d) {
             // The new pack has nothing set but its picture, so other complaints may come along
             // with the expected one.
             d.ShopPackDB.Items.push_back(std::make_shared<ShopPackData>());
             d.ShopPackDB.Items.back()->ImagePath = "Fish_99";
         },
         "nor DynamicHUD has a sprite \"Fish_99\""},
    };
    StartProject();
    auto& data = Get<DataManager>();
    for (const auto& [damage, problem] : cases) {
        // The damage is done to the live tables, so they are loaded again before each case, and
        // the texts too, since some cases spoil those. Without this, an earlier case could supply
        // the message that a later one is looking for.
        data.LoadDataBlobs();
        data.LoadLocalStrings();
        damage(data);
        // Looks for one message among any others, because one damaged row can break several rules
        // at once.
        EXPECT_THAT(CheckLoadedTables(data), Contains(HasSubstr(problem)));
    }
}

TEST_F(Tables, ATranslationKeepsEveryTextWithItsPlaceholdersAndReferences) {
    StartProject();
    DataManager& data = *Scenes::ProjectContainer().Resolve<DataManager>();
    // A copy of the English texts plays the part of the translation. It has the same keys,
    // placeholders and references, so it must pass before it is damaged.
    const DataManager::Texts whole = data.LocalisedStringsFallback;
    EXPECT_THAT(CheckTranslation(data, SystemLanguage::Spanish, whole), testing::IsEmpty());

    using Texts = DataManager::Texts&;
    // A translation may change the words but has to keep the placeholders, also in number: "{0}
    // {0}" for "{0}" is a fault. Where a text has lost them, the message lists nothing between
    // "has" and "where", which leaves the two spaces.
    const std::pair<void (*)(Texts), const char*> cases[] = {
        {[](Texts t) { t.erase("CAT_003_NAME"); }, "Spanish.json: lacks 1 of the English texts: CAT_003_NAME"},
        {[](Texts t) { t["NO_SUCH_KEY"] = "Hola"; }, "row NO_SUCH_KEY: there is no such English text"},
        {[](Texts t) { t["EARNED_CURRENCY_DESC"] = "Guardada"; },
         "row EARNED_CURRENCY_DESC: has  where English has {0}"},
        {[](Texts t) { t["EARNED_CURRENCY_DESC"] = "En {1}"; }, "has {1} where English has {0}"},
        {[](Texts t) { t["EARNED_CURRENCY_DESC"] = "En {0} {0}"; }, "has {0} {0} where English has {0}"},
        {[](Texts t) { t["GUEST_PASS_TITLE_1"] = "<CAT_003_NAME>"; }, "has <CAT_003_NAME> where English has"},
    };
    for (const auto& [damage, problem] : cases) {
        // The failure output then shows which case was running.
        SCOPED_TRACE(problem);
        // A fresh copy for each case keeps the damage from adding up.
        DataManager::Texts texts = whole;
        damage(texts);
        EXPECT_THAT(CheckTranslation(data, SystemLanguage::Spanish, texts), Contains(HasSubstr(problem)));
    }
}

TEST_F(Tables, AMissingOrDamagedTableIsEmptyAndEndsNoRun) {
    // A table that is not there gives an empty list and a plain log entry, while one that cannot
    // be read gives an empty list and a warning.
    EXPECT_TRUE(DataManager::LoadDataBlobFromResources<CatInfoData>("Nothing").empty());
    EXPECT_THAT(Logged(LogType::Log), Contains("Error loading Nothing data blob:"));
    // A basket's Rarity is a number, so the cats' table is damaged as a table of baskets.
    EXPECT_TRUE(DataManager::LoadDataBlobFromResources<DeliveryInfoData>("CatInfoData").empty());
    EXPECT_THAT(Logged(LogType::Warning), Contains("Error loading CatInfoData data blob:"));
    // JSON without a list of items gives no result at all, which differs from an empty table.
    EXPECT_FALSE(JsonHelper::FromJson<CatInfoData>("{}"));
    // Drawing from a provider without rows must give nothing instead of reading past the end.
    EXPECT_FALSE(DataProvider<CatInfoData>().GetRandomItem());
}

TEST_F(Tables, RowsWorkOutTheirProxies) {
    const auto news =
        JsonHelper::FromJson<NewsData>(
            R"({"Items": [{"DateProxy": 86400, "Portugese": {"Title": "", "Body": "b"}, "French": {"Title": "t"}}]})")
            ->at(0);
    // The proxy counts seconds from the start of 1970, and 86400 of them are one day.
    EXPECT_EQ(news->Date, DateTime(1970, 1, 2));
    // A body is enough even when the title is empty, but a title without a body is not.
    EXPECT_TRUE(news->HasFieldsForLanguage(SystemLanguage::Portuguese));
    EXPECT_FALSE(news->HasFieldsForLanguage(SystemLanguage::French));

    const auto shelf =
        JsonHelper::FromJson<QuillmoorShelfData>(R"({"Items": [{"IconProxy": "Email", "BannerProxy": "email"}]})")
            ->at(0);
    EXPECT_EQ(shelf->Icon, IconSpriteType::Email);
    // Names are matched with their case, so "email" is unknown and falls back to Attention.
    EXPECT_EQ(shelf->Banner, IconSpriteType::Attention);

    const auto event = JsonHelper::FromJson<IGEventData>(
                           R"({"Items": [{"EventCurrencyName": "LEAF", "ButtonTextColorProxy": "#FF000000"}]})")
                           ->at(0);
    // No plural is given in the row, so the plain name serves for it.
    EXPECT_EQ(event->EventCurrencyNamePlural, "LEAF");
    // The digits are read as red, green, blue, alpha: FF is the red and the last 00 makes it
    // transparent.
    EXPECT_EQ(event->ButtonTextColor, (Color{1, 0, 0, 0}));
}

TEST_F(Tables, AStationsQueueGrowsWithItsUnlocks) {
    CatStationInfoData station;
    station.Unlock_1 = station.Unlock_3 = "QUEUE";
    // At level 2 just the first of the two queue unlocks has been reached; the second comes at
    // level 3.
    EXPECT_EQ(station.GetQueueCapacityForStationLevel(2), 1);
    // Level 11 lies outside the station's levels, and the answer for that is -1, not the largest
    // queue.
    EXPECT_EQ(station.GetQueueCapacityForStationLevel(11), -1);
    EXPECT_EQ(station.GetUnlockLevelForQueueUnlockNumber(2), 3);
    // There are two queue unlocks, so asking for a third also gives -1.
    EXPECT_EQ(station.GetUnlockLevelForQueueUnlockNumber(3), -1);
}

TEST_F(Tables, AProductIdIsMadeRegionalOnce) {
    ShopPackData pack;
    pack.SKU = "com.a.pack";
    // The new prefix begins with the old one, so a plain second replacement would make
    // "com.a.b.b.pack". The second pass must leave the id as it is.
    for (int i = 0; i < 2; ++i) pack.ReplaceSKU("com.a.", "com.a.b.");
    EXPECT_EQ(pack.SKU, "com.a.b.pack");
}

}  // namespace Purrlane
