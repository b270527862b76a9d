#pragma once

#include "device/social_publishing.h"
#include "engine/core/object.h"

// The desktop's social network is the test account of `TestAccountSocialSignIn`, which may read but never post: a
// login for publishing ends without the permission, and a post is refused. Both answer in the next frame.
namespace Purrlane {

class TestAccountSocialPublishing : public Engine::Object, public ISocialPublishing {
public:
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     Engine::Callback<const LogInAnswer&> onAnswer) override;
    void FeedShare(const std::string& pictureUri, Engine::Callback<const FeedShareAnswer&> onAnswer) override;
};

}  // namespace Purrlane
