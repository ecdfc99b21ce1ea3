#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

// How a notification channel asks the device to get the player's attention.
enum class NotificationImportance { None, Low, Default, High };

// A channel that notifications are sent on (the platforms that group notifications need one per kind).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool enableVibration = false;
    bool enableLights = false;
    bool canShowBadge = false;
    bool canBypassDnd = false;
};

// One scheduled text notification.
struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Wall-clock time at which the device shows it.
    std::chrono::system_clock::time_point fireTime;
};

// The device's local notifications. This build has no device service behind it: the stand-in keeps what it
// is given (channels, the notifications pending by id, every call in order) so that the game's scheduling can
// be seen and tested, and never shows anything.
class LocalNotifications {
public:
    struct Scheduled {
        std::string channelId;
        LocalNotification notification;
    };

    // Registers (or replaces) a channel by its id.
    void RegisterChannel(NotificationChannel channel);
    // Schedules the notification on a channel; the platform's id of it, unique within this object.
    std::int32_t SendNotification(LocalNotification notification, const std::string& channelId);
    // Cancels a pending notification; an unknown id does nothing.
    void CancelNotification(std::int32_t id);
    // Cancels every notification of the application, scheduled or shown.
    void CancelAllNotifications();

    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }
    const std::map<std::int32_t, Scheduled>& Pending() const { return pending; }
    // Every call as a line ("send 3 'text' on channel", "cancel 3", "cancel all", "channel id"), in order.
    const std::vector<std::string>& Journal() const { return journal; }

private:
    std::map<std::string, NotificationChannel> channels;
    std::map<std::int32_t, Scheduled> pending;
    std::vector<std::string> journal;
    std::int32_t nextId = 1;
};

} // namespace Engine
