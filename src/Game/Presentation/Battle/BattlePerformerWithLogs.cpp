/*
 * Records the frame steps of one battle around calls to the debug base. Logging starts once the
 * base has started the battle, and at the end the steps are kept before the group's debugging is
 * turned off.
 */
#include "Game/Presentation/Battle/BattlePerformerWithLogs.h"

namespace Game {

// Bases are built in declaration order, so ownPerformer exists before the debug base is handed it.
BattlePerformerWithLogs::BattlePerformerWithLogs(Presentation::Views::CharacterViewsContainer& viewsDataContainer,
                                                 PBattleType battleType)
    : Detail::PresentationPerformerPart(viewsDataContainer, battleType),
      BattleDebugPerformer<Presentation::BattlePerformer>(ownPerformer, nullptr)
{
}

void BattlePerformerWithLogs::StartBattle(BattleLogic::Battle& battle, bool debugMode)
{
    BattleDebugPerformer::StartBattle(battle, debugMode);
    Performer().TickableGroup().EnableLogging();
}

void BattlePerformerWithLogs::EndBattle(BattleLogic::BattleResult battleResult)
{
    BattleDebugPerformer::EndBattle(battleResult);
    TickableManager::Group& group = Performer().TickableGroup();
    // This keeps a copy, which TicksLog then prefers over the group's list.
    ticksLog = group.GetLogs();
    group.DisableDebug();
}

const std::vector<float>* BattlePerformerWithLogs::TicksLog() const
{
    if (ticksLog) return &*ticksLog;
    const TickableManager::Group& group = Performer().TickableGroup();
    return group.IsLoggingEnabled() ? &group.GetLogs() : nullptr;
}

} // namespace Game
