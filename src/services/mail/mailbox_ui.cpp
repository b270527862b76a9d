/*
 * Listens to the mailbox manager and shows a notification for each mail it announces, turning the
 * message and the gift code into readable text on the way.
 */
#include "services/mail/mailbox_ui.h"

#include "foundation/resources/localization_manager.h"
#include "services/mail/mailbox_manager.h"
#include "shell/economy/item_manager.h"
#include "shell/ui/dialogues/modal_dialogue_manager.h"

namespace Purrlane {

void MailboxUI::OnInjected() {
    // This has to happen before the first mail is delivered: the manager marks mail read whether
    // or not anyone listens, so earlier mail gets no notification.
    _mailboxManager->OnMailItemReceived.Subscribe(this, &MailboxUI::HandleMailItemReceived);
}

void MailboxUI::HandleMailItemReceived(const MailboxItemReceivedEventArgs& mail) {
    _modalDialogueManager->CreateModalDialogueWithTitleAndDescriptionAndDeniability(
        _localizationManager->GetString(MAIL_ITEM_RECEIVED_TITLE_KEY), MessageText(mail.Message), false,
        ModalDialogueType::Notification, {}, GiftText(mail.Gift), ModalDialogueBase::DefaultAnimationDuration);
}

std::string MailboxUI::MessageText(const std::string& message) const {
    // The fallback table is asked too, so a key that lacks a translation is not shown raw.
    const bool isKey =
        _localizationManager->DoesKeyExisit(message) || _localizationManager->DoesKeyExistInFallback(message);
    return isKey ? _localizationManager->GetString(message) : message;
}

std::string MailboxUI::GiftText(const std::string& gift) const {
    // Only the part before the colon is compared, so "N:0" gives no gift line; a code without a
    // colon is compared whole.
    if (gift.substr(0, gift.find(':')) == MailboxManager::NO_ITEM_KEY) return "";
    return _itemManager->GetItemDescFromItemID(gift);
}

}  // namespace Purrlane
