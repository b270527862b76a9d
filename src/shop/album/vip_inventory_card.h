#pragma once

#include <array>
#include <memory>

#include "engine/scene/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class CustomerManager;
class DeviceManager;
class InventoryManager;
class LocalizationManager;
class TraitUIDisplay;
class VIPInfoUIController;
class VIPPortraitDirectory;
struct VIPCustomerData;
struct VIPCustomerInstance;

/// One VIP of the VIP album: met, with its portrait, name, job and the wishes found so far, or a silhouette of
/// question marks, behind a plate with its level while the player has not reached it.
class VIPInventoryCard : public Component {
public:
    class Factory : public Engine::Factory<VIPInventoryCard> {
    public:
        using Engine::Factory<VIPInventoryCard>::Factory;
        /// `vip` is none for a VIP never met.
        Ref<VIPInventoryCard> Create(std::shared_ptr<VIPCustomerInstance> vip, std::shared_ptr<VIPCustomerData> row,
                                     Ref<Node> parent = {});
    };

    static constexpr float TallScreenScale = 0.85f;
    static constexpr float StrangerAlpha = 0.5f;
    static constexpr const char* Unknown = "? ? ?";

    void Fields(Archive& archive) override;
    void Actions(ActionList& actions) override;
    void HandleCardTapped();

    bool IsLockedPlateShown() const;
    std::string NameShown() const;
    std::string JobShown() const;
    const std::shared_ptr<VIPCustomerData>& Row() const { return _vipData; }
    const std::shared_ptr<VIPCustomerInstance>& Record() const { return _vipInstance; }

private:
    void Fill(std::shared_ptr<VIPCustomerInstance> vip, std::shared_ptr<VIPCustomerData> row);

    Ref<Text> _vipNameText;
    Ref<Text> _vipJobText;
    Ref<Image> _vipPortrait;
    std::array<Ref<TraitUIDisplay>, 4> _traits;
    std::shared_ptr<VIPCustomerData> _vipData;
    std::shared_ptr<VIPCustomerInstance> _vipInstance;
    Ref<Node> _lockedPlate;
    Ref<Text> _levelUnlockedText;

    Inject<CustomerManager> _customerManager;
    Inject<InventoryManager> _inventoryManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<DeviceManager> _deviceManager;
    Inject<VIPPortraitDirectory> _vipPortraitDirectory;
    Inject<VIPInfoUIController> _vipInfoUIController;
};

}  // namespace Purrlane
