/*
 * Turns a failed store purchase into an error dialogue. The handler looks up a message key for the
 * error and stops quietly when there is none, so the table alone decides which failures the player
 * hears about.
 */
#include "shop/screens/results/failed_purchase_ui.h"

#include <array>
#include <utility>

#include "foundation/resources/localization_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"
#include "shop/offers/shop_manager.h"

namespace Purrlane {

REGISTER_COMPONENT(FailedPurchaseUI);

namespace {

using enum Lumaro::IAPErrors;

// The size must match the rows. A spare slot would hold a null key, and building a string from
// that in MessageKeyFor is undefined.
constexpr std::array<std::pair<Lumaro::IAPErrors, const char*>, 6> ERROR_MESSAGES{{
    {ProductUnavailable, "PURCHASE_ERROR_PRODUCT_UNAVAILABLE"},
    {PurchasePending, "PURCHASE_ERROR_PURCHASE_PENDING"},
    {PurchasingUnavailable, "PURCHASE_ERROR_PURCHASING_UNAVAILABLE"},
    {StoreNotInitialised, "PURCHASE_ERROR_STORE_NOT_INITIALISED"},
    {UnknownError, "PURCHASE_ERROR_UNKNOWN_ERROR"},
    {TransportError, "PURCHASE_ERROR_TRANSPORT_ERROR"},
}};

}  // namespace

// An error without a row gives an empty string, which the handler takes as the sign to show
// nothing.
std::string FailedPurchaseUI::MessageKeyFor(Lumaro::IAPErrors error) {
    for (const auto& [known, key] : ERROR_MESSAGES) {
        if (known == error) return key;
    }
    return {};
}

void FailedPurchaseUI::OnInjected() {
    _shopManager->OnIAPPurchaseFailed.Subscribe(this, &FailedPurchaseUI::HandleIAPPurchaseFailed);
}

void FailedPurchaseUI::HandleIAPPurchaseFailed(const IAPFailedEventArgs& args) {
    const std::string message = MessageKeyFor(args.IAPError);
    if (message.empty()) return;
    _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
        _localizationManager->GetString(ERROR_TITLE), _localizationManager->GetString(message), false,
        ModalDialogueType::Error, {}, "", ModalDialogueBase::DefaultAnimationDuration);
}

}  // namespace Purrlane
