// The data files, built in or downloaded: a table or a text table of any text reads as rows or fails with `JsonError`,
// and every text that was read can be shown, its items filled and its references looked up, without a failure. A
// download of any bytes deciphers or is refused.
#include "engine/core/format.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/encryption_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localization_string_data.h"
#include "fuzz_support.h"

namespace {

using namespace Purrlane;
using Reader = void (*)(std::string_view);

template <class Row>
void ReadTable(std::string_view text) {
    Quillmoor::JsonHelper::FromJson<Row>(text);
}

// As a label shows it: the line returns and references resolved, then the items filled.
void ReadTexts(std::string_view text) {
    const auto rows = Quillmoor::JsonHelper::FromJson<LocalizationStringData>(text);
    if (!rows) return;
    for (const auto& row : *rows) {
        const std::string shown = LocalizationManager::FixLineReturns(row->String);
        LocalizationManager::ReferencesIn(shown);
        Format(shown, 12, "Whiskers", 0.5f);
    }
}

void Decipher(std::string_view stored) {
    static const EncryptionManager encryption("0123456789abcdef");
    encryption.Decrypt(stored);
}

// In the order of the game's loading, which the seed corpus follows; the customers' colour weights come last.
const std::vector<Reader> Readers{
    &ReadTexts,
    &Decipher,
    &ReadTable<ShopPackData>,
    &ReadTable<MiscConfigData>,
    &ReadTable<ShopSectionData>,
    &ReadTable<CatInfoData>,
    &ReadTable<FurnitureInfoData>,
    &ReadTable<DeliveryInfoData>,
    &ReadTable<CustomerPartsData>,
    &ReadTable<OccupationData>,
    &ReadTable<PartTypeToMixesData>,
    &ReadTable<PlayerLevelData>,
    &ReadTable<CatUpgradeData>,
    &ReadTable<CatSessionData>,
    &ReadTable<ExpansionAreaData>,
    &ReadTable<UpgradeItemData>,
    &ReadTable<TrackedEventData>,
    &ReadTable<MarkAnalyticsData>,
    &ReadTable<GoalInfoData>,
    &ReadTable<GoalInfoData>,
    &ReadTable<GoalHelpData>,
    &ReadTable<GoalCreationData>,
    &ReadTable<VIPCustomerData>,
    &ReadTable<VIPOutfitData>,
    &ReadTable<PersonalityAnimationsData>,
    &ReadTable<NewGameFurnitureData>,
    &ReadTable<MinigameSettings>,
    &ReadTable<IGEventData>,
    &ReadTable<QuillmoorShelfData>,
    &ReadTable<UniqueCustomerData>,
    &ReadTable<OccupationData>,
    &ReadTable<CompartmentMGData>,
    &ReadTable<NewsData>,
    &ReadTable<SnapshotGoalData>,
    &ReadTable<AchievementsData>,
    &ReadTable<CatStationInfoData>,
    &ReadTable<CatStationUpgradeData>,
    &ReadTable<BoostInfoData>,
    &ReadTable<LuckyCatItemOrderData>,
    &ReadTable<LoungeSetFurnitureInfoData>,
    &ReadTable<RegionToEyeColorWeightsData>,
    &ReadTable<RegionToHairColorWeightsData>,
    &ReadTable<RegionToSkinColorWeightsData>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::SharedHost();
    const auto [way, text] = FuzzSupport::Choose(data, size, Readers.size());
    try {
        Readers[way](text);
    } catch (const Engine::JsonError&) {
        return 0;  // a table that does not read is turned away, as it should be
    }
    return 0;
}
