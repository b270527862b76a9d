#pragma once

#include <memory>

#include "engine/core/object.h"
#include "services/sharing/i_share_provider.h"

namespace Purrlane {
class ISocialShareService;
}

namespace Quillmoor {

/// The Twitter provider over the device's Twitter transport: it posts the picture with the message and the hashtag,
/// and reports `Success` once the transport says it went out.
class ShareProviderTwitter : public Object, public IShareProvider {
public:
    explicit ShareProviderTwitter(Ref<Purrlane::ISocialShareService> service) : _service(service) {}

    bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName, const std::string& message,
                         const std::string& hashTag, ShareResultCallback onResult) override;
    bool IsLoggedInForShare() override;
    void TriggerResultCallback(ShareResult result, const std::string& message);

private:
    void HandleAnswer(bool posted, const std::string& message);

    Ref<Purrlane::ISocialShareService> _service;
    ShareResultCallback _onResult;
};

}  // namespace Quillmoor
