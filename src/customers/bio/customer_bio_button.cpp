/*
 * Turns a customer's record into ready-made texts, asks for the bio dialogue with them, and puts
 * the picking of a cat back in place once the dialogue is dismissed. The texts are filled when the
 * record is bound and are passed on unchanged when the bio opens. The dismissal handler travels
 * with the request. One flag ties the two ends together: a queued request lowers it and the
 * dismissal raises it, so taps in between do nothing.
 */
#include "customers/bio/customer_bio_button.h"

#include "customers/looks/random_customer_instance.h"
#include "customers/vips/vip_manager.h"
#include "customers/visits/customer_ai.h"
#include "customers/visits/customer_behaviour.h"
#include "customers/visits/customer_instance.h"
#include "customers/visits/customer_manager.h"
#include "customers/widgets/customer_name_renderer.h"
#include "engine/core/runtime.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shell/ui/strips/item_selection_scroll_view_manager.h"
#include "simulation/cats/picker/cat_selection_ui_controller.h"
#include "simulation/sessions/thought_bubble_base.h"

namespace Purrlane {

REGISTER_COMPONENT(CustomerBioButton);

void CustomerBioButton::Awake() {
    if (const auto tag = GetNode().GetComponentInParent<CustomerNameRenderer>(); tag && tag->Text) {
        _nameText = tag->Text->BaseText();
    }
}

void CustomerBioButton::SetCustomerInstance(std::shared_ptr<CustomerInstance> customer) {
    _customerInstance = std::move(customer);
    // The record is already stored here, so an early return keeps it and leaves the texts as they
    // were; a later call with a generated identity fills them.
    if (!_customerInstance || !_customerInstance->HasRandomInstanceGenerated || !_customerManager) return;
    _randomCustomerInstance = _customerInstance->RandomCustomerInstance;
    SetFields();
}

// Needs a record and a customer manager, both checked by SetCustomerInstance before it calls.
void CustomerBioButton::SetFields() {
    int age = 0;
    if (_customerInstance->IsVIPInstance()) {
        _descriptions.clear();
        _region.clear();
        // Without a VIP manager the descriptions stay empty and the age stays 0.
        if (_vipManager) {
            const auto paragraphs = _vipManager->GetParagraphsForVIPCustomer(_customerInstance->ItemID);
            _descriptions.assign(paragraphs.begin(), paragraphs.end());
            age = _vipManager->GetAgeForVIPCustomer(_customerInstance->ItemID);
        }
    } else {
        _descriptions.clear();
        _region = _randomCustomerInstance ? EnumName(_randomCustomerInstance->Region) : std::string{};
        age = _randomCustomerInstance ? _randomCustomerInstance->Age : 0;
    }
    // An age of 27 travels as "27"; an unknown one as "0", which the panel shows as no age.
    _age = std::to_string(age);
    _name = _customerManager->GetCustomerName(*_customerInstance);
    _occupation = _customerManager->GetCustomerOccupation(*_customerInstance);
}

void CustomerBioButton::OnTapStart(PointerEvent&) {
    if (_buttonIsTappable) OpenBioDialogue();
}

void CustomerBioButton::OpenBioDialogue() {
    if (!_customerInstance || !_customerManager || !_modalDialogueManager) return;
    if (_scrollViewManager) _scrollViewManager->DeselectAllCustomers();
    const OnDialogueDismissedHandler onDismissed(this, &CustomerBioButton::OnDismissed);
    bool queued = false;
    // SetFields chose the texts by IsVIPInstance, but this is a separate question: a VIP not shown
    // as one gets the ordinary bio, without descriptions.
    if (_customerManager->VIPCustomerShouldAppearAsVIP(*_customerInstance)) {
        queued = _modalDialogueManager->CreateVIPCustomerBioDialogue(
            _customerInstance, _name, _region, _age, _occupation, _descriptions, ModalDialogueType::VIPCustomerBio,
            onDismissed, AnimationDuration);
    } else {
        queued = _modalDialogueManager->CreateCustomerBioDialogue(_customerInstance, _name, _region, _age, _occupation,
                                                                  ModalDialogueType::CustomerBio, onDismissed,
                                                                  AnimationDuration);
    }
    // A dropped request has no dismissal to wake the badge again, so only a queued one puts it to sleep.
    if (queued) _buttonIsTappable = false;
}

void CustomerBioButton::OnDismissed(bool) {
    // Raised before the checks below, so the badge wakes even when the customer is gone or no
    // longer waiting.
    _buttonIsTappable = true;
    const auto body = GetNode().GetComponentInParent<CustomerBehaviour>();
    const Ref<CustomerAI> mind = body ? body->CustomerMind() : Ref<CustomerAI>();
    // A mind is only found through a body, so past this line the body can be used unchecked.
    if (!mind || mind->CurrentAction != CustomerAction::WaitForService) return;
    // The customer is picked again as the target for a cat. The picker's strip comes back with them when something
    // closed it meanwhile, or the bio was opened without it: its catcher never stays up alone, unseen.
    const Ref<ICatAssignable> customer(body);
    // A picker that is up or still moving is not shown again; then, or with no picker at all, only
    // the strip is reopened and aimed at the customer.
    if (_catSelectionUIController && !_catSelectionUIController->IsShowing &&
        !_catSelectionUIController->IsAnimating()) {
        _catSelectionUIController->ShowScrollView(customer);
    } else if (_scrollViewManager) {
        _scrollViewManager->OpenCloseAllWindowsContainer();
        _scrollViewManager->SetTarget(customer);
    }
    if (body->ThoughtBubble) body->ThoughtBubble->SetFocus(true);
    if (body->NameTag) body->NameTag->SetWidgetActive(true);
}

}  // namespace Purrlane
