#pragma once

#include <memory>
#include <string>
#include <vector>

#include "simulation/entities/interactable_behaviour.h"

namespace Engine {
class TextMesh;
}  // namespace Engine

namespace Purrlane {

class CatSelectionUIController;
class CustomerManager;
class ItemSelectionScrollViewManager;
class ModalDialogueManager;
class VIPManager;
struct CustomerInstance;
struct RandomCustomerInstance;

/// The info badge on a customer's name tag: a tap opens the customer's bio. The texts the bio shows are prepared
/// when the body is bound to its record, so a tap has nothing left to look up.
class CustomerBioButton : public InteractableBehaviour {
public:
    /// How long the bio takes to pop in and to fade the dimming out.
    static constexpr float AnimationDuration = 0.35f;

    /// Keeps the record; the texts are prepared once the customer's identity exists.
    void SetCustomerInstance(std::shared_ptr<CustomerInstance> customer);
    void SetFields();
    void OnTapStart(PointerEvent& event) override;
    /// Asks for the bio, a VIP's when the customer shows as one. Also opened by the customer's mind when a VIP has
    /// just discovered a trait.
    void OpenBioDialogue();
    /// The bio's answer. The customer, if still waiting, is picked again as the target for a cat, with the picker.
    void OnDismissed(bool accepted);

    bool IsTappable() const { return _buttonIsTappable; }
    const std::string& Name() const { return _name; }
    const std::string& Region() const { return _region; }
    const std::string& Age() const { return _age; }
    const std::string& Occupation() const { return _occupation; }
    const std::vector<std::string>& Descriptions() const { return _descriptions; }

private:
    void Awake() override;

    // Rooms that show name tags without a café have neither; their badges do nothing.
    Inject<ModalDialogueManager> _modalDialogueManager{IfBound};
    Inject<CustomerManager> _customerManager{IfBound};
    Inject<ItemSelectionScrollViewManager> _scrollViewManager{IfBound};
    Inject<CatSelectionUIController> _catSelectionUIController{IfBound};
    /// A VIP's paragraph keys and age.
    Inject<VIPManager> _vipManager{IfBound};

    std::shared_ptr<CustomerInstance> _customerInstance;
    std::shared_ptr<RandomCustomerInstance> _randomCustomerInstance;
    Ref<Engine::TextMesh> _nameText;
    std::string _name;
    std::string _region;
    std::string _age;
    /// The occupation's key.
    std::string _occupation;
    bool _buttonIsTappable = true;
    /// A VIP's paragraph keys; empty for anyone else.
    std::vector<std::string> _descriptions;
};

}  // namespace Purrlane
