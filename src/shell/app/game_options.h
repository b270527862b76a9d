#pragma once

#include <memory>
#include <optional>
#include <string>
#include "shell/app/system_language.h"

namespace Purrlane {

/// What a launch changes about the shipped settings.
struct GameOptions {
    /// `--language NAME`; otherwise the device's language.
    std::optional<SystemLanguage> Language;
    /// `--dev`: the developer menu, its key shortcuts and detailed errors.
    bool Developer = false;
    /// `--server URL`, or the server that the launcher has started; otherwise the build's own.
    std::string ServerUrl;
    /// Where the launcher put its own server's database, found damaged, before it made a fresh one. The player hears
    /// of it once their café is loaded, and then it is emptied: the game started again in the same process, after an
    /// error, does not tell it twice.
    std::shared_ptr<std::string> SetAsideServerDatabase = std::make_shared<std::string>();
    /// `--save-locally`: a plain file in place of the server's save.
    bool SaveLocally = false;
    /// `--store-fail REASON`: the desktop's test store fails every purchase so ("UserCancelled", "PaymentDeclined",
    /// ...), never becomes ready ("NotReady") or fails its start ("StartFailed").
    std::string StoreFail;
};

}  // namespace Purrlane
