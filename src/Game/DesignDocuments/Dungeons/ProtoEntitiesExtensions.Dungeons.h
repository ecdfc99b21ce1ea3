#pragma once

#include "Game/DesignDocuments/Dungeons/DungeonJson.h"
#include "game_proto.dungeon.pb.h"

// The dungeon members of ProtoEntitiesExtensions: a dungeon definition document into the dungeon message of the
// design data. Each makes new messages. Texts the messages need and the document lacks are an
// ArgumentNullException naming the member. The player's progress kept in a document (visits, prizes taken,
// battles won) is not carried.
namespace Game::ProtoEntitiesExtensions {

// The same number for Easy, Normal and Hard; any other is an ArgumentException "Unknown difficult : " + it.
PDungeonDifficult DungeonDifficult(Difficult difficult);
::PDungeonPrize PDungeonPrize(const Dungeons::DungeonChest& prize);
::PDungeonChest PDungeonChest(const Dungeons::DungeonChest& chest);
// A room without a chest has no Chest.
::PDungeonRoomInfo PDungeonRoomInfo(const Dungeons::DungeonEnemy& dungeonEnemy);
::PDungeonDifficultInfo PDungeonDifficultInfo(const Dungeons::DungeonDifficult& difficult);
::PDungeonInfo DungeonInfo(const Dungeons::DungeonJson& dungeon);

} // namespace Game::ProtoEntitiesExtensions
