#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"
#include "shell/ui/tooltips/tooltip.h"

namespace Purrlane {

class AudioManager;
class DataManager;
class DeliveryManager;
class IGEventManager;
class InputBlockerManager;
class ItemManager;
class LocalizationManager;
class LocalizedText;
class ResourceManager;
struct IGEventData;

/// What a tier of the ladder gives: a piece of furniture or a cat with its description, or a basket with how many
/// fish coins and items it holds.
class EventRewardsTooltip : public Tooltip {
public:
    void Fields(Archive& archive) override;
    void GetReferences();
    void SetColors();
    void SetToBasketView(const std::string& rewardID);
    void SetToItemView(const std::string& rewardID);

    bool IsBasketViewShown() const { return _basketView && _basketView->IsActive(); }
    bool IsItemViewShown() const { return _itemView && _itemView->IsActive(); }

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Node> _basketView;
    Ref<Image> _basketImage;
    Ref<Text> _contains;
    Ref<Text> _fishValue;
    Ref<Text> _itemsValue;
    Ref<Node> _itemView;
    Ref<Image> _itemImage;
    Ref<Text> _description;
    Ref<Image> _BGFill;
    Ref<Image> _BGBorderBottom;
    Ref<Image> _BGTop;

    Inject<DeliveryManager> _deliveryManager;
    Inject<ItemManager> _itemManager;
};

/// The panel of the events that double fish coins, tokens or both: what doubles, and the pictures of it.
class DoubleRewardEventPanel : public Component {
public:
    static constexpr float OnScreenScale = 1.0f;
    static constexpr float TweenSeconds = 0.3f;
    static constexpr float BlockerFadeSeconds = 0.2f;

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void GetReferences();
    void RefreshPanel();
    Routine AnimateIn();
    Routine AnimateOut();
    void CleanUpBeforeCloseUI();
    void HandleCloseEventPanel();
    void InputBlockerHideHandler();
    void HandleEventFinished(std::shared_ptr<IGEventData> row);
    void RequestCloseUI();

    float OffScreenScale = 0.85f;
    Event<> OnRequestClosePanel;

    const Ref<Text>& Title() const { return _title; }
    const Ref<Text>& Description() const { return _description; }
    bool IsTokenImageShown() const { return _tokenImage && _tokenImage->GetNode().IsActive(); }
    bool IsFishImageShown() const { return _fishImage && _fishImage->GetNode().IsActive(); }

private:
    void OnInjected() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FirstShow();

    Ref<Node> _fakeCloseButton;
    Ref<Text> _title;
    Ref<LocalizedText> _localizedTitle;
    Ref<Text> _subtitle;
    Ref<LocalizedText> _localizedSubtitle;
    Ref<Text> _description;
    Ref<LocalizedText> _localizedDescription;
    Ref<Image> _tokenImage;
    Ref<Image> _fishImage;
    bool _hasShown = false;
    bool _isBlocking = false;

    Inject<AudioManager> _audioManager;
    Inject<IGEventManager> _igEventManager;
    Inject<InputBlockerManager> _inputBlockerManager;
};

/// The strip of the event screen about the booster pack: on offer in the shop, or bought and raising every gain of
/// the event's currency.
class EventBoosterPanel : public Component {
public:
    static constexpr const char* EVENT_PACK_STATUS_AVAILABLE = "EVENT_PACK_STATUS_AVAILABLE";
    static constexpr const char* EVENT_PACK_STATUS_ACTIVE = "EVENT_PACK_STATUS_ACTIVE";
    static constexpr const char* EVENT_PACK_AVAILABLE_SHORT_DESCRIPTION = "EVENT_PACK_AVAILABLE_SHORT_DESCRIPTION";
    static constexpr const char* EVENT_PACK_SHORT_DESCRIPTION = "EVENT_PACK_SHORT_DESCRIPTION";

    void Fields(Archive& archive) override;
    void SetToAvailableMode();
    void SetToActiveMode();
    /// The booster's bonus as a whole percentage with group separators.
    std::string BoostPercentText() const;

    std::vector<Ref<Node>> BoostAvailableOnlyItems;
    std::vector<Ref<Node>> BoostActiveOnlyItems;
    float BoostAvailableSize = 640;
    float BoostActiveSize = 640;
    Ref<Image> EventCurrencyImage;
    Ref<LocalizedText> MainLabel;
    Ref<LocalizedText> SubLabel;

private:
    void SetMode(bool active);

    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    Inject<IGEventManager> _igEventManager;
    Inject<DataManager> _dataManager;
};

}  // namespace Purrlane
