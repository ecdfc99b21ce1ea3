#pragma once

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
    FighterSnapshots() : own(std::make_unique<BattleLogs::RecordArena>()), arena(own.get()) {}
    explicit FighterSnapshots(BattleLogs::RecordArena& logArena) : arena(&logArena) {}

    BattleLogs::SharedSnapshot Of(const CFighter& fighter);
    BattleLogs::RecordArena& Arena() const { return *arena; }

private:
    struct Last {
        const CFighter* fighter = nullptr;
        // The current target when it was taken and its health then (a snapshot keeps only its text).
        const CFighter* target = nullptr;
        int targetHealth = 0;
        const BattleLogs::LFighter* snapshot = nullptr;
    };
    static bool StillShows(const Last& last, const CFighter& fighter);

    std::unique_ptr<BattleLogs::RecordArena> own;
    BattleLogs::RecordArena* arena;
    // A battle has a handful of fighters: a short list searched from the front.
    std::vector<Last> lasts;
};

} // namespace Game::BattleLogic::Debug
