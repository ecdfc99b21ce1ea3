/*
 * Exercises RoomsLayout on small rooms described as JSON text. Each test parses its text through
 * JsonLoader, builds a layout from the resulting rooms, and compares doors in their printed form.
 * The first two tests run CheckDoors, which changes the layout by adding missing reverse doors, or
 * throws when doors contradict each other. The last test leaves CheckDoors out on purpose, so its
 * queries have to work on one-sided doors, and it also covers the conversion between directions,
 * grid positions and world vectors.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/GamePlay/Rooms/Model/RoomsLayout.h"
#include "Game/Utils/Exceptions.h"

namespace {

using Game::Direction;
using Game::Position;
using Game::Rooms::JsonLoader;
using Game::Rooms::RoomsLayout;

RoomsLayout Layout(const std::string& text)
{
    return RoomsLayout(JsonLoader::Read(text)->Rooms);
}

// The door list is dereferenced without a check, so the room must exist and have a list, even an
// empty one. The texts keep the order of the list, which lets the tests see where CheckDoors puts
// a new door.
std::vector<std::string> DoorTexts(const RoomsLayout& layout, const std::string& kind)
{
    std::vector<std::string> texts;
    for (const auto& door : *layout.GetRoom(kind)->Doors) texts.push_back(door.ToString());
    return texts;
}

TEST(RoomsLayoutTest, CheckDoorsMirrorsEachDoorOnceAndRefusesBrokenOnes)
{
    // `doorsOfB` is compared only when `error` is empty; a case that must throw leaves it blank.
    struct Case {
        std::string rooms;
        std::string error;
        std::vector<std::string> doorsOfB;
    };
    const std::vector<Case> cases{
        {R"([{"Kind": "a", "Doors": [{"Room": "b", "Direction": "East", "IsLock": true, "KeyItem": "k",
              "NeedLevel": 3}]}, {"Kind": "b", "Doors": []}])",
         "",
         {"[a, West, True, key=k, needLevel=3]"}},
        {R"([{"Kind": "a", "Doors": [{"Room": "b", "Direction": "East"}]},
             {"Kind": "b", "Doors": [{"Room": "a", "Direction": "West", "NeedLevel": 9}]}])",
         "",
         {"[a, West, False, key=, needLevel=9]"}},
        {R"([{"Kind": "a", "Doors": [{"Room": "b", "Direction": "East"}]},
             {"Kind": "b", "Doors": [{"Room": "c", "Direction": "West"}]}, {"Kind": "c", "Doors": []}])",
         "Incorrect doors a : [b, East, False, key=, needLevel=0] and b : [c, West, False, key=, needLevel=0]",
         {}},
        {R"([{"Kind": "a", "Doors": [{"Room": "z", "Direction": "North"}]}, {"Kind": "b", "Doors": []}])",
         "Door North in room a leads to non-existent room z",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rooms);
        // The case holds just the array of rooms, so it is wrapped into the object with the
        // "Rooms" key that the loader reads.
        RoomsLayout layout = Layout(R"({"Rooms": )" + c.rooms + "}");
        if (!c.error.empty()) {
            try {
                layout.CheckDoors();
                ADD_FAILURE() << "no error";
            } catch (const Game::ArgumentException& error) {
                EXPECT_EQ(error.what(), c.error);
            }
            continue;
        }
        layout.CheckDoors();
        EXPECT_EQ(DoorTexts(layout, "b"), c.doorsOfB);
        // The mirrored door now exists in both rooms, so a second run has to recognise it instead
        // of adding another one.
        layout.CheckDoors();
        EXPECT_EQ(DoorTexts(layout, "b"), c.doorsOfB) << "a second check changes nothing";
    }
}

TEST(RoomsLayoutTest, ADoorIntoItsOwnRoomGetsItsReverseDoorToo)
{
    RoomsLayout layout = Layout(R"({"Rooms": [{"Kind": "a", "Doors": [
        {"Room": "a", "Direction": "East"}, {"Room": "b", "Direction": "North"}]}, {"Kind": "b", "Doors": []}]})");
    layout.CheckDoors();
    // The reverse of the East door goes to the end of the same list it came from, after both
    // original doors.
    EXPECT_EQ(DoorTexts(layout, "a"),
              (std::vector<std::string>{"[a, East, False, key=, needLevel=0]", "[b, North, False, key=, needLevel=0]",
                                        "[a, West, False, key=, needLevel=0]"}));
    EXPECT_EQ(DoorTexts(layout, "b"), (std::vector<std::string>{"[a, South, False, key=, needLevel=0]"}));
}

TEST(RoomsLayoutTest, DoorQueriesAndRoomCells)
{
    auto rooms = JsonLoader::Read(R"({"Rooms": [{"Kind": "a", "Doors": [{"Room": "b", "Direction": "East"}]},
        {"Kind": "b", "Doors": []}]})")
                     ->Rooms;
    // Room "c" is added by hand because it needs to have no door list at all, unlike "b", whose
    // list is present but empty.
    rooms.push_back(std::make_shared<Game::Rooms::Room>("c", "", "", std::nullopt, false));
    RoomsLayout layout(rooms);
    std::string toRoom;
    // Room "b" has no door of its own here; the answer comes from the East door of "a", seen from
    // its far end as West.
    EXPECT_TRUE(layout.HasDoor(*layout.GetRoom("b"), Direction::West, toRoom)) << "found from the other side";
    EXPECT_EQ(toRoom, "a");
    EXPECT_FALSE(layout.HasDoor(*layout.GetRoom("b"), Direction::North, toRoom));
    EXPECT_EQ(layout.GetRoomByDirection("a", Direction::East), layout.GetRoom("b"));
    EXPECT_EQ(layout.GetRoomByDirection("a", Direction::West), nullptr);
    EXPECT_EQ(layout.GetRoomByDirection("c", Direction::West), nullptr) << "a room without a door list";
    // The first argument is the room reached and the second the room left: "a" has an East door to
    // "b". The swapped call finds nothing, since the list of "b" is empty.
    EXPECT_EQ(layout.DirectionFromRoom("b", "a"), Direction::East);
    EXPECT_EQ(layout.DirectionFromRoom("a", "b"), std::nullopt);

    EXPECT_EQ(RoomsLayout::GetPositionForDirection(Direction::North, {2, 3}), Position(2, 4));
    EXPECT_EQ(RoomsLayout::GetPositionForDirection(Direction::South, {2, 3}), Position(2, 2));
    EXPECT_EQ(RoomsLayout::GetPositionForDirection(Direction::West, {2, 3}), Position(1, 3));
    EXPECT_EQ(RoomsLayout::GetPositionForDirection(Direction::East, {2, 3}), Position(3, 3));
    // A value outside the four directions gives (0, 0), not the starting position.
    EXPECT_EQ(RoomsLayout::GetPositionForDirection(static_cast<Direction>(7), {2, 3}), Position(0, 0));
    // Column 2 becomes x = 30 and row 4 becomes z = 80, which is 15 units a column and 20 a row; y
    // stays 0.
    const auto vector = RoomsLayout::RoomVector({2, 4});
    EXPECT_EQ((std::array{vector.x, vector.y, vector.z}), (std::array{30.0f, 0.0f, 80.0f}));

    EXPECT_EQ(layout.GetPositionForRoom("nowhere"), Position(0, 0));
    layout.SetPositionForRoom("b", {2, 4});
    // This is the negated room vector, the shift that brings the room back to the origin.
    const auto toOrigin = layout.PositionForRoom("b");
    EXPECT_EQ((std::array{toOrigin.x, toOrigin.y, toOrigin.z}), (std::array{-30.0f, 0.0f, -80.0f}));
}

} // namespace
