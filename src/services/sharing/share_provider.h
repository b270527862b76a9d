#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/container.h"
#include "services/sharing/i_share_provider.h"

namespace Purrlane {
class ISocialPublishing;
class ISocialShareService;
class ISocialSignIn;
}  // namespace Purrlane

namespace Quillmoor {

/// Picks the provider of a platform and starts a share through it. Every failure reaches the result callback as a
/// `ShareResult`: an unknown platform is `InvalidProvider`, a provider that is not signed in `LogInError`.
class ShareProvider : public Object {
public:
    bool ShareLocalImage(SharePlatform platform, const std::string& filePath, const std::string& fileDisplayName,
                         const std::string& message, const std::string& hashTag, ShareResultCallback onResult);
    /// Calls the callback when there is one.
    static void TriggerCallback(ShareResult result, const std::string& message, const ShareResultCallback& onResult);

    /// The provider a share to that platform goes through; none for a platform that has no provider. A provider that
    /// answers later keeps itself alive until it has answered.
    std::shared_ptr<IShareProvider> ProviderFor(SharePlatform platform);

    /// Shares started and not yet answered.
    std::size_t SharesInProgress() const { return _sharesInProgress.size(); }

private:
    std::map<std::uint64_t, std::shared_ptr<IShareProvider>> _sharesInProgress;
    std::uint64_t _nextShare = 0;

    /// The social network's SDK; the desktop has a test sign-in of its own.
    Inject<Purrlane::ISocialSignIn> _socialSignIn{IfBound};
    Inject<Purrlane::ISocialPublishing> _socialPublishing{IfBound};
    /// The transport of the Twitter share. Without one, Twitter has only the basic provider, which never shares.
    Inject<Purrlane::ISocialShareService> _twitterService{IfBound};
};

}  // namespace Quillmoor
