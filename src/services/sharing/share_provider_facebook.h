#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/sharing/i_share_provider.h"

namespace Purrlane {
class ISocialPublishing;
class ISocialSignIn;
}  // namespace Purrlane

namespace Quillmoor {

/// The Facebook provider: it checks the picture's file, asks the signed-in player for the permission to publish, and
/// posts the picture to their feed.
class ShareProviderFacebook : public Object, public IShareProvider {
public:
    static constexpr const char* PublishPermission = "publish_actions";

    ShareProviderFacebook(Ref<Purrlane::ISocialSignIn> signIn, Ref<Purrlane::ISocialPublishing> publishing)
        : _signIn(signIn), _publishing(publishing) {}

    bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName, const std::string& message,
                         const std::string& hashTag, ShareResultCallback onResult) override;
    /// Starts the SDK on first use; a share needs it started.
    bool IsLoggedInForShare() override;
    void TriggerResultCallback(ShareResult result, const std::string& message);

private:
    void HandlePublishLogIn(const std::string& filePath, bool cancelled, const std::vector<std::string>& permissions);
    void HandleShareResult(const std::string& error, bool cancelled, const std::string& rawResult);

    Ref<Purrlane::ISocialSignIn> _signIn;
    Ref<Purrlane::ISocialPublishing> _publishing;
    ShareResultCallback _onResult;
};

}  // namespace Quillmoor
