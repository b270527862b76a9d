#pragma once

#include <string>

#include "engine/core/event.h"

namespace Purrlane {

/// A social network that takes a picture with a message and a hashtag, for the player's followers.
class ISocialShareService {
public:
    virtual ~ISocialShareService() = default;

    virtual bool IsLoggedIn() const = 0;
    /// Posts the picture. The answer comes in a later frame: whether it went out, and a text for the log (on the
    /// desktop, where the copy was saved).
    virtual void SharePicture(const std::string& filePath, const std::string& fileDisplayName,
                              const std::string& message, const std::string& hashTag,
                              Engine::Callback<bool, const std::string&> onAnswer) = 0;
};

}  // namespace Purrlane
