/*
 * Names a settings object after the last part of its path, then lets it read its JSON, turning an
 * exception into a logged error and false.
 */
#include "Engine/Resources/ScriptableObject.h"

#include <filesystem>

#include "Engine/Debug/Debug.h"

namespace Engine {

bool ReadAsset(ScriptableObject& asset, const std::string& path, const nlohmann::json& json)
{
    asset.SetName(std::filesystem::path(path).filename().string());
    try {
        asset.Deserialize(json);
        return true;
    } catch (const std::exception& e) {
        Debug::LogError("Settings asset '" + path + "' could not be read: " + e.what());
        return false;
    }
}

} // namespace Engine
