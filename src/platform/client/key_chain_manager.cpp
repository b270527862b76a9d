#include "platform/client/key_chain_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace Lumaro {

std::optional<KeyChainAccessGroupData> KeyChainAccessGroupData::Load() {
    const auto text = Assets::Read("KeyChainAccessGroupData.json");
    if (!text) return std::nullopt;
    KeyChainAccessGroupData data;
    FromJsonText(*text, data, JsonForm::Strict);
    return data;
}

void KeyChainAccessGroupData::Fields(Archive& archive) {
    archive("UserIDKey", UserIDKey);
    archive("KeyChainAccessGroupSuffix", KeyChainAccessGroupSuffix);
    archive("ApplicationIdentifierPrefix", ApplicationIdentifierPrefix);
    archive("BundleOptionalSuffix", BundleOptionalSuffix);
    archive("GeneratedKeyChainAccessGroup", GeneratedKeyChainAccessGroup);
    archive("GeneratedKeyChainService", GeneratedKeyChainService);
}

KeyChainManager::KeyChainManager(KeyChain keyChain, std::optional<KeyChainAccessGroupData> group)
    : _keyChain(keyChain), _group(std::move(group)) {
    if (_group) _keyChain.SetService(_group->GeneratedKeyChainService);
}

std::optional<std::string> KeyChainManager::GetKeyChainAccessGroup() const {
    return _group ? std::optional(_group->GeneratedKeyChainAccessGroup) : std::nullopt;
}

std::optional<std::string> KeyChainManager::GetUserID() const {
    return _group ? _keyChain.GetKeyChainValue(_group->UserIDKey, _group->GeneratedKeyChainAccessGroup) : std::nullopt;
}

void KeyChainManager::StoreUserID(const std::string& userID) const {
    if (_group) _keyChain.SetKeyChainValue(_group->UserIDKey, userID, _group->GeneratedKeyChainAccessGroup);
}

void KeyChainManager::ClearUserID() const {
    if (_group) _keyChain.DeleteKeyChainValue(_group->UserIDKey, _group->GeneratedKeyChainAccessGroup);
}

bool KeyChainTests::RunKeyChainTests(KeyChain keyChain) {
    const std::string testID = "TEST_ISER_ID";
    const KeyChainManager manager(keyChain);
    const auto realID = manager.GetUserID();
    Log::Info(realID == testID ? "User ID already present!" : "User ID not present!");

    Log::Info("Testing ID store and retrieve");
    manager.StoreUserID(testID);
    const auto retrieved = manager.GetUserID();
    if (retrieved == testID) {
        Log::Info("ID store and retrieve works!");
    } else {
        Log::Warning("Stored ID: {0}, retrieved ID: {1} mismatch!", testID, retrieved.value_or(""));
    }

    Log::Info("Testing ID Deletion");
    manager.ClearUserID();
    manager.HasUserIDStored() ? Log::Warning("ID deletion failed!") : Log::Info("ID deletion works!");

    if (realID) manager.StoreUserID(*realID);
    return retrieved == testID;
}

}  // namespace Lumaro
