#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Tasks/Task.h"
#include "Engine/World/WorldSystem.h"

namespace Game {
class IFogStateData;
}

namespace Game::Presentation::Preview {

// The world's look while the preview is up: it remembers the world's lightmaps and fog and blocks touches on the
// world floor, puts the world at quality level 2 with the preview scene's baked maps and fog, and gives it all
// back at quality level 1. The baked maps and the floor come from services installed by their owners; without
// them there is nothing to bake and no floor to block.
class PreviewWorldSettings {
public:
    using BakeMaps = std::function<Engine::Task<>(std::string_view sceneName)>;
    using BlockFloor = std::function<void(bool blocked)>;

    static constexpr int PreviewQualityLevel = 2;
    static constexpr int WorldQualityLevel = 1;
    static constexpr std::string_view SceneName = "Simple3DView";

    void SetBakeMaps(BakeMaps value) { bakeMaps = std::move(value); }
    void SetBlockFloor(BlockFloor value) { blockFloor = std::move(value); }

    void Remember();
    // Quality first, then the baked maps (awaited), then the fog (none keeps the world's).
    Engine::Task<> Apply(const IFogStateData* fog);
    // What was never remembered is left as it is.
    void Restore();
    bool IsRemembered() const { return remembered.has_value(); }

private:
    struct Fog {
        bool enabled = false;
        Engine::FogMode mode = Engine::FogMode::Linear;
        Engine::Color color;
        float density = 0.0f;
        float start = 0.0f;
        float end = 0.0f;
    };
    struct Remembered {
        std::vector<Engine::LightmapData> lightmaps;
        Fog fog;
    };
    static void SetFog(const Fog& fog);

    BakeMaps bakeMaps;
    BlockFloor blockFloor;
    std::optional<Remembered> remembered;
};

} // namespace Game::Presentation::Preview
