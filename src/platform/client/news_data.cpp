#include "platform/client/news_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Lumaro {
namespace {

bool ReadReward(NewsItem& item, const Json& reward) {
    if (reward.IsString()) {
        item.rewardData = reward.AsString();
    } else if (!reward.IsNull()) {
        Log::Info("NewsItem {0} ({1}) didn't have valid rewardData", item.id, item.titleText);
        return false;
    }
    return true;
}

void ReadLanguage(NewsItem& item, const std::string& code, const Json& texts) {
    try {
        item.Languages.push_back(
            {code, texts["Title"].AsString(), texts["Body"].AsString(), texts["Button"].AsString()});
    } catch (const JsonError&) {
        Log::Info("Error parsing news item language {0}", code);
    }
}

bool ReadLanguages(NewsItem& item) {
    try {
        const Json languages = Json::Parse(item.bodyText);
        for (const auto& [code, texts] : languages.AsObject()) ReadLanguage(item, code, texts);
        return true;
    } catch (const JsonError& error) {
        Log::Warning("Got Exception while building localised newsItem (id:{0}): {1}", item.id, error.what());
        return false;
    }
}

}  // namespace

void NewsItem::CacheLocalisedText(const std::string& languageCode) {
    if (!LocalisedTitle.empty() && CachedLanguageCode == languageCode) return;
    if (!CacheLocalisation(languageCode)) CacheLocalisation("en");
}

bool NewsItem::CacheLocalisation(const std::string& languageCode) {
    CachedLanguageCode = languageCode;
    LocalisedTitle = titleText;
    LocalisedBody = bodyText;
    if (!isInternational) return true;

    const auto language = std::ranges::find(Languages, languageCode, &NewsLanguage::LanguageCode);
    if (language == Languages.end()) return false;
    LocalisedTitle = language->Title;
    LocalisedBody = language->Body;
    LocalisedButton = language->Button;
    return true;
}

std::string NewsItem::ToString() const {
    return Format("NewsItem(id:{0}, Title:{1})", id, LocalisedTitle.empty() ? titleText : LocalisedTitle);
}

void NewsItem::Fields(Archive& archive) {
    archive("id", id);
    archive("titleText", titleText);
    archive("bodyText", bodyText);
    archive("created_on", created_on);
    archive("dateText", dateText);
    archive("discussLink", discussLink);
    archive("imageUrl", imageUrl);
    archive("inGameMenu", inGameMenu);
    archive("isActive", isActive);
    archive("isInternational", isInternational);
    archive("isShareable", isShareable);
}

void NewsData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    std::vector<Json> elements;
    archive("newsItems", elements);
    for (const Json& element : elements) {
        NewsItem item;
        FromJson(element, item, JsonForm::Wire);
        if (ReadReward(item, element["rewardData"]) && (!item.isInternational || ReadLanguages(item))) {
            newsItems.push_back(std::move(item));
        }
    }
}

}  // namespace Lumaro
