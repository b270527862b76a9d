#include "platform/client/key_chain.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Lumaro {
namespace {

constexpr const char* UserKey = "user";

}  // namespace

bool KeyChain::IsAvailable() const {
    if (!_native) Log::Info("Keychain not available on this platform");
    return bool(_native);
}

void KeyChain::SetService(const std::string& service) const {
    if (IsAvailable()) _native->SetService(service);
}

std::optional<std::string> KeyChain::GetKeyChainValue(const std::string& key, const std::string& accessGroup) const {
    return IsAvailable() ? _native->Get(key, accessGroup) : std::nullopt;
}

void KeyChain::SetKeyChainValue(const std::string& key, const std::string& value,
                                const std::string& accessGroup) const {
    if (IsAvailable()) _native->Set(key, value, accessGroup);
}

void KeyChain::DeleteKeyChainValue(const std::string& key, const std::string& accessGroup) const {
    if (IsAvailable()) _native->Delete(key, accessGroup);
}

std::optional<std::string> KeyChain::BindGetKeyChainUser(const std::string& accessGroup) const {
    return GetKeyChainValue(UserKey, accessGroup);
}

void KeyChain::BindSetKeyChainUser(const std::string& userId, const std::string& uuid,
                                   const std::string& accessGroup) const {
    SetKeyChainValue(UserKey, Json::Object({{"userId", userId}, {"uuid", uuid}}).ToString(), accessGroup);
}

void KeyChain::BindDeleteKeyChainUser(const std::string& accessGroup) const {
    DeleteKeyChainValue(UserKey, accessGroup);
}

}  // namespace Lumaro
