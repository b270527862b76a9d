#pragma once

#include "device/credential_store.h"
#include "engine/core/object.h"

namespace Purrlane {

/// Keeps secrets in a file of the data folder that only its owner can read.
class FileCredentialStore : public Engine::Object, public ICredentialStore {
public:
    std::string Get(std::string_view name) const override;
    void Set(std::string_view name, const std::string& secret) override;
};

}  // namespace Purrlane
