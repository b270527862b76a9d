/*
 * Fills, shows and acts for the panel of one shelf entry at a time. SetGame picks the entry and
 * writes its texts, and PlayGame later acts on that same entry, so SetGame has to come first. A
 * visit is recorded in the inventory manager, announced through OnShelfItemVisited and, the first
 * time, rewarded; the e-mail entry does its recording and announcing only when the dialogue
 * reports success. Showing and hiding share one routine handle, so a new slide replaces the one
 * still running.
 */
#include "services/hub/shelf/quillmoor_game_info_ui_behaviour.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/os/application.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/quillmoor_shelf_data.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "services/hub/shelf/email_input_dialogue.h"
#include "services/hub/shelf/quillmoor_game_shelf_controller.h"
#include "shell/app/audio_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/input/custom_button.h"

namespace Purrlane {

REGISTER_COMPONENT(QuillmoorGameInfoUIBehaviour);

namespace {

// Gives an empty Ref when the path leads to no node, so a scene may lack a part: the code that
// fills the panel tests each one before use.
template <class T>
Ref<T> ComponentAt(Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

void QuillmoorGameInfoUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
}

void QuillmoorGameInfoUIBehaviour::Actions(ActionList& actions) {
    actions("PlayGame", this, &QuillmoorGameInfoUIBehaviour::PlayGame);
}

void QuillmoorGameInfoUIBehaviour::Awake() {
    Node& panel = GetNode();
    _banner = ComponentAt<Image>(panel, "Banner");
    _description = ComponentAt<Text>(panel, "Description/Text");
    if (const Ref<Node> title = panel.FindInDepth("GameTitle")) {
        _title = title->GetComponentInChildren<Text>(Include::Inactive);
    }
    _playButton = ComponentAt<CustomButton>(panel, "PlayButton/Button");
    _playButtonText = ComponentAt<Text>(panel, "PlayButton/Button/Text");
    _closeButton = ComponentAt<CustomButton>(panel, "CloseButton");
}

void QuillmoorGameInfoUIBehaviour::SetReferences(Ref<EmailInputDialogue> emailDialogue,
                                                 Ref<QuillmoorGameShelfController> controller) {
    _emailDialogue = emailDialogue;
    _controller = controller;
    // The button is found in Awake, so this must run after it or the button gets no handler. The
    // controller is looked up at the press, not captured here.
    if (_closeButton) {
        _closeButton->RegisterEvent({this, [this] {
                                         if (_controller) _controller->HideGame();
                                     }});
    }
}

// The first matching row wins; null when the table has none.
std::shared_ptr<QuillmoorShelfData> QuillmoorGameInfoUIBehaviour::RowOf(ShelfItemType type) const {
    for (const auto& row : _dataManager->QuillmoorShelfDataDB.Items) {
        if (row->ShelfItemType == type) return row;
    }
    return nullptr;
}

std::string QuillmoorGameInfoUIBehaviour::ResolveAddress(const std::string& url, const std::string& serverUrl) {
    // The two are joined as they stand: "/cats" on server "S" gives "S/cats", so a server address
    // ending in a slash would yield two. Text without a leading slash, empty text included, comes
    // back unchanged.
    return url.starts_with('/') ? serverUrl + url : url;
}

// Filling it

void QuillmoorGameInfoUIBehaviour::SetGame(ShelfItemType type) {
    _currentType = type;
    const auto row = RowOf(type);
    // Without a row the panel keeps its previous contents, although the current type has already
    // changed.
    if (!row) return;
    if (_banner) _banner->SetSprite(_resourceManager->GetShelfSprite(row->Banner));
    if (_playButtonText) _playButtonText->SetText(_localizationManager->GetString(row->VerbLocalizationKey));
    if (_title) {
        _title->SetText(row->TitleLocalizationKey.empty() ? ""
                                                          : _localizationManager->GetString(row->TitleLocalizationKey));
    }
    if (_description) _description->SetText(DescriptionOf(*row));
}

// Builds one of three texts: the plain description, a social entry's description with the reward's
// quantity put in, or an unvisited game's description followed by the incentive text. The quantity
// is that of the first item in the reward, even if it holds several.
std::string QuillmoorGameInfoUIBehaviour::DescriptionOf(const QuillmoorShelfData& row) const {
    std::string description = _localizationManager->GetString(row.DescriptionLocalizationKey);
    if (row.Reward.empty()) return description;
    const auto rewards = _itemManager->CreateGiftItemInstanceList(row.Reward);
    const bool hasReward = rewards && !rewards->empty();
    if (row.IsSocialNetwork) return hasReward ? Format(description, rewards->front().Quantity) : description;
    // The incentive text is for a reward still to be earned, so a visited game drops it.
    if (GameIsVisited(row.ShelfItemType)) return description;

    // Joins the two texts first, so that placeholders in either are filled by the last Format,
    // where {0} is the title and {1} the quantity. An incentive of "Try {0} for {1}" with title
    // "Cats" and quantity 5 ends as "Try Cats for 5".
    description =
        Format("{0}\n\n{1}", description, _localizationManager->GetString(INCENTIVE_DESCRIPTION_LOCALIZATION_KEY));
    if (!hasReward) return description;
    return Format(description, _localizationManager->GetString(row.TitleLocalizationKey), rewards->front().Quantity);
}

bool QuillmoorGameInfoUIBehaviour::GameIsVisited(ShelfItemType type) const {
    return std::ranges::count(_inventoryManager->GetVisitedShelfItems(), type) > 0;
}

void QuillmoorGameInfoUIBehaviour::MarkGameVisted(ShelfItemType type) {
    _inventoryManager->SetShelfItemVisited(type);
}

// Visiting

void QuillmoorGameInfoUIBehaviour::PlayGame() {
    const ShelfItemType type = _currentType;
    if (type == ShelfItemType::Email) {
        // Opening the sign-up does not count as a visit. The entry is marked in the success
        // callback, so a player who closes the dialogue finds it still unvisited.
        if (_controller) _controller->HideGame();
        if (_emailDialogue) {
            _emailDialogue->Show({this, [this] {
                                      MarkGameVisted(ShelfItemType::Email);
                                      OnShelfItemVisited.Raise();
                                  }});
        }
        return;
    }
    const auto row = RowOf(type);
    // Must be read before the visit is recorded, or even a first visit would look like a repeat
    // and pay nothing.
    const bool wasVisited = GameIsVisited(type);
    MarkGameVisted(type);
    if (_controller) _controller->HideGame();
    if (row && !row->URL.empty()) Application::OpenUrl(ResolveAddress(row->URL, *_serverUrl));
    // Raised after the visit is recorded, because the shelf answers by drawing from the entries
    // that are still unvisited.
    OnShelfItemVisited.Raise();
    // Only the first visit pays, for games and social networks alike.
    if (row && !wasVisited) ThankAndReward(*row);
}

void QuillmoorGameInfoUIBehaviour::ThankAndReward(const QuillmoorShelfData& row) {
    _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
        _localizationManager->GetString(SHELF_ITEM_VISITED_TITLE_LOCALIZATION_KEY),
        _localizationManager->GetString(SHELF_ITEM_VISITED_DESCRIPTION_LOCALIZATION_KEY), false,
        ModalDialogueType::Notification, nullptr, "", ThanksSeconds);
    // The thanks appear even for a row without a reward; only the gift is skipped.
    if (!row.Reward.empty()) _itemManager->GiveItem(row.Reward);
}

// Showing it

void QuillmoorGameInfoUIBehaviour::ShowMenu() {
    UIBehaviour::ShowMenu();
    GetNode().SetScale(1.0f);
    // If the panel is still sliding out, stopping that routine cancels the hiding at its end. The
    // tweens are killed as well, since SlideOut does not await its own and it could go on moving
    // the panel.
    _slide.Stop();
    Tween::KillAll(GetNode());
    _slide = StartRoutine(SlideIn());
}

void QuillmoorGameInfoUIBehaviour::HideMenu() {
    if (!IsActive) return;
    // Cleared here, not at the end of the slide, so a second call during the slide returns early
    // and leaves it running.
    IsActive = false;
    _slide.Stop();
    Tween::KillAll(GetNode());
    if (GetNode().IsActiveInHierarchy()) {
        _slide = StartRoutine(SlideOut());
    } else {
        // A panel inside an inactive hierarchy has no slide to show, so it is hidden at once.
        UIBehaviour::HideMenu();
    }
}

Routine QuillmoorGameInfoUIBehaviour::SlideIn() {
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    // Starts from the off-screen height even if a slide out was cut short halfway. With the
    // defaults the panel moves from -1400 to 0 in 0.3 seconds.
    SetAnchoredPosition({AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine QuillmoorGameInfoUIBehaviour::SlideOut() {
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // Waits out the tween's duration before the base class hides the panel; hiding it sooner would
    // cut the movement off.
    co_await Seconds(SlideSeconds);
    UIBehaviour::HideMenu();
}

}  // namespace Purrlane
