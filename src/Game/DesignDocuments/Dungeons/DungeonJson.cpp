/*
 * Builds a dungeon definition from the text of one JSON document, working from the top down.
 * ReadDungeonJson parses the text and passes each difficulty to ReadDifficulty, which passes rooms
 * to ReadRoom and prizes to ReadChest. Nested objects get a label that extends their parent's, so
 * an error message spells out the path to the faulty member. The first failure throws, so a partly
 * read dungeon is never returned. The result holds its own copies and does not depend on the
 * parsed tree.
 */
#include "Game/DesignDocuments/Dungeons/DungeonJson.h"

#include <array>

#include "Game/DesignDocuments/DocumentReading.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dungeons {

using Documents::Json;
using Documents::JsonObject;
using Documents::NameMatch;

namespace {

// Parent "dungeon 'a'", word "difficulty" and index 0 give "dungeon 'a', difficulty 1".
std::string Numbered(const std::string& parent, std::string_view word, std::size_t index)
{
    return parent + ", " + std::string(word) + " " + std::to_string(index + 1);
}

Game::Difficult ReadDifficult(const JsonObject& object, std::string_view name, const Json& value)
{
    // The order must follow the enumerators' numbers, because the index found is cast to the
    // enumeration: "Hard" is at 2. Letter case counts, so "easy" is refused.
    static constexpr std::array<const char*, 3> names{"Easy", "Normal", "Hard"};
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (text == names[i]) return static_cast<Game::Difficult>(i);
        object.Fail("the member '" + std::string(name) + "' must be Easy, Normal or Hard, not '" + text + "'");
    }
    // The enumeration has a fixed 32-bit underlying type, so it can hold a number such as 7 that
    // names no enumerator. Null ends up here as well and is refused by AsInt.
    return static_cast<Game::Difficult>(object.AsInt(name, value));
}

DungeonChest ReadChest(const JsonObject& object)
{
    DungeonChest chest;
    // May stay empty here; a chest without a kind is refused only when it becomes a message.
    chest.Kind = object.Text("Kind");
    chest.IsOpen = object.Bool("IsOpen", false);
    chest.Probability = object.Float("Probability", 0);
    chest.IsGenerate = object.NullableBool("IsGenerate");
    return chest;
}

DungeonEnemy ReadRoom(const JsonObject& object)
{
    DungeonEnemy room;
    room.RoomKind = object.Text("RoomKind");
    room.IsBoss = object.Bool("IsBoss", false);
    // Enemies are wrapped directly instead of through Object, which would pass on the dungeon's
    // exact matching; their names are read in any letter case.
    if (const Json* team = object.Array("EnemyTeam", true))
        for (std::size_t i = 0; i < team->size(); ++i)
            room.EnemyTeam.push_back(Documents::ReadBattleEnemyModel(
                JsonObject((*team)[i], Numbered(object.What(), "enemy", i), NameMatch::IgnoreCase)));
    // Null is sorted out first because JsonObject refuses a node that is no object; "Chest": null
    // means a room without a chest.
    if (const Json* chest = object.Find("Chest"); chest && !chest->is_null())
        room.Chest = ReadChest(object.Object("Chest", *chest));
    room.WasBattle = object.Bool("WasBattle", false);
    room.DamageForSimulate = object.Int("DamageForSimulate", 0);
    return room;
}

DungeonDifficult ReadDifficulty(const JsonObject& object)
{
    DungeonDifficult difficulty;
    const Json* value = object.Find("Difficult");
    // A missing member leaves Easy, but a null one is refused, unlike "CurrentDifficult" of the
    // dungeon.
    if (value) difficulty.Difficult = ReadDifficult(object, "Difficult", *value);
    if (const Json* prizes = object.Array("Prize", true))
        for (std::size_t i = 0; i < prizes->size(); ++i)
            difficulty.Prize.push_back(ReadChest(object.Object("prize " + std::to_string(i + 1), (*prizes)[i])));
    if (const Json* rooms = object.Array("Enemies", true))
        for (std::size_t i = 0; i < rooms->size(); ++i)
            difficulty.Enemies.push_back(ReadRoom(object.Object("room " + std::to_string(i + 1), (*rooms)[i])));
    difficulty.Visits = object.Int("Visits", 0);
    // The default of 0 fails the check that follows, which makes this member required in effect.
    difficulty.VisitsCooldown = object.Float("VisitsCooldown", 0);
    // The visits come back one per cooldown: without a positive cooldown they would never, or all at once.
    if (!(difficulty.VisitsCooldown > 0)) object.Fail("the member 'VisitsCooldown' must be above 0");
    difficulty.NeedLevel = object.Int("NeedLevel", 0);
    difficulty.CountGetPrize = object.Int("CountGetPrize", 0);
    difficulty.CurrentVisits = object.Int("CurrentVisits", 0);
    difficulty.LastTimeVisit = object.NullableDouble("LastTimeVisit").value_or(0.0);
    return difficulty;
}

} // namespace

DungeonJson ReadDungeonJson(std::string_view text)
{
    auto document = Documents::ParseDocument(text);
    if (!document) throw ArgumentException("dungeon: the document holds no object");
    std::optional<std::string> kind;
    // The kind is read first, under a plain label, because the real label is built from it. A
    // document that is no object skips this and is refused by the constructor on the next line, as
    // "dungeon #1".
    if (document->is_object()) kind = JsonObject(*document, "dungeon", NameMatch::Exact).Text("Kind");
    const JsonObject object(*document, Documents::Label("dungeon", kind, 0), NameMatch::Exact);

    DungeonJson dungeon;
    dungeon.Kind = std::move(kind);
    dungeon.Map = object.Text("Map");
    if (const Json* difficulties = object.Array("Difficultes", true))
        for (std::size_t i = 0; i < difficulties->size(); ++i)
            dungeon.Difficultes.push_back(ReadDifficulty(
                JsonObject((*difficulties)[i], Numbered(object.What(), "difficulty", i), NameMatch::Exact)));
    if (const Json* current = object.Find("CurrentDifficult"); current && !current->is_null())
        dungeon.CurrentDifficult = ReadDifficult(object, "CurrentDifficult", *current);
    return dungeon;
}

} // namespace Game::Dungeons
