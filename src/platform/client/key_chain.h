#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "platform/client/constants.h"

namespace Lumaro {

/// A device's own store of secrets, which outlives the game's installation.
class INativeKeyChain {
public:
    virtual ~INativeKeyChain() = default;
    virtual void SetService(const std::string& service) = 0;
    virtual std::optional<std::string> Get(const std::string& key, const std::string& accessGroup) = 0;
    virtual void Set(const std::string& key, const std::string& value, const std::string& accessGroup) = 0;
    virtual void Delete(const std::string& key, const std::string& accessGroup) = 0;
};

/// The bridge to the device's key chain. Where there is none, as on Android and the desktop, every call says so in the
/// log and nothing is ever found.
class KeyChain {
public:
    explicit KeyChain(Ref<INativeKeyChain> native = {}) : _native(native) {}

    void SetService(const std::string& service) const;
    std::optional<std::string> GetKeyChainValue(const std::string& key, const std::string& accessGroup) const;
    void SetKeyChainValue(const std::string& key, const std::string& value, const std::string& accessGroup) const;
    void DeleteKeyChainValue(const std::string& key, const std::string& accessGroup) const;

    /// The user entry that the maker's games share, as JSON with the members "userId" and "uuid".
    std::optional<std::string> BindGetKeyChainUser(const std::string& accessGroup) const;
    void BindSetKeyChainUser(const std::string& userId, const std::string& uuid, const std::string& accessGroup) const;
    void BindDeleteKeyChainUser(const std::string& accessGroup) const;

private:
    bool IsAvailable() const;

    Ref<INativeKeyChain> _native;
};

}  // namespace Lumaro
