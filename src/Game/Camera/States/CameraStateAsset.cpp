/*
 * Teaches the asset cache to build camera states: the registered loader parses a document, using
 * its path to name places in errors, and wraps the result.
 */
#include "Game/Camera/States/CameraStateAsset.h"

#include <nlohmann/json.hpp>

#include "Engine/Resources/AssetCache.h"
#include "Engine/Runtime/Runtime.h"

namespace Game::Camera {

void CameraStateAsset::Register(Engine::Runtime& runtime)
{
    runtime.Assets().RegisterKind(std::string(kind), [](const nlohmann::json& document, const std::string& path) {
        return std::make_shared<CameraStateAsset>(CameraStateData::FromJson(document, path));
    });
}

} // namespace Game::Camera
