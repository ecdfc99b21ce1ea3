/*
 * Builds what a battle starts from and lets a battle be recorded and replayed. A configuration
 * either takes live lookups or gets them from a dump read from JSON; with recording on, both kinds
 * of lookup are wrapped so that each non-null answer is also appended to the dump's queues. A
 * replay pops those queues from the front, so it has to ask in the order the recorded battle
 * asked. At the first request that does not match, the queue concerned is dropped and the live
 * lookup answers from then on. The room owns the two teams and shares the board on which their
 * fighters stand.
 */
#include "Game/Battle/BattleLogic/BattleConfig.h"

#include <algorithm>
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/FightersPositions.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/StateConfigJson.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

using Json = nlohmann::ordered_json;

namespace {

Logger& logger = Logger::Create("BattleConfig.Dump");

// The list is rebuilt element by element because a vector of DFighterData pointers does not
// convert to a vector of IFighterData pointers. Entries must not be null, as each one is
// dereferenced.
std::vector<std::shared_ptr<IFighterData>> Copies(const std::vector<std::shared_ptr<DFighterData>>& team)
{
    // The replayed battle moves its fighters, whose positions live in their data: it gets copies, so that the
    // dump stays as it was read.
    std::vector<std::shared_ptr<IFighterData>> result;
    for (const auto& data : team) result.push_back(std::make_shared<DFighterData>(*data));
    return result;
}

} // namespace

// ---- BattleConfig ----

BattleConfig::BattleConfig(std::shared_ptr<BRandom> random, std::unique_ptr<IBattleRoom> battleRoom,
                           GetMonsterDataFunc getMonsterData, GetStateConfigFunc getStateConfig,
                           std::shared_ptr<const IOnyraData> onyraData, bool resetArmor,
                           std::shared_ptr<const IOnyraData> enemyOnyraData, bool createDump)
    : ResetArmor(resetArmor), OnyraData(std::move(onyraData)), EnemyOnyraData(std::move(enemyOnyraData)),
      random(std::move(random)), getMonsterData(std::move(getMonsterData)), getStateConfig(std::move(getStateConfig)),
      battleRoom(std::move(battleRoom))
{
    // The parameters share their names with the members and have already been moved from, so the
    // body must go through `this->`. Both checks come before Record, which dereferences the
    // generator and the room.
    if (!this->random) this->random = std::make_shared<BRandom>();
    if (!this->battleRoom) throw ArgumentNullException("battleRoom");
    // The recording's lookups take the place of these, which it asks in turn.
    if (createDump) Record(std::move(this->getMonsterData), std::move(this->getStateConfig));
}

// Teams given here always fight with ResetArmor true and without enemy Onyra data; a caller who
// needs other values uses the constructor. The room is built first, so a fighter that cannot be
// placed throws before any configuration exists.
std::shared_ptr<BattleConfig> BattleConfig::FromTeams(Team playerTeam, Team enemyTeam,
                                                      GetMonsterDataFunc getMonsterData,
                                                      GetStateConfigFunc getStateConfig,
                                                      std::vector<Position> blockedHexes,
                                                      std::shared_ptr<const IOnyraData> onyraData, bool createDump,
                                                      std::shared_ptr<BRandom> random, std::shared_ptr<HexBoard> board)
{
    auto room =
        std::make_unique<Room>(std::move(playerTeam), std::move(enemyTeam), std::move(blockedHexes), std::move(board));
    // One a battle, by the thousand in a series: from the frame pool.
    return Engine::MakePooled<BattleConfig>(std::move(random), std::move(room), std::move(getMonsterData),
                                            std::move(getStateConfig), std::move(onyraData), true, nullptr, createDump);
}

// The initialisers run before the null check in the body, so each of them has to test `replay`
// itself.
BattleConfig::BattleConfig(std::shared_ptr<Dump> replay, bool createDump)
    : ResetArmor(replay ? replay->ResetArmor : true), OnyraData(replay ? replay->OnyraData : nullptr),
      random(replay ? std::make_shared<BRandom>(replay->RandomSeed) : nullptr)
{
    if (!replay) throw ArgumentNullException("dump");
    battleRoom = std::make_unique<Room>(Copies(replay->PlayerTeam), Copies(replay->EnemyTeam), replay->BlockedHexes);
    // The lookups hold the dump by shared pointer, which keeps it alive for as long as they exist.
    // Serving an answer removes it from the dump, so two battles must not be built on the same
    // Dump object.
    getMonsterData = [replay](const std::string& kind, int level, std::optional<int> health,
                              std::optional<Position> hex) { return replay->GetMonsterData(kind, level, health, hex); };
    getStateConfig = [replay](StateKind kind) { return replay->GetStateConfig(kind); };
    if (createDump) {
        // The replay lookups become the "real" ones of a new recording, so the new dump gets what
        // the battle was actually served, whether it came from the old dump or from the live
        // lookup. Record creates `dump`, hence the flag is set after it.
        Record(std::move(getMonsterData), std::move(getStateConfig));
        dump->FromReplay = true;
    }
}

std::shared_ptr<BattleConfig> BattleConfig::FromDump(std::string_view dumpJson, GetMonsterDataFunc getMonsterDataFunc,
                                                     GetStateConfigFunc getStateConfigFunc, bool createDump)
{
    // The live lookups go into the dump, not into the configuration: they are asked once the
    // recorded answers have run out or stopped matching.
    auto replay = Dump::Deserialize(dumpJson, std::move(getMonsterDataFunc), std::move(getStateConfigFunc));
    return std::make_shared<BattleConfig>(std::move(replay), createDump);
}

// Needs `random` and `battleRoom` to be set, since the dump copies the seed, the blocked hexes and
// the teams at once. The real lookups move into the dump, and the two members are then replaced by
// functions that ask through it.
void BattleConfig::Record(GetMonsterDataFunc realMonsters, GetStateConfigFunc realStates)
{
    dump = std::make_shared<Dump>(*random, *battleRoom, std::move(realMonsters), std::move(realStates), OnyraData.get(),
                                  ResetArmor);
    // The lookups are this configuration's own and its dump lives as long as it: a plain pointer, which a
    // function holds in place, where a shared handle took a heap block per lookup.
    Dump* recording = dump.get();
    // A copy of this function taken out of the configuration must not outlive the dump, because
    // the captured pointer does not keep it alive.
    getMonsterData = [recording](const std::string& kind, int level, std::optional<int> health,
                                 std::optional<Position> hex) {
        return recording->RecordMonster(kind, level, health, hex);
    };
    getStateConfig = [recording](StateKind kind) { return recording->RecordState(kind); };
}

// Takes all fighters off the board, lets the loaded patterns arrange the two lists, then puts the
// fighters back at the hexes their data now give. The order matters: a fighter has to be removed
// while its data still hold the hex it stands on.
void BattleConfig::ArrangeFighters()
{
    const auto& positions = BattleSettings::FightersPositions();
    if (!positions) throw InvalidOperationException("the fighters' start positions are not loaded");
    HexBoard& board = battleRoom->Board();
    // Both teams leave the board first, so that no fighter stands on a hex the other team's pattern gives.
    for (const auto& data : battleRoom->PlayerTeam()) board.RemoveOccupant(*data);
    for (const auto& data : battleRoom->EnemyTeam()) board.RemoveOccupant(*data);
    // Only a Room gives access to its own lists. For another kind of room the arranging works on
    // copies of the lists: these share the fighter objects, so changes to a fighter still reach
    // the room, but a new order of the list does not.
    auto* room = dynamic_cast<Room*>(battleRoom.get());
    Team playerCopy = battleRoom->PlayerTeam();
    Team enemyCopy = battleRoom->EnemyTeam();
    Team& player = room ? room->MutablePlayerTeam() : playerCopy;
    Team& enemy = room ? room->MutableEnemyTeam() : enemyCopy;
    positions->ArrangeTeams(player, enemy);
    // The placing is done inside the argument, so the expression must be evaluated even if the
    // check itself were ever dropped.
    for (const auto& data : player) Logger::Assert(board.PlaceOccupant(*data), "a fighter cannot be placed");
    for (const auto& data : enemy) Logger::Assert(board.PlaceOccupant(*data), "a fighter cannot be placed");
    // A replay must start where this battle starts.
    if (dump) dump->RecordTeams(*battleRoom);
}

// ---- Room ----

namespace {

// Gives a room its board: a new one, or the one handed in after its size has been checked. The
// check comes before Renew, so a board of the wrong size is refused with its contents untouched.
std::shared_ptr<HexBoard> RoomBoard(std::vector<Position> blockedHexes, std::shared_ptr<HexBoard> renewed)
{
    if (!renewed) return std::make_shared<HexBoard>(Config::BoardSize, false, std::move(blockedHexes));
    if (std::pair(renewed->Width, renewed->Height) != Config::BoardSize)
        throw ArgumentException(fmt::format("a battle board is {0} x {1} hexes, not {2} x {3}", Config::BoardSize.first,
                                            Config::BoardSize.second, renewed->Width, renewed->Height));
    renewed->Renew(std::move(blockedHexes));
    return renewed;
}

} // namespace

BattleConfig::Room::Room(Team playerTeam, Team enemyTeam, std::vector<Position> blockedHexes,
                         std::shared_ptr<HexBoard> renewed)
    : playerTeam(std::move(playerTeam)), enemyTeam(std::move(enemyTeam)),
      board(RoomBoard(std::move(blockedHexes), std::move(renewed)))
{
    // Reads the member through `this->`, as the parameter of the same name is empty after the
    // move. If placing fails, the exception leaves the constructor, so ~Room does not run and the
    // lists are freed instead of going back to the kept ones.
    for (const auto& data : this->playerTeam)
        if (!board->PlaceOccupant(*data))
            throw ArgumentException(fmt::format("fighter {0}:{1} cannot be placed at {2}", data->ID(), data->Kind(),
                                                data->HexPosition().ToString()));
    for (const auto& data : this->enemyTeam)
        if (!board->PlaceOccupant(*data))
            throw ArgumentException(fmt::format("fighter {0}:{1} cannot be placed at {2}", data->ID(), data->Kind(),
                                                data->HexPosition().ToString()));
}

// The board is still alive while the fighters are released, because members are destroyed after
// this body. Clearing a vector keeps its capacity, and that capacity is what the next battle
// reuses.
BattleConfig::Room::~Room()
{
    // A series makes its teams' lists from the thread's kept ones (`KeptTeam`): their room goes back for the next
    // battle's, the data let go in the order the members would drop them.
    enemyTeam.clear();
    KeptBuffers<std::shared_ptr<IFighterData>>::GiveBack(enemyTeam);
    playerTeam.clear();
    KeptBuffers<std::shared_ptr<IFighterData>>::GiveBack(playerTeam);
}

BattleConfig::Team BattleConfig::KeptTeam(std::size_t size)
{
    Team team = KeptBuffers<std::shared_ptr<IFighterData>>::Take();
    // Allocates nothing when the kept list is already large enough: one with capacity 8 serves a
    // request for 5 as it is.
    team.reserve(size);
    return team;
}

// ---- Dump ----

BattleConfig::Dump::Dump(const BRandom& random, const IBattleRoom& room, GetMonsterDataFunc getMonsterDataFunc,
                         GetStateConfigFunc getStateConfigFunc, const IOnyraData* onyraData, bool resetArmor)
    : RandomSeed(random.Seed()), BlockedHexes(room.Board().OccupiedHexes()),
      OnyraData(onyraData ? std::make_shared<DOnyraData>(*onyraData) : nullptr), ResetArmor(resetArmor),
      FromJson(false), getMonsterDataFunc(std::move(getMonsterDataFunc)),
      getStateConfigFunc(std::move(getStateConfigFunc))
{
    RecordTeams(room);
}

// Clearing first makes a repeated call replace the copy. The constructor has already recorded the
// teams once, so after ArrangeFighters a team of 5 would otherwise be stored as 10.
void BattleConfig::Dump::RecordTeams(const IBattleRoom& room)
{
    PlayerTeam.clear();
    EnemyTeam.clear();
    PlayerTeam.reserve(room.PlayerTeam().size());
    EnemyTeam.reserve(room.EnemyTeam().size());
    // Every recorded battle copies its ten fighters: from the frame pool, as the battle's own parts.
    for (const auto& data : room.PlayerTeam()) PlayerTeam.push_back(DFighterData::SharingParts(*data));
    for (const auto& data : room.EnemyTeam()) EnemyTeam.push_back(DFighterData::SharingParts(*data));
}

BattleConfig::Dump::Dump(int randomSeed, std::vector<std::shared_ptr<DFighterData>> playerTeam,
                         std::vector<std::shared_ptr<DFighterData>> enemyTeam,
                         std::deque<std::shared_ptr<DFighterData>> monsters,
                         std::deque<std::shared_ptr<const StateConfig>> states, std::shared_ptr<DOnyraData> onyraData,
                         bool resetArmor)
    : RandomSeed(randomSeed), PlayerTeam(std::move(playerTeam)), EnemyTeam(std::move(enemyTeam)),
      states(std::move(states)), monsters(std::move(monsters)), OnyraData(std::move(onyraData)), ResetArmor(resetArmor),
      FromJson(true)
{
    // Also protects the next line, which takes the front of the enemy team when the player team is
    // empty.
    if (PlayerTeam.empty() && EnemyTeam.empty())
        throw ArgumentException("a battle dump needs fighters: both teams are empty");
    // Starts from a real fighter's ID instead of 0, so the maximum is right even if all IDs are
    // negative. With player IDs 3 and 7 and enemy ID 12 the result is 12. Recorded monsters are
    // not counted here; GetMonsterData counts each one as it is served.
    MaxFighterId = PlayerTeam.empty() ? EnemyTeam.front()->id : PlayerTeam.front()->id;
    for (const auto& data : PlayerTeam) MaxFighterId = std::max(MaxFighterId, data->id);
    for (const auto& data : EnemyTeam) MaxFighterId = std::max(MaxFighterId, data->id);
}

// The reading constructor leaves both lookups empty. Until this is called, recorded answers can be
// served, but a request that needs a live lookup throws.
void BattleConfig::Dump::Init(GetMonsterDataFunc monsterLookup, GetStateConfigFunc stateLookup)
{
    getMonsterDataFunc = std::move(monsterLookup);
    getStateConfigFunc = std::move(stateLookup);
}

// The battle gets the lookup's own answer and the queue keeps a separate fighter object. A null
// answer is passed on without an entry, since ToJson dereferences every entry.
std::shared_ptr<IFighterData> BattleConfig::Dump::RecordMonster(const std::string& kind, int level,
                                                                std::optional<int> health,
                                                                std::optional<Position> hexPosition)
{
    if (!getMonsterDataFunc) throw InvalidOperationException("the dump has no monster lookup");
    auto answer = getMonsterDataFunc(kind, level, health, hexPosition);
    if (answer) monsters.push_back(DFighterData::SharingParts(*answer));
    return answer;
}

std::shared_ptr<const IStateConfig> BattleConfig::Dump::RecordState(StateKind kind)
{
    if (!getStateConfigFunc) throw InvalidOperationException("the dump has no state configuration lookup");
    auto answer = getStateConfigFunc(kind);
    if (answer) {
        // The roster serves its stored configurations, of the final class itself: its exact type is compared
        // (some forty lookups a recorded battle), where a cast searched the class tree.
        const IStateConfig& config = *answer;
        // typeid on the reference gives the object's dynamic type, so the static cast is reached
        // only for an exact StateConfig, and the stored object is then shared without copying. Any
        // other implementation is converted into a new StateConfig.
        if (typeid(config) == typeid(StateConfig))
            states.push_back(std::static_pointer_cast<const StateConfig>(answer));
        else
            states.push_back(std::make_shared<const StateConfig>(config));
    }
    return answer;
}

// Live answer for a replay. An ID not above the highest one known may already belong to a fighter,
// so it is replaced by the next number: with MaxFighterId 12, an answer with ID 4 becomes 13, and
// another with ID 4 becomes 14. The number is set on a copy, which leaves the lookup's own object
// unchanged.
std::shared_ptr<IFighterData> BattleConfig::Dump::Renumbered(const std::string& kind, int level,
                                                             std::optional<int> health,
                                                             std::optional<Position> hexPosition)
{
    if (!getMonsterDataFunc) throw InvalidOperationException("the dump has no monster lookup");
    auto answer = getMonsterDataFunc(kind, level, health, hexPosition);
    if (!answer || answer->ID() > MaxFighterId) return answer;
    ++MaxFighterId;
    auto copy = std::make_shared<DFighterData>(*answer);
    copy->id = MaxFighterId;
    return copy;
}

// Takes the front of the queue if its kind and level match. Health and hex are not compared: the
// recorded data bring their own, and the arguments matter only to the live lookup.
std::shared_ptr<IFighterData> BattleConfig::Dump::GetMonsterData(const std::string& kind, int level,
                                                                 std::optional<int> health,
                                                                 std::optional<Position> hexPosition)
{
    if (monsters.empty()) return Renumbered(kind, level, health, hexPosition);
    auto recorded = std::move(monsters.front());
    monsters.pop_front();
    if (recorded->kind == kind && recorded->level == level) {
        MaxFighterId = std::max(MaxFighterId, recorded->id);
        return std::make_shared<DFighterData>(*recorded);
    }
    logger.LogError(fmt::format("Dump monster {0}:{1} is not actual", kind, level));
    // One mismatch ends the recorded part for monsters. With A, B, C recorded and A, C requested,
    // the second request pops B, drops C as well and goes to the live lookup. The queue of states
    // is not affected.
    monsters.clear();
    return Renumbered(kind, level, health, hexPosition);
}

std::shared_ptr<const IStateConfig> BattleConfig::Dump::GetStateConfig(StateKind kind)
{
    if (!states.empty()) {
        auto recorded = std::move(states.front());
        states.pop_front();
        // The recorded object can be handed out without a copy because it is const.
        if (recorded->Kind() == kind) return recorded;
        logger.LogError(fmt::format("Dump state {0} is not actual", StateKindName(kind)));
        states.clear();
    }
    if (!getStateConfigFunc) throw InvalidOperationException("the dump has no state configuration lookup");
    return getStateConfigFunc(kind);
}

// ordered_json keeps insertion order, so the members are written in the order of these statements.
// The queues are written as they stand now: a recording grows during its battle, while a dump
// being replayed has already lost the answers it served.
Json BattleConfig::Dump::ToJson() const
{
    Json json = Json::object();
    json["RandomSeed"] = RandomSeed;
    Json player = Json::array();
    for (const auto& data : PlayerTeam) player.push_back(data->ToJson());
    json["PlayerTeam"] = std::move(player);
    Json enemy = Json::array();
    for (const auto& data : EnemyTeam) enemy.push_back(data->ToJson());
    json["EnemyTeam"] = std::move(enemy);
    Json blocked = Json::array();
    for (Position p : BlockedHexes) blocked.push_back(DumpJson::Write(p));
    json["BlockedHexes"] = std::move(blocked);
    Json stateList = Json::array();
    for (const auto& config : states) stateList.push_back(StateConfigJson::Write(*config));
    json["states"] = std::move(stateList);
    Json monsterList = Json::array();
    for (const auto& data : monsters) monsterList.push_back(data->ToJson());
    json["monsters"] = std::move(monsterList);
    // Left out when null; FromJsonValue reads a missing member as null again.
    if (OnyraData) json["OnyraData"] = OnyraData->ToJson();
    json["ResetArmor"] = ResetArmor;
    return json;
}

std::string BattleConfig::Dump::Serialize() const
{
    // Without an indent argument the text is compact, on one line. The library throws if a string
    // is not valid UTF-8.
    return ToJson().dump();
}

std::shared_ptr<BattleConfig::Dump> BattleConfig::Dump::FromJsonValue(const Json& json)
{
    if (!json.is_object()) throw ArgumentException("a battle configuration dump must be an object");
    // Treats an explicit null like a missing member. So "monsters": null is refused below, while
    // an empty array is accepted.
    const auto member = [&](std::string_view key) -> const Json* {
        const Json* value = DumpJson::Find(json, key);
        return value && !value->is_null() ? value : nullptr;
    };
    const auto team = [&](std::string_view key) {
        std::vector<std::shared_ptr<DFighterData>> fighters;
        if (const Json* list = member(key))
            for (const Json& item : *list) fighters.push_back(DFighterData::FromJson(item));
        return fighters;
    };
    const Json* monsterList = member("monsters");
    if (!monsterList) throw ArgumentException("a battle configuration dump needs \"monsters\"");
    const Json* stateList = member("states");
    if (!stateList) throw ArgumentException("a battle configuration dump needs \"states\"");
    std::deque<std::shared_ptr<DFighterData>> monsters;
    for (const Json& item : *monsterList) monsters.push_back(DFighterData::FromJson(item));
    std::deque<std::shared_ptr<const StateConfig>> states;
    for (const Json& item : *stateList) states.push_back(StateConfigJson::Read(item));
    const Json* seed = member("RandomSeed");
    const Json* onyra = member("OnyraData");
    const Json* resetArmor = member("ResetArmor");
    // Missing optional members get defaults: seed 0, empty teams, no Onyra data, ResetArmor true.
    // The constructor refuses the dump if both teams end up empty.
    auto dump = std::make_shared<Dump>(
        seed ? seed->get<int>() : 0, team("PlayerTeam"), team("EnemyTeam"), std::move(monsters), std::move(states),
        onyra ? DOnyraData::FromJson(*onyra) : nullptr, resetArmor ? resetArmor->get<bool>() : true);
    // Filled in afterwards, as the reading constructor has no parameter for blocked hexes.
    if (const Json* blocked = member("BlockedHexes"))
        for (const Json& item : *blocked) dump->BlockedHexes.push_back(DumpJson::ReadPosition(item));
    return dump;
}

std::shared_ptr<BattleConfig::Dump> BattleConfig::Dump::Deserialize(std::string_view json,
                                                                    GetMonsterDataFunc getMonsterDataFunc,
                                                                    GetStateConfigFunc getStateConfigFunc)
{
    std::shared_ptr<Dump> dump;
    try {
        dump = FromJsonValue(BattleCommon::ParseJsonStrict(json));
    } catch (const nlohmann::json::exception& e) {
        // Turns the library's parse and type errors into ArgumentException, so a malformed text
        // and a number stored as a string fail in the same way. Exceptions of other types pass
        // through unchanged.
        throw ArgumentException(std::string("bad battle configuration dump: ") + e.what());
    }
    dump->Init(std::move(getMonsterDataFunc), std::move(getStateConfigFunc));
    return dump;
}

} // namespace Game::BattleLogic
