/*
 * Keeps channels, permission and pending notifications in memory and mirrors them to a JSON file
 * after each change. The constructor loads the file, and OpenSettings loads it again to pick up an
 * edited permission. The Stored records are the file's form of the service's types, with ToStored
 * and FromStored converting the notifications. A permission request is saved as pending first and
 * answered later through MainThreadQueue, with the answer taken from the services settings.
 */
#include "platform/notifications/local_notifications.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "platform/main_thread_queue.h"
#include "platform/services_settings.h"

namespace platform {
namespace {

using std::chrono::seconds;
using std::chrono::system_clock;

// One pending entry as the file holds it.
struct StoredNotification {
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    int badgeNumber = 0;
    std::string deliveryTimeUtc;
    std::string deliveryTimeLocal;
    std::int64_t deliveryUnixSeconds = 0;
    bool scheduled = true;
};
// The field names are the keys in the file, so renaming a field changes the format and files
// already written no longer match it.
POMBERLY_JSON_RECORD(StoredNotification, channelId, title, body, smallIcon, largeIcon, badgeNumber, deliveryTimeUtc,
                     deliveryTimeLocal, deliveryUnixSeconds, scheduled)

struct StoredChannel {
    std::string id;
    std::string name;
    std::string description;
};
POMBERLY_JSON_RECORD(StoredChannel, id, name, description)

struct StoredState {
    std::string permission = "NotRequested";
    std::vector<StoredChannel> channels;
    std::vector<StoredNotification> pending;
};
POMBERLY_JSON_RECORD(StoredState, permission, channels, pending)

// What services.json says the player answers.
struct PermissionScript {
    std::string permissionAnswer = "Allowed";
    int answerAfterFrames = 1;
};
POMBERLY_JSON_RECORD(PermissionScript, permissionAnswer, answerAfterFrames)

PermissionScript ScriptedAnswer() {
    return ServicesSettings::SectionRecord<PermissionScript>("notifications");
}

// Fractions of a second are dropped, so a reloaded time can be slightly earlier than the one
// scheduled. The offset is the one valid at delivery, not now, which keeps the local text right
// across a clock change: 09:05:00Z with an offset of two hours reads 11:05:00.
StoredNotification ToStored(const PendingNotification& entry) {
    const LocalNotification& n = entry.notification;
    const auto instant = std::chrono::floor<seconds>(n.deliveryTime);
    const auto local = instant + engine::Clock::Current().LocalOffsetAt(n.deliveryTime);
    // Filled by position, so the order must follow StoredNotification's fields; two swapped
    // strings would still compile.
    return {n.channelId,
            n.title,
            n.body,
            n.smallIcon,
            n.largeIcon,
            n.badgeNumber,
            fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", instant),
            fmt::format("{:%Y-%m-%dT%H:%M:%S}", local),
            instant.time_since_epoch().count(),
            entry.scheduled};
}

// Only the Unix seconds set the time, so editing either text in the file changes nothing. They are
// clamped into the clock's range first, because the conversion's result is dereferenced without a
// check.
PendingNotification FromStored(const StoredNotification& stored) {
    LocalNotification n{stored.channelId, stored.title,       stored.body, stored.smallIcon,
                        stored.largeIcon, stored.badgeNumber,
                        *engine::ClockRange::FromUnixSeconds(engine::ClockRange::ClampUnixSeconds(
                            stored.deliveryUnixSeconds, "notifications.json: deliveryUnixSeconds"))};
    return {std::move(n), stored.scheduled};
}

}  // namespace

LocalNotifications::LocalNotifications() {
    Load();
}

void LocalNotifications::Load() {
    // Reset on every load, so once the file can be read again, opening the settings also lets Save
    // write again.
    unreadable_ = false;
    const auto text = engine::Storage::ReadTextResult(kStateFile);
    if (!text.ok()) {
        if (!text.missing()) {
            engine::Log::Warning("notifications.json unreadable, left as it is: " + text.error());
            unreadable_ = text.kind() == engine::ErrorKind::Io;
        }
        // Returning early leaves the members untouched: the defaults at construction, the current
        // values when called from OpenSettings.
        return;
    }
    const auto state = engine::FromJsonText<StoredState>(text.value());
    if (!state.ok()) {
        // Kept for a person to look at; the service starts afresh.
        const auto kept = engine::Storage::KeepDamaged(kStateFile);
        engine::Log::Warning("notifications.json is damaged, kept as " + kept.value_or("(nothing)") + ": " +
                             state.error());
        return;
    }
    const auto status = NotificationPermissionStatusFromName(state.value().permission);
    if (!status) engine::Log::Warning("notifications.json: unknown permission " + state.value().permission);
    // An unknown name counts as not requested, so the player can be asked again.
    permission_ = status.value_or(NotificationPermissionStatus::NotRequested);
    // A request that was open when the game ended was never answered.
    if (permission_ == NotificationPermissionStatus::RequestPending) permission_ = NotificationPermissionStatus::NotRequested;
    channels_.clear();
    for (const StoredChannel& c : state.value().channels) channels_.push_back({c.id, c.name, c.description});
    pending_.clear();
    for (const StoredNotification& n : state.value().pending) pending_.push_back(FromStored(n));
}

void LocalNotifications::Save() const {
    // Changes still count in memory for this run; they are just not written.
    if (unreadable_) return;
    StoredState state;
    state.permission = std::string(NotificationPermissionStatusName(permission_));
    for (const NotificationChannel& c : channels_) state.channels.push_back({c.id, c.name, c.description});
    for (const PendingNotification& n : pending_) state.pending.push_back(ToStored(n));
    const auto written = engine::Storage::WriteText(kStateFile, engine::ToJson(state).dump(2));
    // A failed write is only logged. The next change writes the complete state again, so nothing
    // has to be retried here.
    if (!written.ok()) engine::Log::Warning("notifications.json not written: " + written.error());
}

// A known id is replaced in place, so registering a channel again updates its texts without adding
// a second entry or changing the order.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto same = std::find_if(channels_.begin(), channels_.end(),
                                   [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
    Save();
}

void LocalNotifications::RequestPermission() {
    // A second request while one is open is ignored, so it queues no second answer.
    if (permission_ == NotificationPermissionStatus::RequestPending) return;
    const PermissionScript script = ScriptedAnswer();
    auto answer = NotificationPermissionStatusFromName(script.permissionAnswer);
    // These two names are valid states but not answers: taking one would leave the request open or
    // look as if it was never made.
    if (!answer || *answer == NotificationPermissionStatus::RequestPending ||
        *answer == NotificationPermissionStatus::NotRequested) {
        engine::Log::Warning("services.json: unusable permission answer " + script.permissionAnswer + ", Allowed used");
        answer = NotificationPermissionStatus::Allowed;
    }
    permission_ = NotificationPermissionStatus::RequestPending;
    Save();
    // The queue is cleared before the service is dropped, so this never outlives it.
    MainThreadQueue::Post(
        [this, status = *answer] {
            // Opening the settings may have loaded another permission while the answer was
            // waiting; the loaded one then stands.
            if (permission_ != NotificationPermissionStatus::RequestPending) return;
            permission_ = status;
            Save();
        },
        std::max(1, script.answerAfterFrames));
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // There is no check for duplicates: scheduling the same notification twice gives two entries.
    pending_.push_back({notification, true});
    Save();
}

void LocalNotifications::CancelAll() {
    pending_.clear();
    Save();
}

void LocalNotifications::OpenSettings() {
    engine::Log::Info("Notification settings: the permission is read again from notifications.json");
    // Copied before Load, which replaces the list with the file's, where times are whole seconds
    // and a tester may have edited entries.
    const auto before = pending_;
    Load();
    // Only the permission is the settings' to change.
    pending_ = before;
}

}  // namespace platform
