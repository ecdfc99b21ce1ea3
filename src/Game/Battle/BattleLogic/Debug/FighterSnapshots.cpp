#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic::Debug {

using BattleLogs::LFighter;
using BattleLogs::SharedSnapshot;

bool FighterSnapshots::StillShows(const Last& last, const CFighter& fighter)
{
    const LFighter& shown = *last.snapshot;
    if (shown.ID != fighter.Id() || shown.Health != fighter.Health() || shown.Endurance != fighter.Endurance() ||
        shown.LifeState != fighter.LState() || shown.BusyState != fighter.BState() ||
        shown.Hex != fighter.HexPosition() || shown.Kind != fighter.KindRef())
        return false;
    if (fighter.CurrentTarget() != last.target) return false;
    // A fighter's id and kind never change: the same target shows another text only with another health.
    if (last.target && last.target->Health() != last.targetHealth) return false;
    const auto& states = fighter.States();
    if (states.size() != shown.States.size()) return false;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const State& state = *states[i];
        const auto& seen = shown.States[i];
        if (seen.Kind != state.Kind || seen.Owner != state.Owner().Id() || seen.Duration != state.Duration ||
            !BattleLogs::ApplierTextIs(seen.Applier, state.Applier()))
            return false;
    }
    return true;
}

SharedSnapshot FighterSnapshots::Of(const CFighter& fighter)
{
    Last* last = nullptr;
    for (auto& entry : lasts)
        if (entry.fighter == &fighter) {
            last = &entry;
            break;
        }
    if (!last) last = &lasts.emplace_back(Last{&fighter, nullptr, 0, nullptr});
    if (!last->snapshot || !StillShows(*last, fighter)) {
        LFighter* fresh = arena->Make<LFighter>();
        LFighter::Write(fighter, *fresh);
        last->snapshot = fresh;
        last->target = fighter.CurrentTarget();
        last->targetHealth = last->target ? last->target->Health() : 0;
    }
    return SharedSnapshot(BattleLogs::RecordArena::Unowned(last->snapshot));
}

} // namespace Game::BattleLogic::Debug
