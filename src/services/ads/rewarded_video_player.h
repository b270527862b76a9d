#pragma once

#include <map>
#include <string>

namespace Purrlane {

/// An offerwall credit as the ad service reports it: "credits" and "totalCredits".
using OfferwallCredit = std::map<std::string, std::string>;

/// What the ad adapter calls as the service reports.
class RewardedVideoPlayer {
public:
    virtual ~RewardedVideoPlayer() = default;
    virtual std::string AppId() const = 0;
    virtual std::string UserId() const = 0;
    virtual void OnVideoAvailable() = 0;
    virtual void OnVideoUnavailable() = 0;
    virtual void OnVideoStart() = 0;
    virtual void OnVideoEnd() = 0;
    /// The placement's name when rewarded, "ERROR" when the show failed, "INTERRUPTED" when closed before the
    /// reward, empty when an interstitial closed.
    virtual void OnVideoFinish(const std::string& message) = 0;
    virtual void ProcessOfferwallRewards(const OfferwallCredit& credit) = 0;
};

}  // namespace Purrlane
