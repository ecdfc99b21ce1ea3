/*
 * Forwards static calls to the preference store of the current runtime and keeps no state of its
 * own. Defaults, type checks and the time of loading are therefore up to PreferenceStore.
 */
#include "Engine/Storage/PlayerPrefs.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Storage/PreferenceStore.h"

namespace Engine {

namespace {
PreferenceStore& Store()
{
    // Looked up on each call instead of being kept in a static, so no reference to an earlier
    // runtime's store is held.
    return Runtime::Current().Prefs();
}
} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value)
{
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    Store().SetFloat(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}
// The setters above change the store in memory; this writes it to the file.
bool PlayerPrefs::Save()
{
    return Store().Save();
}

} // namespace Engine
