/*
 * Keeps channels and pending notifications by id, and journals each call in order, even one that
 * changes nothing.
 */
#include "Engine/Platform/LocalNotifications.h"

#include <utility>

namespace Engine {

void LocalNotifications::RegisterChannel(NotificationChannel channel)
{
    journal.push_back("channel " + channel.id);
    // A separate copy for the key, since `channel` itself is moved into the map.
    std::string id = channel.id;
    channels.insert_or_assign(std::move(id), std::move(channel));
}

std::int32_t LocalNotifications::SendNotification(LocalNotification notification, const std::string& channelId)
{
    const std::int32_t id = nextId++;
    // Reads the text before the next line moves the notification away.
    journal.push_back("send " + std::to_string(id) + " '" + notification.text + "' on " + channelId);
    pending.insert_or_assign(id, Scheduled{channelId, std::move(notification)});
    return id;
}

void LocalNotifications::CancelNotification(std::int32_t id)
{
    journal.push_back("cancel " + std::to_string(id));
    // An unknown id is ignored here, though journaled.
    pending.erase(id);
}

void LocalNotifications::CancelAllNotifications()
{
    journal.push_back("cancel all");
    pending.clear();
}

} // namespace Engine
