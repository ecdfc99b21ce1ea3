#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/BattleLogs.h"

namespace Game::BattleLogic::Debug {

// The snapshots a recording takes of its fighters: the last one of each fighter is handed out again while the
// fighter still shows what it shows (a battle's records mostly repeat a fighter that has not changed since its
// previous record), and a new one is made only when something a snapshot holds has changed. The records it
// serves equal, field by field, those that fresh snapshots would make.
class FighterSnapshots {
public:
    BattleLogs::SharedSnapshot Of(const CFighter& fighter);

private:
    struct Last {
        const CFighter* fighter = nullptr;
        // The current target when it was taken and its health then (a snapshot keeps only its text).
        const CFighter* target = nullptr;
        int targetHealth = 0;
        std::shared_ptr<const BattleLogs::LFighter> snapshot;
    };
    static bool StillShows(const Last& last, const CFighter& fighter);

    // A battle has a handful of fighters: a short list searched from the front.
    std::vector<Last> lasts;
};

} // namespace Game::BattleLogic::Debug
