/*
 * Loads fighters and state configurations from two JSON texts and hands them out to battles. The
 * constructor parses and checks both, then builds the shared tables that the monster and state
 * lookups read. Fighters leave as copies that the caller may change, while state configurations
 * are handed out as the shared const objects themselves. A missing text, fighter kind or state
 * kind ends in a KeyNotFoundException, a wrong JSON shape in an ArgumentException.
 */
#include "Game/Battle/FastBattleSimulation/Roster.h"

#include <atomic>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleCommon/VariadicArgsJsonConverter.h"
#include "Game/Battle/BattleLogic/StateConfigJson.h"
#include "Game/Utils/Exceptions.h"

namespace Game::FastSimulation {

using namespace BattleLogic;

namespace {

std::string Load(const DataContainer::TextLoader& loader, const std::string& path)
{
    auto text = loader(path);
    if (!text) throw KeyNotFoundException("Can't find file " + path);
    return std::move(*text);
}

} // namespace

Roster::Roster(const DataContainer::TextLoader& loader)
{
    const auto roster = BattleCommon::ParseJsonStrict(Load(loader, "Battle/roster"));
    if (!roster.is_object()) throw ArgumentException("Battle/roster: an object of fighters by kind expected");
    for (auto it = roster.begin(); it != roster.end(); ++it) {
        auto data = DFighterData::FromJson(it.value());
        // Lookups go by the key while a copy carries its own kind, so the two must agree.
        if (data->Kind() != it.key())
            throw ArgumentException("Battle/roster: the fighter under " + it.key() + " is of the kind " + data->Kind());
        fighters[it.key()] = std::move(data);
    }
    const auto stateList = BattleCommon::ParseJsonStrict(Load(loader, "Battle/states"));
    if (!stateList.is_array()) throw ArgumentException("Battle/states: an array of state configurations expected");
    for (const auto& item : stateList) {
        auto config = StateConfigJson::Read(item);
        // If a state kind is listed twice, the later entry replaces the earlier one.
        states[config->Kind()] = std::move(config);
    }
    // Must follow both loops: the shared tables are snapshots, and a later change to the maps
    // would not reach them. Only pointers are copied here, not the fighters.
    sharedFighters = std::make_shared<const FighterTable>(fighters);
    auto slots = std::make_shared<StateSlots>();
    // Kinds without a configuration keep a null slot, which StateOf turns into an exception.
    for (const auto& [kind, config] : states) (*slots)[static_cast<std::size_t>(kind)] = config;
    sharedStates = std::move(slots);
}

// The names come in the map's sorted order, not in the order of the JSON.
std::vector<std::string> Roster::Kinds() const
{
    std::vector<std::string> kinds;
    for (const auto& [kind, data] : fighters) kinds.push_back(kind);
    return kinds;
}

std::shared_ptr<DFighterData> Roster::Fighter(const std::string& kind, int id, Position hex) const
{
    auto it = fighters.find(kind);
    if (it == fighters.end()) throw KeyNotFoundException("the roster has no fighter of the kind " + kind);
    // A copy per fighter and battle: from the frame pool, as the battle's own parts.
    auto copy = Engine::MakePooled<DFighterData>(*it->second);
    copy->id = id;
    copy->hexPosition = hex;
    return copy;
}

namespace {

// What a monster lookup reads and counts, in one block: a series makes a lookup for each battle's configuration.
template <class Table>
struct MonsterTable {
    MonsterTable(std::shared_ptr<const Table> table, int firstId) : table(std::move(table)), next(firstId) {}
    std::shared_ptr<const Table> table;
    std::atomic<int> next;
};

} // namespace

// Copies of the returned function share one counter, while each call here starts a new one: with
// firstId 1000 the monsters get 1000, 1001 and so on, and another lookup begins at 1000 again.
BattleConfig::GetMonsterDataFunc Roster::MonsterLookup(int firstId) const
{
    // One lookup serves every battle of a series, and the series fights on several workers at once.
    auto lookup = Engine::MakePooled<MonsterTable<FighterTable>>(sharedFighters, firstId);
    return [lookup](const std::string& kind, int level, std::optional<int> health,
                    std::optional<Position> hex) -> std::shared_ptr<IFighterData> {
        auto it = lookup->table->find(kind);
        if (it == lookup->table->end()) throw KeyNotFoundException("the roster has no monster of the kind " + kind);
        auto copy = Engine::MakePooled<DFighterData>(*it->second);
        // Relaxed order is enough: the ids must only differ, and no other data is published
        // through the counter.
        copy->id = lookup->next.fetch_add(1, std::memory_order_relaxed);
        copy->level = level;
        // Health is overwritten even when none is given, whereas a missing hex leaves the roster's
        // own.
        copy->health = health;
        if (hex) copy->hexPosition = *hex;
        return copy;
    };
}

namespace {

template <class Slots>
std::shared_ptr<const IStateConfig> StateOf(const Slots& table, StateKind kind)
{
    const auto index = static_cast<std::size_t>(kind);
    if (index >= table.size() || !table[index])
        throw KeyNotFoundException("no state configuration for the state " + std::string(StateKindName(kind)));
    return table[index];
}

} // namespace

BattleConfig::GetStateConfigFunc Roster::StateLookup() const
{
    // The function co-owns the table, so it stays valid after the roster is gone.
    return [table = sharedStates](StateKind kind) { return StateOf(*table, kind); };
}

BattleConfig::GetStateConfigFunc Roster::StateLookupInPlace() const
{
    return [table = sharedStates.get()](StateKind kind) { return StateOf(*table, kind); };
}

} // namespace Game::FastSimulation
