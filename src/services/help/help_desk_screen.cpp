/*
 * Drives the help desk's pages, with one page active at a time and `_page` recording which.
 * Enabling the screen registers the back key, resets the loading count and fills the front page;
 * disabling it removes the registrations. Lists are built from category or section ids, and those
 * ids are remembered so that Back can rebuild the list an article was opened from. Articles arrive
 * through a callback, while a contact request is submitted directly and leads to the sent page
 * only if it could be kept.
 */
#include "services/help/help_desk_screen.h"

#include <algorithm>

#include "device/desktop/desktop_help_desk.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/ui/input/back_button_manager.h"
#include "shell/ui/input/custom_button.h"
#include "shell/ui/screens/window_pop.h"

namespace Purrlane {

REGISTER_COMPONENT(HelpDeskScreen);
REGISTER_COMPONENT(HelpDeskSpinner);

namespace {

// How fast the ball of yarn rolls while something loads, in degrees a second.
constexpr float SpinnerDegreesPerSecond = -240;
// The message takes the longer limit; the email and subject fields share the shorter one.
constexpr int MessageLimit = 1000;
constexpr int LineLimit = 120;

}  // namespace

// Scaling by the frame's time keeps the speed the same at any frame rate: at 60 frames a second
// each step is -4 degrees, and a full turn takes 1.5 seconds.
void HelpDeskSpinner::Update() {
    GetNode().SetRotation(GetNode().Rotation() + SpinnerDegreesPerSecond * Time::Delta());
}

// Apart from the window, these references are tested for null before use, so a layout may leave
// out a page, a field or a label.
void HelpDeskScreen::Fields(Archive& archive) {
    archive("helpDesk", _helpDesk);
    archive("window", _window);
    archive("helpCentrePage", _helpCentrePage);
    archive("articlePage", _articlePage);
    archive("contactPage", _contactPage);
    archive("sentPage", _sentPage);
    archive("loadingIndicator", _loadingIndicator);
    archive("listContent", _listContent);
    archive("listScroll", _listScroll);
    archive("articleSection", _articleSection);
    archive("articleTitle", _articleTitle);
    archive("articleBody", _articleBody);
    archive("articleScroll", _articleScroll);
    archive("emailField", _emailField);
    archive("subjectField", _subjectField);
    archive("messageField", _messageField);
    archive("sendButton", _sendButton);
    archive("sentPath", _sentPath);
    archive("formError", _formError);
}

void HelpDeskScreen::Actions(ActionList& actions) {
    actions("Close", this, &HelpDeskScreen::Close);
    actions("Back", this, [this] { Back(); });
    actions("ShowFrontPage", this, &HelpDeskScreen::ShowFrontPage);
    actions("OpenContactForm", this, &HelpDeskScreen::OpenContactForm);
    actions("SendRequest", this, &HelpDeskScreen::SendRequest);
}

void HelpDeskScreen::OnEnable() {
    if (_backButtonManager)
        _backButtonManager->AddBackButtonAction(BackTag, this, [this] { return IsShowing() && Back(); }, BackPriority);
    if (_audioManager) _audioManager->PlaySFX(AudioEvent::SlideInShort);
    // The count starts afresh on each showing, so a load that never ended before the screen was
    // hidden does not leave the yarn rolling.
    _loadingHolders = 0;
    if (_loadingIndicator) _loadingIndicator->SetActive(false);
    for (const Ref<InputField>& field : {_emailField, _subjectField, _messageField})
        if (field) field->CharacterLimit = field == _messageField ? MessageLimit : LineLimit;
    // OnDisable drops this subscription. Without that pairing, hiding and showing the screen would
    // add another one each time.
    if (_messageField) _messageField->OnValueChanged.Subscribe(this, [this] { RefreshSendButton(); });
    ShowFrontPage();
    StartRoutine(PopIn());
}

void HelpDeskScreen::OnDisable() {
    if (_backButtonManager) _backButtonManager->RemoveBackButtonAction(BackTag);
    if (_messageField) _messageField->OnValueChanged.Unsubscribe(this);
}

Routine HelpDeskScreen::PopIn() {
    co_await PopWindowIn(_window);
}

// The filter takes effect at once if the help centre is on show, which also turns a single
// section's list back into the front page. Otherwise it waits for the next ShowFrontPage.
void HelpDeskScreen::SetCategoriesOverride(CategoryFilter filter) {
    _categoryFilter = std::move(filter);
    if (_page == Page::HelpCentre && IsShowing()) ShowFrontPage();
}

void HelpDeskScreen::ShowCanvas() {
    GetNode().SetActive(true);
}

// Only the page changes here; the list keeps whatever it was last filled with.
void HelpDeskScreen::ShowHelpCenter() {
    ShowPage(Page::HelpCentre);
}

bool HelpDeskScreen::IsLoading() const {
    return _loadingHolders > 0;
}

// Loads may overlap, so starts are counted: after two starts, the first stop leaves the indicator
// on and the second hides it.
void HelpDeskScreen::StartLoadingIndicator() {
    ++_loadingHolders;
    if (_loadingIndicator) _loadingIndicator->SetActive(true);
}

void HelpDeskScreen::StopLoadingIndicator() {
    // An extra stop must not take the count below zero. At -1, the next start would bring it only
    // to 0, and IsLoading would say no during a load.
    _loadingHolders = std::max(0, _loadingHolders - 1);
    if (_loadingIndicator && !IsLoading()) _loadingIndicator->SetActive(false);
}

void HelpDeskScreen::ShowFrontPage() {
    std::vector<HelpDeskCategory> categories = _helpDesk ? _helpDesk->Categories() : std::vector<HelpDeskCategory>{};
    // The filter is given the whole list and its answer replaces it, so it can reorder categories
    // as well as drop them.
    if (_categoryFilter) categories = _categoryFilter(categories);
    std::vector<std::int64_t> ids;
    ids.reserve(categories.size());
    for (const HelpDeskCategory& category : categories) ids.push_back(category.Id);
    FillList(ids);
    ShowPage(Page::HelpCentre);
}

void HelpDeskScreen::LoadSectionArticles(std::int64_t sectionId) {
    FillList({sectionId});
    ShowPage(Page::HelpCentre);
}

void HelpDeskScreen::ClearList() {
    _listedArticles.clear();
    if (!_listContent) return;
    for (const Ref<Node>& child : _listContent->Children()) {
        // Old rows are switched off as well as destroyed, so they are out of sight even if their
        // removal comes later.
        child->SetActive(false);
        Destroy(child);
    }
}

void HelpDeskScreen::FillList(const std::vector<std::int64_t>& sectionOrCategoryIds) {
    ClearList();
    // Back passes `_shownListIds` itself, so this can assign the vector to itself, which
    // std::vector allows. ClearList must leave that vector alone, or the way back from an article
    // would show an empty list. The ids are stored before the null checks, so they are kept even
    // when nothing can be drawn.
    _shownListIds = sectionOrCategoryIds;
    if (!_helpDesk || !_listContent) return;
    for (const std::int64_t id : sectionOrCategoryIds) {
        for (const HelpDeskSection* section : _helpDesk->SectionsOf(id)) {
            const Ref<Node> heading = Instantiate(SectionTemplate, *_container, _listContent);
            if (const Ref<Node> name = heading->Find("Name")) name->GetComponent<Text>()->SetText(section->Name);
            if (const Ref<Node> icon = heading->Find("Icon"); icon && !section->Icon.empty())
                icon->GetComponent<Image>()->SetSprite(Sprite::Find(section->Icon));
            for (const HelpDeskArticle& article : section->Articles) {
                const Ref<Node> row = Instantiate(ArticleTemplate, *_container, _listContent);
                if (const Ref<Node> title = row->Find("Title")) title->GetComponent<Text>()->SetText(article.Title);
                // The handler captures a copy of the id, so a later tap does not rely on the
                // loop's reference to the article.
                const std::int64_t articleId = article.Id;
                row->GetComponent<CustomButton>()->RegisterEvent({this, [this, articleId] { OpenArticle(articleId); }});
                _listedArticles.push_back(articleId);
            }
        }
    }
    if (_listScroll) _listScroll->SetVerticalPosition(1);
}

void HelpDeskScreen::OpenArticle(std::int64_t articleId) {
    if (!_helpDesk) return;
    // The indicator starts before the request, so a callback that runs at once still has a start
    // to match its stop. If no article comes back, the current page simply stays.
    StartLoadingIndicator();
    _helpDesk->RequestArticle(articleId, {this, [this](const std::optional<HelpDeskArticle>& article) {
                                              StopLoadingIndicator();
                                              if (article) ShowArticle(*article);
                                          }});
}

void HelpDeskScreen::ShowArticle(const HelpDeskArticle& article) {
    const HelpDeskSection* section = _helpDesk ? _helpDesk->FindSection(article.SectionId) : nullptr;
    if (_articleSection) _articleSection->SetText(section ? section->Name : "");
    if (_articleTitle) _articleTitle->SetText(article.Title);
    if (_articleBody) _articleBody->SetText(article.Body);
    if (_articleScroll) _articleScroll->SetVerticalPosition(1);
    // The card sound marks the move to the article page; replacing one article with another is
    // silent.
    if (_page != Page::Article && _audioManager) _audioManager->PlaySFX(AudioEvent::DeliveryCardFlip);
    ShowPage(Page::Article);
}

void HelpDeskScreen::OpenContactForm() {
    // The placeholder address is the help desk's, not the player's: they are asked for their own.
    const std::string email = _helpDesk ? _helpDesk->IdentityEmail() : "";
    // An address already in the field is kept. Subject and message are not touched either, so a
    // draft survives leaving the form and coming back.
    if (_emailField && _emailField->GetText().empty() && email.find(".invalid") == std::string::npos)
        _emailField->SetText(email);
    if (_formError) _formError->GetNode().SetActive(false);
    RefreshSendButton();
    ShowPage(Page::Contact);
}

void HelpDeskScreen::RefreshSendButton() {
    if (!_sendButton || !_messageField) return;
    // A message of spaces alone counts as empty and leaves the button off.
    const bool hasMessage = !Strings::Trim(_messageField->GetText()).empty();
    _sendButton->SetInteractable(hasMessage);
}

void HelpDeskScreen::SendRequest() {
    // The message is checked again because this action can be called without going through the
    // button's state. It is the only required field: a blank subject gets a localised text further
    // down, and the email goes as it stands.
    if (!_helpDesk || !_messageField || Strings::Trim(_messageField->GetText()).empty()) return;
    HelpDeskRequest request;
    request.Email = _emailField ? std::string(Strings::Trim(_emailField->GetText())) : "";
    request.Subject = _subjectField ? std::string(Strings::Trim(_subjectField->GetText())) : "";
    request.Message = std::string(Strings::Trim(_messageField->GetText()));
    if (request.Subject.empty()) request.Subject = _localizationManager->GetString("HELP_DESK_NO_SUBJECT");
    try {
        _lastRequestPath = _helpDesk->SubmitRequest(request);
    } catch (const FileError& error) {
        Log::Warning("Help desk: the request could not be kept: {0}", error.what());
        if (_formError) _formError->GetNode().SetActive(true);
        // Returning before the fields are cleared keeps the player's words on the form, ready for
        // another try.
        return;
    }
    if (_sentPath) _sentPath->SetText(_lastRequestPath.string());
    // The email stays filled in for a further request; only the subject and message are emptied.
    for (const Ref<InputField>& field : {_subjectField, _messageField})
        if (field) field->SetText("");
    if (_audioManager) _audioManager->PlaySFX(AudioEvent::SwooshOut);
    ShowPage(Page::Sent);
}

// An article returns to the list it was opened from: after LoadSectionArticles(7), that is section
// 7 again, not the front page. A section's list is itself a help centre page, so Back from there
// closes the screen.
bool HelpDeskScreen::Back() {
    switch (_page) {
        case Page::Article:
            FillList(_shownListIds);
            ShowPage(Page::HelpCentre);
            return true;
        case Page::Contact:
        case Page::Sent: ShowFrontPage(); return true;
        case Page::HelpCentre: Close(); return true;
    }
    return false;
}

void HelpDeskScreen::Close() {
    if (_audioManager) _audioManager->PlaySFX(AudioEvent::SlideOutShort);
    // Deactivating only hides the object, so the filter and the typed text remain for the next
    // showing.
    GetNode().SetActive(false);
}

void HelpDeskScreen::ShowPage(Page page) {
    _page = page;
    const std::pair<Ref<Node>, Page> pages[] = {{_helpCentrePage, Page::HelpCentre},
                                                {_articlePage, Page::Article},
                                                {_contactPage, Page::Contact},
                                                {_sentPage, Page::Sent}};
    // Every page is set on each call, so the one shown before is switched off without having to be
    // remembered.
    for (const auto& [node, kind] : pages)
        if (node) node->SetActive(kind == page);
}

}  // namespace Purrlane
