/*
 * Turns the server's mailbox answer into granted items, events for listeners and read marks.
 * CheckForMail sends the request, its answer is sorted by mail type, and both the support and the
 * coupon path end in Deliver with a gift code, a message and whether to grant. Deliver records the
 * id first, then grants, tells the listeners and asks for the read mark, whose failure is only
 * reported. The same gift and message readers also serve the public GetGift and GetMessage.
 */
#include "services/mail/mailbox_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/client/platform_server.h"
#include "shell/economy/item_manager.h"

namespace Purrlane {
namespace {

/// A gift code's count, the text after its colon, is read as a whole number when the gift is given. One that is not a
/// number would be refused at every poll, so the mail is turned away once instead.
bool HasReadableCount(const std::string& gift) {
    // A code without a colon has no count to read and passes; "X:5" passes too, while "X:five" is
    // refused.
    const auto colon = gift.find(':');
    return colon == std::string::npos || Strings::ParseInt(std::string_view(gift).substr(colon + 1)).has_value();
}

const Lumaro::SupportMailBody* SupportBody(const Lumaro::MailItem& mail) {
    return std::get_if<Lumaro::SupportMailBody>(&mail.data);
}

std::optional<Lumaro::CouponBody> OurCoupon(const Lumaro::MailItem& mail) {
    const auto* body = std::get_if<Lumaro::CouponMailBody>(&mail.data);
    // A coupon without a part under this game's key gives nothing, just as mail of another type
    // does.
    return body ? body->Find(MailboxManager::CouponGameKey) : std::nullopt;
}

}  // namespace

void MailboxManager::CheckForMail() {
    _platformServer->CheckMailbox({this, &MailboxManager::HandleCheckMailboxComplete});
}

void MailboxManager::HandleCheckMailboxComplete(const Lumaro::MailboxData& answer) {
    // On an error no mail is touched and no id is recorded, so a later check can still deliver it.
    if (answer.HasErrors()) {
        if (OnErrorDuringCheckMail.HasSubscribers()) OnErrorDuringCheckMail.Raise({{answer, {}}});
        return;
    }
    for (const Lumaro::MailItem& mail : answer.mailItems) {
        switch (mail.MailType()) {
            case Lumaro::SupportMailBody::mailType: HandleAdminMailType(mail); break;
            case Lumaro::CouponMailBody::mailType: HandleCouponMailType(mail); break;
            // Mail of other types is left as it is: neither recorded nor marked read.
            default: break;
        }
    }
}

void MailboxManager::HandleAdminMailType(const Lumaro::MailItem& mail) {
    const Lumaro::SupportMailBody* body = SupportBody(mail);
    // Whether to grant is read from the body, not from the gift text, which is filled even for a
    // mail without an item: "N:0" for an amount of 0.
    Deliver(mail, GetSupportGift(mail), GetSupportMessage(mail), body && body->data != NO_ITEM_KEY);
}

void MailboxManager::HandleCouponMailType(const Lumaro::MailItem& mail) {
    const std::string gift = GetCouponGift(mail);
    // A coupon that is not for this game has an empty gift: nothing is granted or announced, but
    // the mail is still marked read.
    Deliver(mail, gift, GetCouponMessage(mail), !gift.empty());
}

void MailboxManager::Deliver(const Lumaro::MailItem& mail, const std::string& gift, const std::string& message,
                             bool grants) {
    // Its read mark is still on its way, or was lost: the gift has been given in this run already.
    if (!_handledMailIds.insert(mail.id).second) return MarkAsRead(mail);
    // Refused mail leaves before the event, so listeners do not announce a gift that was not
    // given.
    if (grants && !HasReadableCount(gift)) {
        Log::Warning("Mail {0} carries the gift {1}, whose count is not a number: nothing is given", mail.id, gift);
        return MarkAsRead(mail);
    }
    if (grants) _itemManager->GiveItem(gift);
    // This does not depend on the grant: a support mail with the "N" item still has a gift text,
    // so its message reaches the listeners.
    if (OnMailItemReceived.HasSubscribers() && !message.empty() && !gift.empty()) {
        OnMailItemReceived.Raise({.Gift = gift, .Message = message});
    }
    MarkAsRead(mail);
}

void MailboxManager::MarkAsRead(const Lumaro::MailItem& mail) {
    _platformServer->MarkAsRead(mail.id, {this, &MailboxManager::HandleMarkAsReadComplete});
}

void MailboxManager::HandleMarkAsReadComplete(const Lumaro::EmptyData& answer) {
    if (!answer.HasErrors()) return;
    // There is no retry here. If the mail comes again in this run, Deliver finds its id and only
    // asks for the mark once more.
    Log::Warning("Marking mailbox as read has errors!");
    if (OnErrorDuringMarkMailAsRead.HasSubscribers()) OnErrorDuringMarkMailAsRead.Raise({answer, {}});
}

std::optional<std::string> MailboxManager::GetMessage(const Lumaro::MailItem& mail) {
    switch (mail.MailType()) {
        case Lumaro::SupportMailBody::mailType: return GetSupportMessage(mail);
        case Lumaro::CouponMailBody::mailType: return GetCouponMessage(mail);
        // No value means a type that is not handled; an empty string means a handled type without
        // content for this game.
        default: return std::nullopt;
    }
}

std::optional<std::string> MailboxManager::GetGift(const Lumaro::MailItem& mail) {
    switch (mail.MailType()) {
        case Lumaro::SupportMailBody::mailType: return GetSupportGift(mail);
        case Lumaro::CouponMailBody::mailType: return GetCouponGift(mail);
        default: return std::nullopt;
    }
}

std::string MailboxManager::GetSupportMessage(const Lumaro::MailItem& mail) {
    const Lumaro::SupportMailBody* body = SupportBody(mail);
    return body ? body->message : "";
}

std::string MailboxManager::GetSupportGift(const Lumaro::MailItem& mail) {
    const Lumaro::SupportMailBody* body = SupportBody(mail);
    if (!body) return "";
    // The unread amount wins when present and goes in as it came, which is how a count that is no
    // number can reach Deliver. Otherwise an amount of 5 gives "X:5" for item X.
    return Format("{0}:{1}", body->data, body->unreadAmount.value_or(std::to_string(body->amount)));
}

std::string MailboxManager::GetCouponMessage(const Lumaro::MailItem& mail) {
    const auto coupon = OurCoupon(mail);
    return coupon ? coupon->messageText : "";
}

std::string MailboxManager::GetCouponGift(const Lumaro::MailItem& mail) {
    const auto coupon = OurCoupon(mail);
    return coupon ? coupon->giftId : "";
}

}  // namespace Purrlane
