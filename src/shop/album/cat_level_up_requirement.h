#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/icon_sprite_type.h"
#include "shell/economy/upgrade_item_proxy.h"
#include "shell/ui/tooltips/tooltip.h"
#include "simulation/cats/cat_trait.h"

namespace Purrlane {

class InventoryManager;
class ShopManager;
class TooltipTarget;
struct CatInfoData;

/// One thing a cat needs for its next level: an upgrade item's icon, how many are held of how many, and a bar.
class CatLevelUpRequirement : public Component {
public:
    class Factory : public Engine::Factory<CatLevelUpRequirement> {
    public:
        using Engine::Factory<CatLevelUpRequirement>::Factory;
        Ref<CatLevelUpRequirement> Create(Ref<Node> parent, int siblingIndex);
    };

    static constexpr float ItemIconScale = 1.4f;
    /// From this player level a row points to the shop when it sells the item today.
    static constexpr int ShopIconLevel = 3;

    void SetTooltip(Ref<Tooltip> tooltip, const UpgradeItemProxy& item);
    void SetItemRequirement(const std::string& itemID, std::int64_t held, std::int64_t required);
    void SetCurrencyRequirement(std::int64_t held, std::int64_t required, IconSpriteType icon);
    void SetDetailView();
    bool IsComplete() const { return _currentAmount >= _targetAmount; }

    std::string ItemID;

private:
    void Awake() override;
    void UpdateUI();
    float Share() const;

    Ref<Image> _reqItemBorder;
    Ref<Image> _reqItemImage;
    Ref<Text> _reqItemAmountText;
    Ref<Image> _reqAmountImage;
    Ref<Node> _reqAmountImageHolder;
    Ref<Node> _barRoot;
    Ref<Image> _barFill;
    Ref<Image> _barBorder;
    Ref<Image> _barGlow;
    Ref<TooltipTarget> _tooltipTarget;
    Ref<Node> _shopButton;
    Inject<ResourceManager> _resourceManager;
    /// Rooms for developers have no shop.
    Inject<ShopManager> _shopManager{IfBound};
    Inject<InventoryManager> _inventoryManager;
    Inject<WorldManager> _worldManager;
    bool _isHeart = false;
    std::int64_t _currentAmount = 0;
    std::int64_t _targetAmount = 0;
    bool _shouldDisplayTotal = true;
};

/// Says what an upgrade item is and where it comes from, or what a cat's hearts are.
class CatInfoRequirementTooltip : public Tooltip {
public:
    void UpdateWithItem(const UpgradeItemProxy& item);
    void SetupWithHearts();

private:
    void Awake() override;
    void Fill(const std::string& titleKey, const std::string& description);

    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
};

/// Says what a cat's personality means, or what its level does.
class PersonalityTooltip : public Tooltip {
public:
    void ShowTooltip(Vec2 position) override;

    std::shared_ptr<CatInfoData> Cat;
    /// The next showing is about the cat's level rather than its personality.
    bool LevelTooltip = false;

private:
    void Awake() override;

    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
};

/// One personality as its icon and name, or a personality not yet known.
class TraitUIDisplay : public Component {
public:
    void Fields(Archive& archive) override;
    void SetTrait(CatTrait trait);
    void SetTraitForUnknownValue();

private:
    Ref<Text> _traitText;
    Ref<Image> _traitImage;
    Inject<ResourceManager> _resourceManager;
    Inject<LocalizationManager> _localizationManager;
};

}  // namespace Purrlane
