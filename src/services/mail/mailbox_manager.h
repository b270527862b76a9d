#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/container.h"
#include "foundation/lib/prelude.h"
#include "platform/accounts/remote_error_event_args.h"
#include "platform/client/answers.h"
#include "platform/client/mailbox_data.h"

namespace Lumaro {
class PlatformServer;
}

namespace Purrlane {

class ItemManager;

/// A gift that has arrived by mail: its item code and its message, a text key or the sender's own words.
struct MailboxItemReceivedEventArgs {
    std::string Gift;
    std::string Message;
};

/// A mailbox request that failed, with the server's answer.
struct CheckMailboxErrorEventArgs : RemoteErrorEventArgs<Lumaro::MailboxData> {};

/// Fetches the player's mailbox on the platform server, grants what support and coupon mail carries, tells whoever
/// listens and marks the mail read. The server's read flag is the lasting record of what was handled; for the run, the
/// ids handled so far are kept too, so that a mail whose read mark has not gone through yet is never paid twice.
class MailboxManager : public Object {
public:
    /// The item of a support mail that carries no gift.
    static constexpr const char* NO_ITEM_KEY = "N";
    /// Coupon campaigns name the games they are for; this is ours.
    static constexpr const char* CouponGameKey = "Purrlane";

    Event<const MailboxItemReceivedEventArgs&> OnMailItemReceived;
    Event<const CheckMailboxErrorEventArgs&> OnErrorDuringCheckMail;
    Event<const RemoteErrorEventArgs<Lumaro::EmptyData>&> OnErrorDuringMarkMailAsRead;

    void CheckForMail();
    void HandleCheckMailboxComplete(const Lumaro::MailboxData& answer);
    void HandleAdminMailType(const Lumaro::MailItem& mail);
    void HandleCouponMailType(const Lumaro::MailItem& mail);
    void HandleMarkAsReadComplete(const Lumaro::EmptyData& answer);

    /// By the mail's type; nothing for a type that carries no gift of ours.
    static std::optional<std::string> GetMessage(const Lumaro::MailItem& mail);
    static std::optional<std::string> GetGift(const Lumaro::MailItem& mail);

    /// Whether the mail has been handled in this run, though the server may not know yet.
    bool HasHandled(int mailId) const { return _handledMailIds.contains(mailId); }

private:
    static std::string GetSupportMessage(const Lumaro::MailItem& mail);
    static std::string GetCouponMessage(const Lumaro::MailItem& mail);
    static std::string GetSupportGift(const Lumaro::MailItem& mail);
    static std::string GetCouponGift(const Lumaro::MailItem& mail);

    /// Grants the gift, tells the listeners and marks the mail read. A gift whose count is no number is refused.
    void Deliver(const Lumaro::MailItem& mail, const std::string& gift, const std::string& message, bool grants);
    void MarkAsRead(const Lumaro::MailItem& mail);

    std::set<int> _handledMailIds;

    Inject<Lumaro::PlatformServer> _platformServer;
    Inject<ItemManager> _itemManager;
};

}  // namespace Purrlane
