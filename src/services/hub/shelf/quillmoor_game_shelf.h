#pragma once

#include <utility>
#include <vector>

#include "foundation/lib/prelude.h"
#include "services/hub/shelf/shelf_game.h"
#include "shell/ui/screens/ui_behaviour.h"

namespace Purrlane {

class DataManager;
class DeviceManager;
class InventoryManager;
class QuillmoorGameInfoUIBehaviour;

/// The shelf beside the hub's panel: at most four of our other games, and one social network or the café letter that
/// the player has not visited yet. It is built once when the hub's scene loads, and it slides up with the panel.
class QuillmoorGameShelf : public UIBehaviour {
public:
    static constexpr int MAX_GAMES_ON_SHELF = 4;
    static constexpr float SlideSeconds = 0.5f;

    void Fields(Archive& archive) override;
    void SetReferences(Ref<QuillmoorGameInfoUIBehaviour> infoPanel);

    /// Active games of this platform, in table order.
    std::vector<ShelfItemType> GetAvailableShelfGames() const;
    std::vector<ShelfItemType> GetUnvisitedShelfGames() const;
    /// Active social entries of this platform, in table order.
    std::vector<ShelfItemType> GetAvailableSocialNetworks() const;
    std::vector<ShelfItemType> GetAvailableUnvisitedSocialNetworks() const;
    /// What gets an entry: the available games, then the unvisited social entries of this platform.
    std::vector<ShelfItemType> GetAvailableGamesAndUnvisitedSocialNetworks() const;
    bool ShouldShowShelfItemOnCurrentPlatform(const QuillmoorShelfData& row) const;

    /// Hides every social entry and shows one unvisited one, drawn at random.
    void ShowRandomAvailableUnvisitedSocialNetwork();
    /// Shows the games with a tag, and Hearthpals, topped up at random to four, or cut down at random to four.
    void ShowGamesWithSignigicantContent();
    void DeselectAllGames();
    /// Once the gift game has been visited, its tag goes.
    void ResetIncentivisedGamefVisited();
    void ShowMenu() override;
    void HideMenu() override;

    float OffScreenPosition = -300;
    float OnScreenPosition = 0;

    /// The entries in the order they were made.
    const std::vector<std::pair<ShelfItemType, Ref<ShelfGame>>>& Games() const { return _games; }
    Ref<ShelfGame> GameOf(ShelfItemType type) const;
    bool HasIncentivisedGame() const { return _hasIncentivisedGame; }
    ShelfItemType IncentivisedGame() const { return _incentivisedGame; }
    bool IsSliding() const { return _slide.IsRunning(); }

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;

private:
    void BuildShelf();
    bool IsVisited(ShelfItemType type) const;
    void HandleShelfItemVisited();
    Routine SlideIn();
    Routine SlideOut();

    Ref<Node> _content;
    std::vector<std::pair<ShelfItemType, Ref<ShelfGame>>> _games;
    Ref<QuillmoorGameInfoUIBehaviour> _infoPanel;
    ShelfItemType _incentivisedGame{};
    bool _hasIncentivisedGame = false;
    bool _isBuilt = false;
    bool _isiOS = false;
    bool _isAmazon = false;
    bool _isAndroid = false;
    RoutineHandle _slide;

    Inject<ShelfGame::Factory> _shelfGameFactory;
    Inject<InventoryManager> _inventoryManager;
    Inject<DataManager> _dataManager;
    Inject<DeviceManager> _deviceManager;
};

}  // namespace Purrlane
