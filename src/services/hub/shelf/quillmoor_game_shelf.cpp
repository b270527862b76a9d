/*
 * Builds the shelf's entries from the data table, picks which of them are visible and slides the
 * whole shelf in and out. Start makes the entries once, after injection has settled the platform
 * and Awake has looked for the content node; from then on nodes are switched on and off, not made
 * again. Games and social entries are handled by separate passes that do not touch each other's
 * nodes. Visits are read afresh from the inventory manager, so a visit reported by the info panel
 * changes the next draw.
 */
#include "services/hub/shelf/quillmoor_game_shelf.h"

#include <algorithm>

#include "engine/os/application.h"
#include "engine/tween/tween.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/quillmoor_shelf_data.h"
#include "foundation/lib/list_extensions.h"
#include "services/hub/shelf/quillmoor_game_info_ui_behaviour.h"
#include "shell/app/device_manager.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(QuillmoorGameShelf);

void QuillmoorGameShelf::Fields(Archive& archive) {
    archive("offScreenPosition", OffScreenPosition);
    archive("onScreenPosition", OnScreenPosition);
}

void QuillmoorGameShelf::OnInjected() {
    _isiOS = _deviceManager->IsiOS();
    _isAmazon = DeviceManager::IsAmazon();
    // Amazon devices are kept out of the Android flag, so a row marked for Android but not for
    // Amazon stays hidden there.
    _isAndroid = Application::Platform() == RuntimePlatform::Android && !_isAmazon;
}

void QuillmoorGameShelf::Awake() {
    _content = GetNode().FindInDepth("Content");
}

void QuillmoorGameShelf::Start() {
    BuildShelf();
}

void QuillmoorGameShelf::SetReferences(Ref<QuillmoorGameInfoUIBehaviour> infoPanel) {
    _infoPanel = infoPanel;
    // The handler reads the info panel, so it is subscribed only when there is one.
    if (_infoPanel) _infoPanel->OnShelfItemVisited.Subscribe(this, [this] { HandleShelfItemVisited(); });
}

// Which entries there are

bool QuillmoorGameShelf::ShouldShowShelfItemOnCurrentPlatform(const QuillmoorShelfData& row) const {
    // On a platform that sets none of the three flags no row passes, and the shelf stays empty.
    return (_isiOS && row.iOS) || (_isAndroid && row.Android) || (_isAmazon && row.Amazon);
}

bool QuillmoorGameShelf::IsVisited(ShelfItemType type) const {
    return std::ranges::count(_inventoryManager->GetVisitedShelfItems(), type) > 0;
}

std::vector<ShelfItemType> QuillmoorGameShelf::GetAvailableShelfGames() const {
    std::vector<ShelfItemType> games;
    for (const auto& row : _dataManager->QuillmoorShelfDataDB.Items) {
        if (row->Active && !row->IsSocialNetwork && ShouldShowShelfItemOnCurrentPlatform(*row))
            games.push_back(row->ShelfItemType);
    }
    return games;
}

std::vector<ShelfItemType> QuillmoorGameShelf::GetUnvisitedShelfGames() const {
    std::vector<ShelfItemType> games = GetAvailableShelfGames();
    // Removing in place keeps the table order of the remaining games.
    std::erase_if(games, [this](ShelfItemType type) { return IsVisited(type); });
    return games;
}

std::vector<ShelfItemType> QuillmoorGameShelf::GetAvailableSocialNetworks() const {
    std::vector<ShelfItemType> networks;
    for (const auto& row : _dataManager->QuillmoorShelfDataDB.Items) {
        if (row->Active && row->IsSocialNetwork && ShouldShowShelfItemOnCurrentPlatform(*row))
            networks.push_back(row->ShelfItemType);
    }
    return networks;
}

std::vector<ShelfItemType> QuillmoorGameShelf::GetAvailableUnvisitedSocialNetworks() const {
    std::vector<ShelfItemType> networks = GetAvailableSocialNetworks();
    std::erase_if(networks, [this](ShelfItemType type) { return IsVisited(type); });
    return networks;
}

// A social entry meant for another platform gets no entry at all: one would never be hidden again.
std::vector<ShelfItemType> QuillmoorGameShelf::GetAvailableGamesAndUnvisitedSocialNetworks() const {
    std::vector<ShelfItemType> types = GetAvailableShelfGames();
    std::ranges::copy(GetAvailableUnvisitedSocialNetworks(), std::back_inserter(types));
    return types;
}

// Gives an empty Ref for a type without an entry, such as a social network already visited when
// the shelf was built.
Ref<ShelfGame> QuillmoorGameShelf::GameOf(ShelfItemType type) const {
    for (const auto& [entryType, game] : _games) {
        if (entryType == type) return game;
    }
    return {};
}

// Building it

void QuillmoorGameShelf::BuildShelf() {
    // Entries are appended to _games, so a second run would double them.
    if (std::exchange(_isBuilt, true)) return;
    const std::vector<ShelfItemType> unvisited = GetUnvisitedShelfGames();
    // RandomItem needs something to draw from, so the flag records whether there was an unvisited
    // game. Read _incentivisedGame only while it is set; otherwise it may hold a default or a
    // finished choice.
    _hasIncentivisedGame = !unvisited.empty();
    if (_hasIncentivisedGame) _incentivisedGame = ListExtensions::RandomItem(unvisited);

    for (const ShelfItemType type : GetAvailableGamesAndUnvisitedSocialNetworks()) {
        // The second argument is true for the one drawn game at most. Every available game gets an
        // entry, even beyond the four that can be seen: seven games and two unvisited social
        // entries make nine, of which four games and one social entry end up active.
        const Ref<ShelfGame> game = _shelfGameFactory->Create(type, _hasIncentivisedGame && type == _incentivisedGame);
        game->GetNode().SetParent(_content ? _content : Ref<Node>(GetNode()), Keep::Local);
        _games.emplace_back(type, game);
    }
    ShowRandomAvailableUnvisitedSocialNetwork();
    ShowGamesWithSignigicantContent();
}

void QuillmoorGameShelf::ShowRandomAvailableUnvisitedSocialNetwork() {
    // Goes through visited networks too, so that the one just visited is hidden. Those visited
    // before the shelf was built have no entry, hence the test.
    for (const ShelfItemType type : GetAvailableSocialNetworks()) {
        if (const Ref<ShelfGame> game = GameOf(type)) game->GetNode().SetActive(false);
    }
    const std::vector<ShelfItemType> unvisited = GetAvailableUnvisitedSocialNetworks();
    // Once all have been visited, none is shown.
    if (unvisited.empty()) return;
    if (const Ref<ShelfGame> game = GameOf(ListExtensions::RandomItem(unvisited))) game->GetNode().SetActive(true);
}

void QuillmoorGameShelf::ShowGamesWithSignigicantContent() {
    std::vector<Ref<ShelfGame>> significant, others;
    for (const auto& [type, game] : _games) {
        // Social entries are left to their own pass; counting them here would use up places meant
        // for games.
        if (game->IsSocialNetwork()) continue;
        (game->IsSignificantContentActive() ? significant : others).push_back(game);
    }
    // Tops up from the rest: one significant game and five others become four shown and two
    // hidden. With fewer than four games in all, the loop ends when the others run out and every
    // game is shown.
    while (std::ssize(significant) < MAX_GAMES_ON_SHELF && !others.empty()) {
        significant.push_back(ListExtensions::PopRandom(others));
    }
    // Cuts down the other way: of six significant games, two drawn at random move to the hidden
    // list. At most one of the two loops does anything.
    while (std::ssize(significant) > MAX_GAMES_ON_SHELF) {
        others.push_back(ListExtensions::PopRandom(significant));
    }
    for (const Ref<ShelfGame>& game : significant) game->GetNode().SetActive(true);
    for (const Ref<ShelfGame>& game : others) game->GetNode().SetActive(false);
}

void QuillmoorGameShelf::DeselectAllGames() {
    for (const auto& [type, game] : _games) {
        if (game) game->SetOutlineActive(false);
    }
}

void QuillmoorGameShelf::ResetIncentivisedGamefVisited() {
    // Does nothing until the chosen game has been visited. Clearing the flag afterwards makes
    // later calls return here, and no other game is chosen in its place.
    if (!_hasIncentivisedGame || !IsVisited(_incentivisedGame)) return;
    if (const Ref<ShelfGame> game = GameOf(_incentivisedGame)) game->SetTagActive(false);
    _hasIncentivisedGame = false;
}

void QuillmoorGameShelf::HandleShelfItemVisited() {
    // Checks against all available networks, since the one just visited has already left the
    // unvisited list. Visiting a game leaves the social entry on show as it is.
    if (std::ranges::count(GetAvailableSocialNetworks(), _infoPanel->CurrentType()) > 0)
        ShowRandomAvailableUnvisitedSocialNetwork();
}

// Showing it

void QuillmoorGameShelf::ShowMenu() {
    // A shelf already shown is left alone, so a repeated call does not restart the slide from
    // below.
    if (IsActive) return;
    UIBehaviour::ShowMenu();
    _slide.Stop();
    Tween::KillAll(GetNode());
    _slide = StartRoutine(SlideIn());
}

void QuillmoorGameShelf::HideMenu() {
    DeselectAllGames();
    // Remembers whether the shelf was shown while clearing the flag. A first call slides it out; a
    // second one during that slide finds the flag false, stops the slide and hides the shelf at
    // once.
    const bool wasShown = std::exchange(IsActive, false);
    _slide.Stop();
    Tween::KillAll(GetNode());
    if (wasShown && GetNode().IsActiveInHierarchy()) {
        _slide = StartRoutine(SlideOut());
    } else {
        UIBehaviour::HideMenu();
    }
}

Routine QuillmoorGameShelf::SlideIn() {
    // Sets the start height explicitly, so the slide is the same after an interrupted one: by
    // default from -300 to 0 in half a second.
    SetAnchoredPosition({AnchoredPosition().x, OffScreenPosition});
    co_await Tween::AnchorMoveY(GetNode(), OnScreenPosition, SlideSeconds).Ease(Ease::OutCirc);
}

Routine QuillmoorGameShelf::SlideOut() {
    Tween::AnchorMoveY(GetNode(), OffScreenPosition, SlideSeconds).Ease(Ease::InCirc);
    // The base class hides the shelf only after the tween's full time. ShowMenu or HideMenu may
    // stop the routine during this wait, and then this hiding does not happen.
    co_await Seconds(SlideSeconds);
    UIBehaviour::HideMenu();
}

}  // namespace Purrlane
