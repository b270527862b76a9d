#pragma once

#include "services/sharing/i_share_provider.h"

namespace Quillmoor {

/// The Twitter provider of a build with no Twitter transport: it is never signed in, so it never shares.
class ShareProviderTwitterBasic : public IShareProvider {
public:
    bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName, const std::string& message,
                         const std::string& hashTag, ShareResultCallback onResult) override;
    bool IsLoggedInForShare() override { return false; }
    void TriggerResultCallback(ShareResult result, const std::string& message);

private:
    ShareResultCallback _onResult;
    // Kept for a transport that would post them; this provider never does.
    std::string _imagePath;
    std::string _message;
    std::string _hashTag;
};

}  // namespace Quillmoor
