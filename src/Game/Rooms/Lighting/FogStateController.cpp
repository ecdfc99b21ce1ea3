/*
 * Pushes a fog state into the global render settings and remembers it as the current one. Loading
 * by name and switching back on both end in `SetFogState`, so the settings and the remembered
 * state change together there. Switching off touches only the fog flag, which is why the state
 * survives it.
 */
#include "Game/Rooms/Lighting/FogStateController.h"

#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/ScriptableObject.h"
#include "Engine/World/WorldSystem.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

Engine::Color ToColor(Engine::Color32 c)
{
    // Bytes 0..255 become 0..1: 51 gives 0.2 and 255 gives 1.
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

} // namespace

void FogStateController::SetFogState(std::shared_ptr<const IFogStateData> fogState)
{
    if (!fogState) {
        Engine::RenderSettings::SetFog(false);
    } else {
        Engine::RenderSettings::SetFog(true);
        Engine::RenderSettings::SetFogMode(fogState->Mode());
        Engine::RenderSettings::SetFogColor(ToColor(fogState->Color()));
        Engine::RenderSettings::SetFogDensity(fogState->Density());
        Engine::RenderSettings::SetFogStartDistance(fogState->LinearStart());
        Engine::RenderSettings::SetFogEndDistance(fogState->LinearEnd());
    }
    currentFogState = std::move(fogState);
}

void FogStateController::SetFogActive(bool isActive)
{
    Engine::RenderSettings::SetFog(isActive);
    // With no remembered state this call turns the fog straight off again, undoing the line above.
    if (isActive) SetFogState(currentFogState);
}

void FogStateController::ApplyFogState(std::string_view name)
{
    const std::string path = "FogStates/" + std::string(name);
    auto state = std::make_shared<ScriptableFogStateData>();
    const std::optional<nlohmann::json> json = Engine::Resources::LoadSettings(path);
    // The order matters: `*json` may be read only once the load is known to have given a value.
    if (!json || !Engine::ReadAsset(*state, path, *json)) {
        static Logger& log = Logger::Create("Game/Graphics/Fog/FogStateController");
        log.LogError("Not found fog state " + path);
        // Also forgets the previous state, so a later `SetFogActive(true)` does not bring the old
        // fog back.
        SetFogState(std::shared_ptr<const IFogStateData>());
        return;
    }
    SetFogState(std::shared_ptr<const IFogStateData>(std::move(state)));
}

} // namespace Game::Rooms
