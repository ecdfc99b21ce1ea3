/*
 * Swaps the engine's global quality, lightmap and fog settings for the preview's and back.
 * Remember snapshots the live lightmaps and fog, so it has to run before Apply changes them;
 * Restore writes that snapshot back and uses it up.
 */
#include "Game/Presentation/Preview/PreviewWorldSettings.h"

#include "Engine/Rendering/QualitySettings.h"
#include "Game/Presentation/Looks/FogStateData.h"

namespace Game::Presentation::Preview {

namespace {

// Maps each channel from 0..255 to 0..1, so a byte of 51 becomes 0.2.
Engine::Color FromBytes(Engine::Color32 color)
{
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

} // namespace

void PreviewWorldSettings::Remember()
{
    remembered = Remembered{Engine::LightmapSettings::Lightmaps(),
                            {Engine::RenderSettings::Fog(), Engine::RenderSettings::GetFogMode(),
                             Engine::RenderSettings::FogColor(), Engine::RenderSettings::FogDensity(),
                             Engine::RenderSettings::FogStartDistance(), Engine::RenderSettings::FogEndDistance()}};
    if (blockFloor) blockFloor(true);
}

Engine::Task<> PreviewWorldSettings::Apply(const IFogStateData* fog)
{
    Engine::QualitySettings::SetQualityLevel(PreviewQualityLevel);
    // Taken before the wait: the settings object may be asked to restore meanwhile.
    const std::optional<Fog> previewFog =
        fog ? std::optional<Fog>(
                  Fog{true, fog->Mode(), FromBytes(fog->Color()), fog->Density(), fog->LinearStart(), fog->LinearEnd()})
            : std::nullopt;
    if (bakeMaps) co_await bakeMaps(SceneName);
    // After the wait only the local copy and a static method are used; neither `fog` nor this
    // object's fields are read again.
    if (previewFog) SetFog(*previewFog);
}

void PreviewWorldSettings::Restore()
{
    Engine::QualitySettings::SetQualityLevel(WorldQualityLevel);
    if (remembered) {
        Engine::LightmapSettings::SetLightmaps(std::move(remembered->lightmaps));
        SetFog(remembered->fog);
        // Dropping the snapshot makes a second Restore leave lightmaps and fog alone, though it
        // sets quality and unblocks the floor again.
        remembered.reset();
    }
    if (blockFloor) blockFloor(false);
}

void PreviewWorldSettings::SetFog(const Fog& fog)
{
    Engine::RenderSettings::SetFog(fog.enabled);
    Engine::RenderSettings::SetFogMode(fog.mode);
    Engine::RenderSettings::SetFogColor(fog.color);
    Engine::RenderSettings::SetFogDensity(fog.density);
    Engine::RenderSettings::SetFogStartDistance(fog.start);
    Engine::RenderSettings::SetFogEndDistance(fog.end);
}

} // namespace Game::Presentation::Preview
