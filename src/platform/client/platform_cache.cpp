#include "platform/client/platform_cache.h"

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Lumaro {

PlatformCache::PlatformCache(std::string deviceId, const CacheCipher& cipher)
    : _deviceId(std::move(deviceId)), _serialiser(cipher) {}

std::string PlatformCache::HashedFileName(std::string_view type) const {
    return "/" + Crypto::ToHex(Crypto::Md5(_deviceId + std::string(type))) + ".save";
}

std::string PlatformCache::FileName(CacheKey key) const {
    switch (key) {
        case CacheKey::JSON_DATA: return HashedFileName("jsonData");
        case CacheKey::SETTINGS: return HashedFileName("settings");
        case CacheKey::LOGIN_DATA: return HashedFileName("loginData");
        case CacheKey::USER_DATA: return HashedFileName("userData");
        case CacheKey::SPEND_HC: return HashedFileName("spendHC");
        case CacheKey::ADD_HC: return HashedFileName("addHC");
        case CacheKey::INIT_HC: return HashedFileName("initHC");
        case CacheKey::MARK_READ: return HashedFileName("markRead");
        case CacheKey::ERROR_LOG: return HashedFileName("errorLog");
        case CacheKey::PRIOR_SAVE: return "/save.performed";
        case CacheKey::OFFLINE: return "/offline.save";
    }
    throw std::invalid_argument("Unknown cache key");
}

bool PlatformCache::IsFilePresent(CacheKey key) const {
    return Files::Exists(PathOf(key));
}

std::optional<std::string> PlatformCache::Read(CacheKey key) const {
    if (!IsFilePresent(key)) return std::nullopt;
    try {
        return _serialiser.Deserialise(FileName(key));
    } catch (const InvalidDataException&) {
        return std::nullopt;
    }
}

void PlatformCache::Write(CacheKey key, std::string_view text) const {
    _serialiser.Serialise(text, FileName(key));
}

void PlatformCache::DeleteCacheFile(CacheKey key) const {
    Files::Delete(PathOf(key));
}

void PlatformCache::DeleteAll() const {
    for (const CacheKey key : EnumValues<CacheKey>()) DeleteCacheFile(key);
}

void PlatformCache::Requeue(Json record, CacheKey key) const {
    Json::Array records = Queued(key);
    records.push_back(std::move(record));
    Write(key, Json(std::move(records)).ToString());
}

Json::Array PlatformCache::Queued(CacheKey key) const {
    try {
        return Json::Parse(Read(key).value_or("[]")).AsArray();
    } catch (const JsonError&) {
        WarnUnreadable(key);
        return {};
    }
}

void PlatformCache::WarnUnreadable(CacheKey key) {
    Log::Warning("The queue {0} is unreadable", key);
}

}  // namespace Lumaro
