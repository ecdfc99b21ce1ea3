/*
 * Schedules the game's local notifications through a back end chosen by platform. MobilePush
 * decides what to schedule and when, translates the text and passes on a game-side id with a delay
 * in seconds; the Android back end hands these to the runtime, the others log them or do nothing.
 * Init has to run first, since requests are dropped while there is no back end. After the
 * permission step everything pending is cleared and scheduled anew from the current state.
 */
#include "Game/Main/MobilePush.h"
#include "Game/UI/Settings/UserSettingsManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Platform/PlatformServices.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {
Logger& androidLogger = Logger::Create<AndroidPush>();
Logger& iosLogger = Logger::Create<IOSPush>();
Logger& editorLogger = Logger::Create<EditorPush>();
} // namespace

// Android.

Engine::LocalNotifications& AndroidPush::Notifications()
{
    return Engine::Runtime::Current().Platform().notifications;
}

void AndroidPush::Init()
{
    Engine::NotificationChannel channel;
    channel.id = std::string(channel_id);
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = Engine::NotificationImportance::High;
    channel.enableVibration = true;
    channel.enableLights = false;
    channel.canShowBadge = false;
    channel.canBypassDnd = false;
    Notifications().RegisterChannel(std::move(channel));
    androidLogger.Log("Init: channel registered");
}

Engine::Task<> AndroidPush::RequestPermisions()
{
    // Nothing is asked here, so the caller's await goes straight on.
    return Engine::Task<>::CompletedTask();
}

void AndroidPush::ScheduleNotification(const std::string& notificationId, const std::string& notificationText,
                                       double timeInSeconds)
{
    Engine::LocalNotification notification;
    notification.text = notificationText;
    notification.smallIcon = "small";
    notification.largeIcon = "large";
    // The delay becomes a wall-clock moment: 259200 s fires 72 hours from now. The cast is needed
    // because fractional seconds do not convert implicitly to the system clock's ticks.
    notification.fireTime =
        std::chrono::system_clock::now() +
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(timeInSeconds));
    // The platform's id is kept because cancelling needs it. An id already in the map is
    // overwritten without cancelling its earlier notification, so callers cancel first, as
    // MobilePush::Schedule does.
    notificationIds[notificationId] =
        Notifications().SendNotification(std::move(notification), std::string(channel_id));
}

void AndroidPush::CancelAllNotifications()
{
    // Emptied together with the platform's list, so no entry is left naming a cancelled
    // notification.
    notificationIds.clear();
    Notifications().CancelAllNotifications();
}

void AndroidPush::CancelNotification(const std::string& notificationId)
{
    const auto it = notificationIds.find(notificationId);
    // An id that was not scheduled, or is already cancelled, is ignored, which lets callers cancel
    // without checking.
    if (it == notificationIds.end()) return;
    Notifications().CancelNotification(it->second);
    notificationIds.erase(it);
}

// iOS.

void IOSPush::Init()
{
    iosLogger.Log("INIT IOS");
}

Engine::Task<> IOSPush::RequestPermisions()
{
    iosLogger.Log("RequestPermisions IOS");
    return Engine::Task<>::CompletedTask();
}

// Other platforms.

void EditorPush::Init()
{
    editorLogger.Log("INIT");
}

Engine::Task<> EditorPush::RequestPermisions()
{
    editorLogger.Log("RequestPermission");
    // Takes the place of a permission prompt with a wait of 0.4 s, measured in unscaled time so
    // that the game's time scale does not stretch it.
    const double end = Engine::Time::UnscaledTime() + PermissionSeconds;
    co_await Engine::WaitUntil([end] { return Engine::Time::UnscaledTime() >= end; });
}

void EditorPush::ScheduleNotification(const std::string& notificationId, const std::string&, double timeInSeconds)
{
    editorLogger.Log(
        fmt::format("ScheduleNotifocation {0} time={1} ", notificationId, NumberText::Format(timeInSeconds)));
}

void EditorPush::CancelAllNotifications()
{
    editorLogger.Log("CancelAllNotifications");
}

void EditorPush::CancelNotification(const std::string& notificationId)
{
    editorLogger.Log("Cancel Notification " + notificationId);
}

// The game's side.

std::unique_ptr<IMobilePush> MobilePush::CreateBackend(Engine::RuntimePlatform platform)
{
    switch (platform) {
    case Engine::RuntimePlatform::Android:
        return std::make_unique<AndroidPush>();
    case Engine::RuntimePlatform::IPhonePlayer:
        return std::make_unique<IOSPush>();
    default:
        return std::make_unique<EditorPush>();
    }
}

bool MobilePush::ReadIsAllowNotifications()
{
    return UserSettingsManager::Singleton().IsAllowNotifications();
}

void MobilePush::Init()
{
    mobilePush = CreateBackend(Engine::Application::Platform());
    mobilePush->Init();
    enable = ReadIsAllowNotifications();
}

Engine::Task<> MobilePush::RequestPermisions()
{
    const std::shared_ptr<bool> isAlive = alive;
    // A local copy, since Init can replace the member while this is suspended.
    const std::shared_ptr<IMobilePush> backend = mobilePush;
    if (!backend) co_return;
    co_await backend->RequestPermisions();
    if (!*isAlive) co_return;
    // The back end may have been replaced while the player answered: go on with the current one.
    if (!mobilePush) co_return;
    // Has to come before the scheduling below, or it would remove the new notifications too. It
    // also takes away a pending energy notification, which returns only with the next
    // ScheduleRecoverEnergy.
    mobilePush->CancelAllNotifications();
    ScheduleReturnToGame();
    ScheduleRecoverTeamHP();
}

void MobilePush::Schedule(std::string_view notificationId, double seconds, std::optional<std::string_view> textKey)
{
    // Leaves before the cancel as well, so a notification already pending under this id stays as
    // it is while disabled.
    if (!enable || !mobilePush) return;
    const std::string id(notificationId);
    // Without a text key the id itself is the key: "notify_recover_energy" is translated as such,
    // while the 3 and 7 day notifications share "return_to_game_push".
    const std::string text = Translator::Singleton().Translate(textKey ? *textKey : notificationId);
    // Makes scheduling the same id again replace the pending notification instead of adding a
    // second one.
    mobilePush->CancelNotification(id);
    mobilePush->ScheduleNotification(id, text, seconds);
}

void MobilePush::ScheduleReturnToGame()
{
    Schedule(notify_3day_aways, ThreeDaysSeconds, return_to_game_text);
    Schedule(notify_7day_aways, SevenDaysSeconds, return_to_game_text);
}

void MobilePush::ScheduleRecoverTeamHP()
{
    // Stays 0 without a user, without pets or when no pet gives a time, which leads to the cancel
    // below.
    double longest = 0;
    if (const Game::User* user = UserHolder::User()) {
        for (const auto& pet : user->Pets()) {
            if (!pet) continue;
            // A pet that never heals (no regeneration at its level) gives nothing to wait for.
            if (const std::optional<double> time = pet->CalcTimeToFullHealth()) longest = std::max(longest, *time);
        }
    }
    // Pets that need 45 s and 600 s give one notification after 600 s; a longest time of exactly
    // 60 s still cancels.
    if (longest > TeamRecoverMinSeconds) {
        Schedule(notify_team_recover_hp, longest, std::nullopt);
    } else if (mobilePush) {
        // A notification left from an earlier, longer recovery would otherwise still fire.
        mobilePush->CancelNotification(std::string(notify_team_recover_hp));
    }
}

void MobilePush::ScheduleRecoverEnergy(double timeRemain)
{
    Schedule(notify_recover_energy, timeRemain, std::nullopt);
}

void MobilePush::TestSchedule()
{
    Schedule("test", 10, std::nullopt);
}

} // namespace Game
