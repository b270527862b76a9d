#pragma once

#include "platform/client/returned_data.h"

namespace Lumaro {

/// A story on the platform's own news feed. An international one holds its texts in several languages.
struct NewsItem {
    struct NewsLanguage {
        std::string LanguageCode;
        std::string Title;
        std::string Body;
        std::string Button;
    };

    std::int32_t id = 0;
    std::string titleText;
    std::string bodyText;
    std::int32_t created_on = 0;
    std::string dateText;
    std::string discussLink;
    std::string imageUrl;
    std::string inGameMenu;
    bool isActive = false;
    bool isInternational = false;
    bool isShareable = false;
    std::string rewardData;
    std::vector<NewsLanguage> Languages;

    std::string LocalisedTitle;
    std::string LocalisedBody;
    std::string LocalisedButton;
    std::string CachedLanguageCode;

    /// Fills the localised texts, in English when the story lacks that language.
    void CacheLocalisedText(const std::string& languageCode);
    /// False when the story is international and lacks that language.
    bool CacheLocalisation(const std::string& languageCode);
    std::string ToString() const;
    void Fields(Archive& archive);
};

struct NewsData : ReturnedData {
    static constexpr ErrorCode Unreadable = ErrorCode::ERROR_MAILITEM_NOT_FOUND;

    std::vector<NewsItem> newsItems;

    void Fields(Archive& archive);
};

}  // namespace Lumaro
