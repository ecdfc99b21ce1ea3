#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Runtime/RuntimeSettings.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Engine {
class LocalNotifications;
}

namespace Game {

// A platform's way of scheduling the game's local notifications.
class IMobilePush {
public:
    virtual ~IMobilePush() = default;
    virtual void Init() = 0;
    virtual Engine::Task<> RequestPermisions() = 0;
    virtual void ScheduleNotification(const std::string& notificationId, const std::string& notificationText,
                                      double timeInSeconds) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(const std::string& notificationId) = 0;
};

// Android: one channel, each notification by its text alone with the two icons, the platform's ids kept by
// the game's id. Sent to the runtime's local notifications.
class AndroidPush final : public IMobilePush {
public:
    static constexpr std::string_view channel_id = "android_notidication_channel_id";

    void Init() override;
    Engine::Task<> RequestPermisions() override;
    void ScheduleNotification(const std::string& notificationId, const std::string& notificationText,
                              double timeInSeconds) override;
    void CancelAllNotifications() override;
    void CancelNotification(const std::string& notificationId) override;

    const std::map<std::string, std::int32_t>& NotificationIds() const { return notificationIds; }

private:
    static Engine::LocalNotifications& Notifications();

    std::map<std::string, std::int32_t> notificationIds;
};

// iOS: inert.
class IOSPush final : public IMobilePush {
public:
    void Init() override;
    Engine::Task<> RequestPermisions() override;
    void ScheduleNotification(const std::string&, const std::string&, double) override {}
    void CancelAllNotifications() override {}
    void CancelNotification(const std::string&) override {}
};

// Every other platform: only log lines.
class EditorPush final : public IMobilePush {
public:
    static constexpr double PermissionSeconds = 0.4;

    void Init() override;
    Engine::Task<> RequestPermisions() override;
    void ScheduleNotification(const std::string& notificationId, const std::string& notificationText,
                              double timeInSeconds) override;
    void CancelAllNotifications() override;
    void CancelNotification(const std::string& notificationId) override;
};

// The game's local notifications: come back after 3 and 7 days, the team healed, the energy refilled. Nothing
// is scheduled while `Enable` is false.
class MobilePush final : public ObjectSingleton<MobilePush> {
public:
    static constexpr std::string_view notify_recover_energy = "notify_recover_energy";
    static constexpr std::string_view notify_3day_aways = "notify_3day_aways";
    static constexpr std::string_view notify_7day_aways = "notify_7day_aways";
    static constexpr std::string_view notify_team_recover_hp = "notify_team_recover_hp";
    static constexpr std::string_view return_to_game_text = "return_to_game_push";
    static constexpr double ThreeDaysSeconds = 259200;
    static constexpr double SevenDaysSeconds = 604800;
    static constexpr double TeamRecoverMinSeconds = 60;
    // The player's notification setting: 1 allows (the default), 0 does not.
    static constexpr std::string_view AllowNotificationsKey = "UserSettings.IsAllowNotifications";

    // The back end of the platform.
    static std::unique_ptr<IMobilePush> CreateBackend(Engine::RuntimePlatform platform);
    // The one place the player's setting is read; the user settings store writes `Enable` when it changes.
    static bool ReadIsAllowNotifications();

    MobilePush() = default;
    ~MobilePush() override { *alive = false; }

    // Chooses the back end by the running platform, initialises it and reads `Enable`.
    void Init();
    // The back end's permission, then: every notification cancelled, the return-to-game pair, the team's. The
    // player may take long to answer: a soft restart in the meantime ends it without touching this object, and
    // the back end that asks stays alive until it has its answer.
    Engine::Task<> RequestPermisions();

    void ScheduleRecoverEnergy(double timeRemain);
    // The longest time until a pet is fully healed: over 60 s schedules, else cancels (even when disabled).
    void ScheduleRecoverTeamHP();
    void ScheduleReturnToGame();
    void TestSchedule();

    bool Enable() const { return enable; }
    void SetEnable(bool value) { enable = value; }
    IMobilePush* Backend() const { return mobilePush.get(); }

private:
    void Schedule(std::string_view notificationId, double seconds, std::optional<std::string_view> textKey);

    std::shared_ptr<IMobilePush> mobilePush;
    bool enable = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game
