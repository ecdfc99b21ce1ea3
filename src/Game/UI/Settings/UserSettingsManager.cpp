/*
 * Reads and writes settings directly through `PlayerPrefs`, with no cached copy, and each setter
 * saves at once.
 */
#include "Game/UI/Settings/UserSettingsManager.h"

#include "Engine/Storage/PlayerPrefs.h"

namespace Game {

std::string UserSettingsManager::Email() const
{
    return Engine::PlayerPrefs::GetString(EmailKey, "");
}

void UserSettingsManager::SetEmail(std::string_view value)
{
    Engine::PlayerPrefs::SetString(EmailKey, value);
    Engine::PlayerPrefs::Save();
}

void UserSettingsManager::SetIsAllowNotifications(bool value)
{
    SetBool(IsAllowNotificationsKey, value);
    // Called after storing, so a callback that reads the setting back sees the new value.
    if (notificationsSwitch) notificationsSwitch(value);
}

bool UserSettingsManager::GetBool(std::string_view key, bool defaultValue)
{
    return Engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void UserSettingsManager::SetBool(std::string_view key, bool value)
{
    Engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void UserSettingsManager::ClearSingleton()
{
    // Drops the callback, with whatever it captured, before the base class clears the singleton.
    notificationsSwitch = nullptr;
    ObjectSingleton::ClearSingleton();
}

} // namespace Game
