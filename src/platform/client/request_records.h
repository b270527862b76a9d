#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/archive.h"
#include "platform/client/constants.h"

// The writes that wait in a queue while the client is offline. Members are named as on the wire.
namespace Lumaro {

/// A write that can wait in a queue file, which holds a JSON array of records of one kind, oldest first.
template <class Record>
struct IEnqueable {  // NOLINT(bugprone-crtp-constructor-accessibility): records are aggregates that name it `{}`
    /// The array `json` with this record added at its end. Throws `JsonError` when `json` is no such array.
    std::string AddToList(std::string_view json) const {
        std::vector<Record> records;
        FromJsonText(json, records, JsonForm::Wire);
        records.push_back(Self());
        return ToJsonText(records, JsonForm::Wire);
    }
    /// An array that holds only this record.
    std::string CreateNewList() const {
        std::vector<Record> records = {Self()};
        return ToJsonText(records, JsonForm::Wire);
    }

private:
    const Record& Self() const { return static_cast<const Record&>(*this); }
};

/// Hard currency earned, or the balance that a saved game starts with.
struct AddHC : IEnqueable<AddHC> {
    std::string source;
    std::int32_t amount = 0;
    std::int32_t last_transaction = 0;

    void Fields(Archive& archive) {
        archive("source", source);
        archive("amount", amount);
        archive("last_transaction", last_transaction);
    }
};

/// Hard currency spent.
struct SpendHC : IEnqueable<SpendHC> {
    std::string item;
    /// Negative: the change of the balance.
    std::int32_t cost = 0;
    std::int32_t quantity = 0;
    std::int32_t last_transaction = 0;

    void Fields(Archive& archive) {
        archive("item", item);
        archive("cost", cost);
        archive("quantity", quantity);
        archive("last_transaction", last_transaction);
    }
};

/// A mail that has been dealt with.
struct MarkAsRead : IEnqueable<MarkAsRead> {
    std::int32_t id = 0;

    void Fields(Archive& archive) { archive("id", id); }
};

/// A crash report.
struct ErrorLog : IEnqueable<ErrorLog> {
    std::int32_t code = 0;
    std::int32_t version = 0;
    std::string msg;
    std::string trace;
    std::string console;
    std::string userdata;
    std::string build;
    bool android = false;
    std::string model;
    std::optional<std::string> hacks_version;

    void Fields(Archive& archive) {
        archive("code", code);
        archive("version", version);
        archive("msg", msg);
        archive("trace", trace);
        archive("console", console);
        archive("userdata", userdata);
        archive("build", build);
        archive("android", android);
        archive("model", model);
        archive("hacks_version", hacks_version);
    }
};

}  // namespace Lumaro
