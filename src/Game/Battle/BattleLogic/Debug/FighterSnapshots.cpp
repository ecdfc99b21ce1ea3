/*
 * Gives a recording the snapshot of a fighter, reusing the last one while nothing shown has
 * changed. Of finds the fighter's entry, compares it and, if needed, makes a new snapshot in the
 * arena with the target's cached text. The lists fighters and lasts run in parallel, so an index
 * into one is valid in the other.
 */
#include "Game/Battle/BattleLogic/Debug/FighterSnapshots.h"

#include "Game/Battle/BattleLogic/CFighter.h"

namespace Game::BattleLogic::Debug {

using BattleLogs::LFighter;
using BattleLogs::SharedSnapshot;

std::size_t FighterSnapshots::FindOrAddEntry(const CFighter& fighter)
{
    std::size_t index = 0;
    while (index < fighters.size() && fighters[index] != &fighter) ++index;
    if (index == fighters.size()) {
        fighters.push_back(&fighter);
        lasts.emplace_back().pin = fighter.weak_from_this();
    }
    const auto id = static_cast<std::uint32_t>(fighter.Id());
    // A slot is one byte holding index + 1: index 254 is stored as 255, while index 255 is left
    // out and found by the search each time. A negative id turns into a huge unsigned value and
    // skips the table too.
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
    const LFighter* sameStates = nullptr;
    if (const Last& kept = lasts[index]; kept.snapshot) {
        if (StillShows(kept, fighter)) return SharedSnapshot(BattleLogs::RecordArena::Unowned(kept.snapshot));
        // Only values outside the change count differ, such as health, so the new snapshot is
        // given the old one to take its states from.
        if (kept.changes == fighter.ShownChanges()) sameStates = kept.snapshot;
    }
    const CFighter* target = fighter.CurrentTarget();
    // Taken first: it may add the target's entry to the list.
    const BattleLogs::SnapshotText* targetText = target ? &TargetText(*target) : nullptr;
    const LFighter* fresh = arena->Make<LFighter>(fighter, targetText, sameStates, arena);
    // Looked up by index only now, as adding the target's entry may have moved the elements of
    // lasts.
    Last& last = lasts[index];
    last.snapshot = fresh;
    last.target = target;
    last.targetHealth = target ? target->Health() : 0;
    last.changes = fighter.ShownChanges();
    return SharedSnapshot(BattleLogs::RecordArena::Unowned(fresh));
}

} // namespace Game::BattleLogic::Debug
