#pragma once

#include <variant>

#include "platform/client/returned_data.h"

namespace Lumaro {

/// A gift from a friend.
struct SocialMailBody {
    static constexpr std::int32_t mailType = 0;

    std::string fromName;
    std::string friendPicUrl;
    std::string giftId;

    void Fields(Archive& archive);
};

/// A message from the maker's support, with `amount` of the item `data`.
struct SupportMailBody {
    static constexpr std::int32_t mailType = 1;

    std::string message;
    std::string data;
    std::int32_t amount = 0;
    /// The wire's amount as it came, when it is not a whole number. The mail is still read, so that it can be turned
    /// away and marked read rather than spoil every mailbox answer.
    std::optional<std::string> unreadAmount;

    void Fields(Archive& archive);
};

struct CouponBody {
    std::string fromName;
    std::string messageText;
    std::string friendPicUrl;
    std::string giftId;

    void Fields(Archive& archive);
};

/// One coupon for each of the maker's games that a campaign covers.
struct CouponMailBody {
    static constexpr std::int32_t mailType = 6;

    OrderedMap<std::string, CouponBody> coupons;

    /// The game's name is compared without regard to case.
    std::optional<CouponBody> Find(std::string_view game) const;
    void Fields(Archive& archive);
};

using MailBody = std::variant<SocialMailBody, SupportMailBody, CouponMailBody>;

struct MailItem {
    std::int32_t created_on = 0;
    std::int32_t id = 0;
    std::string sender;
    MailBody data;

    std::int32_t MailType() const;
    void Fields(Archive& archive);
};

/// The unread mail. Mail of a type that this client does not know is left out.
struct MailboxData : ReturnedData {
    static constexpr ErrorCode Unreadable = ErrorCode::ERROR_MAILITEM_NOT_FOUND;

    std::vector<MailItem> mailItems;

    void Fields(Archive& archive);
};

}  // namespace Lumaro
