/*
 * Tests the model of a level and its rooms, from JSON text to characters on a board. Text goes
 * through JsonLoader into a Level that holds rooms with doors, enemies and prizes, and it comes
 * back through Write or SaveLevel. Other tests cover what the model relies on: directions and
 * their opposites, the short text form of an enemy, and the placing of characters in a room. Many
 * comparisons are exact on text, so a change of key order, spacing or wording in the model shows
 * up here.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Common/Direction.h"
#include "Game/GamePlay/Rooms/Model/JsonLoader.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::BattleEnemyModel;
using Game::Direction;
using Game::Position;
using Game::Rooms::Door;
using Game::Rooms::JsonLoader;
using Game::Rooms::Level;
using Game::Rooms::Room;
namespace Directions = Game::DirectionOperations;

std::unique_ptr<Level> Read(const std::string& text)
{
    return JsonLoader::Read(text);
}

// Turns the outcome into text, so that a table of cases can compare messages. Another exception
// type is not caught and fails the test, and input that is wrongly accepted shows as "no error" in
// the comparison.
std::string ErrorOf(const std::string& text)
{
    try {
        Read(text);
    } catch (const Game::ArgumentException& error) {
        return error.what();
    }
    return "no error";
}

TEST(LevelReaderTest, KeysInAnyCaseAndOrderWithTheDefaultsOfMissingOnes)
{
    // Keys match in any case, and so do enum names such as "east" and "hard". The door's "iskey"
    // is not a known key and is passed over: the door stays unlocked and without a key item.
    const auto level = Read(R"({"rooms": [
        {"doors": [{"room": "b", "DIRECTION": "east", "iskey": 1}], "KIND": "a", "IsStartRoom": true,
         "typepatrolroom": "PatrolBoss", "pvpprizes": {"hard": ["p1", "p2"], "Easy": []},
         "enemies": [{"kind": "en_wolf", "level": 2}], "DailyPrize": ["d"]},
        {"Kind": "b", "Doors": [{"Room": "a", "Direction": "West", "IsLock": true, "KeyItem": "k", "NeedLevel": 4}],
         "Location": "Maps/b", "LocationPrefab": "loc_b", "Showed": true, "Visited": true}],
        "fogassetname": "fog", "bakediswholly": false})");
    ASSERT_EQ(level->Rooms.size(), 2u);
    EXPECT_EQ(level->FogAssetName, "fog");
    EXPECT_FALSE(level->BakedIsWholly);
    // ToAsset is not in the text and defaults to true, as BakedIsWholly does, which is why the
    // text sets the latter to false.
    EXPECT_TRUE(level->ToAsset);
    EXPECT_EQ(level->DirectionalLight, "");

    const Room& a = *level->Rooms[0];
    EXPECT_EQ(a.Kind, "a");
    EXPECT_TRUE(a.IsStartRoom());
    EXPECT_EQ(a.TypePatrolRoom, Game::TypePatrolRoom::PatrolBoss);
    ASSERT_EQ(a.Doors->size(), 1u);
    const Door& east = a.Doors->front();
    EXPECT_EQ(east.Direction, Direction::East);
    EXPECT_EQ(east.Room, "b");
    EXPECT_FALSE(east.IsLock);
    EXPECT_EQ(east.KeyItem, "");
    EXPECT_EQ(east.NeedLevel, 0);
    ASSERT_TRUE(a.Enemies);
    EXPECT_EQ(a.Enemies->front().Kind, "en_wolf");
    EXPECT_EQ(a.Enemies->front().Level, 2);
    // Health is optional, so a missing value stays distinct from 0, which would mean a dead enemy.
    EXPECT_FALSE(a.Enemies->front().Health);
    ASSERT_TRUE(a.PVPPrizes);
    ASSERT_EQ(a.PVPPrizes->size(), 2u);
    // The prizes keep the order of the text: Hard stands first although Easy is the lower
    // difficulty. Easy is kept too, with an empty list.
    EXPECT_EQ(a.PVPPrizes->at(0).first, Game::Difficult::Hard);
    EXPECT_EQ(a.PVPPrizes->at(0).second, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(a.dailyPrize, (std::vector<std::string>{"d"}));
    EXPECT_FALSE(a.Showed);

    const Room& b = *level->Rooms[1];
    EXPECT_FALSE(b.IsStartRoom());
    EXPECT_EQ(b.TypePatrolRoom, Game::TypePatrolRoom::PatrolStartRoom);
    EXPECT_EQ(b.ActorMap, "Maps/b");
    EXPECT_EQ(b.LocationPrefabName(), "loc_b");
    // A missing list is absent, not empty. The writer later keeps the two apart as null and [].
    EXPECT_FALSE(b.Enemies);
    EXPECT_FALSE(b.PVPPrizes);
    EXPECT_FALSE(b.dailyPrize);
    // Unlike in room a, these flags come from the text and not from the default of false.
    EXPECT_TRUE(b.Showed && b.Visited);
    EXPECT_EQ(b.Doors->front().ToString(), "[a, West, True, key=k, needLevel=4]");
    // The look-up returns the level's own room, not a copy. Unlike the JSON keys, room kinds are
    // case-sensitive, so "B" finds nothing and gives null.
    EXPECT_EQ(level->GetRoom("b").get(), &b);
    EXPECT_EQ(level->GetRoom("B"), nullptr);
}

// An object without keys is valid and takes the defaults, whereas an empty text is refused as
// holding no level.
TEST(LevelReaderTest, AnEmptyObjectIsANewLevel)
{
    const auto level = Read("{}");
    EXPECT_TRUE(level->Rooms.empty());
    EXPECT_TRUE(level->BakedIsWholly);
    EXPECT_TRUE(level->ToAsset);
}

// A message leads to the fault by position, counting rooms and doors from 1. Once the kind is
// known, a missing member also names the room, so the missing Doors mentions room 'a' while the
// missing Kind cannot.
TEST(LevelReaderTest, BadInputNamesTheRoomAndTheKey)
{
    struct Case {
        std::string text;
        std::string message;
    };
    // The value that was refused is repeated in the message, in double quotes if it was a string
    // and bare if it was a number, as with "Up" and 7.
    const std::vector<Case> cases{
        {R"({"Rooms": [{"Doors": []}]})", "level, room 1: the member 'Kind' is missing"},
        {R"({"Rooms": [{"Kind": "a"}]})", "level, room 1: room 'a': the member 'Doors' is missing"},
        {R"({"Rooms": [{"Kind": "a", "Doors": [{"Direction": "Up"}]}]})",
         "level, room 1, door 1: the member 'Direction' has no value \"Up\""},
        {R"({"Rooms": [{"Kind": "a", "Doors": [], "TypePatrolRoom": "Nowhere"}]})",
         "level, room 1: the member 'TypePatrolRoom' has no value \"Nowhere\""},
        {R"({"Rooms": [{"Kind": "a", "Doors": [], "PVPPrizes": {"Insane": []}}]})",
         "level, room 1, PVPPrizes: no difficulty 'Insane'"},
        {R"({"Rooms": [{"Kind": "a", "Doors": [{"Direction": 7}]}]})",
         "level, room 1, door 1: the member 'Direction' has no value 7"},
        {"", "level: no level in the text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
}

// The writer puts out members that still have their default, with null for absent optional ones.
// Some keys are written in another case than the input used, such as isStartRoom, and can be read
// back because the reader ignores case.
TEST(LevelWriterTest, WritesEveryKeyOnOneCompactLineAndReadsBackTheSame)
{
    const auto level = Read(R"({"Rooms": [
        {"Kind": "a", "IsStartRoom": true, "Doors": [{"Room": "b", "Direction": "East", "NeedLevel": 3}],
         "PVPPrizes": {"Normal": ["p"]}, "Enemies": [{"Kind": "en_wolf", "Level": 2, "Health": 5}]},
        {"Kind": "b", "Doors": []}], "ToAsset": false})");
    const std::string text = JsonLoader::Write(*level);
    EXPECT_EQ(text,
              R"({"Rooms":[{"Kind":"a","Location":"","LocationPrefab":"","TypePatrolRoom":"PatrolStartRoom",)"
              R"("Doors":[{"Direction":"East","Room":"b","IsLock":false,"KeyItem":"","NeedLevel":3}],)"
              R"("Enemies":[{"Kind":"en_wolf","Level":2,"Health":5,"Stars":0,"AbilitiesLevels":null,)"
              R"("PassivesLevels":null,"HealthChangedTime":null}],"PVPPrizes":{"Normal":["p"]},"dailyPrize":null,)"
              R"("isStartRoom":true,"Showed":false,"Visited":false,"MarkerPrefab":null,)"
              R"("MarkerPrefabAnimation":null,"IsFake":false},)"
              R"({"Kind":"b","Location":"","LocationPrefab":"","TypePatrolRoom":"PatrolStartRoom","Doors":[],)"
              R"("Enemies":null,"PVPPrizes":null,"dailyPrize":null,"isStartRoom":false,"Showed":false,)"
              R"("Visited":false,"MarkerPrefab":null,"MarkerPrefabAnimation":null,"IsFake":false}],)"
              R"("FogAssetName":"","BakedIsWholly":true,"DirectionalLight":"","ToAsset":false})");
    // Writing again what was read from the written text gives the same characters, so the nulls
    // must be read as absent values and not as errors.
    EXPECT_EQ(JsonLoader::Write(*Read(text)), text);
}

TEST(LevelModelTest, TextFormsAreThoseOfTheLogs)
{
    const auto level = Read(R"({"Rooms": [
        {"Kind": "a", "LocationPrefab": "loc", "TypePatrolRoom": "PatrolBoss",
         "Doors": [{"Room": "b", "Direction": "East"}, {"Room": "c", "Direction": "North", "KeyItem": "k"}],
         "PVPPrizes": {"Easy": ["p1", "p2"], "Hard": ["p3"]}},
        {"Kind": "b", "Doors": []}]})");
    // Doors are joined by "; ", but each group of prizes is followed by it, so a room with prizes
    // ends in "; ]". The key of the first door is empty and still leaves its "key=" in the text.
    EXPECT_EQ(level->ToString(),
              "Level: [ [Kind=a, TypePatrolRoom=PatrolBoss, LocationPRefab=loc, Doors=[b, East, False, key=, "
              "needLevel=0]; [c, North, False, key=k, needLevel=0], PVPPrizs = (Easy:p1,p2); (Hard:p3); ]; "
              "[Kind=b, TypePatrolRoom=PatrolStartRoom, LocationPRefab=, Doors=, PVPPrizs = ]]");
    // A room whose door list is absent prints the same as one with an empty list, and ToString
    // must not read the missing list.
    const Room noDoors("x", "", "", std::nullopt, false);
    EXPECT_EQ(noDoors.ToString(), "[Kind=x, TypePatrolRoom=PatrolStartRoom, LocationPRefab=, Doors=, PVPPrizs = ]");
}

// The reader keeps two doors on one side, and GetDoor then returns the first. The limit of one
// door is kept by AddDoor, which replaces: three doors read plus one for North make four, because
// n2 takes the place of n1. RemoveDoor then takes both East doors and leaves two.
TEST(LevelModelTest, AtMostOneDoorPerSideThroughAddDoorAndRemoveDoorTakesEveryOne)
{
    const auto level = Read(R"({"Rooms": [{"Kind": "a", "Doors": [
        {"Room": "b", "Direction": "East"}, {"Room": "c", "Direction": "East"}, {"Room": "d", "Direction": "West"}]}]})");
    Room& room = *level->Rooms[0];
    EXPECT_EQ(room.GetDoor(Direction::East)->Room, "b");
    room.AddDoor(Direction::North, "n1", false, "", 0);
    room.AddDoor(Direction::North, "n2", true, "key", 7);
    ASSERT_EQ(room.Doors->size(), 4u);
    EXPECT_EQ(room.GetDoor(Direction::North)->ToString(), "[n2, North, True, key=key, needLevel=7]");
    room.RemoveDoor(Direction::East);
    ASSERT_EQ(room.Doors->size(), 2u);
    EXPECT_EQ(room.GetDoor(Direction::East), nullptr);
    room.ClearDoors();
    EXPECT_EQ(room.GetDoor(Direction::West), nullptr);
}

TEST(LevelModelTest, TheTemplateNameComesFromTheActorsMapOnceAndAMissingMapNamesItsPath)
{
    Room named("a", "Maps/a", "loc_a", std::vector<Door>{}, false);
    // A room with its own template name does not need the look-up, so none is passed.
    EXPECT_EQ(named.LocationPrefab(nullptr), "loc_a");

    int lookups = 0;
    // Knows the single map Maps/b, but gives no template name for it. That separates a map without
    // a template, which falls back to DefaultLocation, from a map that does not exist, which is an
    // error.
    const Room::ActorsMapLookup noTemplate = [&lookups](const std::string& path, bool& found) {
        ++lookups;
        found = path == "Maps/b";
        return std::optional<std::string>();
    };
    Room fromMap("b", "Maps/b", "", std::vector<Door>{}, false);
    EXPECT_EQ(fromMap.LocationPrefab(noTemplate), "DefaultLocation");
    EXPECT_EQ(fromMap.LocationPrefab(noTemplate), "DefaultLocation");
    // The second call is answered from the name found by the first, so the map is looked up once.
    EXPECT_EQ(lookups, 1);

    Room missing("c", "Maps/c", "", std::vector<Door>{}, false);
    try {
        // For Maps/c the look-up reports that nothing was found. The error must carry the path,
        // since the room's kind alone would not tell which map is absent.
        missing.LocationPrefab(noTemplate);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "null actorsMap, ActorMap:Maps/c");
    }
}

TEST(DirectionOperationsTest, TheSidesAndTheirRefusals)
{
    EXPECT_EQ(Directions::AllDirections(),
              (std::array{Direction::North, Direction::South, Direction::West, Direction::East}));
    // Listed in the order of AllDirections, so entry i is the opposite of side i: North and South
    // swap, and so do West and East.
    const std::array<Direction, 4> inverse{Direction::South, Direction::North, Direction::East, Direction::West};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Directions::Invert(Directions::AllDirections()[i]), inverse[i]);
    EXPECT_EQ(Directions::HexByDirection(Direction::North), Position(3, 7));
    EXPECT_EQ(Directions::HexEnterRoom(Direction::West), Position(2, 3));
    EXPECT_FLOAT_EQ(Directions::PositionByDirectionForArrows(Direction::North).z, 5.7f);
    EXPECT_FLOAT_EQ(Directions::AnglesByDirection(Direction::East).y, -90.0f);
    // An unknown name gives an empty result and no exception, while an enum value outside the four
    // sides throws, as checked below.
    EXPECT_EQ(Directions::FromName("wEST"), Direction::West);
    EXPECT_EQ(Directions::FromName("Up"), std::nullopt);

    const auto bad = static_cast<Direction>(9);
    // The inner catch checks the message and throws again, so that EXPECT_THROW can still confirm
    // the type. Without the second throw the exception would be swallowed and the check would
    // fail.
    EXPECT_THROW(
        {
            try {
                Directions::Invert(bad);
            } catch (const Game::ArgumentException& error) {
                EXPECT_STREQ(error.what(), "Unknown direction: 9");
                throw;
            }
        },
        Game::ArgumentException);
    try {
        Directions::VectorByDirection(bad);
        ADD_FAILURE() << "no error";
    } catch (const Game::ArgumentException& error) {
        // This message has no space before the number, unlike the one from Invert, and the
        // comparison is exact.
        EXPECT_STREQ(error.what(), "Unknown direction:9");
    }
}

// The short form is kind:level:health. A missing level becomes 1, a missing health stays empty,
// and parts after the third are ignored, so the 9 in the last case changes nothing, not even
// Stars.
TEST(BattleEnemyModelTest, TheShortFormAndTheLogForm)
{
    struct Case {
        std::string text;
        std::string kind;
        int level;
        std::optional<int> health;
    };
    const std::vector<Case> cases{
        {"en_bat", "en_bat", 1, std::nullopt},
        {"en_bat:5", "en_bat", 5, std::nullopt},
        {"en_bat:5:120", "en_bat", 5, 120},
        {"en_bat:5:120:9", "en_bat", 5, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BattleEnemyModel model = BattleEnemyModel::FromString(c.text);
        EXPECT_EQ(model.Kind, c.kind);
        EXPECT_EQ(model.Level, c.level);
        EXPECT_EQ(model.Health, c.health);
        EXPECT_EQ(model.Stars, 0);
    }
    // A level that is not a number is refused and does not fall back to 1.
    EXPECT_THROW(BattleEnemyModel::FromString("en_bat:five"), Game::ArgumentException);
    EXPECT_EQ(BattleEnemyModel::FromString("en_bat:5:120").ToString(), "en_bat:5: health = 120, Stars = 0");
    // Absent health prints as nothing between "= " and the comma, so the log does not show it as
    // 0.
    EXPECT_EQ(BattleEnemyModel::FromString("en_bat").ToString(), "en_bat:1: health = , Stars = 0");
}

class RoomCharactersTest : public TestSupport::ModelTest {
protected:
    // A one-hex wolf, so that the nearest free hex can be looked for.
    static std::shared_ptr<Game::Monster> Wolf(std::optional<int> health = std::nullopt)
    {
        // The row is a copy, so clearing its hexes leaves the dictionary as it is for other tests.
        PCharacterData row = Game::GameDictionaryHolder::GameDictionary()->GetMonsterInfo("en_wolf", 1);
        row.clear_boardhexes();
        return Game::Monster::Create(row, health);
    }
};

// Follows one living wolf, one dead enemy and one dead wolf on the player's side. Health decides
// only whether an enemy is taken into the room. The teams and the board are separate, so each step
// looks at both.
TEST_F(RoomCharactersTest, AnEnemyWithoutHealthIsLeftOutAPlayerCharacterIsPlacedWhateverItsHealth)
{
    Room room("a", "", "", std::vector<Door>{}, false);
    const auto alive = Wolf();
    const auto dead = Wolf(0);
    const auto fallen = Wolf(0);
    room.AddCharacter(alive, true, Position(1, 1));
    room.AddCharacter(dead, true, Position(2, 2));
    // Asks for the hex that alive already holds, which forces the search for the nearest free one.
    room.AddCharacter(fallen, false, Position(1, 1));

    EXPECT_EQ(room.EnemyTeamAsCharacters(), (std::vector<std::shared_ptr<Game::Character>>{alive}));
    EXPECT_EQ(room.PlayerTeamAsCharacters(), (std::vector<std::shared_ptr<Game::Character>>{fallen}));
    EXPECT_EQ(room.EnemyTeam().size(), 1u);
    EXPECT_EQ(room.Board().GetOccupant(Position(1, 1)), alive.get());
    EXPECT_TRUE(room.Board().IsHexFree(Position(2, 2)));
    EXPECT_NE(fallen->HexPosition(), Position(1, 1)) << "moved to the nearest free hex";
    EXPECT_EQ(room.Board().GetOccupant(fallen->HexPosition()), fallen.get());
    // The player's team comes before the enemies, although the enemy was added first.
    EXPECT_EQ(room.AllCharacters(), (std::vector<std::shared_ptr<Game::Character>>{fallen, alive}));

    // New blocking hexes bring a new, empty board. The teams keep their members, so the room lists
    // two characters while their hexes are free, and a character must be added again to stand on
    // the board.
    room.SetBlockingHexes({Position(0, 0)});
    EXPECT_FALSE(room.Board().InBoard(Position(0, 0)) && room.Board().IsHexFree(Position(0, 0)));
    EXPECT_TRUE(room.Board().IsHexFree(Position(1, 1))) << "the new board holds no one";
    EXPECT_EQ(room.AllCharacters().size(), 2u);

    // Puts the wolf on the new board, so the check for a free hex after clearing has something to
    // prove.
    room.AddCharacter(alive, true, Position(1, 1));
    room.ClearAllCharacters();
    EXPECT_TRUE(room.AllCharacters().empty());
    // Clearing disposes of the enemies but not of the player's characters, which live on when the
    // room is emptied.
    EXPECT_TRUE(alive->IsDisposed());
    EXPECT_FALSE(fallen->IsDisposed());
    EXPECT_TRUE(room.Board().IsHexFree(Position(1, 1)));

    const auto nowhere = Wolf();
    // Without a position argument the character's own position would have to serve, and a new wolf
    // has none. That is an assertion, not an ArgumentException.
    EXPECT_THROW(room.AddCharacter(nowhere, false), Game::Logger::AssertException);
}

// A level name becomes part of a path, so it is limited to 1 to 64 characters, and the accepted
// example uses lower-case letters, a digit, an underscore and a hyphen. Dots, slashes, spaces and
// an embedded zero are refused, which keeps a name from choosing another folder or file type.
TEST(LevelSaveTest, WritesUnderTheLevelsFolderAndRefusesAnyOtherName)
{
    const TestSupport::TempFolder temp;
    // Sends both saving and loading to the temporary folder for as long as this object lives, so
    // it has to stay in scope to the end of the test.
    const TestSupport::ScopedResourcesRoot root(temp.Path());
    const auto level = Read(R"({"Rooms": [{"Kind": "a", "Doors": []}]})");
    const auto file = JsonLoader::SaveLevel(*level, "city_9-a");
    EXPECT_EQ(file, temp.Path() / "Levels" / "city_9-a.json");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), JsonLoader::Write(*level));
    EXPECT_EQ(JsonLoader::GetLevel("city_9-a")->Rooms.front()->Kind, "a");

    // The length is passed with the last name because the literal would otherwise end at its zero
    // and become the valid name "a".
    for (const std::string& name : {std::string(), std::string(65, 'a'), std::string("../x"), std::string("a.b"),
                                    std::string("a b"), std::string("/tmp/x"), std::string("a\0b", 3)}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(JsonLoader::SaveLevel(*level, name), Game::ArgumentException);
    }
    // The longest name that is accepted, next to the 65 characters refused above.
    EXPECT_NO_THROW(JsonLoader::SaveLevel(*level, std::string(64, 'a')));
    // Two files stand for the two accepted names. The second count shows that the temporary folder
    // holds nothing but Levels, so no refused name, "../x" among them, left a file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path() / "Levels"), {}), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);

    try {
        // A level that does not exist is an exception and not a null result, and the message gives
        // the path without the root or the .json ending.
        JsonLoader::GetLevel("nowhere");
        ADD_FAILURE() << "no error";
    } catch (const Game::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "No level Levels/nowhere");
    }
}

} // namespace
