#include "platform/client/mailbox_data.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace Lumaro {
namespace {

std::optional<MailBody> BlankBody(std::int32_t mailType) {
    switch (mailType) {
        case SocialMailBody::mailType: return SocialMailBody();
        case SupportMailBody::mailType: return SupportMailBody();
        case CouponMailBody::mailType: return CouponMailBody();
        default: return std::nullopt;
    }
}

std::string_view KindOf(const Json& value) {
    if (value.IsString()) return "String";
    if (value.IsNumber()) return value.IsInteger() ? "Integer" : "Float";
    if (value.IsBool()) return "Boolean";
    return value.IsArray() ? "Array" : "Null";
}

// A coupon is a whole record, or just its gift.
CouponBody ReadCoupon(const Json& value) {
    CouponBody coupon;
    if (value.IsObject()) {
        FromJson(value, coupon, JsonForm::Wire);
        Log::Info("Main Loading Object type");
        Log::Info("Got gift type:{0}", coupon.giftId);
    } else {
        Log::Info("Main Loading string type : {0}", KindOf(value));
        if (!value.IsNull()) coupon.giftId = value.IsString() ? value.AsString() : value.ToString();
    }
    return coupon;
}

}  // namespace

void SocialMailBody::Fields(Archive& archive) {
    archive("fromName", fromName);
    archive("friendPicUrl", friendPicUrl);
    archive("giftId", giftId);
}

void SupportMailBody::Fields(Archive& archive) {
    archive("message", message);
    archive("data", data);
    if (archive.IsReading()) {
        const Json* wire = archive.Source().Find("amount");
        if (wire && !wire->IsNull() && !wire->IsInteger()) {
            unreadAmount = wire->IsString() ? wire->AsString() : wire->ToString();
            return;
        }
    }
    archive("amount", amount);
}

void CouponBody::Fields(Archive& archive) {
    archive("fromName", fromName);
    archive("messageText", messageText);
    archive("friendPicUrl", friendPicUrl);
    archive("giftID", giftId);
}

std::optional<CouponBody> CouponMailBody::Find(std::string_view game) const {
    for (const auto& [name, coupon] : coupons) {
        if (Strings::ToUpper(name) == Strings::ToUpper(game)) return coupon;
    }
    return std::nullopt;
}

void CouponMailBody::Fields(Archive& archive) {
    for (const auto& [game, value] : archive.Source()["data"].AsObject()) {
        coupons[game] = game == "mailType" ? CouponBody() : ReadCoupon(value);
    }
}

std::int32_t MailItem::MailType() const {
    return std::visit([](const auto& body) { return body.mailType; }, data);
}

void MailItem::Fields(Archive& archive) {
    archive("created_on", created_on);
    archive("id", id);
    archive("sender", sender);
    std::visit([&archive](auto& body) { archive("data", body); }, data);
}

void MailboxData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    std::vector<Json> elements;
    archive("mailItems", elements);
    for (const Json& element : elements) {
        if (const auto body = BlankBody(element["data"]["mailType"].AsInt())) {
            FromJson(element, mailItems.emplace_back(MailItem{.data = *body}), JsonForm::Wire);
        }
    }
}

}  // namespace Lumaro
