#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "device/help_desk.h"
#include "engine/core/container.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class AudioManager;
class BackButtonManager;
class CustomButton;
class DesktopHelpDesk;
class LocalizationManager;

/// A ball of yarn that rolls while something loads.
class HelpDeskSpinner : public Component {
private:
    void Update() override;
};

/// The help desk's screens on the desktop, over everything else: the help centre with its sections and articles, an
/// article, the form for writing to us, and the note that says where the request was kept. The screen object is
/// hidden by its cross or the back key, and shown again at the help centre's front page.
class HelpDeskScreen : public Component, public IHelpDeskScreen {
public:
    enum class Page { HelpCentre, Article, Contact, Sent };

    /// The template of a section's heading, and that of an article's row.
    static constexpr const char* SectionTemplate = "HelpDeskSection";
    static constexpr const char* ArticleTemplate = "HelpDeskArticleRow";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void SetCategoriesOverride(CategoryFilter filter) override;
    void ShowCanvas() override;
    void ShowHelpCenter() override;
    void StartLoadingIndicator() override;
    void StopLoadingIndicator() override;
    void ShowArticle(const HelpDeskArticle& article) override;
    void LoadSectionArticles(std::int64_t sectionId) override;

    /// The front page: every section of the categories that the filter keeps.
    void ShowFrontPage();
    void OpenArticle(std::int64_t articleId);
    void OpenContactForm();
    void SendRequest();
    /// One page back; from the front page, closes.
    bool Back();
    void Close();

    Page CurrentPage() const { return _page; }
    bool IsShowing() const { return GetNode().IsActive(); }
    bool IsLoading() const;
    /// The articles that the help centre lists now, in order.
    const std::vector<std::int64_t>& ListedArticles() const { return _listedArticles; }
    const std::filesystem::path& LastRequestPath() const { return _lastRequestPath; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr const char* BackTag = "HelpDesk";
    static constexpr int BackPriority = 200;

    void ShowPage(Page page);
    void FillList(const std::vector<std::int64_t>& sectionOrCategoryIds);
    void ClearList();
    void RefreshSendButton();
    Routine PopIn();

    Ref<DesktopHelpDesk> _helpDesk;
    Ref<Node> _window;
    Ref<Node> _helpCentrePage;
    Ref<Node> _articlePage;
    Ref<Node> _contactPage;
    Ref<Node> _sentPage;
    Ref<Node> _loadingIndicator;
    Ref<Node> _listContent;
    Ref<ScrollRect> _listScroll;
    Ref<Text> _articleSection;
    Ref<Text> _articleTitle;
    Ref<Text> _articleBody;
    Ref<ScrollRect> _articleScroll;
    Ref<InputField> _emailField;
    Ref<InputField> _subjectField;
    Ref<InputField> _messageField;
    Ref<CustomButton> _sendButton;
    Ref<Text> _sentPath;
    Ref<Text> _formError;

    CategoryFilter _categoryFilter;
    Page _page = Page::HelpCentre;
    /// Where the article page goes back to.
    std::vector<std::int64_t> _shownListIds;
    std::vector<std::int64_t> _listedArticles;
    std::filesystem::path _lastRequestPath;
    int _loadingHolders = 0;

    Inject<Container> _container;
    Inject<LocalizationManager> _localizationManager;
    Inject<BackButtonManager> _backButtonManager{IfBound};
    Inject<AudioManager> _audioManager{IfBound};
};

}  // namespace Purrlane
