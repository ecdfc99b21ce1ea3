#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Addressables/AsyncOperationHandle.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Common/Hexes/Position.h"

namespace Engine {
class Camera;
class GameObject;
class Image;
class LineRenderer;
class Scene;
class SceneManager;
class Text;
class Transform;
} // namespace Engine

namespace Game::Dev {

// The world's stand-ins at work, for a person to look at (and a test to drive): a camera over a 7 x 7 board of
// flat hexes outlined by line renderers, character stand-ins loaded by address from simulated remote bundles
// behind a progress bar, the hex under the pointer highlighted by a ray cast against the floor, a particle
// burst where the floor is clicked, and the O key switching the network off and on to show the failure path
// (a failed download is tried again by the next click).
class WorldShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/WorldShowcase";
    static constexpr int boardSize = 7;
    static constexpr float hexSize = 0.86f;
    static constexpr int floorLayer = 9;
    static constexpr const char* burstAddress = "BattleEffects/hit_burst";

    enum class State { Idle, Downloading, Ready, Failed };

    // Registers the scene's builder under `sceneName`.
    static void Register(Engine::SceneManager& scenes);

    State GetState() const { return state; }
    const std::string& StatusText() const { return status; }
    std::optional<Position> HoveredHex() const { return hovered; }
    // The stand-ins placed on the board, and the bursts played so far.
    std::vector<Engine::GameObject*> Units() const;
    int BurstCount() const { return bursts; }

    // The hex centre on the board (its local space, the board centred on the origin) and the hex under a world
    // point, if it lies on the board.
    static Engine::Vector3 HexCenter(Position hex);
    static std::optional<Position> HexAt(Engine::Vector3 world);
    static float BoardWidth();
    static float BoardHeight();
    // Puts the camera over the board, looking down on it from as near as shows all of it (and what stands on
    // it) on the current screen, portrait or landscape.
    static void FrameBoard(Engine::Camera& camera);

    // The floor was clicked at a world point.
    void OnFloorClicked(Engine::Vector3 point);

protected:
    void Start() override;
    void Update() override;

private:
    friend void BuildWorldShowcase(Engine::Scene& scene);

    void StartDownload();
    void PlaceUnits();
    void SetStatus(std::string text);
    void UpdateHover();

    State state = State::Idle;
    std::string status;
    std::optional<Position> hovered;
    int bursts = 0;
    Engine::AsyncOperationHandle<> download;
    Engine::Subscription downloadDone;
    std::vector<Engine::Subscription> pendingLoads;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::Transform> board;
    Engine::Ref<Engine::Transform> units;
    Engine::Ref<Engine::LineRenderer> highlight;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Text> statusLabel;
};

// Takes the clicks on the board's floor to the showcase.
class ShowcaseFloor final : public Engine::Component, public Engine::IPointerClick {
public:
    void OnPointerClick(Engine::PointerEventData& data) override;
    Engine::Ref<WorldShowcase> showcase;
};

// Fills the scene (the builder registered by WorldShowcase::Register).
void BuildWorldShowcase(Engine::Scene& scene);

} // namespace Game::Dev
