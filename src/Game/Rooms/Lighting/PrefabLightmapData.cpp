/*
 * Records where each renderer sits in its location's lightmaps and puts it back with an offset
 * when the location is loaded. The manager walks the renderers below it and delegates to the
 * record beside each one; saving creates missing records, loading only uses those present. Saving
 * has to happen while the renderers still hold their baked indices, since it reads whatever they
 * hold at that moment.
 */
#include "Game/Rooms/Lighting/PrefabLightmapData.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Renderer.h"

namespace Game::Rooms {

Engine::Renderer* PrefabLightmapData::TargetRenderer()
{
    // Looked up on first use and again whenever the reference is empty.
    if (!targetRenderer) targetRenderer = Engine::Ref<Engine::Renderer>(GetComponent<Engine::Renderer>());
    return targetRenderer.Get();
}

void PrefabLightmapData::Save()
{
    Engine::Renderer* renderer = TargetRenderer();
    if (!renderer) return;
    RealtimeLightingMapIndex = renderer->RealtimeLightmapIndex();
    RealtimeTilingOffset = renderer->RealtimeLightmapScaleOffset();
    LightingMapIndex = renderer->LightmapIndex();
    TilingOffset = renderer->LightmapScaleOffset();
}

// With a stored index of 2, `Load(4)` sets 6. The stored value is not changed, so repeating the
// call gives 6 again; a `Save` in between would store 6 and make the next result 10.
void PrefabLightmapData::Load(int index)
{
    Engine::Renderer* renderer = TargetRenderer();
    if (!renderer) return;
    // Shifting "no lightmap" would point the renderer at another room's lightmap.
    renderer->SetLightmapIndex(LightingMapIndex < 0 ? -1 : index + LightingMapIndex);
    renderer->SetLightmapScaleOffset(TilingOffset);
    renderer->SetRealtimeLightmapIndex(RealtimeLightingMapIndex);
    renderer->SetRealtimeLightmapScaleOffset(RealtimeTilingOffset);
}

// The cached renderer is left out on purpose of the copy: the clone finds the one on its own
// object.
Engine::Component* PrefabLightmapData::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PrefabLightmapData>();
    copy->LightingMapIndex = LightingMapIndex;
    copy->TilingOffset = TilingOffset;
    copy->RealtimeLightingMapIndex = RealtimeLightingMapIndex;
    copy->RealtimeTilingOffset = RealtimeTilingOffset;
    return copy;
}

std::vector<Engine::Renderer*> PrefabLightmapManager::GetAllChildren() const
{
    // `true` includes renderers on inactive objects, so hidden parts of a location get their
    // lightmaps too.
    return GetGameObject().GetComponentsInChildren<Engine::Renderer>(true);
}

void PrefabLightmapManager::Save()
{
    for (Engine::Renderer* renderer : GetAllChildren()) {
        if (!renderer || renderer->IsDestroyed()) continue;
        // An existing record is reused, so saving again overwrites it and adds no second
        // component.
        renderer->GetGameObject().GetOrAddComponent<PrefabLightmapData>()->Save();
    }
}

void PrefabLightmapManager::Load(int index)
{
    for (Engine::Renderer* renderer : GetAllChildren())
        if (auto* data = renderer->GetComponent<PrefabLightmapData>()) data->Load(index);
}

Engine::Component* PrefabLightmapManager::CopyTo(Engine::GameObject& target) const
{
    return target.AddComponent<PrefabLightmapManager>();
}

} // namespace Game::Rooms
