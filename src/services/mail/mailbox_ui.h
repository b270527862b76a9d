#pragma once

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"

namespace Purrlane {

class ItemManager;
class LocalizationManager;
class MailboxManager;
class ModalDialogueManager;
struct MailboxItemReceivedEventArgs;

/// Tells the player of each gift that arrives by mail with a notification: the letter's message, and below it what
/// the gift was. Several letters in one delivery are shown one after another.
class MailboxUI : public Object {
public:
    static constexpr const char* MAIL_ITEM_RECEIVED_TITLE_KEY = "MAIL_RECEIVED_TITLE";

    void OnInjected() override;

private:
    void HandleMailItemReceived(const MailboxItemReceivedEventArgs& mail);
    /// The message's text when it is a key; otherwise the sender's words as they are.
    std::string MessageText(const std::string& message) const;
    std::string GiftText(const std::string& gift) const;

    Inject<MailboxManager> _mailboxManager;
    Inject<ModalDialogueManager> _modalDialogueManager;
    Inject<LocalizationManager> _localizationManager;
    Inject<ItemManager> _itemManager;
};

}  // namespace Purrlane
