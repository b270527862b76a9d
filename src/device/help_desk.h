#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Purrlane {

/// A category or section of the help centre. The help desk numbers both from one series.
struct HelpDeskCategory {
    std::int64_t Id = 0;
    std::string Name;
};

/// One article of the help centre.
struct HelpDeskArticle {
    std::int64_t Id = 0;
    /// The section it is listed in.
    std::int64_t SectionId = 0;
    std::string Title;
    std::string Body;
};

/// The help-desk service: whether it is ready, who is asking, what every support request carries unseen, and its
/// articles. It lives on the help desk's scene object, below the game's own template.
class IHelpDeskService {
public:
    virtual ~IHelpDeskService() = default;

    virtual bool IsInitialized() const = 0;
    /// The player as the help desk knows them: no account of theirs, only what they may be written back to.
    virtual void SetAnonymousIdentity(const std::string& email, const std::string& name) = 0;
    /// Rides along with every support request, unseen by the player. A second field of the same id replaces it.
    virtual void AddHiddenCustomField(std::int64_t fieldId, const std::string& text) = 0;
    /// Answers in a later frame, with nothing when the help centre has no article of that id.
    virtual void RequestArticle(std::int64_t articleId,
                                Engine::Callback<const std::optional<HelpDeskArticle>&> onAnswer) = 0;
};

/// The help desk's own screens: the help centre, its articles and the support form.
class IHelpDeskScreen {
public:
    /// Chooses, in order, the categories that the help centre lists.
    using CategoryFilter = std::function<std::vector<HelpDeskCategory>(const std::vector<HelpDeskCategory>&)>;

    virtual ~IHelpDeskScreen() = default;

    /// Replaces an earlier filter.
    virtual void SetCategoriesOverride(CategoryFilter filter) = 0;
    virtual void ShowCanvas() = 0;
    virtual void ShowHelpCenter() = 0;
    virtual void StartLoadingIndicator() = 0;
    virtual void StopLoadingIndicator() = 0;
    virtual void ShowArticle(const HelpDeskArticle& article) = 0;
    /// Lists the articles of a section (or of a category: its sections' articles).
    virtual void LoadSectionArticles(std::int64_t sectionId) = 0;
};

}  // namespace Purrlane
