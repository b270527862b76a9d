/*
 * Holds a news article with its texts in many languages, one shared NewsFieldsData for each.
 * Reading takes two steps: Fields fills the raw members from the archive, then OnAfterDeserialize
 * turns the two Unix times into dates. After that a caller asks HasFieldsForLanguage whether a
 * language can be shown and takes its texts from GetNewsFields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "foundation/data/base_data.h"
#include "shell/app/system_language.h"

namespace Purrlane {

/// An article's texts in one language.
struct NewsFieldsData : BaseData {
    // Optional, so that a text the article lacks differs from an empty one; HasFieldsForLanguage
    // relies on this for Title and Body. ButtonText makes no such difference.
    std::optional<std::string> Title;
    std::optional<std::string> Body;
    std::string ButtonText;

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        archive("Title", Title);
        archive("Body", Body);
        archive("ButtonText", ButtonText);
    }
};

/// One article of the news hub.
struct NewsData : BaseData {
    /// Unix seconds, as is `ExpiryProxy`.
    std::int64_t DateProxy = 0;
    std::int64_t ExpiryProxy = 0;
    std::string Image;
    // The language methods below look at neither this nor Expiry, so a caller that decides what to
    // show has to ask for both itself.
    bool IsActive = false;
    bool ButtonActive = false;
    std::string ButtonURL;
    std::shared_ptr<NewsFieldsData> English;
    std::shared_ptr<NewsFieldsData> Spanish;
    std::shared_ptr<NewsFieldsData> Japanese;
    std::shared_ptr<NewsFieldsData> French;
    // Member and key share this spelling, while the enumerator is Portuguese; the switch in
    // GetNewsFields joins the two.
    std::shared_ptr<NewsFieldsData> Portugese;
    std::shared_ptr<NewsFieldsData> Italian;
    std::shared_ptr<NewsFieldsData> German;
    std::shared_ptr<NewsFieldsData> ChineseSimplified;
    std::shared_ptr<NewsFieldsData> ChineseTraditional;
    std::shared_ptr<NewsFieldsData> Dutch;
    std::shared_ptr<NewsFieldsData> Korean;
    std::shared_ptr<NewsFieldsData> Vietnamese;
    std::shared_ptr<NewsFieldsData> Russian;
    std::shared_ptr<NewsFieldsData> Swedish;
    std::shared_ptr<NewsFieldsData> Danish;
    std::shared_ptr<NewsFieldsData> Finnish;
    std::shared_ptr<NewsFieldsData> Norwegian;
    std::shared_ptr<NewsFieldsData> Turkish;
    std::shared_ptr<NewsFieldsData> Greek;
    std::shared_ptr<NewsFieldsData> Indonesian;
    std::shared_ptr<NewsFieldsData> Thai;

    // Worked out from the proxies after reading.
    DateTime Date;
    DateTime Expiry;

    /// Empty when the article has no texts in that language.
    std::shared_ptr<NewsFieldsData> GetNewsFields(SystemLanguage language) const {
        // There is no falling back to another language: an unlisted one and a listed one without
        // texts both give an empty pointer, which the caller must test for. What comes back is the
        // article's own object, shared, not a copy of the texts.
        switch (language) {
            case SystemLanguage::English: return English;
            case SystemLanguage::Spanish: return Spanish;
            case SystemLanguage::Japanese: return Japanese;
            case SystemLanguage::French: return French;
            case SystemLanguage::Portuguese: return Portugese;
            case SystemLanguage::Italian: return Italian;
            case SystemLanguage::German: return German;
            case SystemLanguage::ChineseSimplified: return ChineseSimplified;
            case SystemLanguage::ChineseTraditional: return ChineseTraditional;
            case SystemLanguage::Dutch: return Dutch;
            case SystemLanguage::Korean: return Korean;
            case SystemLanguage::Vietnamese: return Vietnamese;
            case SystemLanguage::Russian: return Russian;
            case SystemLanguage::Swedish: return Swedish;
            case SystemLanguage::Danish: return Danish;
            case SystemLanguage::Finnish: return Finnish;
            case SystemLanguage::Norwegian: return Norwegian;
            case SystemLanguage::Turkish: return Turkish;
            case SystemLanguage::Greek: return Greek;
            case SystemLanguage::Indonesian: return Indonesian;
            case SystemLanguage::Thai: return Thai;
            default: return nullptr;
        }
    }

    bool HasFieldsForLanguage(SystemLanguage language) const {
        const auto fields = GetNewsFields(language);
        // The pointer is tested first, since the other two tests read through it. A Title without
        // a Body gives false; a Body that is present but "" counts.
        return fields && fields->Title && fields->Body;
    }

    // Has to run after Fields, which does not call it, and again whenever the proxies change.
    // 86400 becomes the second day of 1970 in UTC; an ExpiryProxy left at 0 becomes the start of
    // 1970, not an article without end.
    void OnAfterDeserialize() {
        Date = DateTime::FromUnixSeconds(DateProxy);
        Expiry = DateTime::FromUnixSeconds(ExpiryProxy);
    }

    void Fields(Archive& archive) override {
        BaseData::Fields(archive);
        // Date and Expiry have no keys, being derived. A new language needs a key here, a member
        // and a case in GetNewsFields; without the case its texts would be read but not handed
        // out.
        archive("DateProxy", DateProxy);
        archive("ExpiryProxy", ExpiryProxy);
        archive("Image", Image);
        archive("IsActive", IsActive);
        archive("ButtonActive", ButtonActive);
        archive("ButtonURL", ButtonURL);
        archive("English", English);
        archive("Spanish", Spanish);
        archive("Japanese", Japanese);
        archive("French", French);
        archive("Portugese", Portugese);
        archive("Italian", Italian);
        archive("German", German);
        archive("ChineseSimplified", ChineseSimplified);
        archive("ChineseTraditional", ChineseTraditional);
        archive("Dutch", Dutch);
        archive("Korean", Korean);
        archive("Vietnamese", Vietnamese);
        archive("Russian", Russian);
        archive("Swedish", Swedish);
        archive("Danish", Danish);
        archive("Finnish", Finnish);
        archive("Norwegian", Norwegian);
        archive("Turkish", Turkish);
        archive("Greek", Greek);
        archive("Indonesian", Indonesian);
        archive("Thai", Thai);
    }
};

}  // namespace Purrlane
