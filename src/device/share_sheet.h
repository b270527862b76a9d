#pragma once

#include <string>

namespace Purrlane {

/// What the system share sheet is handed: a file with its texts, and how to let the player choose an app.
struct ShareSheetRequest {
    std::string Body;
    std::string FilePath;
    std::string Link;
    std::string Subject;
    std::string MimeType;
    bool UseChooser = false;
    std::string ChooserTitle;
};

/// The system's share sheet, which offers a file to the player's other apps. Nothing comes back from it.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Open(const ShareSheetRequest& request) = 0;
};

}  // namespace Purrlane
