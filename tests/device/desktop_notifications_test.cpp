/*
 * Checks the desktop notifications' permission request and schedule on the test engine's virtual
 * clock, so waits of minutes take no real time. Both tests work on the fixture's one
 * DesktopNotifications object and move it on by frames, seconds or a pause.
 */
#include <gmock/gmock.h>

#include "device/desktop/desktop_notifications.h"
#include "support/engine_test.h"

namespace Purrlane {
namespace {

using Status = NotificationPermissionRequest::Status;

class DesktopNotificationsTest : public Engine::EngineTest {
protected:
    LocalNotification In(double seconds, std::string text) {
        return {.Text = std::move(text), .FireTime = Engine::DateTime::Now().AddSeconds(seconds)};
    }
    std::vector<std::string> PendingTexts() {
        std::vector<std::string> texts;
        for (const auto& each : _notifications.Pending()) texts.push_back(each.Notification.Text);
        return texts;
    }

    DesktopNotifications _notifications;
};

TEST_F(DesktopNotificationsTest, AnswersThePermissionInTheNextFrameAndIsReadyOnlyOnceGranted) {
    // The same object is refused first and granted second, so a denial must not stick, and both
    // requests are counted.
    for (const bool grants : {false, true}) {
        _notifications.Grants = grants;
        const auto request = _notifications.RequestPermission();
        EXPECT_EQ(request->GetStatus(), Status::Pending);
        // A request still pending doesn't count as ready, even when it is about to be granted.
        EXPECT_FALSE(_notifications.Initialize());
        Frames(1);
        EXPECT_EQ(request->GetStatus(), grants ? Status::Granted : Status::Denied);
        EXPECT_EQ(_notifications.Initialize(), grants);
    }
    EXPECT_EQ(_notifications.PermissionRequests, 2);
}

TEST_F(DesktopNotificationsTest, KeepsTheScheduleUntilCancelledAndDropsWhatCameDueWhileTheGameWasInFront) {
    _notifications.Schedule(In(10, "soon"), "purr_lane");
    _notifications.Schedule(In(100, "later"), "purr_lane");
    EXPECT_THAT(PendingTexts(), testing::ElementsAre("soon", "later"));
    EXPECT_EQ(_notifications.Pending()[0].Channel, "purr_lane");

    // At 20 seconds "soon" (10) has come due in front, while "later" (100) has not.
    RunFor(20);
    Engine::Runtime::Current().SetPaused(true);
    // On a virtual clock nothing is shown, but the schedule stands.
    _host.Advance(200);
    Engine::Runtime::Current().SetPaused(false);
    // The pause carried the clock to about 220 seconds, past the due time of "later", yet it stays
    // pending because it came due while paused.
    EXPECT_THAT(PendingTexts(), testing::ElementsAre("later"));
    EXPECT_EQ(_notifications.ShownCount(), 0);

    _notifications.CancelAll();
    EXPECT_THAT(PendingTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace Purrlane
