#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Purrlane {

/// The social network's publishing side: the permission to post for the player, and a post to their feed. The
/// sign-in itself is `ISocialSignIn`'s.
class ISocialPublishing {
public:
    struct LogInAnswer {
        bool Cancelled = false;
        /// The permissions of the access token the login left, if any.
        std::vector<std::string> Permissions;
    };
    struct FeedShareAnswer {
        /// Set when the post failed.
        std::string Error;
        bool Cancelled = false;
        /// What the network answered, as it stands.
        std::string RawResult;
    };

    virtual ~ISocialPublishing() = default;

    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                             Engine::Callback<const LogInAnswer&> onAnswer) = 0;
    /// Posts a picture, given by its address, to the player's feed.
    virtual void FeedShare(const std::string& pictureUri, Engine::Callback<const FeedShareAnswer&> onAnswer) = 0;
};

}  // namespace Purrlane
