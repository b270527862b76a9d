#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class DeliveryManager;
class DeviceManager;
class InventoryManager;
class LocalizedText;

NAMED_ENUM(HappyHintEnum, Currencies, CatDetail, Pairing, XP, Hint5, Hint6, Hint7, Hint8, Hint9, Hint10);

/// The rack's hot tip. A player with baskets reads one of ten tips, picked when the rack opens; one without reads
/// how to earn the first. It shows from level 3 up to level 9, and at other levels only while the rack is empty.
class HappyHint : public Component {
public:
    static constexpr float HAPPY_HINT_LEVEL_MIN = 3.0f;
    static constexpr float HAPPY_HINT_LEVEL_MAX = 9.0f;
    static constexpr const char* EmptyRackKey = "HOT_TIP_11";

    ~HappyHint() override;

    void Fields(Archive& archive) override;
    void SetHintType(HappyHintEnum type);
    /// Whether the tip belongs on the screen at this level with these baskets.
    static bool ShouldShow(float level, bool hasEarnedBaskets);

    HappyHintEnum CurrentHintType = HappyHintEnum::Currencies;
    /// On a tall phone: the panel's height, and its local y.
    Vec2 IPhoneXSize{0, 0};
    float IPhoneXPostitionYOffset = 0;

protected:
    void OnInjected() override;
    void Awake() override;
    void Start() override;

private:
    void HandlePlayerGainedXP(float level);
    void UpdateVisibility();
    bool HasEarnedBaskets() const;

    Ref<LocalizedText> _localizedDescription;

    Inject<InventoryManager> _inventoryManager;
    Inject<DeviceManager> _deviceManager;
    Inject<DeliveryManager> _deliveryManager;
};

}  // namespace Purrlane
