#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "device/share_sheet.h"
#include "device/social_share_service.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

// The desktop has neither a share sheet nor a social network to post to. This stand-in does for both what the player
// can use on a computer: it keeps a copy of the picture in the pictures folder (`Host::PicturesFolder`), under a name
// of its own, and says where. Nothing leaves the machine.
namespace Purrlane {

class DesktopPictureShare : public Engine::Object, public IShareSheet, public ISocialShareService {
public:
    void Open(const ShareSheetRequest& request) override;
    /// The stand-in is always signed in, unless a test says otherwise.
    bool IsLoggedIn() const override { return IsSignedIn; }
    /// Answers in the next frame: posted, with where the copy is, or not, with why.
    void SharePicture(const std::string& filePath, const std::string& fileDisplayName, const std::string& message,
                      const std::string& hashTag, Engine::Callback<bool, const std::string&> onAnswer) override;

    /// Copies the picture into the folder; nothing, with a warning, when it cannot.
    std::optional<std::filesystem::path> SaveCopy(const std::filesystem::path& source);
    /// A name that is safe in any folder: letters, digits, '-' and '_' of the picture's own name and the time.
    static std::string CopyNameFor(const std::filesystem::path& source, const std::string& timeStamp);

    /// The game tells the player where the copy went.
    Engine::Event<const std::string&> OnCopySaved;

    bool IsSignedIn = true;
};

}  // namespace Purrlane
