/*
 * Fills the game's tables and texts from JSON, taking a readable download first and the built-in
 * resource otherwise. Both readers hand the raw text to a `Parse` callback, which stores the rows
 * in its caller and tells whether there was a table, so file handling stays out of the header's
 * templates. Texts take a separate route: the built-in ones are loaded first, and downloaded ones
 * may replace them later. Failures to read are logged and leave an empty result or a fallback.
 */
#include "foundation/data/data_manager.h"

#include "customers/looks/customer_name_manager.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/all_tables.h"
#include "foundation/data/dlc_file_store.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localization_string_data.h"
#include "shell/app/global_settings.h"

namespace Purrlane {

namespace {

using enum SystemLanguage;
// Only these languages get a name-list path; for another one `ResourcePathOf` returns the bare
// blob name.
constexpr std::array NameListLanguages{
    English,  French,     Spanish,    Portuguese, Italian, German, ChineseSimplified, ChineseTraditional, Dutch,
    Japanese, Korean,     Vietnamese, Russian,    Swedish, Danish, Finnish,           Norwegian,          Turkish,
    Greek,    Indonesian, Thai};

constexpr std::string_view NoTable = "The text holds no \"Items\".";

// `French` gives "-french", the tail of a name-list blob.
std::string NameListEnding(SystemLanguage language) {
    return "-" + Strings::ToLower(EnumName(language));
}

/// A key that a table repeats keeps its first text.
DataManager::Texts TextsOf(const Rows<LocalizationStringData>& rows) {
    DataManager::Texts texts;
    for (const auto& row : rows) texts.try_emplace(row->Key, row->String);
    return texts;
}

// A download replaces the whole map, so a key it lacks is not filled in from the built-in texts.
// An unreadable one puts the built-in texts back, even over an earlier download.
void ReplaceByDownload(const DataManager& data, DataManager::Texts& texts, SystemLanguage language) {
    if (!data.IsDownloaded(EnumName(language))) return;
    const auto rows = data.LoadDataBlobFromFile<LocalizationStringData>(EnumName(language));
    texts = rows ? TextsOf(*rows) : DataManager::BuiltInTexts(language);
}

}  // namespace

DataManager::Texts DataManager::BuiltInTexts(SystemLanguage language) {
    return TextsOf(LoadDataBlobFromResources<LocalizationStringData>("LocalizationData/" + EnumName(language)));
}

// `AssetOf` completes these values: "Occupations" is read from
// "Data/CustomerData/Occupations.json". The map is shared by the whole class and grows in
// `BuildCustomerNamePaths`.
std::map<std::string, std::string> DataManager::DATA_RESOURCES_PATH{
    {"CustomerPartsData", "CustomerData/CustomerPartsData"},
    {"Occupations", "CustomerData/Occupations"},
    {"PartTypesToMixes", "CustomerData/PartTypesToMixes"},
    {"RegionToEyeColorWeights", "CustomerData/RegionData/RegionToEyeColorWeights"},
    {"RegionToHairColorWeights", "CustomerData/RegionData/RegionToHairColorWeights"},
    {"RegionToSkinColorWeights", "CustomerData/RegionData/RegionToSkinColorWeights"},
};

void DataManager::LoadDataBlobs() {
    ForEachTable(*this, [this]<class T>(DataProvider<T>& table, const char* blobName) {
        table.SetItems(LoadDataBlob<T>(blobName));
    });

    if (_globalSettings->ChinaOnly) {
        Log::Info("Replacing shop SKUs with China ones.");
        const std::string& prefix = _globalSettings->StoreProductPrefix;
        for (const auto& pack : ShopPackDB.Items) pack->ReplaceSKU(prefix, prefix + "b.");
    }
    // An empty table gives a default config rather than a null pointer.
    MiscConfigData = MiscConfigDB.Items.empty() ? std::make_shared<Purrlane::MiscConfigData>() : MiscConfigDB.Items[0];
    // The paths must be there first, or the name lists would be looked up under their bare names.
    BuildCustomerNamePaths();
    LoadCustomerNameData();
}

// Also discards downloaded texts, so `LoadDLCStringsIfExistsInManifest` has to come after it.
void DataManager::LoadLocalStrings() {
    LocalisedStrings = BuiltInTexts(_localizationManager->Language());
    LocalisedStringsFallback = BuiltInTexts(LocalizationManager::FallbackLanguage);
}

void DataManager::LoadDLCStringsIfExistsInManifest() {
    ReplaceByDownload(*this, LocalisedStrings, _localizationManager->Language());
    ReplaceByDownload(*this, LocalisedStringsFallback, LocalizationManager::FallbackLanguage);
}

// Says nothing about the file itself, which may still be missing or unreadable; callers keep a
// fallback for that.
bool DataManager::IsDownloaded(const std::string& blobName) const {
    return _globalSettings->DownloadDLC && _dlcFileStore->ManifestContains(blobName);
}

void DataManager::BuildCustomerNamePaths() {
    for (const SystemLanguage language : NameListLanguages) {
        for (const auto& list : CustomerNameManager::Lists()) {
            const std::string blobName = list.Name + NameListEnding(language);
            // `try_emplace` leaves existing entries alone, so building the paths again changes
            // nothing.
            DATA_RESOURCES_PATH.try_emplace(blobName, Format("CustomerData/CustomerNames/{0}/{1}", language, blobName));
        }
    }
}

void DataManager::LoadCustomerNameData() {
    const std::string ending = NameListEnding(_localizationManager->Language());
    for (const auto& list : CustomerNameManager::Lists()) {
        ((*CustomerNameManager).*list.Table).SetItems(AttemptToLoadCustomerNameData(list.Name, ending));
    }
}

Rows<CustomerNameData> DataManager::AttemptToLoadCustomerNameData(const std::string& listName,
                                                                  const std::string& ending) {
    auto names = LoadDataBlob<CustomerNameData>(listName + ending);
    // Missing, damaged and empty lists all come out empty, so a language without names gets the
    // English ones.
    return names.empty() ? LoadDataBlob<CustomerNameData>(listName + NameListEnding(English)) : names;
}

std::string DataManager::ResourcePathOf(const std::string& blobName) const {
    const auto entry = DATA_RESOURCES_PATH.find(blobName);
    return entry == DATA_RESOURCES_PATH.end() ? blobName : entry->second;
}

// A download that cannot be read is no cause for alarm: the built-in table stands in for it.
void DataManager::ReadDownload(const std::string& blobName, const Parse& parse) const {
    if (!IsDownloaded(blobName)) return;
    const auto report = [&blobName](std::string_view reason) {
        Log::Info("Error loading {0} data blob:", blobName);
        Log::Info(reason);
    };
    try {
        const auto text = _dlcFileStore->LoadAndDecryptRawFromFile(blobName);
        // Without a text the store has already logged why, so only a text with no table is
        // reported here.
        if (text && !parse(*text)) report(NoTable);
    } catch (const JsonError& error) {
        report(error.what());
    }
}

void DataManager::ReadResource(const std::string& path, const Parse& parse) {
    const auto report = [&path](LogType level, std::string_view reason) {
        Log::Write(level, "Error loading {0} data blob:", path);
        Log::Write(level, reason);
    };
    const auto text = Assets::Read(AssetOf(path));
    // Most languages have no tables of their own, so a missing file is no cause for alarm.
    if (!text) return report(LogType::Log, "There is no such file.");
    try {
        // A file that exists but holds no table or broken JSON is a warning, unlike a missing one.
        if (!parse(*text)) report(LogType::Warning, NoTable);
    } catch (const JsonError& error) {
        report(LogType::Warning, error.what());
    }
}

}  // namespace Purrlane
