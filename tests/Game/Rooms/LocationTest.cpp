/*
 * Checks what a room's location hands to the rest of the game: its doors and walls by side, the
 * player's start hex, the hex board, the blocking markers and the objects found below its root.
 * The room fixture supplies the root object, the location on it and the makers of doors and walls.
 * Several tests are about when a result is computed: the door list, the board and the quest
 * objects are kept after the first request, while the car is searched for anew. Fields of a
 * location therefore have to be set before the first call that reads them into such a list.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Transform.h"
#include "Game/Rooms/Location/ActorPlaceholder.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "RoomsFixture.h"

namespace TestSupport {
namespace {

using Game::Direction;
using Game::Position;

class LocationTest : public RoomsFixture {};

TEST_F(LocationTest, DoorsListEverySideInOrderAndGiveThePlacedDoorsTheirSides)
{
    Door* north = MakeDoor("NorthDoor");
    Door* south = MakeDoor("SouthDoor");
    location->northDoor = north;
    location->southDoor = south;
    EXPECT_EQ(north->DoorController()->DoorDirection(), Direction::South) << "an unplaced door reports South";

    // The first call builds the list and, while doing so, tells the placed doors which side they
    // are on; until then the north door also reports South. Sides without a door stay in the list
    // as null, so the index of a side is fixed.
    const auto& doors = location->Doors();
    ASSERT_EQ(doors.size(), 4u);
    const Direction order[] = {Direction::South, Direction::North, Direction::West, Direction::East};
    const Door* parts[] = {south, north, nullptr, nullptr};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(doors[i].first, order[i]) << i;
        EXPECT_EQ(doors[i].second, parts[i]) << i;
    }
    EXPECT_EQ(north->DoorController()->DoorDirection(), Direction::North);
    EXPECT_EQ(south->DoorController()->DoorDirection(), Direction::South);

    // A door assigned after the first call goes unnoticed: the same list comes back and its West
    // entry is still null.
    location->westDoor = MakeDoor("WestDoor");
    EXPECT_EQ(&location->Doors(), &doors);
    EXPECT_EQ(location->Doors()[2].second, nullptr) << "the map is built once";
}

TEST_F(LocationTest, WallsListEverySideAndPartsShowExactlyWhileVisible)
{
    Wall* west = MakeWall("WestWall");
    location->westWall = west;
    const auto& walls = location->Walls();
    ASSERT_EQ(walls.size(), 4u);
    // Walls follow the same order as doors, South, North, West, East, so index 2 is West.
    EXPECT_EQ(walls[2].first, Direction::West);
    EXPECT_EQ(walls[2].second, west);
    EXPECT_EQ(walls[0].second, nullptr);

    west->SetVisible(false);
    EXPECT_FALSE(west->GetGameObject().ActiveSelf());
    west->SetVisible(true);
    EXPECT_TRUE(west->GetGameObject().ActiveSelf());
    EXPECT_TRUE(west->Visible());
}

TEST_F(LocationTest, TheAvatarStartsInTheMiddleUnlessTheTemplateSaysOtherwise)
{
    // Hexes are counted from 0, so the middle of a board of seven by seven is 3 in both
    // directions.
    EXPECT_EQ(location->PlayerPos(), (Position{3, 3}));
    location->onyraPos = {1, 5};
    EXPECT_EQ(location->PlayerPos(), (Position{1, 5}));
}

TEST_F(LocationTest, TheLocationsBoardIsSevenBySevenFlatHexes)
{
    const Game::Camera::HexGridMath& grid = location->HexGrid();
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.Columns(), 7);
    EXPECT_FLOAT_EQ(grid.Settings().HexSize(), 0.86f);
    EXPECT_TRUE(grid.Settings().IsFlat());
    EXPECT_EQ(grid.Settings().SubGridScale(), 3);
    EXPECT_EQ(&location->HexGrid(), &grid);
}

TEST_F(LocationTest, BlockingMarkersReplaceTheOldOnesOnTheirHexesJustAboveTheFloor)
{
    const std::vector<Position> first{{0, 0}, {6, 6}, {2, 3}};
    // Three markers first, then two others. A count of two afterwards shows that the second call
    // replaced the first set; adding to it would have left five.
    location->RefreshBlockingHexes(&first);
    const std::vector<Position> hexes{{1, 2}, {4, 4}};
    location->RefreshBlockingHexes(&hexes);

    Engine::Transform& group = location->HexesParent();
    EXPECT_EQ(group.Parent(), &root->GetTransform());
    EXPECT_EQ(group.GetGameObject().Name(), "BlockingHexes");
    ASSERT_EQ(group.ChildCount(), 2u);
    const char* names[] = {"BlockHex (1, 2)", "BlockHex (4, 4)"};
    for (std::size_t i = 0; i < 2; ++i) {
        Engine::Transform& marker = *group.GetChild(i);
        EXPECT_EQ(marker.GetGameObject().Name(), names[i]);
        Engine::Vector3 centre = location->HexGrid().HexToLocalPoint(hexes[i]);
        EXPECT_FLOAT_EQ(marker.LocalPosition().x, centre.x);
        EXPECT_FLOAT_EQ(marker.LocalPosition().y, 0.1f);
        EXPECT_FLOAT_EQ(marker.LocalPosition().z, centre.z);
    }

    // A null list removes the markers but keeps their group, which HideBlockedHexes then
    // deactivates as a whole.
    location->RefreshBlockingHexes(nullptr);
    EXPECT_EQ(group.ChildCount(), 0u);
    location->HideBlockedHexes();
    EXPECT_FALSE(group.GetGameObject().ActiveSelf());
}

TEST_F(LocationTest, AnExistingMarkerGroupIsTakenOver)
{
    // The group is prepared by hand under the name the location looks for. It must be reused, and
    // the child left in it cleared away like any older marker.
    Engine::GameObject* group = Engine::GameObject::Create("BlockingHexes", root->GetTransform());
    Engine::GameObject::Create("Old", group->GetTransform());
    location->RefreshBlockingHexes(nullptr);
    EXPECT_EQ(&location->HexesParent(), &group->GetTransform());
    EXPECT_EQ(group->GetTransform().ChildCount(), 0u);
}

TEST_F(LocationTest, TheCarIsLookedUpEachTimeAndQuestObjectsOnce)
{
    // Asking before the car exists must not fix the answer at null, since the car added later
    // still has to be found.
    EXPECT_EQ(location->GetCarController(), nullptr);
    Engine::GameObject* car = Engine::GameObject::Create("Car", root->GetTransform());
    car->SetActive(false);
    auto* carController = car->AddComponent<Game::Rooms::CarController>();
    EXPECT_EQ(location->GetCarController(), carController) << "an inactive car is found too";

    auto* quest =
        Engine::GameObject::Create("Box", root->GetTransform())->AddComponent<Game::Rooms::QuestTouchObject>();
    ASSERT_EQ(location->QuestTouchObjects().size(), 1u);
    EXPECT_EQ(location->QuestTouchObjects()[0].Get(), quest);
    Engine::GameObject::Create("Late", root->GetTransform())->AddComponent<Game::Rooms::QuestTouchObject>();
    EXPECT_EQ(location->QuestTouchObjects().size(), 1u) << "collected on the first call";
}

TEST_F(LocationTest, OnlyADungeonPlaceholderNamesItsDungeon)
{
    auto* actor =
        Engine::GameObject::Create("Trader", root->GetTransform())->AddComponent<Game::Rooms::ActorPlaceholder>();
    actor->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 90, 0));
    actor->x = 2;
    actor->y = 5;
    actor->dungeonKind = "dungeon_1";
    actor->typeActor = Game::Rooms::TypeActor::Trader;
    // The field is already filled in here, yet the getter withholds it until the type is Dungeon.
    EXPECT_EQ(actor->DungeonKind(), "");
    actor->typeActor = Game::Rooms::TypeActor::Dungeon;
    EXPECT_EQ(actor->DungeonKind(), "dungeon_1");
    EXPECT_EQ(actor->GetPosition(), (Position{2, 5}));
    // The angle comes back out of a quaternion, so it is compared with a small tolerance.
    EXPECT_NEAR(actor->YRotation(), 90.0f, 1e-3f);

    auto* map = root->AddComponent<Game::Rooms::ActorsMap>();
    // An inactive placeholder counts too: the trader and this one make two.
    Engine::GameObject::Create("Hidden", root->GetTransform())->SetActive(false);
    root->GetTransform().Find("Hidden")->GetGameObject().AddComponent<Game::Rooms::ActorPlaceholder>();
    EXPECT_EQ(map->ActorPlaceholders().size(), 2u);
}

} // namespace
} // namespace TestSupport
