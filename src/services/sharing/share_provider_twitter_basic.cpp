/*
 * Declines a picture share at once by returning false, yet keeps the caller's callback, so that a
 * later `TriggerResultCallback` can still hand it a result and a text.
 */
#include "services/sharing/share_provider_twitter_basic.h"

namespace Quillmoor {

bool ShareProviderTwitterBasic::ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                                                const std::string& message, const std::string& hashTag,
                                                ShareResultCallback onResult) {
    _onResult = std::move(onResult);
    return false;
}

void ShareProviderTwitterBasic::TriggerResultCallback(ShareResult result, const std::string& message) {
    _onResult(result, message);
}

}  // namespace Quillmoor
