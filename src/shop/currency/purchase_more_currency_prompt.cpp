#include "shop/currency/purchase_more_currency_prompt.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/resources/localization_manager.h"
#include "foundation/resources/resource_manager.h"
#include "shell/ui/hud/menu_manager.h"
#include "shop/currency/purchase_more_currency_base.h"

namespace Purrlane {

REGISTER_COMPONENT(PurchaseMoreCurrencyPrompt);

void PurchaseMoreCurrencyPrompt::GetReferences() {
    ModalDialoguePanel::GetReferences();
}

void PurchaseMoreCurrencyPrompt::SetModalDialogueFields(ModalDialogueBase& modalDialogue) {
    ModalDialoguePanel::SetModalDialogueFields(modalDialogue);
    const auto* request = dynamic_cast<const PurchaseMoreCurrencyBase*>(&modalDialogue);
    if (!request) {
        Log::Warning("The not-enough-currency dialogue was given a request of another kind");
        return;
    }
    _currency = request->Currency;
    _isAnswered = false;
    modalDialogue.AddDismissalHandler({this, &PurchaseMoreCurrencyPrompt::HandleDialogueDismissed});
    const std::string currencyName =
        _localizationManager->GetString(ResourceManager::GetLocalizationKeyForCurrency(_currency));
    if (_titleText) _titleText->SetText(Format(_localizationManager->GetString(modalDialogue.Title), currencyName));
    if (_genericDescriptionText) {
        _genericDescriptionText->SetText(
            Format(_localizationManager->GetString(modalDialogue.Description), currencyName));
    }
}

void PurchaseMoreCurrencyPrompt::HandleDialogueDismissed(bool accepted) {
    // The handler ends with this panel, and the dialogue layer is built afresh for every dialogue, so it hears one
    // answer; the flag keeps a request that is shown again from opening the shop twice.
    if (_isAnswered) return;
    _isAnswered = true;
    if (accepted && _menuManager) _menuManager->OpenShop(ResourceManager::GetShopPackTypeFromCurrency(_currency));
}

}  // namespace Purrlane
