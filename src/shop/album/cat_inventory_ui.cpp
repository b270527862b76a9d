/*
 * Runs the cat album from the controller that opens and closes its scene down to the button that
 * reorders its grid. Cards are built once from the cat table, and after that are only shown,
 * hidden, refreshed or reordered, so `CardInventory` is the state that the other steps share.
 * Level-ups, adoptions and upgrade changes lead to `RefreshCatInventoryCards`, which matches table
 * rows to the player's cats and then recounts the heading. That refresh works only while
 * `IsActive` is set, which is why opening the album always refreshes before it slides in.
 */
#include "shop/album/cat_inventory_ui.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/localized_text.h"
#include "progression/goals/goal_manager.h"
#include "shell/app/audio_manager.h"
#include "shell/app/device_manager.h"
#include "shell/app/world_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shell/ui/hud/hud_ui_controller.h"
#include "shell/ui/input/back_button_manager.h"
#include "shop/album/cat_info_ui.h"
#include "shop/album/vip_inventory_ui.h"
#include "simulation/cats/cat_info_data.h"
#include "simulation/cats/cat_instance.h"
#include "simulation/cats/cat_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(CatInventoryUIBehaviour);
REGISTER_COMPONENT(CatInventorySortTypeButton);

// The controller

void CatInventoryUIController::OnInjected() {
    SceneName = _sceneName;
    InitialiseBackButton(*_backButtonManager, ScreenBackPriority);
    ShouldKeepUILoadedWhenHiding = true;
}

// The cast yields nothing when the loaded behaviour is of another type, so the refresh is skipped
// then too.
void CatInventoryUIController::RefreshCards() {
    if (!IsShowing) return;
    if (const auto album = UIBehaviour.As<CatInventoryUIBehaviour>()) album->RefreshCatInventoryCards();
}

// The callback goes to the album's own hiding alone; the details panel closes without one.
void CatInventoryUIController::HideUI(Callback<> onFinishedUnloadingCallback) {
    if (_catInfoUIController->IsShowing) _catInfoUIController->HideUI();
    UISceneController::HideUI(std::move(onFinishedUnloadingCallback));
}

// The album

void CatInventoryUIBehaviour::Fields(Archive& archive) {
    archive("onScreenPosition", OnScreenPosition);
    archive("offScreenPosition", OffScreenPosition);
    archive("contentHolder", _contentHolder);
    archive("iPhoneXAddition", _iPhoneXAddition);
    archive("catsOwned", _catsOwned);
    archive("vipMenuButton", _vipMenuButton);
}

void CatInventoryUIBehaviour::Actions(ActionList& actions) {
    actions("Close", this, &CatInventoryUIBehaviour::TriggerOnRequestCloseUI);
    actions("OpenVIPAlbum", this, &CatInventoryUIBehaviour::HandleOnVIPInventoryButtonPressed);
}

void CatInventoryUIBehaviour::Awake() {
    // All three events end in the same refresh, which returns early while the album is closed;
    // what changed in the meantime appears through the refresh in `AnimateIn`. The VIP button is
    // handled outside that guard, so reaching level 5 reveals it even with the album closed.
    _inventoryManager->OnPlayerLevelUp.Subscribe(this, [this](float level) {
        RefreshCatInventoryCards();
        if (_vipMenuButton) _vipMenuButton->SetActive(level >= VIPAlbumLevel);
    });
    _catManager->OnNewCatAdoptedHandler.Subscribe(this, [this] { RefreshCatInventoryCards(); });
    _catManager->OnCatUpgradeStatusChanged.Subscribe(this, [this](bool) { RefreshCatInventoryCards(); });

    const bool tall = _deviceManager->IsTallScreen();
    if (_iPhoneXAddition) _iPhoneXAddition->SetActive(tall);
    if (const auto grid = _contentHolder->GetComponent<GridLayoutGroup>()) {
        grid->Columns = tall ? TallScreenColumns : Columns;
    }
    // New cards are hidden straight away, because which of them belong on show is decided only by
    // a refresh.
    BuildCards();
    HideAllCards();
    if (_vipMenuButton) _vipMenuButton->SetActive(_inventoryManager->GetPlayerLevel() >= VIPAlbumLevel);
}

// Appends without clearing `CardInventory`, so a second call would give every cat two cards.
void CatInventoryUIBehaviour::BuildCards() {
    for (const auto& row : CatManager::SortCatsForDisplay(_dataManager->CatsDB.Items)) {
        CardInventory.push_back(_catInventoryCardFactory->Create(row, _contentHolder));
    }
}

void CatInventoryUIBehaviour::HideAllCards() {
    for (const auto& card : CardInventory) card->GetNode().SetActive(false);
}

// A card shows when its row is not disabled and the player either has a record of the cat or could
// obtain it the default way. A cat with another obtain method therefore stays out of the grid
// until it has a record, while a disabled row stays hidden even with one.
void CatInventoryUIBehaviour::RefreshCatInventoryCards() {
    if (!IsActive) return;
    const CatManager::CatList cats = _worldManager->GetAllCats();
    for (const auto& card : CardInventory) {
        const auto& row = card->CatInfoData;
        const auto owned = std::ranges::find(cats, row->ID, &CatInstance::ItemID);
        const bool hasRecord = owned != cats.end();
        const bool shown = row->IsActiveStatus != ActiveStatus::Disabled &&
                           (hasRecord || row->ObtainMethod == CatObtainMethod::Default);
        card->GetNode().SetActive(shown);
        if (shown) card->RefreshCard(row, hasRecord ? *owned : nullptr);
    }
    // The count reads which card nodes are active, so it has to follow the loop that switches
    // them.
    UpdateAdoptedCount();
}

// Says how many of the cats on show the player has adopted, as the heading of the grid.
void CatInventoryUIBehaviour::UpdateAdoptedCount() {
    if (!_catsOwned) return;
    int adopted = 0;
    int shown = 0;
    for (const auto& card : CardInventory) {
        if (!card->GetNode().IsActive()) continue;
        ++shown;
        // A record alone is not an adoption: its level must be above 0. With ten cards on show,
        // four of them with records and one of those at level 0, the heading gets 3 and 10.
        if (card->ItemInstance && card->ItemInstance->Level > 0) ++adopted;
    }
    _catsOwned->SetText(Format(_localizationManager->GetString("CAT_ALBUM_ADOPTED_COUNT"), adopted, shown));
}

// An id without an underscore is parsed from its start. `stoi` stops at the first character that
// is no digit, so "CAT_12b" gives 12; it throws when there is no number or one too large, and both
// cases give 0.
int CatInventoryUIBehaviour::CatNumber(const std::string& id) {
    const auto underscore = id.rfind('_');
    try {
        return std::stoi(id.substr(underscore == std::string::npos ? 0 : underscore + 1));
    } catch (const std::exception&) {
        return 0;
    }
}

bool CatInventoryUIBehaviour::ComesBefore(CatInventorySortType sortType, const CatInventoryCard& a,
                                          const CatInventoryCard& b) {
    const int numberA = CatNumber(a.CatInfoData->ID);
    const int numberB = CatNumber(b.CatInfoData->ID);
    if (sortType == CatInventorySortType::Number) return numberA < numberB;
    // Every order but `Number` puts cards holding a cat first and sorts the rest by number. Past
    // these two checks both cards hold a cat, which is what lets the cases below read
    // `ItemInstance`. Each comparison is strict, as the sort requires: equal cards give false both
    // ways round.
    if (a.HoldsCat() != b.HoldsCat()) return a.HoldsCat();
    if (!a.HoldsCat()) return numberA < numberB;
    switch (sortType) {
        // Ascending, so a level 2 cat comes before a level 5 one.
        case CatInventorySortType::Level: return a.ItemInstance->Level < b.ItemInstance->Level;
        case CatInventorySortType::Discovered: return numberA < numberB;
        case CatInventorySortType::Trait: {
            const auto trait = [](const CatInventoryCard& card) {
                // Only the first trait counts, and -1 stands in for a cat with none, since `front`
                // on an empty list is undefined.
                const auto& traits = card.CatInfoData->Traits;
                return traits.empty() ? -1 : static_cast<int>(traits.front());
            };
            return trait(a) < trait(b);
        }
        default: return false;
    }
}

void CatInventoryUIBehaviour::SortCats(CatInventorySortType sortType) {
    std::ranges::sort(CardInventory, [sortType](const Ref<CatInventoryCard>& a, const Ref<CatInventoryCard>& b) {
        return ComesBefore(sortType, *a, *b);
    });
    // Every card is detached before any is attached again, so that the grid receives its children
    // in the order of the sorted vector. Refreshing walks the same vector without reordering it,
    // so the chosen order lasts.
    for (const auto& card : CardInventory) card->GetNode().SetParent(nullptr);
    for (const auto& card : CardInventory) card->GetNode().SetParent(_contentHolder);
}

// The album asks to close before the other one opens. That controller is bound only in some
// setups, hence the check.
void CatInventoryUIBehaviour::HandleOnVIPInventoryButtonPressed() {
    TriggerOnRequestCloseUI();
    if (_vipInventoryUIController) _vipInventoryUIController->ShowUI();
}

void CatInventoryUIBehaviour::OpenMenu() {
    // Has to be set before the routine starts, or the refresh inside `AnimateIn` would return at
    // once and leave the cards hidden.
    IsActive = true;
    GetNode().SetActive(true);
    StartRoutine(AnimateIn({}));
}

// Closes at once, without the slide or sound of `AnimateOut`.
void CatInventoryUIBehaviour::CloseMenu() {
    IsActive = false;
    GetNode().SetActive(false);
}

Routine CatInventoryUIBehaviour::AnimateIn(Ref<UIMenuController> controller) {
    ShowMenu();
    if (_goalManager) _goalManager->SendAnalyticIfRelevant(TrackedEvent::CatInventoryOpened);
    if (_hudUIController) _hudUIController->ShowCatHint(false);
    // Fills the cards before the slide, so the album arrives with current content.
    RefreshCatInventoryCards();
    _audioManager->PlaySFX(AudioEvent::SlideInLong);
    Node& album = GetNode();
    // Placing the album off screen first gives each slide the same start, wherever the last one
    // ended; only the height changes. With the default positions it moves from -250 to 175 in half
    // a second.
    album.SetAnchoredPosition({album.AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(album, OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine CatInventoryUIBehaviour::AnimateOut(Ref<UIMenuController> controller) {
    // Opening turned the hint off; it comes back only if some cat can be upgraded now.
    if (_hudUIController) _hudUIController->ShowCatHint(_catManager->CatsAreAvailableForUpgrade());
    _audioManager->PlaySFX(AudioEvent::SlideOutLong);
    co_await Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // Waits for the slide to end, since hiding the cards earlier would empty the grid in full
    // view.
    HideAllCards();
    HideMenu();
}

// The sort button

void CatInventorySortTypeButton::Awake() {
    _sortTypeText = GetNode().Find("Text")->GetComponent<Text>();
    _sortTypeLabel = GetNode().Find("Text")->GetComponent<LocalizedText>();
    _catInventoryContainer = GetNode().GetComponentInParent<CatInventoryUIBehaviour>();
    ShowSortType();
}

// For `Level` the label is given the key "CAT_SORT_LEVEL"; without a localized label the plain
// text reads "Level".
void CatInventorySortTypeButton::ShowSortType() {
    const std::string name(ToString(_sortType));
    if (_sortTypeLabel) {
        _sortTypeLabel->SetKeyAndUpdate("CAT_SORT_" + Strings::ToUpper(name));
    } else {
        _sortTypeText->SetText(name);
    }
}

void CatInventorySortTypeButton::Actions(ActionList& actions) {
    actions("ChangeCatSortType", this, &CatInventorySortTypeButton::ChangeCatSortType);
}

void CatInventorySortTypeButton::ChangeCatSortType() {
    // Must equal the number of names in `CatInventorySortType`. The remainder wraps the last order
    // round: `Trait` is 3, and (3 + 1) % 4 is 0, which is `Number`.
    constexpr int count = 4;
    _sortType = static_cast<CatInventorySortType>((static_cast<int>(_sortType) + 1) % count);
    _catInventoryContainer->SortCats(_sortType);
    ShowSortType();
}

}  // namespace Purrlane
