/*
 * Turns a battle into a record that can be written as JSON, read back and compared with a replay.
 * A record made from a battle reads its draws from the battle's own generator, while one parsed
 * from JSON keeps them as plain numbers; RandomCount, RandomValue and RandomPlace hide that
 * difference from the writer and the checks. Reading parses the text, builds the record and only
 * then gives the lookups to its configuration. The checks compare a replayed battle with the
 * stored end state, and each difference either throws at once or is logged and counted.
 */
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>

#include <fmt/format.h>

#include "Game/Battle/BattleCommon/JsonRead.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Debug {

using Json = nlohmann::ordered_json;
namespace JR = BattleCommon::JsonRead;

namespace {

// Listed in the order of DumpMode's values 0 to 2. The same table serves writing and reading, so a
// changed spelling changes the stored format.
constexpr std::array<std::string_view, 3> ModeNames{"StandloneBattle", "FastSimulation", "Game"};
// Used for reading only: ToJson writes the result with BattleResultName, so both must give the
// same texts or a written dump could not be read back.
constexpr std::array<std::string_view, 4> ResultNames{"None", "Win", "Loose", "Draw"};

// Keeps the team's own order, which matters because CheckTeam later pairs fighters by their place
// in the list.
std::vector<DCFighterState> TeamStates(const Team& team)
{
    std::vector<DCFighterState> states;
    states.reserve(static_cast<std::size_t>(team.Count()));
    for (const auto& fighter : team) states.push_back(DCFighterState::From(*fighter));
    return states;
}

// A key that is not found gives an empty team instead of a failure; a later check against a battle
// with fighters then reports the length.
std::vector<DCFighterState> ReadTeam(const Json& json, std::string_view key)
{
    std::vector<DCFighterState> team;
    if (const Json* value = JR::Find(json, key))
        for (const auto& entry : JR::Array(*value, key)) team.push_back(DCFighterState::FromJson(entry));
    return team;
}

// The cast works on an address, so a performer of another class gives null and the explicit
// exception, not std::bad_cast. It runs while the constructor's arguments are built, so a failure
// comes before any part of the dump exists.
std::shared_ptr<LogList> HolderLogs(const BattleLogic::Battle& battle)
{
    const auto* holder = dynamic_cast<const IBattleLogsHolder*>(&battle.Performer());
    if (!holder) throw InvalidOperationException("the battle's performer keeps no log");
    return holder->Logs();
}

} // namespace

std::string_view DumpModeName(BattleDump::DumpMode mode)
{
    return EnumNames::Name(mode, ModeNames);
}

// The CheckValue template picks among these overloads by the type it compares, so a further type
// of checked value needs its own text form.
std::string DumpText(std::int32_t value)
{
    return std::to_string(value);
}

std::string DumpText(std::size_t value)
{
    return std::to_string(value);
}

std::string DumpText(Position value)
{
    return value.ToString();
}

std::string DumpText(BattleResult value)
{
    return std::string(BattleResultName(value));
}

// ---- DCFighterState ----

DCFighterState DCFighterState::From(const CFighter& fighter)
{
    DCFighterState state;
    state.Id = fighter.Id();
    state.Kind = fighter.KindRef();
    state.Health = fighter.Health();
    state.Endurance = fighter.Endurance();
    state.HexPosition = fighter.HexPosition();
    // Only the kind of each held state is kept, in the order held; a kind that is held twice
    // appears twice.
    for (const auto& held : fighter.States()) state.States.push_back(held->Kind);
    return state;
}

Json DCFighterState::ToJson() const
{
    Json json = Json::object();
    json["Id"] = Id;
    json["Kind"] = Kind;
    json["Health"] = Health;
    json["Endurance"] = Endurance;
    json["HexPosition"] = DumpJson::Write(HexPosition);
    Json states = Json::array();
    // States are stored by name, not by number, and FromJson turns the names back through
    // StateKindNames.
    for (StateKind kind : States) states.push_back(StateKindName(kind));
    json["States"] = std::move(states);
    return json;
}

DCFighterState DCFighterState::FromJson(const Json& json)
{
    JR::Object(json, "fighter state");
    DCFighterState state;
    state.Id = JR::IntOr(json, "Id");
    state.Kind = JR::OptionalString(json, "Kind").value_or(std::string());
    state.Health = JR::IntOr(json, "Health");
    state.Endurance = JR::IntOr(json, "Endurance");
    // Without this key the state keeps the Position it was constructed with. If the key is there,
    // it must hold an object.
    if (const Json* hex = JR::Find(json, "HexPosition")) {
        JR::Object(*hex, "HexPosition");
        state.HexPosition = {JR::IntOr(*hex, "X"), JR::IntOr(*hex, "Y")};
    }
    if (const Json* states = JR::Find(json, "States"))
        for (const auto& kind : JR::Array(*states, "States"))
            state.States.push_back(EnumNames::Read<StateKind>(kind, StateKindNames, "States"));
    return state;
}

// ---- BattleDump ----

BattleDump::BattleDump(DumpMode mode, const BattleLogic::Battle& battle, std::shared_ptr<LogList> battleLogs,
                       std::optional<std::vector<float>> tickLogs, std::vector<DebugCommandEntry> debugCommands,
                       std::vector<ErrorMessage> errorMessages)
    : ID(NewId()), Mode(mode), Config(battle.GetConfig()->GetDump()), Result(battle.Result()),
      PlayerTeam(TeamStates(battle.PlayerTeam())), EnemyTeam(TeamStates(battle.EnemyTeam())),
      TickLogs(std::move(tickLogs)), Logs(battleLogs ? std::move(battleLogs) : std::make_shared<LogList>()),
      ErrorMessages(std::move(errorMessages)), DebugCommands(std::move(debugCommands)),
      random(battle.GetConfig()->RandomPtr())
{
    // ToJson dereferences Config without a test, so a battle whose configuration kept no dump has
    // to be refused here, once the members are initialized.
    if (!Config) throw InvalidOperationException("the battle's configuration recorded no dump (createDump)");
}

// Debug commands and error messages stay empty on this path, as the delegated constructor's
// defaults apply.
BattleDump::BattleDump(DumpMode mode, const BattleLogic::Battle& battle, std::optional<std::vector<float>> tickLogs)
    : BattleDump(mode, battle, HolderLogs(battle), std::move(tickLogs))
{
}

// `random` stays null here, which is what makes the draw accessors turn to the stored values. A
// null log becomes an empty list, so DebugMode and ToJson can dereference Logs without a test.
BattleDump::BattleDump(std::string id, DumpMode mode, std::shared_ptr<BattleConfig::Dump> config, BattleResult result,
                       std::vector<DCFighterState> playerTeam, std::vector<DCFighterState> enemyTeam,
                       std::optional<std::vector<float>> tickLogs, std::shared_ptr<LogList> logs,
                       std::optional<std::vector<double>> values)
    : ID(std::move(id)), Mode(mode), Config(std::move(config)), Result(result), PlayerTeam(std::move(playerTeam)),
      EnemyTeam(std::move(enemyTeam)), TickLogs(std::move(tickLogs)),
      Logs(logs ? std::move(logs) : std::make_shared<LogList>()), randomValues(std::move(values))
{
}

// A generator takes precedence over stored values. Zero can mean either no draws or no stored
// draws; HasRandomCalls tells the two apart.
std::size_t BattleDump::RandomCount() const
{
    if (random) return random->RandomCalls().Count();
    return randomValues ? randomValues->size() : 0;
}

// The index must be below RandomCount. With neither a generator nor stored values the optional
// would be dereferenced while empty, so callers ask HasRandomCalls first.
double BattleDump::RandomValue(std::size_t index) const
{
    return random ? random->RandomCalls().Value(index) : (*randomValues)[index];
}

std::string BattleDump::RandomPlace(std::size_t index) const
{
    return random ? random->RandomCalls().Place(index) : std::string();
}

bool BattleDump::DebugMode() const
{
    if (Logs->empty()) return false;
    // The cast gives null when the first record is of another class, and the answer is then false.
    const auto* start = dynamic_cast<const BattleLogs::StartBattleLog*>(Logs->front().get());
    return start && start->DebugMode;
}

std::string BattleDump::NewId()
{
    std::random_device device;
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const auto word = device();
        // Takes the word apart from its low byte up: 0x11223344 fills four places with 44, 33, 22,
        // 11. Four words fill the 16 bytes.
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<unsigned char>(word >> (8 * j));
    }
    // A version 4 (random) GUID of the RFC 4122 variant.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF. The digit after the
    // third dash is therefore 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Two digits per byte put the dashes after 8, 12, 16 and 20 digits; 32 digits and 4 dashes
        // make the 36 characters reserved above.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        // The fixed width keeps a leading zero: 5 gives "05". Without it the groups would shrink
        // and IsValidId would refuse the id.
        id += fmt::format("{:02x}", bytes[i]);
    }
    return id;
}

// Checks the form alone: upper case digits pass, and the version and variant digits that NewId
// sets are not looked at.
bool BattleDump::IsValidId(std::string_view id)
{
    static constexpr std::array<std::size_t, 5> groups{8, 4, 4, 4, 12};
    std::size_t at = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g > 0) {
            // The length is tested before the character is read, so a text that ends early is
            // refused without reading past its end.
            if (at >= id.size() || id[at] != '-') return false;
            ++at;
        }
        // The cast to unsigned char is needed because isxdigit is undefined for negative values,
        // which a plain char can hold.
        for (std::size_t i = 0; i < groups[g]; ++i, ++at)
            if (at >= id.size() || !std::isxdigit(static_cast<unsigned char>(id[at]))) return false;
    }
    // A full id leaves `at` at 36; one more character makes the size 37 and the text is refused.
    return at == id.size();
}

// An ordered_json keeps keys in the order of insertion, so the order of these statements is the
// order in the text. Captured messages and debug commands are not written.
Json BattleDump::ToJson() const
{
    Json json = Json::object();
    json["ID"] = ID;
    json["Mode"] = DumpModeName(Mode);
    json["Config"] = Config->ToJson();
    json["Result"] = BattleResultName(Result);
    Json player = Json::array();
    for (const auto& state : PlayerTeam) player.push_back(state.ToJson());
    json["PlayerTeam"] = std::move(player);
    Json enemy = Json::array();
    for (const auto& state : EnemyTeam) enemy.push_back(state.ToJson());
    json["EnemyTeam"] = std::move(enemy);
    // No tick log leaves the key out, while an empty one writes an empty array. CheckTicks treats
    // these differently: the first skips the comparison, the second is compared.
    if (TickLogs) {
        Json ticks = Json::array();
        for (float step : *TickLogs) ticks.push_back(JR::FloatValue(step));
        json["TickLogs"] = std::move(ticks);
    }
    Json logs = Json::array();
    for (const auto& log : *Logs) logs.push_back(log->ToJson(true));
    json["Logs"] = std::move(logs);
    if (HasRandomCalls()) {
        Json values = Json::array();
        const std::size_t count = RandomCount();
        for (std::size_t i = 0; i < count; ++i) values.push_back(RandomValue(i));
        json["RandomValues"] = std::move(values);
    }
    // Derived from the log on each write; FromJsonValue does not read it back, since DebugMode
    // works it out again from the first record.
    json["DebugMode"] = DebugMode();
    return json;
}

std::string BattleDump::Serialize() const
{
    // Without an indent dump() gives one compact line. It throws when a text in the record is not
    // valid UTF-8.
    return ToJson().dump();
}

// ID, Config and Logs must be present. A missing mode or result takes its default, missing teams
// are empty, and missing ticks or draws are none. The configuration is not given its lookups here;
// Deserialize does that, so a direct caller has to call Init itself.
std::shared_ptr<BattleDump> BattleDump::FromJsonValue(const Json& json)
{
    JR::Object(json, "dump");
    const std::string id = JR::String(JR::Required(json, "ID", "id"), "ID");
    const Json* mode = JR::Find(json, "Mode");
    const Json* result = JR::Find(json, "Result");
    auto config = BattleConfig::Dump::FromJsonValue(JR::Object(JR::Required(json, "Config", "config"), "Config"));
    std::optional<std::vector<float>> ticks;
    if (const Json* value = JR::Find(json, "TickLogs")) {
        // Created before the loop so that an empty array stays a recorded, empty log and does not
        // turn into none.
        ticks.emplace();
        for (const auto& step : JR::Array(*value, "TickLogs")) ticks->push_back(JR::Float(step, "TickLogs"));
    }
    auto logs = std::make_shared<LogList>();
    for (const auto& entry : JR::Array(JR::Required(json, "Logs", "logs"), "Logs"))
        logs->push_back(BattleLogs::ReadLog(entry));
    std::optional<std::vector<double>> values;
    if (const Json* value = JR::Find(json, "RandomValues")) {
        values.emplace();
        for (const auto& draw : JR::Array(*value, "RandomValues")) values->push_back(JR::Double(draw, "RandomValues"));
    }
    return std::make_shared<BattleDump>(
        id, mode ? EnumNames::Read<DumpMode>(*mode, ModeNames, "Mode") : DumpMode::StandloneBattle, std::move(config),
        result ? EnumNames::Read<BattleResult>(*result, ResultNames, "Result") : BattleResult::None,
        ReadTeam(json, "PlayerTeam"), ReadTeam(json, "EnemyTeam"), std::move(ticks), std::move(logs),
        std::move(values));
}

std::shared_ptr<BattleDump> BattleDump::Deserialize(std::string_view json,
                                                    BattleConfig::GetMonsterDataFunc getMonsterDataFunc,
                                                    BattleConfig::GetStateConfigFunc getStateConfigFunc)
{
    std::shared_ptr<BattleDump> dump;
    try {
        dump = FromJsonValue(BattleCommon::ParseJsonStrict(json));
    } catch (const std::exception& e) {
        // The whole text goes to the log, while the exception carries only the cause.
        Logger::LogErrorStatic("Bad Dump: [" + std::string(json) + "]");
        throw ArgumentException(std::string("Bad Dump: ") + e.what());
    }
    // Outside the try block, so a failure in Init reaches the caller unchanged and is not reported
    // as a bad dump.
    dump->Config->Init(std::move(getMonsterDataFunc), std::move(getStateConfigFunc));
    return dump;
}

// ---- checks ----

bool BattleDump::CheckValue(const std::string& message, const std::string& v1, const std::string& v2, bool differ,
                            bool throwError)
{
    // The caller has already decided whether the values differ; v1 and v2 serve the message only
    // and are not compared here.
    if (!differ) return true;
    // For "result", "Win" and "Draw" this gives "result <Win> != <Draw>".
    const std::string text = fmt::format("{0} <{1}> != <{2}>", message, v1, v2);
    if (throwError) throw DumpValidationException(text);
    Logger::LogWarningStatic(text);
    return false;
}

// Reports the first draw that differs and nothing after it, so the result is 0 or 1 however far
// the two runs drift apart.
int BattleDump::CheckRandoms(const BattleLogic::Battle& battle, bool throwError) const
{
    // A dump written before its draws were stored has nothing to compare.
    if (!HasRandomCalls()) return 0;
    const RandomCallLog& calls = battle.Random().RandomCalls();
    const std::size_t dumped = RandomCount();
    std::string message;
    for (std::size_t i = 0; i < calls.Count() && message.empty(); ++i) {
        // With two dumped draws and three replayed ones, i = 2 gives 2 < 3 and the message ends in
        // NONE. This test must come before RandomValue(i), which needs a valid index. Values are
        // compared exactly, without a tolerance.
        if (dumped < i + 1)
            message = fmt::format("Random {0} call not equal <{1} {2}> <> NONE", i, calls.Value(i), calls.Place(i));
        else if (RandomValue(i) != calls.Value(i))
            message = fmt::format("Random {0} call not equal <{1} {2}> <> <{3} {4}>", i, calls.Value(i), calls.Place(i),
                                  RandomValue(i), RandomPlace(i));
    }
    // A replay that draws less than its dump has diverged as well.
    if (message.empty() && dumped > calls.Count())
        message = fmt::format("Random {0} call not equal NONE <> <{1} {2}>", calls.Count(), RandomValue(calls.Count()),
                              RandomPlace(calls.Count()));
    if (message.empty()) return 0;
    if (throwError) throw DumpValidationException(message);
    Logger::LogWarningStatic(message);
    return 1;
}

int BattleDump::CheckTicks(const std::vector<float>* replayTicks, bool throwError) const
{
    if (!TickLogs) return 0;
    // With `differ` passed as true CheckValue either throws or returns false, so this expression
    // can only yield 1.
    if (!replayTicks)
        return CheckValue("tick log", std::string("none"), std::string("recorded"), true, throwError) ? 0 : 1;
    const std::vector<float>& dumped = *TickLogs;
    // Steps are compared before lengths so that the message names the tick where the runs part.
    // For a replay of 1, 2 against a dump of 1, 3, 4 it reports tick 1, and the lengths are not
    // mentioned.
    const std::size_t common = std::min(replayTicks->size(), dumped.size());
    for (std::size_t i = 0; i < common; ++i)
        if ((*replayTicks)[i] != dumped[i])
            return CheckValue(fmt::format("tick {0}", i), fmt::format("{}", (*replayTicks)[i]),
                              fmt::format("{}", dumped[i]), true, throwError)
                       ? 0
                       : 1;
    return CheckValue("ticks length", replayTicks->size(), dumped.size(), throwError) ? 0 : 1;
}

// Pairs fighters by place, not by Id, and compares health, endurance and hex. Three replayed
// fighters against two dumped ones give at most 1 + 2 * 3 = 7 differences.
int BattleDump::CheckTeam(const std::string& team, const Team& team1, const std::vector<DCFighterState>& team2,
                          bool throwError) const
{
    int differences = 0;
    const auto count = static_cast<std::size_t>(team1.Count());
    if (!CheckValue(team + " length", count, team2.size(), throwError)) ++differences;
    // Entries without a fighter of the replay cannot be paired; the length message has told of them.
    for (std::size_t i = 0; i < team2.size() && i < count; ++i) {
        const CFighter& fighter = team1[static_cast<int>(i)];
        const std::string prefix = fighter.ToString();
        if (!CheckValue(prefix + " health", fighter.Health(), team2[i].Health, throwError)) ++differences;
        if (!CheckValue(prefix + " endurance", fighter.Endurance(), team2[i].Endurance, throwError)) ++differences;
        if (!CheckValue(prefix + " hexPosition", fighter.HexPosition(), team2[i].HexPosition, throwError))
            ++differences;
    }
    return differences;
}

// With throwError the order decides which difference is seen, as the first one ends the check;
// otherwise all the checks run and their counts are added. Tick logs are not part of this and need
// their own call to CheckTicks.
int BattleDump::Check(const BattleLogic::Battle& battle, bool throwError) const
{
    int differences = CheckRandoms(battle, throwError);
    if (!CheckValue("result", battle.Result(), Result, throwError)) ++differences;
    differences += CheckTeam("playerTeam", battle.PlayerTeam(), PlayerTeam, throwError);
    differences += CheckTeam("enemyTeam", battle.EnemyTeam(), EnemyTeam, throwError);
    // Records past the shorter of the two logs were never compared while the replay ran.
    if (battle.HasPerformer())
        if (const auto* holder = dynamic_cast<const IBattleLogsHolder*>(&battle.Performer()))
            if (!CheckValue("logs length", holder->Logs()->size(), Logs->size(), throwError)) ++differences;
    return differences;
}

} // namespace Game::BattleLogic::Debug
