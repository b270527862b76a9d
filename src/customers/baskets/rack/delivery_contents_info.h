#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/factory.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DataManager;
class DeliveryManager;
class IGEventManager;
class LocalizationManager;
class ResourceManager;

/// What a basket holds, in a few lines: its fish coins, how many items and the best of them.
class DeliveryContentsInfo : public Component {
public:
    void Fields(Archive& archive) override;

    void SetDeliverySlotFieldsForDeliveryID(const std::string& deliveryID);
    void SetTextColor(Color colour);
    void EnableEventCurrencyField(bool enabled);
    void ShowEventCurrencyForFish(int fishCoins);
    /// The spacer keeps a short list centred; four lines fill the box without it.
    void CheckPadding();

    Ref<Text> FishText() const { return _scText; }
    Ref<Text> ItemsText() const { return _itemsText; }
    Ref<Text> RarityText() const { return _rarityText; }
    bool RarityShown() const { return _rarityReward && _rarityReward->IsActive(); }

private:
    Ref<Text> _containsText;
    Ref<Node> _padding;
    Ref<Node> _scReward;
    Ref<Node> _eventCurrencyReward;
    Ref<Node> _itemsReward;
    Ref<Node> _rarityReward;
    Ref<Text> _scText;
    Ref<Text> _eventCurrencyText;
    Ref<Text> _itemsText;
    Ref<Text> _rarityText;

    Inject<DataManager> _dataManager;
    Inject<DeliveryManager> _deliveryManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ResourceManager> _resourceManager;
    /// During an event the fish coins also bring its currency.
    Inject<IGEventManager> _igEventManager{IfBound};
};

}  // namespace Purrlane
