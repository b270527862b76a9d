/*
 * Hands a picture to the social share service and turns its posted-or-not answer into a
 * ShareResult for the caller.
 */
#include "services/sharing/share_provider_twitter.h"

#include "device/social_share_service.h"
#include "engine/core/log.h"

namespace Quillmoor {

bool ShareProviderTwitter::IsLoggedInForShare() {
    // A null service counts as not logged in. ShareLocalImage uses the service without testing it,
    // so this check has to come first.
    return _service && _service->IsLoggedIn();
}

bool ShareProviderTwitter::ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                                           const std::string& message, const std::string& hashTag,
                                           ShareResultCallback onResult) {
    // Stored before the service is called, so that an immediate answer finds it.
    _onResult = std::move(onResult);
    _service->SharePicture(filePath, fileDisplayName, message, hashTag, {this, &ShareProviderTwitter::HandleAnswer});
    return true;
}

void ShareProviderTwitter::HandleAnswer(bool posted, const std::string& message) {
    Log::Info("Twitter share {0}: {1}", posted ? "posted" : "failed", message);
    TriggerResultCallback(posted ? ShareResult::Success : ShareResult::ServerPostError, message);
}

void ShareProviderTwitter::TriggerResultCallback(ShareResult result, const std::string& message) {
    _onResult(result, message);
}

}  // namespace Quillmoor
