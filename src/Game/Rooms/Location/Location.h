#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Camera/Hexes/HexGridMath.h"
#include "Game/Common/Direction.h"
#include "Game/Common/Hexes/Position.h"
#include "Game/Rooms/Location/LocationParts.h"

namespace Engine {
class Transform;
}

namespace Game::Rooms {
class CarController;
class QuestTouchObject;
} // namespace Game::Rooms

namespace Game::Rooms::LocationConstructor {

// The root of a room's template: a door and a wall on each side, the floor, what shows only while the room is
// not the current one, the hexes nothing may enter and the avatar's start hex. The room view opens each side
// with its door or closes it with its wall.
class Location final : public Engine::Component {
public:
    static constexpr std::string_view BlockingHexPrefabName = "BlockingHex";
    static constexpr std::string_view ParentBlockingHexName = "BlockingHexes";
    // The markers stand just above the floor.
    static constexpr float BlockingHexHeight = 0.1f;

    template <class TPart>
    using SideMap = std::vector<std::pair<Game::Direction, TPart*>>;

    // South, North, West, East, each with its part or null. Built once: the first call gives each door its side.
    const SideMap<Door>& Doors();
    const SideMap<Wall>& Walls();
    Engine::Transform* Floor() const { return floor.Get(); }
    Engine::GameObject* HiddenObjects() const { return hiddenObjects.Get(); }
    Position PlayerPos() const { return onyraPos; }
    const std::vector<Position>& BlockedHexes() const { return blockedHexes; }
    // Looked up on every call.
    CarController* GetCarController() const;
    // Collected on the first call and kept.
    const std::vector<Engine::Ref<QuestTouchObject>>& QuestTouchObjects();
    Engine::Transform& HexesParent();
    void HideBlockedHexes();
    const Camera::HexGridMath& HexGrid();
    void Place(Engine::Transform& transf, Position hex);
    // Replaces every marker by one per hex; without hexes the group stays empty.
    void RefreshBlockingHexes(const std::vector<Position>* hexes);

    Engine::Ref<Door> southDoor;
    Engine::Ref<Door> northDoor;
    Engine::Ref<Door> westDoor;
    Engine::Ref<Door> eastDoor;
    Engine::Ref<Wall> southWall;
    Engine::Ref<Wall> northWall;
    Engine::Ref<Wall> westWall;
    Engine::Ref<Wall> eastWall;
    std::vector<Position> blockedHexes;
    Engine::Ref<Engine::GameObject> hiddenObjects;
    Engine::Ref<Engine::Transform> floor;
    Position onyraPos{3, 3};

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::optional<SideMap<Door>> doors;
    std::optional<SideMap<Wall>> walls;
    Engine::Ref<Engine::Transform> hexesParent;
    std::unique_ptr<Camera::HexGridMath> hexGrid;
    std::optional<std::vector<Engine::Ref<QuestTouchObject>>> questTouchObjects;
};

} // namespace Game::Rooms::LocationConstructor
