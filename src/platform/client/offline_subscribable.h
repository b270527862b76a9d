#pragma once

namespace Lumaro {

/// Wants to know when the platform client changes its mode. It may hear of one change twice.
class IOfflineSubscribable {
public:
    virtual ~IOfflineSubscribable() = default;
    virtual void GoOnline() = 0;
    virtual void GoOffline() = 0;
};

}  // namespace Lumaro
