/*
 * Maps the members of each server answer to their names on the wire. Every answer's Fields passes
 * the archive to ReturnedData::Fields for the shared part and then names its own members, so a
 * string here must match the server's spelling exactly. The counter answers differ: one finds its
 * member by elimination, the other is searched by key.
 */
#include "platform/client/answers.h"

namespace Lumaro {

void LoginData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("userAccount", userAccount);
    archive("access_token", access_token);
}

void UserData::Fields(Archive& archive) {
    // The world's JSON text travels as raw text, not as a parsed structure. It is moved into the
    // wrapper and moved back at the end, so the member is empty in between.
    Json::Raw bucket{std::move(userGameBucketsJson)};
    archive("serverVersion", serverVersion);
    ReturnedData::Fields(archive);
    archive("time", time);
    archive("user", user);
    archive("userGame", userGame);
    archive("userGameBucket", bucket);
    userGameBucketsJson = std::move(bucket.Text);
}

void HCTransactionData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("hc_transaction_id", hc_transaction_id);
    archive("current_hc", current_hc);
}

void SessionData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("time", time);
    archive("version", version);
}

void SubscriptionData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("success", success);
    archive("message", message);
}

void RecoveredUserData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("users", users);
}

void PublicCounter::Fields(Archive& archive) {
    archive("counter_key", counter_key);
    archive("counter_value", counter_value);
    archive("created_on", created_on);
    archive("id", id);
}

// The server names the member after the counter.
void PublicCounterData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    for (const Json::Member& member : archive.Source().AsObject()) {
        // The first member other than "errors" is taken and ends the loop. Without one, Counter
        // stays unset.
        if (member.Name != "errors") return archive(member.Name, Counter);
    }
}

std::int32_t PublicCountersListData::GetCounterValue(const std::string& key) const {
    const PublicCounter* counter = counters.Find(key);
    return counter ? counter->counter_value : 0;
}

void PublicCountersListData::Fields(Archive& archive) {
    ReturnedData::Fields(archive);
    archive("success", success);
    archive("message", message);
    archive("counters", counters);
}

}  // namespace Lumaro
