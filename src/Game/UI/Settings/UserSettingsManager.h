#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/MainUIServices.h"

namespace Game {

// The player's settings on this device, kept in the preference store: the e-mail address given for support,
// whether spending crystals asks first, and whether local notifications are allowed. A flag is stored as 1 or
// 0 and reads as on only for 1, so a damaged value reads as off rather than as a surprise yes.
class UserSettingsManager final : public ObjectSingleton<UserSettingsManager> {
public:
    static constexpr std::string_view EmailKey = "UserSettings.Email";
    static constexpr std::string_view IsConfirmPurchasesKey = "UserSettings.IsConfirmPurchases";
    static constexpr std::string_view IsAllowNotificationsKey = "UserSettings.IsAllowNotifications";

    std::string Email() const;
    void SetEmail(std::string_view value);
    bool IsConfirmPurchases() const { return GetBool(IsConfirmPurchasesKey, true); }
    void SetIsConfirmPurchases(bool value) { SetBool(IsConfirmPurchasesKey, value); }
    bool IsAllowNotifications() const { return GetBool(IsAllowNotificationsKey, true); }
    // Also switches the local notifications at once (through the switch the start-up installs).
    void SetIsAllowNotifications(bool value);

    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    // Who is told when notifications are switched; none: only stored.
    void SetNotificationsSwitch(std::function<void(bool)> value) { notificationsSwitch = std::move(value); }

    void ClearSingleton() override;

private:
    std::function<void(bool)> notificationsSwitch;
};

// The spending check's view of the settings: always the current store.
class HeldUserPurchaseSettings final : public IUserPurchaseSettings {
public:
    bool IsConfirmPurchases() const override { return UserSettingsManager::Singleton().IsConfirmPurchases(); }
};

} // namespace Game
