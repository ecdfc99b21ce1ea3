/*
 * Copies an enemy record into a battle message; stars, ability levels and passive levels are left
 * out.
 */
#include "Game/DesignDocuments/EnemyMessages.h"

namespace Game::Documents {

::PBattleEnemy BattleEnemyMessage(const BattleEnemyModel& enemy)
{
    ::PBattleEnemy message;
    message.set_kind(enemy.Kind);
    message.set_level(enemy.Level);
    // Full health leaves the field unset, which differs from a health of 0.
    if (enemy.Health) message.mutable_health()->set_value(*enemy.Health);
    message.set_healthchangedtime(enemy.HealthChangedTime.value_or(0.0));
    return message;
}

} // namespace Game::Documents
