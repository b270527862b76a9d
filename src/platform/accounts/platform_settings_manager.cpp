/*
 * Decides which settings document holds for the run and answers questions from it. A raw answer is
 * parsed, stripped of its offline codes, judged for the start-up and then offered as the kept
 * document. The getters read through Kept(), so they work on an empty document before one has come
 * and follow a replacement at once. Lookups by store test for an Amazon build before they look at
 * the platform.
 */
#include "platform/accounts/platform_settings_manager.h"

#include "engine/core/log.h"
#include "engine/os/application.h"
#include "platform/client/answers.h"
#include "shell/app/global_settings.h"

namespace Purrlane {
namespace {

// The bar for replacing a kept document; the first one is taken without it.
bool IsSound(const PlatformSettingsData& data) {
    return !data.HasErrors() && data.time > 0;
}

bool IsAndroid() {
    return Application::Platform() == RuntimePlatform::Android;
}

std::optional<PlatformSettingsData> Parse(const Lumaro::JsonData& answer) {
    if (!answer.IsSuccessStatusCode) return std::nullopt;
    try {
        PlatformSettingsData data;
        FromJsonText(answer.jsonString, data, JsonForm::Wire);
        // An offline answer takes the device's clock, which also lets it meet the `time > 0` test
        // in IsSound.
        if (answer.HasError(Lumaro::ErrorCode::OFFLINE_OK)) data.time = DateTime::UtcNow().ToUnixSeconds();
        return data;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

bool PlatformSettingsManager::ReadSettings(const Lumaro::JsonData& answer) {
    auto data = Parse(answer);
    // HasErrors(true) strips the offline codes from `data`, so it must run before the list is
    // copied to LatestErrors and before the document is offered: with OFFLINE_OK still in it,
    // IsSound would refuse it.
    const bool mayGoOn = data && !data->HasErrors(true) && !data->maintenance;
    LatestErrors = data ? data->errors : std::vector<Lumaro::ErrorCode>();
    SetPlatformSettingsData(std::move(data));
    return mayGoOn;
}

void PlatformSettingsManager::SetPlatformSettingsData(std::optional<PlatformSettingsData> data) {
    // With a sound version 7 kept, another 7 is dropped, a sound 8 replaces it and an 8 with
    // errors is dropped. With nothing kept, even an empty `data` passes, and the listeners are
    // told although there is still no document.
    const bool isBetter = Data && data && IsSound(*data) && (!IsSound(*Data) || data->version != Data->version);
    if (Data && !isBetter) return;

    Data = std::move(data);
    if (Data) {
        ServerGameStartTime = DateTime::FromUnixSeconds(Data->time);
        Log::Info("Game start at {0}", ServerGameStartTime);
    }
    OnPlatformSettingsDataUpdated.Raise();
}

const PlatformSettingsData& PlatformSettingsManager::Kept() const {
    static const PlatformSettingsData empty;
    return Data ? *Data : empty;
}

const PlatformSettingsData::Store& PlatformSettingsManager::OwnStore() const {
    if (_globalSettings->AmazonBuild()) return Kept().amazon;
    return IsAndroid() ? Kept().android : Kept().ios;
}

// Refers into the kept document, so the list must not be held across a replacement.
const std::vector<DLCBuildVersionPair>& PlatformSettingsManager::BuildVersionList() const {
    if (_globalSettings->AmazonBuild()) return Kept().settings.dlcVersionsAmazon;
    return IsAndroid() ? Kept().settings.dlcVersionsAndroid : Kept().settings.dlcVersionsiOS;
}

std::optional<std::string> PlatformSettingsManager::GetDLCVersion() const {
    const int build = _globalSettings->BuildNumber();
    const DLCBuildVersionPair* best = nullptr;
    for (const DLCBuildVersionPair& pair : BuildVersionList()) {
        // Picks the highest `maxBuild` not above this build; among equals the later pair wins.
        // Pairs for 100 and 200 give build 150 the first, build 200 the second and build 50 none.
        if (pair.maxBuild <= static_cast<float>(build) && (!best || pair.maxBuild >= best->maxBuild)) best = &pair;
    }
    Log::Info("BuildVersion: {0} <==requires==> DLC version: {1}", build, best ? best->dlcVersion : "");
    return best ? std::optional(best->dlcVersion) : std::nullopt;
}

std::optional<std::string> PlatformSettingsManager::GetDLCEndPoint() const {
    const auto version = GetDLCVersion();
    return version && !Kept().dlc_url.empty() ? std::optional(Kept().dlc_url + *version) : std::nullopt;
}

PlatformSettingsManager::Calendar PlatformSettingsManager::GetCalendarForGame(QuillmoorGame game) const {
    const InnerPlatformSettings& games = Kept().settings.platformSettings;
    switch (game) {
        case QuillmoorGame::Wingdale: return games.Wingdale.calendar;
        case QuillmoorGame::Nightglen: return games.Nightglen.calendar;
        case QuillmoorGame::Reefmoor: return games.Reefmoor.calendar;
        case QuillmoorGame::Purrlane: return games.Purrlane.calendar;
        case QuillmoorGame::Nestholm: return games.Nestholm.calendar;
        // WingdaleVR lands here and gets an empty calendar.
        default: return {};
    }
}

bool PlatformSettingsManager::IsEventActiveForGame(QuillmoorGame game) const {
    return GetActiveEventTypeForGame(game) != CalendarEventType::None;
}

CalendarEventType PlatformSettingsManager::GetActiveEventTypeForGame(QuillmoorGame game) const {
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    for (const CalendarItem& item : GetCalendarForGame(game)) {
        // The first running item decides. For an item from 100 to 200, the second 100 counts and
        // the second 200 does not.
        if (item.startTime > now || now >= item.endTime) continue;
        // A type other than the sale's, even an empty one, counts as an event.
        return item.type == QuillmoorGameCalendar::EVENT_TYPE_SALE ? CalendarEventType::Bonus
                                                                   : CalendarEventType::Event;
    }
    return CalendarEventType::None;
}

}  // namespace Purrlane
