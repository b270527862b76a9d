/*
 * Lists a player's unread mail in order of id, and marks items as read when a save names them.
 */
#include "server/api.h"

namespace Backend::Mail {

Json Unread(Call& call) {
    Json::Array items = call.Db.Rows(
        "SELECT id, created_on, sender, data FROM mail WHERE player = ? AND NOT is_read ORDER BY id", {call.Player});
    for (Json& item : items) item.Set("data", Json::Raw{item["data"].AsString()});
    return Json::Object({{"mailItems", std::move(items)}});
}

Json MarkRead(Call& call, const Json::Array& marks) {
    for (const Json& mark : marks) {
        // The player in the condition keeps a mark off other players' mail; an id that matches
        // nothing changes nothing.
        call.Db.Run("UPDATE mail SET is_read = 1 WHERE id = ? AND player = ?",
                    {mark["mail_item_id"].AsInt64(), call.Player});
    }
    return Json::Object();
}

}  // namespace Backend::Mail
