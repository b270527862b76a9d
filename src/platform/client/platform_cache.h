#pragma once

#include <optional>

#include "platform/client/request_records.h"
#include "platform/client/returned_data_serialiser.h"

namespace Lumaro {

NAMED_ENUM(CacheKey, JSON_DATA, SETTINGS, LOGIN_DATA, USER_DATA, SPEND_HC, ADD_HC, INIT_HC, MARK_READ, ERROR_LOG,
           PRIOR_SAVE, OFFLINE);

/// The files that let a game start and play without the server: the last answers, the queues of writes that have yet
/// to be sent, and two markers. A damaged file counts as absent.
class PlatformCache {
public:
    PlatformCache(std::string deviceId, const CacheCipher& cipher);

    std::string HashedFileName(std::string_view type) const;
    std::string FileName(CacheKey key) const;
    std::filesystem::path PathOf(CacheKey key) const { return ReturnedDataSerialiser::PathOf(FileName(key)); }

    bool IsFilePresent(CacheKey key) const;
    std::optional<std::string> Read(CacheKey key) const;
    void Write(CacheKey key, std::string_view text) const;
    void DeleteCacheFile(CacheKey key) const;
    void DeleteAll() const;

    /// Adds the record at the end of its queue. A queue that cannot be read starts again with it.
    template <class Record>
    void Queue(const IEnqueable<Record>& record, CacheKey key) const {
        const auto stored = Read(key);
        try {
            return Write(key, stored ? record.AddToList(*stored) : record.CreateNewList());
        } catch (const JsonError&) {
            WarnUnreadable(key);
        }
        Write(key, record.CreateNewList());
    }
    /// Puts back a record, as it was sent, that has come out of the queue.
    void Requeue(Json record, CacheKey key) const;
    /// The queue's records, oldest first.
    Json::Array Queued(CacheKey key) const;

private:
    static void WarnUnreadable(CacheKey key);

    std::string _deviceId;
    ReturnedDataSerialiser _serialiser;
};

}  // namespace Lumaro
