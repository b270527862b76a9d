#pragma once

#include "engine/core/archive.h"
#include "platform/client/key_chain.h"

namespace Lumaro {

/// Where in the key chain this game keeps its things.
struct KeyChainAccessGroupData {
    std::string UserIDKey;
    std::string KeyChainAccessGroupSuffix;
    std::string ApplicationIdentifierPrefix;
    std::string BundleOptionalSuffix;
    std::string GeneratedKeyChainAccessGroup;
    std::string GeneratedKeyChainService;

    /// From the game's assets; nothing when it ships none.
    static std::optional<KeyChainAccessGroupData> Load();
    void Fields(Archive& archive);
};

/// Keeps the guest's id in the device's key chain, so that a reinstalled game finds its account again.
class KeyChainManager : public Object {
public:
    explicit KeyChainManager(KeyChain keyChain = KeyChain(),
                             std::optional<KeyChainAccessGroupData> group = KeyChainAccessGroupData::Load());

    bool HasKeyChainAccessGroup() const { return _group.has_value(); }
    std::optional<std::string> GetKeyChainAccessGroup() const;
    std::optional<std::string> GetUserID() const;
    bool HasUserIDStored() const { return !GetUserID().value_or("").empty(); }
    void StoreUserID(const std::string& userID) const;
    void ClearUserID() const;

private:
    KeyChain _keyChain;
    std::optional<KeyChainAccessGroupData> _group;
};

namespace KeyChainTests {

/// A developer's self-check: whether an id can be stored and read back. The real id is put back afterwards.
bool RunKeyChainTests(KeyChain keyChain = KeyChain());

}  // namespace KeyChainTests
}  // namespace Lumaro
