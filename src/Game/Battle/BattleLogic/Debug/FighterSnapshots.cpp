#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic::Debug {

using BattleLogs::LFighter;
using BattleLogs::SharedSnapshot;

bool FighterSnapshots::StillShowsTheRest(const Last& last, const CFighter& fighter)
{
    const LFighter& shown = *last.snapshot;
    // The kind is not compared: a fighter's kind never changes, and the entry is the fighter's own (its id too).
    if (shown.ID != fighter.Id() || shown.LifeState != fighter.LState() || shown.BusyState != fighter.BState() ||
        shown.Hex != fighter.HexPosition())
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

std::size_t FighterSnapshots::FindOrAddEntry(const CFighter& fighter)
{
    std::size_t index = 0;
    while (index < fighters.size() && fighters[index] != &fighter) ++index;
    if (index == fighters.size()) {
        fighters.push_back(&fighter);
        lasts.emplace_back();
    }
    const auto id = static_cast<std::uint32_t>(fighter.Id());
    if (id < byId.size() && index + 1 <= UINT8_MAX) byId[id] = static_cast<std::uint8_t>(index + 1);
    return index;
}

const BattleLogs::SnapshotText& FighterSnapshots::TargetText(const CFighter& target)
{
    Last& entry = lasts[EntryOf(target)];
    if (!entry.hasTargetText || entry.targetTextHealth != target.Health()) {
        BattleLogs::WriteTargetText(target, entry.targetText);
        entry.targetTextHealth = target.Health();
        entry.hasTargetText = true;
    }
    return entry.targetText;
}

SharedSnapshot FighterSnapshots::Of(const CFighter& fighter)
{
    const std::size_t index = EntryOf(fighter);
    const Last& kept = lasts[index];
    // Health and endurance are what changes most between two records of a fighter: compared here, the rest in a call.
    const bool same = kept.snapshot && kept.snapshot->Health == fighter.Health() &&
                      kept.snapshot->Endurance == fighter.Endurance() && StillShowsTheRest(kept, fighter);
    if (!same) {
        const CFighter* target = fighter.CurrentTarget();
        // Taken first: it may add the target's entry to the list.
        const BattleLogs::SnapshotText* targetText = target ? &TargetText(*target) : nullptr;
        LFighter* fresh = arena->Make<LFighter>();
        LFighter::Write(fighter, *fresh, targetText);
        Last& last = lasts[index];
        last.snapshot = fresh;
        last.target = target;
        last.targetHealth = target ? target->Health() : 0;
    }
    return SharedSnapshot(BattleLogs::RecordArena::Unowned(lasts[index].snapshot));
}

} // namespace Game::BattleLogic::Debug
