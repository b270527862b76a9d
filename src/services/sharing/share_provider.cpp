/*
 * Routes a share to the provider of its platform and holds that provider until it answers. A
 * missing provider or a missing login is answered here at once; after that the answer comes from
 * the provider and is passed on to the caller. Each share gets its own number, by which its answer
 * finds the provider to release.
 */
#include "services/sharing/share_provider.h"

#include "device/social_publishing.h"
#include "device/social_share_service.h"
#include "device/social_sign_in.h"
#include "engine/core/format.h"
#include "services/sharing/share_provider_facebook.h"
#include "services/sharing/share_provider_twitter.h"
#include "services/sharing/share_provider_twitter_basic.h"

namespace Quillmoor {

std::shared_ptr<IShareProvider> ShareProvider::ProviderFor(SharePlatform platform) {
    switch (platform) {
        case SharePlatform::Facebook:
            return std::make_shared<ShareProviderFacebook>(_socialSignIn.ToRef(), _socialPublishing.ToRef());
        case SharePlatform::Twitter:
            if (_twitterService) return std::make_shared<ShareProviderTwitter>(_twitterService.ToRef());
            return std::make_shared<ShareProviderTwitterBasic>();
        case SharePlatform::Instagram:
        case SharePlatform::Native: break;
    }
    // ShareLocalImage turns this null into InvalidProvider.
    return nullptr;
}

bool ShareProvider::ShareLocalImage(SharePlatform platform, const std::string& filePath,
                                    const std::string& fileDisplayName, const std::string& message,
                                    const std::string& hashTag, ShareResultCallback onResult) {
    const std::shared_ptr<IShareProvider> provider = ProviderFor(platform);
    if (!provider) {
        TriggerCallback(ShareResult::InvalidProvider, Format("{0} share platform not implemented", EnumName(platform)),
                        onResult);
        return false;
    }
    if (!provider->IsLoggedInForShare()) {
        TriggerCallback(ShareResult::LogInError, "ShareProviderUser not logged in", onResult);
        return false;
    }
    // A provider lives for its one share: it is kept here until it has answered.
    const std::uint64_t share = _nextShare++;
    // The entry is made before the call because a provider can answer before it returns, as the
    // Facebook one does when the file cannot be read.
    _sharesInProgress[share] = provider;
    const bool started =
        provider->ShareLocalImage(filePath, fileDisplayName, message, hashTag,
                                  {this, [this, share, onResult](ShareResult result, const std::string& text) {
                                       // Extracting takes the share out of the count before the
                                       // caller hears, while the local handle keeps the provider
                                       // alive as the caller's callback runs.
                                       const auto keep = _sharesInProgress.extract(share);
                                       TriggerCallback(result, text, onResult);
                                   }});
    // If the provider has already answered, its entry is gone and this erase does nothing.
    if (!started) _sharesInProgress.erase(share);
    return started;
}

void ShareProvider::TriggerCallback(ShareResult result, const std::string& message,
                                    const ShareResultCallback& onResult) {
    onResult(result, message);
}

}  // namespace Quillmoor
