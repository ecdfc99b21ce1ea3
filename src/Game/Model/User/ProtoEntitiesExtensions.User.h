#pragma once

#include "game_proto.arena.pb.h"

namespace Game {
class User;
}

// The members of ProtoEntitiesExtensions that read the player model.
namespace Game::ProtoEntitiesExtensions {

// The one-based place of the first user with the player's id; 0 when the player is not listed.
int GetPositionInDivision(const PArenaDivisionInfo& arenaDivisionInfo, const User& myUser);

// kept-empty: Assert_CheckBottleFields checks nothing; callers are written against it.
void Assert_CheckBottleFields(const User& user);

} // namespace Game::ProtoEntitiesExtensions
