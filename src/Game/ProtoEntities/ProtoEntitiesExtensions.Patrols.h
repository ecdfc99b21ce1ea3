#pragma once

#include <optional>

#include "Game/ProtoEntities/PatrolDefinitions.h"
#include "game_proto.pb.h"

// Patrol definitions to messages, the parts that need no design data. The rooms and their enemies, which
// read the monsters' health, are in the design-data library (ProtoEntitiesExtensions.Data.h).
namespace Game::ProtoEntitiesExtensions {

// By name: 0 to 7 keep their numbers, PatrolSupplyHealAndEnergyRoom (8) is 10, PatrolEasyBossBattle (9) 8,
// PatrolMediumBossBattle (10) 9. Another value is an ArgumentOutOfRangeException of "Bad typeroom {value}".
PPatrolRoomType PatrolRoomType(TypePatrolRoom typePatrolRoom);
// elixir to Elixir, energy to Energy; another value an ArgumentOutOfRangeException of "Bad supply kind {value}".
PPatrolSupplyKind PatrolSupplyKind(PatrolSupply::PatrolSupplyKind kind);
// None for no supply; else its kind and value, not yet applied.
std::optional<::PPatrolSupply> PPatrolSupply(const PatrolSupply* supply);

} // namespace Game::ProtoEntitiesExtensions
