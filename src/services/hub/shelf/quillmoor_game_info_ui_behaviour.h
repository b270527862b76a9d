#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/shelf_item_type.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class AudioManager;
class CustomButton;
class DataManager;
class EmailInputDialogue;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class ModalDialogueManager;
class QuillmoorGameShelfController;
class ResourceManager;
struct QuillmoorShelfData;

/// The panel that tells of one shelf entry: its banner, title and description, and a button that visits it. The first
/// visit of a game, or of a social network, pays the entry's reward; the café letter opens its sign-up instead.
class QuillmoorGameInfoUIBehaviour : public UIBehaviour {
public:
    static constexpr const char* SHELF_ITEM_VISITED_TITLE_LOCALIZATION_KEY = "SHOP_THANKS_TITLE";
    static constexpr const char* SHELF_ITEM_VISITED_DESCRIPTION_LOCALIZATION_KEY = "EVENT_DIALOG_REWARD_TITLE";
    static constexpr const char* INCENTIVE_DESCRIPTION_LOCALIZATION_KEY = "SHELF_GAME_INCENTIVE";
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float ThanksSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    /// Also makes the close button close the panel through the controller.
    void SetReferences(Ref<EmailInputDialogue> emailDialogue, Ref<QuillmoorGameShelfController> controller);
    /// Fills the panel for that entry.
    void SetGame(ShelfItemType type);
    bool GameIsVisited(ShelfItemType type) const;
    void MarkGameVisted(ShelfItemType type);
    /// The visit button.
    void PlayGame();
    void ShowMenu() override;
    void HideMenu() override;

    /// The address that a row's link opens: a path is a page of the game's own server.
    static std::string ResolveAddress(const std::string& url, const std::string& serverUrl);

    ShelfItemType CurrentType() const { return _currentType; }
    bool IsSliding() const { return _slide.IsRunning(); }
    /// Raised after an entry has been visited, the café letter once its sign-up went through.
    Event<> OnShelfItemVisited;

    float OnScreenPosition = 0;
    float OffScreenPosition = -1400;

protected:
    void Awake() override;

private:
    std::shared_ptr<QuillmoorShelfData> RowOf(ShelfItemType type) const;
    std::string DescriptionOf(const QuillmoorShelfData& row) const;
    void ThankAndReward(const QuillmoorShelfData& row);
    Routine SlideIn();
    Routine SlideOut();

    Ref<Image> _banner;
    Ref<Text> _description;
    Ref<Text> _title;
    Ref<CustomButton> _playButton;
    Ref<Text> _playButtonText;
    Ref<CustomButton> _closeButton;
    Ref<EmailInputDialogue> _emailDialogue;
    Ref<QuillmoorGameShelfController> _controller;
    ShelfItemType _currentType{};
    RoutineHandle _slide;

    Inject<AudioManager> _audioManager;
    Inject<DataManager> _dataManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<ItemManager> _itemManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<ResourceManager> _resourceManager;
    Inject<std::string> _serverUrl{"ServerURL"};
};

}  // namespace Purrlane
