/*
 * Shows or hides the rack's tip panel and sets its text. Whether it shows is worked out at the
 * start and again at each experience gain, from the player's level and whether any baskets have
 * been earned. The text is set apart from that, through SetHintType, which looks at the same
 * baskets to choose between a tip and the empty-rack message.
 */
#include "customers/baskets/rack/happy_hint.h"

#include <string>

#include "customers/baskets/delivery_manager.h"
#include "foundation/lib/scene_object_extension.h"
#include "foundation/resources/localized_text.h"
#include "shell/app/device_manager.h"
#include "shell/economy/inventory_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(HappyHint);

HappyHint::~HappyHint() {
    if (_inventoryManager) _inventoryManager->OnPlayerGainedXP.Unsubscribe(this);
}

void HappyHint::Fields(Archive& archive) {
    archive("iPhoneXSize", IPhoneXSize);
    archive("iPhoneXPositionY", IPhoneXPostitionYOffset);
}

void HappyHint::OnInjected() {
    // The subscription lasts until the destructor, whether or not the panel is active, so a later
    // gain can show a panel that UpdateVisibility has hidden.
    _inventoryManager->OnPlayerGainedXP.Subscribe(this, &HappyHint::HandlePlayerGainedXP);
}

void HappyHint::Awake() {
    const Ref<Node> description = Quillmoor::SceneObjectExtension::SearchForNamedChild(GetNode(), "Description");
    _localizedDescription = description ? description->GetComponent<LocalizedText>() : Ref<LocalizedText>();
    if (DeviceManager::IsiPhoneX()) {
        Node& panel = GetNode();
        panel.SetSizeDelta({panel.SizeDelta().x, IPhoneXSize.y});
        panel.SetLocalPosition({panel.LocalPosition().x, IPhoneXPostitionYOffset});
    }
}

void HappyHint::Start() {
    UpdateVisibility();
}

void HappyHint::HandlePlayerGainedXP(float) {
    UpdateVisibility();
}

bool HappyHint::ShouldShow(float level, bool hasEarnedBaskets) {
    return (level >= HAPPY_HINT_LEVEL_MIN && level < HAPPY_HINT_LEVEL_MAX) || !hasEarnedBaskets;
}

bool HappyHint::HasEarnedBaskets() const {
    return !_deliveryManager->EarnedDeliveries().empty();
}

void HappyHint::UpdateVisibility() {
    GetNode().SetActive(ShouldShow(_inventoryManager->GetPlayerLevel(), HasEarnedBaskets()));
}

void HappyHint::SetHintType(HappyHintEnum type) {
    if (!_localizedDescription) return;
    std::string key = EmptyRackKey;
    // Keys count from 1, so index 0 reads HOT_TIP_1 and index 9 HOT_TIP_10. With no baskets the
    // type is ignored and CurrentHintType stays as it was.
    if (HasEarnedBaskets()) {
        const int index = static_cast<int>(type);
        if (index < 0 || index >= static_cast<int>(EnumValues<HappyHintEnum>().size())) return;
        CurrentHintType = type;
        key = "HOT_TIP_" + std::to_string(index + 1);
    }
    _localizedDescription->SetKeyAndUpdate(key);
}

}  // namespace Purrlane
