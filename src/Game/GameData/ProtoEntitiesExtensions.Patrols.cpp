/*
 * Builds the protobuf messages of patrol rooms and enemies from the plain patrol records. The room
 * conversion runs each enemy through PPatrolEnemy, so a single monster the dictionary lacks fails
 * the whole room.
 */
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Patrols.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"

namespace Game::ProtoEntitiesExtensions {

::PPatrolEnemy PPatrolEnemy(const Game::GameDictionary& dictionary, const PatrolEnemy& enemy)
{
    const std::int32_t health = dictionary.GetMonsterInfo(enemy.kind, enemy.level).health();
    ::PPatrolEnemy message;
    message.set_kind(enemy.kind);
    message.set_level(enemy.level);
    message.set_health(health);
    return message;
}

::PPatrolRoom PPatrolRoom(const PatrolRoom& patrolRoom, const Game::GameDictionary& dictionary)
{
    ::PPatrolRoom room;
    room.set_kind(patrolRoom.kind);
    room.set_typeroom(PatrolRoomType(patrolRoom.typePatrolRoom));
    room.set_prize(patrolRoom.prize);
    room.set_visited(patrolRoom.visited);
    for (const PatrolSupply& supply : patrolRoom.supply) *room.add_supply() = *PPatrolSupply(&supply);
    // A missing enemy list and an empty one give the same message, one with no enemies.
    if (patrolRoom.enemyTeam)
        for (const PatrolEnemy& enemy : *patrolRoom.enemyTeam) *room.add_enemies() = PPatrolEnemy(dictionary, enemy);
    return room;
}

} // namespace Game::ProtoEntitiesExtensions
