/*
 * Gives access to the parts of a location template and fills it with markers for its blocked
 * hexes. Doors, walls, quest objects, the marker group and the hex grid are worked out on first
 * use and kept in members, so a door or wall assigned later does not reach a list already built.
 * Refreshing the markers goes through the group for their parent and through the grid for their
 * positions. Cloning is split in two: one method copies the references as they stand, the other
 * exchanges them through the clone map.
 */
#include "Game/Rooms/Location/Location.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/DoorController.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::LocationConstructor {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("Game/GamePlay/Map/LocationConstructor/Location");
    return log;
}

constexpr float HexSize = 0.86f;
constexpr int SubGridScale = 3;
constexpr int BoardSize = 7;

} // namespace

const Location::SideMap<Door>& Location::Doors()
{
    if (doors) return *doors;
    const std::pair<Game::Direction, Door*> sides[] = {{Game::Direction::South, southDoor.Get()},
                                                       {Game::Direction::North, northDoor.Get()},
                                                       {Game::Direction::West, westDoor.Get()},
                                                       {Game::Direction::East, eastDoor.Get()}};
    doors.emplace();
    for (const auto& [direction, door] : sides) {
        if (door)
            if (DoorController* controller = door->DoorController()) controller->SetDoorDirection(direction);
        // Each side gets an entry even when it has no door, so callers must test the pointer. With
        // only a north door set, the list reads South null, North door, West null, East null.
        doors->emplace_back(direction, door);
    }
    return *doors;
}

// Walls are not told their side as doors are; the direction is known only from the list.
const Location::SideMap<Wall>& Location::Walls()
{
    if (!walls)
        walls = SideMap<Wall>{{Game::Direction::South, southWall.Get()},
                              {Game::Direction::North, northWall.Get()},
                              {Game::Direction::West, westWall.Get()},
                              {Game::Direction::East, eastWall.Get()}};
    return *walls;
}

CarController* Location::GetCarController() const
{
    return GetComponentInChildren<CarController>(true);
}

const std::vector<Engine::Ref<QuestTouchObject>>& Location::QuestTouchObjects()
{
    if (!questTouchObjects) {
        questTouchObjects.emplace();
        for (QuestTouchObject* found : GetGameObject().GetComponentsInChildren<QuestTouchObject>(true))
            questTouchObjects->emplace_back(found);
    }
    return *questTouchObjects;
}

Engine::Transform& Location::HexesParent()
{
    if (!hexesParent) {
        // A group that already exists under this name is reused, and a new one is made only when
        // the search fails.
        Engine::Transform* found = GetTransform().Find(ParentBlockingHexName);
        if (!found)
            found = &Engine::GameObject::Create(std::string(ParentBlockingHexName), GetTransform())->GetTransform();
        hexesParent = Engine::Ref<Engine::Transform>(found);
    }
    return *hexesParent;
}

// Searches directly instead of calling HexesParent(), which would create an empty group just to
// hide it.
void Location::HideBlockedHexes()
{
    if (Engine::Transform* group = GetTransform().Find(ParentBlockingHexName)) group->GetGameObject().SetActive(false);
}

const Camera::HexGridMath& Location::HexGrid()
{
    if (!hexGrid) {
        hexGrid = std::make_unique<Camera::HexGridMath>(
            Camera::HexGridSettings(HexSize, Camera::HexGridKind::Flat, SubGridScale), BoardSize, BoardSize);
        hexGrid->Init();
    }
    return *hexGrid;
}

void Location::Place(Engine::Transform& transf, Position hex)
{
    Engine::Vector3 point = HexGrid().HexToLocalPoint(hex);
    // The grid decides x and z alone; its y is replaced by the marker height.
    point.y = BlockingHexHeight;
    transf.SetLocalPosition(point);
}

void Location::RefreshBlockingHexes(const std::vector<Position>* hexes)
{
    Engine::Transform& group = HexesParent();
    // Destroyed at once: a deferred destruction would leave the first child in place and never end this loop.
    while (group.ChildCount() > 0) Engine::Object::DestroyImmediate(&group.GetChild(0)->GetGameObject());
    // Null stops after the clearing. An empty list ends with the same empty group, but loads the
    // marker template first.
    if (!hexes) return;
    const std::shared_ptr<const Engine::ObjectTemplate> marker = Engine::ObjectTemplate::Load(BlockingHexPrefabName);
    // The old markers are already gone here, so a missing template leaves the group empty.
    if (!marker) {
        Log().LogError(fmt::format("Not found {} marker", BlockingHexPrefabName));
        return;
    }
    for (Position hex : *hexes) {
        Engine::GameObject& made = marker->Instantiate(&group);
        made.SetName(fmt::format("BlockHex ({}, {})", hex.X, hex.Y));
        Place(made.GetTransform(), hex);
    }
}

// The members built on first use are left out, because they refer to this object's own hierarchy
// and grid; the copy builds its own when asked.
Engine::Component* Location::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Location>();
    copy->southDoor = southDoor;
    copy->northDoor = northDoor;
    copy->westDoor = westDoor;
    copy->eastDoor = eastDoor;
    copy->southWall = southWall;
    copy->northWall = northWall;
    copy->westWall = westWall;
    copy->eastWall = eastWall;
    copy->blockedHexes = blockedHexes;
    copy->hiddenObjects = hiddenObjects;
    copy->floor = floor;
    copy->onyraPos = onyraPos;
    return copy;
}

// Until this runs, a copy still refers to the source's doors, walls, floor and hidden objects. A
// new reference field needs a line both here and in CopyTo(); blocked hexes and the start hex are
// values and need no mapping.
void Location::RemapReferences(const Engine::CloneMap& map)
{
    for (Engine::Ref<Door>* door : {&southDoor, &northDoor, &westDoor, &eastDoor}) *door = map.Remap(*door);
    for (Engine::Ref<Wall>* wall : {&southWall, &northWall, &westWall, &eastWall}) *wall = map.Remap(*wall);
    hiddenObjects = map.Remap(hiddenObjects);
    floor = map.Remap(floor);
}

} // namespace Game::Rooms::LocationConstructor
