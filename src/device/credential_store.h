#pragma once

#include <string>
#include <string_view>

namespace Purrlane {

/// The device's protected storage, for tokens.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;
    /// Empty when there is none.
    virtual std::string Get(std::string_view name) const = 0;
    /// An empty secret deletes the entry.
    virtual void Set(std::string_view name, const std::string& secret) = 0;
};

}  // namespace Purrlane
