/*
 * Gives back one hold by lowering the count `Disabled()` tests.
 */
#include "Game/Battle/BattleLogic/Disablers.h"

namespace Game::BattleLogic {

void Disablers::Holders::Dispose()
{
    --count;
}

} // namespace Game::BattleLogic
