#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include "engine/core/container.h"
#include "foundation/data/data_provider.h"
#include "foundation/lib/json_helper.h"
#include "shell/app/system_language.h"

namespace Purrlane {

class CustomerNameManager;
class CustomerRegionToColorsManager;
class DLCFileStore;
class LocalizationManager;
class GlobalSettings;
struct AchievementsData;
struct BoostInfoData;
struct CatInfoData;
struct CatSessionData;
struct CatStationInfoData;
struct CatStationUpgradeData;
struct CatUpgradeData;
struct CompartmentMGData;
struct CustomerNameData;
struct CustomerPartsData;
struct DeliveryInfoData;
struct ExpansionAreaData;
struct FurnitureInfoData;
struct GoalCreationData;
struct GoalHelpData;
struct GoalInfoData;
struct IGEventData;
struct LoungeSetFurnitureInfoData;
struct LuckyCatItemOrderData;
struct MarkAnalyticsData;
struct MinigameSettings;
struct MiscConfigData;
struct NewGameFurnitureData;
struct NewsData;
struct OccupationData;
struct PartTypeToMixesData;
struct PersonalityAnimationsData;
struct PlayerLevelData;
struct QuillmoorShelfData;
struct ShopPackData;
struct ShopSectionData;
struct SnapshotGoalData;
struct TrackedEventData;
struct UniqueCustomerData;
struct UpgradeItemData;
struct VIPCustomerData;
struct VIPOutfitData;

/// Owns every table and the texts. The texts are there from the start, the tables after `LoadDataBlobs`.
class DataManager : public Object {
public:
    using Texts = std::unordered_map<std::string, std::string>;

    void LoadDataBlobs();
    /// The built-in texts.
    void LoadLocalStrings();
    /// The texts of a language as the game ships them; empty for a language it has none of.
    static Texts BuiltInTexts(SystemLanguage language);
    void LoadEarlyDataBlobs() { LoadLocalStrings(); }
    /// The downloaded texts, where the manifest lists them. One that cannot be read leaves the built-in texts.
    void LoadDLCStringsIfExistsInManifest();
    void LoadCustomerNameData();
    void BuildCustomerNamePaths();
    Rows<CustomerNameData> AttemptToLoadCustomerNameData(const std::string& listName, const std::string& ending);

    template <class T>
    Rows<T> LoadDataBlob(const std::string& blobName) {
        auto downloaded = LoadDataBlobFromFile<T>(blobName);
        return downloaded ? std::move(*downloaded) : LoadDataBlobFromResources<T>(ResourcePathOf(blobName));
    }

    /// Nothing unless downloads are on, the manifest lists the blob and its file can be read as a table.
    template <class T>
    std::optional<Rows<T>> LoadDataBlobFromFile(const std::string& blobName) const {
        std::optional<Rows<T>> rows;
        ReadDownload(blobName, [&rows](std::string_view text) {
            rows = JsonHelper::FromJson<T>(text);
            return rows.has_value();
        });
        return rows;
    }

    /// A table that is missing or damaged is logged and comes back empty.
    template <class T>
    static Rows<T> LoadDataBlobFromResources(const std::string& path) {
        Rows<T> rows;
        ReadResource(path, [&rows](std::string_view text) {
            auto read = JsonHelper::FromJson<T>(text);
            if (read) rows = std::move(*read);
            return read.has_value();
        });
        return rows;
    }

    /// Whether downloads are on and the manifest lists the blob, so that it is read from its download.
    bool IsDownloaded(const std::string& blobName) const;
    /// Where a blob lies below `Data`.
    std::string ResourcePathOf(const std::string& blobName) const;
    static std::string AssetOf(const std::string& path) { return "Data/" + path + ".json"; }

    DataProvider<ShopPackData> ShopPackDB;
    DataProvider<Purrlane::MiscConfigData> MiscConfigDB;
    DataProvider<ShopSectionData> ShopSectionDB;
    DataProvider<CatInfoData> CatsDB;
    DataProvider<FurnitureInfoData> FurnitureDB;
    DataProvider<DeliveryInfoData> DeliveryInfoDB;
    DataProvider<CustomerPartsData> CustomerPartsDB;
    DataProvider<OccupationData> CustomerOccupationDB;
    DataProvider<PartTypeToMixesData> PartTypeToMixesDB;
    DataProvider<PlayerLevelData> PlayerLevelDB;
    DataProvider<CatUpgradeData> CatUpgradeDB;
    DataProvider<CatSessionData> CatSessionDB;
    DataProvider<ExpansionAreaData> ExpansionAreaDB;
    DataProvider<UpgradeItemData> UpgradeItemDB;
    DataProvider<TrackedEventData> TrackedEventDB;
    DataProvider<MarkAnalyticsData> MarkAnalyticsDB;
    DataProvider<GoalInfoData> GoalInfoDB;
    DataProvider<GoalInfoData> LateTutorialGoalInfoDB;
    DataProvider<GoalHelpData> GoalHelpDB;
    DataProvider<GoalCreationData> GoalCreationDB;
    DataProvider<VIPCustomerData> VIPCustomerDB;
    DataProvider<VIPOutfitData> VIPOutfitDB;
    DataProvider<PersonalityAnimationsData> PersonalityAnimationsDB;
    DataProvider<NewGameFurnitureData> NewGameFurnitureDB;
    DataProvider<MinigameSettings> MinigameSettingsDB;
    DataProvider<IGEventData> InGameEventDB;
    DataProvider<QuillmoorShelfData> QuillmoorShelfDataDB;
    DataProvider<UniqueCustomerData> UniqueCustomerDB;
    DataProvider<OccupationData> UniqueCustomerOccupationDB;
    DataProvider<CompartmentMGData> CompartmentMinigameDataDB;
    DataProvider<NewsData> NewsDB;
    DataProvider<SnapshotGoalData> SnapshotGoalDataDB;
    DataProvider<AchievementsData> AchievementsDataDB;
    DataProvider<CatStationInfoData> CatStationInfoDB;
    DataProvider<CatStationUpgradeData> CatStationUpgradeDB;
    DataProvider<BoostInfoData> BoostInfoDB;
    DataProvider<LuckyCatItemOrderData> LuckyCatItemOrderDB;
    DataProvider<LoungeSetFurnitureInfoData> LoungeSetFurnitureInfoDB;

    /// The first row of `MiscConfigDB`.
    std::shared_ptr<Purrlane::MiscConfigData> MiscConfigData;
    Texts LocalisedStrings;
    /// English.
    Texts LocalisedStringsFallback;

    Inject<Purrlane::CustomerNameManager> CustomerNameManager;
    Inject<CustomerRegionToColorsManager> RegionToColorsManager;

private:
    void OnInjected() override { LoadLocalStrings(); }
    /// `parse` tells whether the text held a table.
    using Parse = std::function<bool(std::string_view)>;
    void ReadDownload(const std::string& blobName, const Parse& parse) const;
    static void ReadResource(const std::string& path, const Parse& parse);

    /// The blobs whose path is not simply their name.
    static std::map<std::string, std::string> DATA_RESOURCES_PATH;

    Inject<LocalizationManager> _localizationManager;
    Inject<GlobalSettings> _globalSettings;
    Inject<DLCFileStore> _dlcFileStore;
};

}  // namespace Purrlane
