/*
 * Fills a news card with a story's texts, link and picture. The factory creates the card, then
 * calls Setup and CheckLanguageSpecifics, which both use the references that Awake looks up and
 * skip those that are missing. A picture passes from StartLoadingStoryImage through LoadStoryImage
 * to ShowPicture; its image is transparent during the download and is switched off if that fails.
 */
#include "services/hub/news_item.h"

#include "engine/core/log.h"
#include "engine/os/application.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "foundation/lib/date_time_extensions.h"
#include "foundation/resources/localization_manager.h"
#include "platform/client/platform_server.h"

namespace Purrlane {

REGISTER_COMPONENT(NewsItem);

namespace {

/// The font that the card's texts are written in, the bold face of every other text in the game; a language that lacks
/// its letters names another.
constexpr std::string_view CardFont = Font::DefaultFamily;
constexpr int MaxPictureSide = 2048;

// Gives an empty Ref when the node or its text is missing, so callers have to test the result.
Ref<Text> TextBelow(Node& root, std::string_view name) {
    const Ref<Node> node = root.FindInDepth(name);
    return node ? node->GetComponentInChildren<Text>(Include::Inactive) : Ref<Text>();
}

}  // namespace

Ref<NewsItem> NewsItem::Factory::Create(const NewsStory& story, Ref<Node> parent) {
    const Ref<NewsItem> item = Engine::Factory<NewsItem>::Create();
    item->Setup(story, parent);
    item->CheckLanguageSpecifics(*_localizationManager);
    return item;
}

void NewsItem::Actions(ActionList& actions) {
    actions("OpenLink", this, &NewsItem::HandleButtonClicked);
}

void NewsItem::Awake() {
    Node& card = GetNode();
    _title = TextBelow(card, "StoryTitle");
    _date = TextBelow(card, "StoryDate");
    _body = TextBelow(card, "StoryBody");
    if (const Ref<Node> picture = card.FindInDepth("StoryImage")) _storyImage = picture->GetComponent<Image>();
    _button = card.FindInDepth("Button");
    // Searched below the button and not the whole card, so a "Text" node elsewhere is not taken.
    if (_button) _buttonText = TextBelow(*_button, "Text");
}

void NewsItem::Setup(const NewsStory& story, Ref<Node> parent) {
    if (_title) _title->SetText(story.Title);
    if (_body) _body->SetText(story.Body);
    if (_date) _date->SetText(DateText(story.Date));
    _imageURL = story.ImageURL;
    if (!_imageURL.empty()) {
        StartLoadingStoryImage(_imageURL);
    } else if (_storyImage) {
        _storyImage->GetNode().SetActive(false);
    }
    _buttonURL = story.ButtonURL;
    // With the button off, its label is left as it was.
    if (_button) _button->SetActive(story.ButtonActive);
    if (_buttonText && story.ButtonActive) _buttonText->SetText(story.ButtonText);
    GetNode().SetParent(parent, Keep::Local);
}

std::string NewsItem::DateText(DateTime date) {
    return DateTimeExtensions::ConvertDateTimeToDDMMYY(date);
}

// "news/cat.png" and "/news/cat.png" give the same result, as the slash is added only when the
// path lacks one.
std::string NewsItem::ResolveImageAddress(const std::string& address, const std::string& serverUrl) {
    if (address.starts_with("https://") || address.starts_with("http://")) return address;
    return serverUrl + (address.starts_with('/') ? "" : "/") + address;
}

void NewsItem::CheckLanguageSpecifics(const LocalizationManager& localizationManager) {
    const bool noBestFit = localizationManager.GetShouldDisableBestFit();
    // The date is not in this list and keeps the font it has.
    for (const Ref<Text>& label : {_title, _body, _buttonText}) {
        if (!label) continue;
        if (noBestFit) label->SetMinFontSize(0);
        label->SetFontFamily(
            localizationManager.GetSpecialFontForLanguage(localizationManager.Language(), std::string(CardFont)));
    }
}

void NewsItem::HandleButtonClicked() {
    if (!_buttonURL.empty()) Application::OpenUrl(_buttonURL);
}

void NewsItem::StartLoadingStoryImage(const std::string& address) {
    if (!_storyImage) return;
    // Offline, even a picture with a full address of its own is not requested.
    if (!_platformServer || !_platformServer->IsOnline()) {
        _storyImage->GetNode().SetActive(false);
        return;
    }
    // One download at a time: a call during a running one is dropped, and the first address stays
    // in force.
    if (_loading.IsRunning()) return;
    _loading = StartRoutine(LoadStoryImage(ResolveImageAddress(address, _platformServer->UrlBase())));
}

// Takes the address by value, because the coroutine outlives the call that started it and a
// reference could dangle when it resumes.
Routine NewsItem::LoadStoryImage(std::string address) {
    // Hides the image without switching its node off; the fade later brings it from 0 to 1 in half
    // a second.
    _storyImage->SetColor(_storyImage->GetColor().WithAlpha(0));
    const HttpTransfer transfer = HttpTransfer::Send({.Url = address});
    co_await transfer;
    if (!ShowPicture(transfer.Response())) co_return;
    Tween::Fade(_storyImage, 1.0f, FadeSeconds);
    // Reached only with a picture in place, and set when the fade starts, not when it ends.
    _loadedNewsImage = true;
}

bool NewsItem::ShowPicture(const HttpResponse& response) {
    std::optional<Bitmap> picture;
    // A success status is not enough: the body must also decode as PNG, so a web page sent with
    // status 200 is refused.
    if (response.IsSuccess()) picture = Bitmap::FromPng(response.Body);
    // The sides are checked after decoding: 2048 by 2048 passes, a width of 2049 does not.
    if (!picture || picture->Width() == 0 || picture->Height() == 0 || picture->Width() > MaxPictureSide ||
        picture->Height() > MaxPictureSide) {
        Log::Warning("The picture of the news story at {0} could not be shown (status {1})", _imageURL,
                     response.Status);
        _storyImage->GetNode().SetActive(false);
        return false;
    }
    _storyImage->GetNode().SetActive(true);
    _storyImage->SetSprite(Sprite::Of(Texture::FromBitmap(std::move(*picture))));
    _storyImage->KeepsAspect = true;
    return true;
}

}  // namespace Purrlane
