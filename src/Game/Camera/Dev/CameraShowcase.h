#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Subsystems/Pools/ComponentInternalPool.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Camera {
class CameraController;
class HexGrid;
} // namespace Game::Camera

namespace Game::Camera::Dev {

// The developers' scene "Dev/CameraShowcase": the camera rig over a flat 7 by 7 hex board outlined in red with a
// "[column:row]" label on every cell, three stand-ins from a pool on the board, and a status line with the input
// mode, the bank state last applied and the pivot's angle. Keys 1 to 4 choose the input mode (swipes, finger on
// the floor, blocked, finger on the screen); left and right step through the bank's states; drags and swipes on
// the board turn it as the mode says.
class CameraShowcase final : public Engine::Component {
public:
    static constexpr std::string_view sceneName = "Dev/CameraShowcase";
    static constexpr std::string_view standInTemplate = "Dev/CameraStandIn";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<CameraController> rig;
    Engine::Ref<HexGrid> board;
    Engine::Ref<Engine::Transform> standIns;
    Engine::Ref<Engine::Text> statusLabel;
    // A line that scenes above the camera add to the status (the cutscene's keys and state).
    std::string extraStatus;

    const std::vector<Engine::Ref<Engine::ShapeRenderer>>& StandIns() const { return placed; }
    std::string StatusText() const;

protected:
    void Start() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::unique_ptr<Subsystems::Pools::ComponentInternalPool<Engine::ShapeRenderer>> pool;
    std::vector<Engine::Ref<Engine::ShapeRenderer>> placed;
};

} // namespace Game::Camera::Dev
