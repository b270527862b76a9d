#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "foundation/resources/icon_sprite_type.h"
#include "shell/ui/tooltips/tooltip.h"

namespace Purrlane {

class ResourceManager;
class ShopManager;

/// A station's level and the number of cats its queue holds, side by side on two little badges.
class StationLevelAndQueueDisplay : public Component {
public:
    void Fields(Archive& archive) override;
    void SetLevelText(const std::string& text);
    void SetQueueCapacityText(const std::string& text);

private:
    Ref<Text> _levelText;
    Ref<Text> _queueCapacityText;
};

/// One thing a station's next level asks for: an upgrade item or the cat hearts collected at this level, with a bar,
/// the count held of the count needed, and a way to the shop when today's offers sell the missing item.
class StationUpgradeRequirementDisplay : public Component {
public:
    void Fields(Archive& archive) override;
    void SetUpgradeItemRequirementImageAndAmounts(const std::string& itemID, std::int64_t owned, std::int64_t required);
    void SetUpgradeCurrencyRequirementImageAndAmounts(IconSpriteType icon, std::int64_t current, std::int64_t required);
    void SetUpgradeRequirementBarsAndText(std::int64_t current, std::int64_t required);
    /// current / required, kept to 0..1; nothing required is full.
    static float BarFill(std::int64_t current, std::int64_t required);

    const std::string& ItemID() const { return _itemID; }
    bool IsShopButtonShown() const { return _shopButton && _shopButton->IsActive(); }
    std::string AmountText() const { return _amountText ? _amountText->GetText() : std::string{}; }

private:
    void SetBarFill(float fill);

    std::string _itemID;
    std::int64_t _currentAmount = 0;
    std::int64_t _requiredAmount = 0;
    Ref<Image> _requirementImage;
    Ref<Image> _barProgress;
    Ref<Node> _barGlow;
    Ref<Node> _barBorder;
    Ref<Text> _amountText;
    Ref<Node> _shopButton;
    Inject<ResourceManager> _resourceManager;
    /// Rooms for developers have no shop.
    Inject<ShopManager> _shopManager{IfBound};
};

/// A button of the station screen with its price, its label and a pebble cover for when it cannot be used.
class StationInfoDisableableButtonBehaviour : public Component {
public:
    void Fields(Archive& archive) override;
    void SetCostCurrencyIcon(SpritePtr sprite);
    void SetCostText(const std::string& text);
    void SetCostColour(Color colour);
    void SetButtonDescriptionText(const std::string& text);
    /// The cover shows exactly when the button is not enabled.
    void SetButtonEnabledState(bool enabled);

    bool IsEnabled() const { return !_buttonCover || !_buttonCover->IsActive(); }
    std::string CostText() const { return _costText ? _costText->GetText() : std::string{}; }
    std::string DescriptionText() const { return _buttonDescriptionText ? _buttonDescriptionText->GetText() : ""; }

private:
    Ref<Image> _costCurrencyIcon;
    Ref<Text> _costText;
    Ref<Text> _buttonDescriptionText;
    Ref<Node> _buttonCover;
};

/// What a station's next level brings: one more place in the queue or a level of a boost.
class StationInfoNextRewardDisplay : public Component {
public:
    void Fields(Archive& archive) override;
    void SetIconForQueueUpgrade();
    void SetIconForPowerUpgrade();
    void SetText(const std::string& text);

    std::string RewardText() const { return _nextRewardText ? _nextRewardText->GetText() : std::string{}; }
    bool ShowsQueueIcon() const { return _nextRewardIcon && _nextRewardIcon->GetSprite() == _queueUpgradeIcon; }

private:
    Ref<Image> _nextRewardIcon;
    Ref<Text> _nextRewardText;
    SpritePtr _queueUpgradeIcon;
    SpritePtr _powerUpgradeIcon;
};

/// Says what a station's level or its queue places mean.
class StationLevelAndCapacityTooltip : public Tooltip {
public:
    void Fields(Archive& archive) override;
    void SetTitleAndDescriptionText(const std::string& title, const std::string& description);

private:
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
};

/// Says what one requirement of a station's next level is and where it comes from.
class StationInfoRequirementTooltip : public Tooltip {
public:
    void Fields(Archive& archive) override;
    void SetTitleAndDescriptionText(const std::string& title, const std::string& description);

private:
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
};

}  // namespace Purrlane
