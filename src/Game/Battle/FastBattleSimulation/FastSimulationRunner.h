#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/IFighterSource.h"
#include "Game/Battle/FastBattleSimulation/Simulator.h"

namespace Game::FastSimulation {

// Computes one battle headless, from two lists of character kinds or from a stored dump, optionally records
// it as a new dump and optionally checks the replay against the stored one. A developer's tool (the battle
// program drives it); nothing in the game calls it.
class FastSimulationRunner {
public:
    enum class RunMode : std::int32_t { Battle = 0, FromDump = 1 };

    struct Settings {
        RunMode runMode = RunMode::Battle;
        // The dump to replay in FromDump mode: this one when given, else read from the text when given, else
        // loaded from the local dumps by its id.
        std::shared_ptr<BattleLogic::Debug::BattleDump> dump;
        std::string dumpId;
        std::optional<std::string> dumpText;
        bool saveDump = false;
        bool checkResults = false;
        std::vector<std::string> playerTeam;
        std::vector<std::string> enemyTeam;
        // The battle's seed in Battle mode; a fresh one when none.
        std::optional<int> seed;
    };

    struct Outcome {
        BattleLogic::BattleResult result = BattleLogic::BattleResult::None;
        std::int64_t battleTime = 0;
        std::size_t draws = 0;
        // Differences a check found: the dump checks and the log records that differed during the replay.
        int differences = 0;
        bool checked = false;
        std::shared_ptr<BattleLogic::Debug::BattleDump> dump;
        // The dump's text when it was serialized for the local file, so that whoever writes it elsewhere does
        // not serialize it again; none when there is no local folder.
        std::optional<std::string> dumpText;
    };

    // The start hexes must be loaded (BattleSettings) for Battle mode.
    FastSimulationRunner(std::shared_ptr<DataContainer> data, std::shared_ptr<const IFighterSource> fighters,
                         std::shared_ptr<BattleCommon::DebugFunctions> storage);

    // Runs the battle of the settings to its end. A fighter's failure surfaces as the failure that made the
    // fighter fail; the dump is still made (and saved) when asked for, so that the failing battle can be
    // replayed. A battle that is neither saved nor replayed is fought bare, as the balance series fights: no
    // tick log, a draw log of the count only, and one simulator and performer reset between such battles.
    Outcome Run(const Settings& settings);

    // The fighter data of a team member: a pet ("un_") or a monster ("en_") of the fighter source; any other
    // kind is an invalid-data error (ArgumentException) naming it.
    std::shared_ptr<BattleLogic::IFighterData> CreatePet(const std::string& kind, int id) const;
    // The teams arranged on their start hexes, then the configuration (recording when `createDump`).
    std::shared_ptr<BattleLogic::BattleConfig> CreateBattleConfig(const Settings& settings, bool createDump) const;
    // What is missing of the timing data the fighters of the teams need; none when all is there.
    std::vector<std::string> CheckTimings(const std::vector<std::shared_ptr<BattleLogic::IFighterData>>& fighters);

    // Stores the dump locally when local dumps are written, logs "Dump <id> saved" and keeps its id. The text
    // written, or none (no local folder: the dump is not serialized).
    std::optional<std::string> SaveDump(const BattleLogic::Debug::BattleDump& dump);
    const std::string& LastDumpId() const { return lastDumpId; }

private:
    std::shared_ptr<BattleLogic::Debug::BattleDump> LoadDump(const Settings& settings) const;
    Outcome Fight(const Settings& settings, Simulator& simulator, BattlePerfomer& performer);

    std::shared_ptr<DataContainer> data;
    std::shared_ptr<const IFighterSource> fighters;
    std::shared_ptr<BattleCommon::DebugFunctions> storage;
    std::string lastDumpId;
    // The bare battles' simulator and performer, made at the first of them (the performer goes first).
    std::unique_ptr<Simulator> bareSimulator;
    std::unique_ptr<BattlePerfomer> barePerformer;
};

} // namespace Game::FastSimulation
