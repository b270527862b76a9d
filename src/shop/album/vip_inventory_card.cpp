/*
 * Fills one card of the VIP album and opens the VIP's details when it is tapped. Whether an
 * instance exists decides the look: with one, the card shows name, occupation and portrait in full
 * colour; without one, a darkened portrait and placeholder texts. The instance also says how many
 * of the four desired traits are uncovered. `Fill` stores both records, and the tap handler later
 * reads them to decide whether the details may open.
 */
#include "shop/album/vip_inventory_card.h"

#include "customers/vips/vip_info_ui.h"
#include "customers/vips/vip_portrait_directory.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/visits/vip_customer_data.h"
#include "foundation/resources/localization_manager.h"
#include "shell/app/device_manager.h"
#include "shell/economy/inventory_manager.h"
#include "shop/album/cat_level_up_requirement.h"

namespace Purrlane {

REGISTER_COMPONENT(VIPInventoryCard);

Ref<VIPInventoryCard> VIPInventoryCard::Factory::Create(std::shared_ptr<VIPCustomerInstance> vip,
                                                        std::shared_ptr<VIPCustomerData> row, Ref<Node> parent) {
    // The card has to exist with its fields and services in place before `Fill` writes to them.
    const Ref<VIPInventoryCard> card = CreateUnder(parent);
    card->Fill(std::move(vip), std::move(row));
    return card;
}

void VIPInventoryCard::Fields(Archive& archive) {
    archive("vipNameText", _vipNameText);
    archive("vipJobText", _vipJobText);
    archive("vipPortrait", _vipPortrait);
    // The scene counts traits from 1 and the array from 0. The order matters, because `Fill` pairs
    // slot 0 with `DesiredTrait1` and so on.
    archive("trait1", _traits[0]);
    archive("trait2", _traits[1]);
    archive("trait3", _traits[2]);
    archive("trait4", _traits[3]);
    archive("lockedPlate", _lockedPlate);
    archive("levelUnlockedText", _levelUnlockedText);
}

void VIPInventoryCard::Actions(ActionList& actions) {
    actions("OpenVIPInfo", this, &VIPInventoryCard::HandleCardTapped);
}

// The row is required, while the instance may be null. Both arguments are moved from, so the code
// below must read the members instead.
void VIPInventoryCard::Fill(std::shared_ptr<VIPCustomerInstance> vip, std::shared_ptr<VIPCustomerData> row) {
    _vipInstance = std::move(vip);
    _vipData = std::move(row);
    // Named after its VIP, so that each card can be found.
    GetNode().Name = _vipData->ID;
    if (_deviceManager->IsTallScreen()) GetNode().SetScale(TallScreenScale);
    _vipPortrait->SetSprite(_vipPortraitDirectory->GetSpriteForVIPID(_vipData->ID));
    int uncovered = 0;
    if (_vipInstance) {
        _vipNameText->SetText(_customerManager->GetCustomerName(*_vipInstance));
        _vipJobText->SetText(_customerManager->GetDisplayableCustomerOccupation(*_vipInstance));
        // Used as a count: with 2 paragraphs unlocked, the first two traits are shown and the
        // other two stay unknown. Without an instance it remains 0 and hides all four.
        uncovered = _vipInstance->NoParagraphsUnlocked;
        _vipPortrait->SetColor(Color::White());
        _lockedPlate->SetActive(false);
    } else {
        _vipPortrait->SetColor(Color::Black().WithAlpha(StrangerAlpha));
        // The plate names the level that the player still has to reach. For a VIP of level 7 it
        // shows at player level 6 and not at 7.
        if (_inventoryManager->GetPlayerLevel() < static_cast<float>(_vipData->LevelUnlocked)) {
            _lockedPlate->SetActive(true);
            _levelUnlockedText->SetText(_localizationManager->GetString("LEVEL") + " " +
                                        std::to_string(_vipData->LevelUnlocked));
        }
        _vipNameText->SetText(Unknown);
        _vipJobText->SetText(Unknown);
    }
    const std::array<CatTrait, 4> traits{_vipData->DesiredTrait1, _vipData->DesiredTrait2, _vipData->DesiredTrait3,
                                         _vipData->DesiredTrait4};
    // The loop ends with the four traits, so a higher paragraph count simply uncovers them all.
    for (std::size_t i = 0; i < traits.size(); ++i) {
        if (static_cast<int>(i) < uncovered) {
            _traits[i]->SetTrait(traits[i]);
        } else {
            _traits[i]->SetTraitForUnknownValue();
        }
    }
}

// A tap needs both an instance and the VIP's level. Either one missing makes it do nothing, so an
// instance alone does not open the details.
void VIPInventoryCard::HandleCardTapped() {
    if (!_vipInstance) return;
    if (_inventoryManager->GetPlayerLevel() < static_cast<float>(_vipData->LevelUnlocked)) return;
    _vipInfoUIController->ShowInfoPanel(_vipInstance, _vipData);
}

bool VIPInventoryCard::IsLockedPlateShown() const {
    return _lockedPlate->IsActive();
}

// Reads back the text on the card, so without an instance this is the placeholder rather than the
// VIP's name.
std::string VIPInventoryCard::NameShown() const {
    return _vipNameText->GetText();
}

std::string VIPInventoryCard::JobShown() const {
    return _vipJobText->GetText();
}

}  // namespace Purrlane
