#pragma once

#include <memory>
#include <vector>

#include "Game/ProtoEntities/PatrolDefinitions.h"
#include "game_proto.patrol.pb.h"

namespace Game {
class GameDictionary;
class Pet;
class Skill;
} // namespace Game

// The member of ProtoEntitiesExtensions that turns a generated patrol into the player's patrol record: it
// reads the team from the player model.
namespace Game::ProtoEntitiesExtensions {

// The patrol's kind, map, prize and finish time (model time in seconds); each room in order (its enemies at
// the full health of their monster rows); each pet at its maximum health and each special card at its
// maximum energy, in order: a patrol team starts healthy and charged. A null pet or card is an
// ArgumentNullException of "pets" or "skills"; nothing is returned half-built.
::PPatrol PPatrol(const GameDictionary& dictionary, const PatrolInfo& patrolInfo,
                  const std::vector<std::shared_ptr<Pet>>& pets, const std::vector<std::shared_ptr<Skill>>& skills,
                  double finishTime);

} // namespace Game::ProtoEntitiesExtensions
