/*
 * Posts a picture to the player's Facebook feed in steps, where the answer to one starts the next:
 * the file and login checks, the request for publish permission, then the feed share. The caller's
 * callback waits in one member across these steps, so an object can carry only one share at a
 * time.
 */
#include "services/sharing/share_provider_facebook.h"

#include <algorithm>

#include "device/social_publishing.h"
#include "device/social_sign_in.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Quillmoor {

using Purrlane::ISocialPublishing;

bool ShareProviderFacebook::IsLoggedInForShare() {
    if (!_signIn) return false;
    // The state is read again straight after the start, so an SDK that needs longer to get ready
    // counts as not logged in for this attempt. The player's own login is tested later, in
    // ShareLocalImage.
    if (!_signIn->IsInitialized()) _signIn->Initialize({});
    return _signIn->IsInitialized();
}

bool ShareProviderFacebook::ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                                            const std::string& message, const std::string& hashTag,
                                            ShareResultCallback onResult) {
    _onResult = std::move(onResult);
    if (!Files::Exists(filePath)) return false;
    // Reading the file up front ends the share with SourceFileError before the player is asked for
    // any permission.
    if (!Files::Read(filePath)) {
        Log::Info("Facebook Share - Unable to open photo file : {0}\nException: {1}", filePath,
                  "the file cannot be read");
        TriggerResultCallback(ShareResult::SourceFileError, "Unable to open image file");
        return false;
    }
    try {
        if (!_signIn->IsLoggedIn()) {
            TriggerResultCallback(ShareResult::LogInError, "Not logged in to Facebook");
            return false;
        }
        // The path is captured by value because the answer may come after this call has returned,
        // when the referenced string may be gone.
        _publishing->LogInWithPublishPermissions(
            {PublishPermission}, {this, [this, filePath](const ISocialPublishing::LogInAnswer& answer) {
                                      HandlePublishLogIn(filePath, answer.Cancelled, answer.Permissions);
                                  }});
        // True means only that the permission was asked for; the post itself is still to come.
        return true;
    } catch (const std::exception& exception) {
        Log::Info("Facebook Share - Unable to post file to Facebook : {0}\nException: {1}", filePath, exception.what());
        TriggerResultCallback(ShareResult::ServerPostError, "Unable to post file to Facebook");
        return false;
    }
}

void ShareProviderFacebook::HandlePublishLogIn(const std::string& filePath, bool cancelled,
                                               const std::vector<std::string>& permissions) {
    const bool loggedIn = _signIn && _signIn->IsLoggedIn();
    const bool mayPublish = std::ranges::find(permissions, PublishPermission) != permissions.end();
    // A completed login is not enough, since the player can log in and still withhold the
    // permission. In that case the result is Cancelled with the text "Failed to get publish
    // permission (Logged in)/(not cancelled)".
    if (!loggedIn || cancelled || !mayPublish) {
        TriggerResultCallback(ShareResult::Cancelled, Format("Failed to get publish permission {0}/{1}",
                                                             loggedIn ? "(Logged in)" : "Facebook not logged in",
                                                             cancelled ? "Cancelled flag" : "(not cancelled)"));
        return;
    }
    Log::Info("Publish Permissions: IsLoggedIn, and not Cancelled");
    Log::Info("Access token has publish_actions");
    _publishing->FeedShare("file://" + filePath, {this, [this](const ISocialPublishing::FeedShareAnswer& answer) {
                                                      HandleShareResult(answer.Error, answer.Cancelled,
                                                                        answer.RawResult);
                                                  }});
}

void ShareProviderFacebook::HandleShareResult(const std::string& error, bool cancelled, const std::string& rawResult) {
    // The order decides the result: an answer with both an error and the cancelled flag is a
    // ServerResponseError, and an empty raw result counts as a failure only when neither is set.
    if (!error.empty()) {
        Log::Info("Facebook Share Error - {0}", error);
        TriggerResultCallback(ShareResult::ServerResponseError, "Null response from server");
    } else if (cancelled) {
        Log::Info("Facebook Share Cancelled - {0}", rawResult);
        TriggerResultCallback(ShareResult::Cancelled, "Unable to post file to Facebook");
    } else if (rawResult.empty()) {
        Log::Info("Empty response from Facebook server");
        TriggerResultCallback(ShareResult::ServerResponseError, "Empty response from server");
    } else {
        Log::Info("Facebook Share Success - {0}", rawResult);
        TriggerResultCallback(ShareResult::Success, "Success");
    }
}

void ShareProviderFacebook::TriggerResultCallback(ShareResult result, const std::string& message) {
    _onResult(result, message);
}

}  // namespace Quillmoor
