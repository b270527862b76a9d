#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"
#include "platform/client/constants.h"

namespace Lumaro {

/// The AES-128 key and vector of the cache files, each as 32 hexadecimal digits.
struct CacheCipher {
    std::string Key;
    std::string Vector;
};

/// What a game tells the platform client about itself.
struct PlatformConfig {
    /// Without a trailing slash.
    std::string UrlBase;
    std::string DeviceId;
    CacheCipher Cipher;
    /// The game never logs in, so whatever needs credentials is answered as if offline, and nothing is queued.
    bool IsLocalOnly = false;
    /// Reads a loaded world (null for a new player) and writes it again, whole. Throws `JsonError` when it is not one.
    std::function<std::string(const Json&)> ReadBucket = &Json::ToString;
};

}  // namespace Lumaro
