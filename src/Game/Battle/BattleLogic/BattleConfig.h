#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/DumpData.h"
#include "Game/Battle/BattleLogic/IFighterData.h"
#include "Game/Battle/BattleLogic/IOnyraData.h"
#include "Game/Battle/BattleLogic/IStateConfig.h"
#include "Game/Battle/BattleLogic/StateConfig.h"
#include "Game/Common/Hexes/HexBoard.h"

namespace Game::BattleLogic {

// The two teams and the board of a battle.
class IBattleRoom {
public:
    virtual ~IBattleRoom() = default;
    virtual const std::vector<std::shared_ptr<IFighterData>>& EnemyTeam() const = 0;
    virtual const std::vector<std::shared_ptr<IFighterData>>& PlayerTeam() const = 0;
    virtual HexBoard& Board() const = 0;
};

// Everything a battle needs before it starts: the seeded generator, the room, the lookups of monsters
// spawned during the fight and of state configurations, the decks and the reset-armor flag. On request it
// records a Dump of every input and of every monster and state configuration fetched, in fetch order; a dump
// read back builds a configuration that replays the same battle.
class BattleConfig {
public:
    using GetMonsterDataFunc = std::function<std::shared_ptr<IFighterData>(
        const std::string& kind, int level, std::optional<int> health, std::optional<Position> hexPosition)>;
    using GetStateConfigFunc = std::function<std::shared_ptr<const IStateConfig>(StateKind kind)>;
    using Team = std::vector<std::shared_ptr<IFighterData>>;

    class Room;
    class Dump;

    BattleConfig(std::shared_ptr<BRandom> random, std::unique_ptr<IBattleRoom> battleRoom,
                 GetMonsterDataFunc getMonsterData, GetStateConfigFunc getStateConfig,
                 std::shared_ptr<const IOnyraData> onyraData = nullptr, bool resetArmor = true,
                 std::shared_ptr<const IOnyraData> enemyOnyraData = nullptr, bool createDump = false);
    // An empty team list with room for `size`, taken from the lists the thread keeps: a room hands its lists back
    // when it goes, so that the battles of a series after the first make none.
    static Team KeptTeam(std::size_t size);
    // A room from the two teams (each placed at its fighters' hexes) and the blocked hexes; a fresh seed
    // unless a generator is given; a new board unless one is given to be renewed (see Room).
    static std::shared_ptr<BattleConfig> FromTeams(Team playerTeam, Team enemyTeam, GetMonsterDataFunc getMonsterData,
                                                   GetStateConfigFunc getStateConfig,
                                                   std::vector<Position> blockedHexes = {},
                                                   std::shared_ptr<const IOnyraData> onyraData = nullptr,
                                                   bool createDump = false, std::shared_ptr<BRandom> random = nullptr,
                                                   std::shared_ptr<HexBoard> board = nullptr);
    // Replay: the dump's seed, teams, blocked hexes, deck and reset-armor flag; monsters and state
    // configurations served from the dump.
    BattleConfig(std::shared_ptr<Dump> dump, bool createDump);
    static std::shared_ptr<BattleConfig> FromDump(std::string_view dumpJson, GetMonsterDataFunc getMonsterDataFunc,
                                                  GetStateConfigFunc getStateConfigFunc, bool createDump = false);

    const bool ResetArmor;
    BRandom& Random() const { return *random; }
    const std::shared_ptr<BRandom>& RandomPtr() const { return random; }
    // The data of a monster spawned or summoned during the battle (through the recording when there is one).
    std::shared_ptr<IFighterData> GetMonsterData(const std::string& kind, int level, std::optional<int> health,
                                                 std::optional<Position> hexPosition) const
    {
        return getMonsterData(kind, level, health, hexPosition);
    }
    std::shared_ptr<const IStateConfig> GetStateConfig(StateKind kind) const { return getStateConfig(kind); }
    IBattleRoom& BattleRoom() const { return *battleRoom; }
    const std::shared_ptr<const IOnyraData> OnyraData;
    const std::shared_ptr<const IOnyraData> EnemyOnyraData;

    // The recording, or null.
    const std::shared_ptr<Dump>& GetDump() const { return dump; }
    // Places the room's player team with the player patterns and its enemy team with the enemy patterns of
    // BattleSettings; the board follows the new hexes, and so does the recording when there is one.
    void ArrangeFighters();

private:
    void Record(GetMonsterDataFunc realMonsters, GetStateConfigFunc realStates);

    std::shared_ptr<BRandom> random;
    GetMonsterDataFunc getMonsterData;
    GetStateConfigFunc getStateConfig;
    std::unique_ptr<IBattleRoom> battleRoom;
    std::shared_ptr<Dump> dump;
};

// One a battle, by the thousand in a series: from the frame pool.
class BattleConfig::Room final : public IBattleRoom, public Engine::Detail::FramePooled {
public:
    // A board of Config::BoardSize with the blocked hexes; the player team and then the enemy team placed at
    // their hexes (a fighter that cannot be placed fails the construction). A series fights one battle after
    // another: it may hand in the board of its last battle, of that size and without the fine grid, which is
    // renewed (`HexBoard::Renew`) instead of made anew; nothing else may hold it then.
    Room(Team playerTeam, Team enemyTeam, std::vector<Position> blockedHexes = {},
         std::shared_ptr<HexBoard> renewed = nullptr);
    ~Room() override;

    const Team& EnemyTeam() const override { return enemyTeam; }
    const Team& PlayerTeam() const override { return playerTeam; }
    HexBoard& Board() const override { return *board; }
    Team& MutablePlayerTeam() { return playerTeam; }
    Team& MutableEnemyTeam() { return enemyTeam; }

private:
    Team playerTeam;
    Team enemyTeam;
    std::shared_ptr<HexBoard> board;
};

// A serialisable copy of every input of a battle, plus every monster and state configuration fetched during
// it, in fetch order.
class BattleConfig::Dump {
public:
    // A recording over the given inputs and real lookups.
    Dump(const BRandom& random, const IBattleRoom& room, GetMonsterDataFunc getMonsterDataFunc,
         GetStateConfigFunc getStateConfigFunc, const IOnyraData* onyraData, bool resetArmor);
    // The reading constructor (FromJson true).
    Dump(int randomSeed, std::vector<std::shared_ptr<DFighterData>> playerTeam,
         std::vector<std::shared_ptr<DFighterData>> enemyTeam, std::deque<std::shared_ptr<DFighterData>> monsters,
         std::deque<std::shared_ptr<const StateConfig>> states, std::shared_ptr<DOnyraData> onyraData, bool resetArmor);

    int RandomSeed;
    std::vector<std::shared_ptr<DFighterData>> PlayerTeam;
    std::vector<std::shared_ptr<DFighterData>> EnemyTeam;
    std::vector<Position> BlockedHexes;
    std::deque<std::shared_ptr<const StateConfig>> states;
    std::deque<std::shared_ptr<DFighterData>> monsters;
    std::shared_ptr<DOnyraData> OnyraData;
    bool ResetArmor = true;
    const bool FromJson;
    // The recording of a battle that was itself replayed from a dump: like a dump read back, never uploaded.
    bool FromReplay = false;
    int MaxFighterId = 0;

    void Init(GetMonsterDataFunc getMonsterDataFunc, GetStateConfigFunc getStateConfigFunc);
    // Copies the room's teams as they stand now (their order and hexes), in place of what was copied before.
    void RecordTeams(const IBattleRoom& room);

    // Recording proxies: ask the real lookup and keep a copy of the answer.
    std::shared_ptr<IFighterData> RecordMonster(const std::string& kind, int level, std::optional<int> health,
                                                std::optional<Position> hexPosition);
    std::shared_ptr<const IStateConfig> RecordState(StateKind kind);
    // Replay lookups: serve the recorded answers in order while they match, then the real lookup.
    std::shared_ptr<IFighterData> GetMonsterData(const std::string& kind, int level, std::optional<int> health,
                                                 std::optional<Position> hexPosition);
    std::shared_ptr<const IStateConfig> GetStateConfig(StateKind kind);

    nlohmann::ordered_json ToJson() const;
    std::string Serialize() const;
    // Reads the members in any letter case; a dump with both teams empty or without "monsters" or "states"
    // fails (ArgumentException).
    static std::shared_ptr<Dump> FromJsonValue(const nlohmann::ordered_json& json);
    static std::shared_ptr<Dump> Deserialize(std::string_view json, GetMonsterDataFunc getMonsterDataFunc,
                                             GetStateConfigFunc getStateConfigFunc);

private:
    std::shared_ptr<IFighterData> Renumbered(const std::string& kind, int level, std::optional<int> health,
                                             std::optional<Position> hexPosition);

    GetMonsterDataFunc getMonsterDataFunc;
    GetStateConfigFunc getStateConfigFunc;
};

} // namespace Game::BattleLogic
