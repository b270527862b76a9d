#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/widgets/floaty_text_behaviour.h"
#include "shop/lucky_cat/boost_info_data.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Purrlane {

class AudioManager;
class BoostManager;
class DataManager;
class IGEventManager;
class InventoryManager;
class ItemManager;
class LocalizationManager;
class LuckyCatUIBehaviour;
class ModalDialogueManager;
class ResourceManager;
class WorldManager;

/// One boost on the lucky cat screen: its name, icon, bonus and the two station items that start it. A tap turns
/// the card over to its description. With both items owned in the numbers asked, its button starts the boost;
/// without, it tops the missing items up for gems on a second, confirming tap.
class LuckyCatBoostCard : public Component {
public:
    static constexpr float FlipHalfSeconds = 0.2f;
    static constexpr float ConfirmSeconds = 2.5f;
    static constexpr float ConfirmTextRise = 0.5f;
    static constexpr float ConfirmTextDistance = 100;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;

    void RefreshCardDetails(const std::string& boostID, Ref<LuckyCatUIBehaviour> luckyCatUIBehaviour);
    void cardTapped();
    void TopUpButtonTapped();
    void ActivateTapped();
    /// To the description side, or back to the front.
    void FlipCard(bool toBack);

    /// The two recipe items' counts at the boost's level: each grows by the multiplier squared per level.
    std::pair<int, int> getItemRequiredQuanties();
    /// Gems for the items still missing.
    int calcCurrencyToTopUpItems();
    void RefreshCanAffordInformation();

    const std::string& BoostID() const { return _boostID; }
    bool IsShowingBack() const;
    bool IsConfirmingTopUp() const { return topupConfirmUp; }

private:
    void topUpItems();
    /// Both recipe items are owned in the numbers asked.
    bool HasEnoughOfBoth();
    void RefreshAllCards();
    /// The lucky cat screen's counters of the two recipe items.
    void RefreshScreenCounters();
    Routine WaitToRevertHurryStatus(float seconds);
    const std::shared_ptr<BoostInfoData> Data() const;

    Inject<AudioManager> _audioManager;
    Inject<IGEventManager> _igEventManager{IfBound};
    Inject<InventoryManager> _inventoryManager;
    Inject<ItemManager> _itemManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<WorldManager> _worldManager;
    Inject<DataManager> _dataManager;
    Ref<LuckyCatUIBehaviour> _luckyCatUIBehaviour;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<BoostManager> _boostManager;

    Ref<Image> CardBGImage;
    Ref<Text> BoostTitleTextFont;
    Ref<Text> BoostTitleTextBack;
    Ref<Image> BoostIconImage;
    Ref<Node> BoostItemCostHolder;
    Ref<Image> BoostUpgradeItemImage1;
    Ref<Text> BoostUpgradeItemText1;
    Ref<Image> BoostUpgradeItemImage2;
    Ref<Text> BoostUpgradeItemText2;
    Ref<Image> BonusDetailBackingImageBACK;
    Ref<Image> BonusDetailBackingImage;
    Ref<Text> BonusDetailText;
    Ref<Text> BonusDetailTextOutline;
    Ref<Text> BoostDescription;
    Ref<Node> CardHolder;
    Ref<Node> CardFrontHolder;
    Ref<Node> CardBackHolder;
    Ref<Node> TopUpButtonHolder;
    Ref<Node> ActivateButtonHolder;
    Ref<Text> TopUpCostText;
    Ref<Text> ActiveLabelText;

    Inject<FloatyTextBehaviour::Factory> _floatyTextFactory;
    Ref<FloatyTextBehaviour> _hurryConfirmFloatyText;
    bool topupConfirmUp = false;
    RoutineHandle _revertHurry;
    Sequence _flip;
    std::vector<BoostInfoData::UpgradeItemRequirement> _itemRequirements;
    std::string _boostID;
};

}  // namespace Purrlane
