#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugCommand.h"
#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/BattleLogic/StateKind.h"

namespace Game::BattleLogic {
class Team;
}

namespace Game::BattleLogic::Debug {

// A fighter's end state as a dump keeps it.
struct DCFighterState {
    std::int32_t Id = 0;
    std::string Kind;
    std::int32_t Health = 0;
    std::int32_t Endurance = 0;
    Position HexPosition;
    std::vector<StateKind> States;

    static DCFighterState From(const CFighter& fighter);
    nlohmann::ordered_json ToJson() const;
    static DCFighterState FromJson(const nlohmann::ordered_json& json);
};

// An engine log message captured during a run.
struct ErrorMessage {
    enum class LogType : std::int32_t { Assert = 0, Error = 1, Exception = 2, Warning = 3, Log = 4 };
    float Time = 0;
    LogType LType = LogType::Log;
    std::string Message;
    std::string StackTrace;
};

// What it takes to re-run one battle and check the re-run: a fresh id, the kind of run, the battle's
// configuration dump, the result, every fighter's end state, the clock steps, the performer log and the
// values of the generator's draws. In memory it also holds the run's captured messages, debug commands and
// the draws with their places. A dump made from a battle shares its log and draw list, so it is made after
// the battle ended.
class BattleDump {
public:
    // kept-name: StandloneBattle, spelled so on purpose.
    enum class DumpMode : std::int32_t { StandloneBattle = 0, FastSimulation = 1, Game = 2 };
    using DebugCommandEntry = std::pair<std::int64_t, std::shared_ptr<BattleDebugCommand>>;

    BattleDump(DumpMode mode, const BattleLogic::Battle& battle, std::shared_ptr<LogList> battleLogs,
               std::optional<std::vector<float>> tickLogs, std::vector<DebugCommandEntry> debugCommands = {},
               std::vector<ErrorMessage> errorMessages = {});
    // With the log of the battle's performer, which must hold one (InvalidOperationException otherwise).
    BattleDump(DumpMode mode, const BattleLogic::Battle& battle, std::optional<std::vector<float>> tickLogs);
    // The reading constructor; `randomValues` is none for a dump written without its draws.
    BattleDump(std::string id, DumpMode mode, std::shared_ptr<BattleConfig::Dump> config, BattleResult result,
               std::vector<DCFighterState> playerTeam, std::vector<DCFighterState> enemyTeam,
               std::optional<std::vector<float>> tickLogs, std::shared_ptr<LogList> logs,
               std::optional<std::vector<double>> randomValues);

    const std::string ID;
    const DumpMode Mode;
    const std::shared_ptr<BattleConfig::Dump> Config;
    const BattleResult Result;
    const std::vector<DCFighterState> PlayerTeam;
    const std::vector<DCFighterState> EnemyTeam;
    const std::optional<std::vector<float>> TickLogs;
    const std::shared_ptr<LogList> Logs;
    const std::vector<ErrorMessage> ErrorMessages;
    const std::vector<DebugCommandEntry> DebugCommands;

    // The draws: those of the battle's generator for a dump made from a battle, the stored values (without
    // places) for one read back, none for a stored dump written without them.
    bool HasRandomCalls() const { return random || randomValues; }
    std::size_t RandomCount() const;
    double RandomValue(std::size_t index) const;
    std::string RandomPlace(std::size_t index) const;
    // True when the first record is a StartBattleLog in debug mode.
    bool DebugMode() const;

    nlohmann::ordered_json ToJson() const;
    std::string Serialize() const;
    // Reads a dump and hands the lookups to its configuration dump. A text that is not a dump (malformed,
    // truncated, of another form, a "$type" outside the battle logs) logs "Bad Dump: [<text>]" and fails with
    // an ArgumentException; nothing is returned.
    static std::shared_ptr<BattleDump> Deserialize(std::string_view json,
                                                   BattleConfig::GetMonsterDataFunc getMonsterDataFunc,
                                                   BattleConfig::GetStateConfigFunc getStateConfigFunc);
    static std::shared_ptr<BattleDump> FromJsonValue(const nlohmann::ordered_json& json);

    // The replay checks: draws, result, player team, enemy team, and the length of the performer's log when
    // the battle's performer keeps one. Each difference is raised as a DumpValidationException (throwError)
    // or logged as a warning; the number of differences found.
    int Check(const BattleLogic::Battle& battle, bool throwError) const;
    int CheckRandoms(const BattleLogic::Battle& battle, bool throwError) const;
    // The clock steps of the replay against the dump's: the first step that differs, or the lengths when one
    // log is a beginning of the other, counts as one difference. A dump without a tick log has nothing to
    // compare; a replay without one, against a dump that has one, differs.
    int CheckTicks(const std::vector<float>* replayTicks, bool throwError) const;
    int CheckTeam(const std::string& team, const Team& team1, const std::vector<DCFighterState>& team2,
                  bool throwError) const;
    // "{message} <{v1}> != <{v2}>" when they differ; true when they are equal.
    static bool CheckValue(const std::string& message, const std::string& v1, const std::string& v2, bool differ,
                           bool throwError);
    template <class T>
    static bool CheckValue(const std::string& message, const T& v1, const T& v2, bool throwError);

    // A new id from the system's random source: 32 lowercase hexadecimal digits in groups 8-4-4-4-12.
    static std::string NewId();
    // Whether a text is a dump id: the 8-4-4-4-12 groups of hexadecimal digits and nothing else.
    static bool IsValidId(std::string_view id);

private:
    std::shared_ptr<const BRandom> random;
    std::optional<std::vector<double>> randomValues;
};

std::string_view DumpModeName(BattleDump::DumpMode mode);

// The text forms of the checked values.
std::string DumpText(std::int32_t value);
std::string DumpText(std::size_t value);
std::string DumpText(Position value);
std::string DumpText(BattleResult value);

template <class T>
bool BattleDump::CheckValue(const std::string& message, const T& v1, const T& v2, bool throwError)
{
    if (v1 == v2) return true;
    return CheckValue(message, DumpText(v1), DumpText(v2), true, throwError);
}

} // namespace Game::BattleLogic::Debug
