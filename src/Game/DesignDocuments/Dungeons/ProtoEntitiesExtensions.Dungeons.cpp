/*
 * Converts a dungeon definition into protobuf messages, from DungeonInfo down through
 * difficulties, prizes, rooms and chests. Each step returns a finished message that its caller
 * copies or moves into its own field, and the definition is only read. An exception at any depth
 * ends the whole conversion.
 */
#include "Game/DesignDocuments/Dungeons/ProtoEntitiesExtensions.Dungeons.h"

#include "Game/DesignDocuments/EnemyMessages.h"
#include "Game/Utils/Exceptions.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

const std::string& Present(const std::optional<std::string>& text, const char* name)
{
    // Only an absent text is refused; an empty one passes.
    if (!text) throw ArgumentNullException(name);
    return *text;
}

} // namespace

PDungeonDifficult DungeonDifficult(Difficult difficult)
{
    const auto value = static_cast<std::int32_t>(difficult);
    // The reader keeps any number, so this check is what stops a 3 from reaching the message. The
    // cast after it relies on both enumerations using 0 to 2 alike.
    if (value < 0 || value > 2) throw ArgumentException("Unknown difficult : " + std::to_string(value));
    return static_cast<PDungeonDifficult>(value);
}

::PDungeonPrize PDungeonPrize(const Dungeons::DungeonChest& prize)
{
    ::PDungeonPrize message;
    // Inside this namespace the function hides the message type of the same name, hence the
    // leading colons on the type.
    message.set_kind(Present(prize.Kind, "Kind"));
    message.set_probability(prize.Probability);
    return message;
}

::PDungeonChest PDungeonChest(const Dungeons::DungeonChest& chest)
{
    ::PDungeonChest message;
    message.set_kind(Present(chest.Kind, "Kind"));
    message.set_probability(chest.Probability);
    return message;
}

::PDungeonRoomInfo PDungeonRoomInfo(const Dungeons::DungeonEnemy& dungeonEnemy)
{
    ::PDungeonRoomInfo room;
    room.set_roomkind(Present(dungeonEnemy.RoomKind, "RoomKind"));
    // Calling mutable_chest alone would already create the chest, so it must stay behind the test.
    if (dungeonEnemy.Chest) *room.mutable_chest() = PDungeonChest(*dungeonEnemy.Chest);
    room.set_local_damageforsimulate(dungeonEnemy.DamageForSimulate);
    room.set_local_isboss(dungeonEnemy.IsBoss);
    for (const auto& enemy : dungeonEnemy.EnemyTeam) *room.add_enemyteam() = Documents::BattleEnemyMessage(enemy);
    return room;
}

::PDungeonDifficultInfo PDungeonDifficultInfo(const Dungeons::DungeonDifficult& difficult)
{
    ::PDungeonDifficultInfo info;
    info.set_difficult(DungeonDifficult(difficult.Difficult));
    info.set_needlevel(difficult.NeedLevel);
    info.set_visits(difficult.Visits);
    info.set_visitscooldown(difficult.VisitsCooldown);
    for (const auto& prize : difficult.Prize) *info.add_prizes() = PDungeonPrize(prize);
    for (const auto& room : difficult.Enemies) *info.add_local_roomsinfo() = PDungeonRoomInfo(room);
    return info;
}

::PDungeonInfo DungeonInfo(const Dungeons::DungeonJson& dungeon)
{
    ::PDungeonInfo info;
    info.set_kind(Present(dungeon.Kind, "Kind"));
    info.set_map(Present(dungeon.Map, "Map"));
    for (const auto& difficult : dungeon.Difficultes) *info.add_difficultes() = PDungeonDifficultInfo(difficult);
    return info;
}

} // namespace Game::ProtoEntitiesExtensions
