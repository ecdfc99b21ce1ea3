/*
 * Finds a player's place in an arena division by matching user ids in list order.
 */
#include "Game/Model/User/ProtoEntitiesExtensions.User.h"

#include "Game/Model/User/User.h"

namespace Game::ProtoEntitiesExtensions {

int GetPositionInDivision(const PArenaDivisionInfo& arenaDivisionInfo, const User& myUser)
{
    // Places count from 1, so the third entry gives 3 and 0 means the player is not listed.
    int position = 1;
    for (const auto& user : arenaDivisionInfo.users()) {
        if (user.id() == myUser.Id()) return position;
        ++position;
    }
    return 0;
}

void Assert_CheckBottleFields(const User&) {}

} // namespace Game::ProtoEntitiesExtensions
