#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"
#include "Game/Battle/BattleLogic/Debug/RecordArena.h"

namespace Game::BattleLogic::Debug {

// The snapshots a recording takes of its fighters: the last one of each fighter is handed out again while the
// fighter still shows what it shows (a battle's records mostly repeat a fighter that has not changed since its
// previous record), and a new one is made only when something a snapshot holds has changed. The records it
// serves equal, field by field, those that fresh snapshots would make.
//
// The snapshots, and the projectile entries made with them, are made in the arena of the log they are for and
// handed out as handles that own nothing: they live as long as that log's records. Made without an arena, it
// keeps one of its own, and what it hands out lives as long as it does.
class FighterSnapshots {
public:
    FighterSnapshots() : own(std::make_unique<BattleLogs::RecordArena>()), arena(own.get()) { Reserve(); }
    explicit FighterSnapshots(BattleLogs::RecordArena& logArena) : arena(&logArena) { Reserve(); }

    BattleLogs::SharedSnapshot Of(const CFighter& fighter);
    BattleLogs::RecordArena& Arena() const { return *arena; }

private:
    struct Last {
        // Holds the fighter's block (made with its counts), so that no other fighter is made at its address while
        // its entry stands: the entry, found by the address, is that fighter's, and so is its count of changes.
        std::weak_ptr<const CFighter> pin;
        // The current target when it was taken and its health then (a snapshot keeps only its text).
        const CFighter* target = nullptr;
        int targetHealth = 0;
        // The fighter's count of changes (CFighter::ShownChanges) when it was taken.
        std::uint32_t changes = 0;
        const BattleLogs::LFighter* snapshot = nullptr;
        // The fighter's own text as a target ("<id>:<kind>:<health>") at the health it was written for: every
        // fighter that aims at it copies it until the health changes, instead of writing it again.
        bool hasTargetText = false;
        int targetTextHealth = 0;
        BattleLogs::SnapshotText targetText;
    };
    // Whether the last snapshot still shows the fighter: its count of changes stands (its states, target and hex
    // are the same) and so do its health, endurance, life and busy state and its target's health (the target's
    // text shows it).
    static bool StillShows(const Last& last, const CFighter& fighter)
    {
        const BattleLogs::LFighter& shown = *last.snapshot;
        return last.changes == fighter.ShownChanges() && shown.Health == fighter.Health() &&
               shown.Endurance == fighter.Endurance() && shown.LifeState == fighter.LState() &&
               shown.BusyState == fighter.BState() && (!last.target || last.target->Health() == last.targetHealth);
    }
    // The fighter's entry, added at the end when it has none yet. A battle's ids are small: the entry of a small
    // id is read from a table by id (and checked, so that another fighter of that id is still told apart).
    std::size_t EntryOf(const CFighter& fighter)
    {
        const auto id = static_cast<std::uint32_t>(fighter.Id());
        if (id < byId.size()) {
            const std::size_t slot = byId[id];
            if (slot != 0 && fighters[slot - 1] == &fighter) return slot - 1;
        }
        return FindOrAddEntry(fighter);
    }
    std::size_t FindOrAddEntry(const CFighter& fighter);
    // Room for a 5v5 battle with its summons at once.
    void Reserve()
    {
        fighters.reserve(16);
        lasts.reserve(16);
    }
    const BattleLogs::SnapshotText& TargetText(const CFighter& target);

    std::unique_ptr<BattleLogs::RecordArena> own;
    BattleLogs::RecordArena* arena;
    // A battle has a handful of fighters: a short list searched from the front, apart from their entries.
    std::vector<const CFighter*> fighters;
    std::vector<Last> lasts;
    // 1 + the entry of the fighter last found with that id, 0 for none.
    std::array<std::uint8_t, 256> byId{};
};

} // namespace Game::BattleLogic::Debug
