#pragma once

#include "platform/client/returned_data.h"
#include "platform/client/user_records.h"

// The server's answers. Members are named as on the wire.
namespace Lumaro {

struct EmptyData : ReturnedData {};

/// An answer whose body the caller reads.
struct JsonData : ReturnedData {
    std::string jsonString;
};

struct LoginData : ReturnedData {
    UserAccountStruct userAccount;
    std::string access_token;

    void Fields(Archive& archive);
};

/// A user with their game record and saved world.
struct UserData : ReturnedData {
    std::uint32_t time = 0;
    /// The saved world as JSON text ("userGameBucket" on the wire).
    std::string userGameBucketsJson;
    User user;
    UserGame userGame;
    std::int32_t serverVersion = 0;

    void Fields(Archive& archive);
};

struct HCTransactionData : ReturnedData {
    std::uint32_t hc_transaction_id = 0;
    std::int32_t current_hc = 0;

    void Fields(Archive& archive);
};

struct SessionData : ReturnedData {
    std::uint32_t time = 0;
    std::int32_t version = 0;

    void Fields(Archive& archive);
};

struct SubscriptionData : ReturnedData {
    bool success = false;
    std::string message;

    void Fields(Archive& archive);
};

struct RecoveredUserData : ReturnedData {
    std::vector<RecoveredUser> users;

    void Fields(Archive& archive);
};

/// A number that all players count up together.
struct PublicCounter {
    std::string counter_key;
    std::int32_t counter_value = 0;
    std::int64_t created_on = 0;
    std::int32_t id = 0;

    void Fields(Archive& archive);
};

struct PublicCounterData : ReturnedData {
    bool success = false;
    std::string message;
    std::optional<PublicCounter> Counter;

    void Fields(Archive& archive);
};

struct PublicCountersListData : ReturnedData {
    bool success = false;
    std::string message;
    OrderedMap<std::string, PublicCounter> counters;

    /// 0 for an unknown key.
    std::int32_t GetCounterValue(const std::string& key) const;
    void Fields(Archive& archive);
};

}  // namespace Lumaro
