#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
} // namespace Engine

namespace Game::Camera {

class HexGrid;

// The board the developers' scenes stand on: a 7x7 flat hex grid of 0.86 a hex, by default with its fine drawn
// grid, a slab of floor under it, a collider that takes the taps and drags and the floor layer, and made the
// current board. Each scene takes what it needs of that; the object is set up inactive and switched on once
// whole, so the grid sizes its collider to the board when it starts.
struct DevHexBoardSettings {
    std::string name = "Board";
    // None: a root object of `scene`, or of the active scene without one.
    Engine::Transform* parent = nullptr;
    Engine::Scene* scene = nullptr;
    // The slab under the grid; none: no slab.
    std::optional<Engine::Color> floorColor;
    // The drawn grid's line width; none: no drawn grid.
    std::optional<float> gridWidth = 0.03f;
    // A box collider, which the grid sizes to the board.
    bool collider = true;
    // On the floor layer with the floor component (taps on the floor reach the floor's listeners).
    bool floorLayer = true;
    // The floor's holder too: the camera rig reads its drags from it.
    bool floorLayerSingleton = false;
    bool currentBoard = true;
    // Called before the object is switched on: components of the scene's own.
    std::function<void(Engine::GameObject&)> configure;
};

class DevHexBoard {
public:
    static constexpr int Rows = 7;
    static constexpr int Columns = 7;
    static constexpr float HexSize = 0.86f;
    static constexpr Engine::Vector3 SlabSize{9.0f, 0.05f, 10.0f};
    static constexpr Engine::Vector3 SlabCenter{0.0f, -0.04f, 0.0f};

    static HexGrid& Build(const DevHexBoardSettings& settings);
};

} // namespace Game::Camera
