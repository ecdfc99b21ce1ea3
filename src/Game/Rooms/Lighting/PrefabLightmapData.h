#pragma once

#include <vector>

#include "Engine/Math/Vector4.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Renderer;
}

namespace Game::Rooms {

// A renderer's place in its location's own lightmaps as it was baked, kept with the location so that a load
// into a scene whose lightmap list already holds other rooms' can point the renderer at its own entries.
class PrefabLightmapData final : public Engine::Component {
public:
    // Null when the object has no renderer.
    Engine::Renderer* TargetRenderer();
    void Save();
    // The baked index shifted by `index`, the first entry of the location in the scene's list; the real-time
    // one as stored. A renderer baked without a lightmap stays without one.
    void Load(int index);

    int LightingMapIndex = -1;
    Engine::Vector4 TilingOffset{1.0f, 1.0f, 0.0f, 0.0f};
    int RealtimeLightingMapIndex = -1;
    Engine::Vector4 RealtimeTilingOffset{1.0f, 1.0f, 0.0f, 0.0f};

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<Engine::Renderer> targetRenderer;
};

// On a location's root: saves and restores the lightmap records of every renderer below it.
class PrefabLightmapManager final : public Engine::Component {
public:
    std::vector<Engine::Renderer*> GetAllChildren() const;
    void Save();
    // Renderers without a record are left alone.
    void Load(int index);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Rooms
