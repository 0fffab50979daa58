/*
 * Keeps its whole state in public fields that a test can set and inspect. Calls take effect at
 * once, except the permission answer, which passes through MainThreadQueue.
 */
#include "platform/notifications/fake_notifications.h"

#include "platform/main_thread_queue.h"

namespace platform {

// The queued answer shares this cell, so it outlives the fake and then reads null.
FakeNotifications::~FakeNotifications() {
    *self_ = nullptr;
}

void FakeNotifications::RegisterChannel(const NotificationChannel& channel) {
    calls.push_back("RegisterChannel(" + channel.id + ")");
    channels.push_back(channel);
}

void FakeNotifications::RequestPermission() {
    calls.emplace_back("RequestPermission");
    permission = NotificationPermissionStatus::RequestPending;
    MainThreadQueue::Post(
        [self = self_] {
            // The answer is read here, so a test may still change it after the request.
            if (FakeNotifications* fake = *self) fake->permission = fake->answer;
        },
        answerAfterFrames);
}

void FakeNotifications::Schedule(const LocalNotification& notification) {
    calls.push_back("Schedule(" + notification.title + ")");
    pending.push_back({notification, true});
}

void FakeNotifications::CancelAll() {
    calls.emplace_back("CancelAll");
    pending.clear();
}

void FakeNotifications::OpenSettings() {
    calls.emplace_back("OpenSettings");
}

}  // namespace platform
