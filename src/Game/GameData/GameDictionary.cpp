/*
 * Takes the parsed design-data message and answers the game's questions about it. Construction
 * converts the state, ability, passive, special card and monster rows into their own containers
 * and sorts the pet slots; the other tables stay in the message and are scanned on each query. A
 * bad row or a repeated key throws out of the constructor, so a half-filled dictionary is never
 * handed out. Rows returned by pointer or reference lie inside the dictionary, so they must not be
 * used after it is gone. The holder at the end keeps one shared dictionary for the whole program.
 */
#include "Game/GameData/GameDictionary.h"

#include <algorithm>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/GameData/GameDataCsvParser/DesignDataErrors.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

using BattleCommon::ArgsWithLevel;
using BattleCommon::VariadicArgs;
namespace PE = ProtoEntitiesExtensions;

namespace {

// The leading space lets the text stand directly after an error's own words: the table "Monsters"
// and the kind "wolf" give " [Monsters, kind 'wolf']".
std::string Suffix(std::string_view table, std::string_view kind)
{
    return " [" + std::string(table) + ", kind '" + std::string(kind) + "']";
}

[[noreturn]] void ThrowDuplicate(std::string_view key)
{
    throw ArgumentException("An item with the same key has already been added. Key: " + std::string(key));
}

// An empty list becomes nullopt rather than a value of 0, so a config can tell "not given" from
// "given as zero". The level and value pairs keep the table's order; nothing is sorted here.
std::optional<ArgsWithLevel<int>> ToArgsWithLevel(const google::protobuf::RepeatedPtrField<PLevelIntData>& list)
{
    if (list.empty()) return std::nullopt;
    std::vector<ArgsWithLevel<int>::Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(list.size()));
    for (const auto& step : list) pairs.emplace_back(step.level(), step.value());
    return ArgsWithLevel<int>(std::move(pairs));
}

std::optional<ArgsWithLevel<float>> ToArgsWithLevel(const google::protobuf::RepeatedPtrField<PLevelFloatData>& list)
{
    if (list.empty()) return std::nullopt;
    std::vector<ArgsWithLevel<float>::Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(list.size()));
    for (const auto& step : list) pairs.emplace_back(step.level(), step.value());
    return ArgsWithLevel<float>(std::move(pairs));
}

// Picks the alternative that the message's oneof holds. An unset value becomes nullptr, so its key
// still exists in the bag, with a null value. The throw after the switch is reached only by a case
// number outside the listed ones.
BattleCommon::VariadicValue PVariadicArgToObject(const PVariadicValue& value)
{
    switch (value.Value_case()) {
    case PVariadicValue::kI:
        return value.i();
    case PVariadicValue::kF:
        return value.f();
    case PVariadicValue::kS:
        return value.s();
    case PVariadicValue::kB:
        return value.b();
    case PVariadicValue::VALUE_NOT_SET:
        return nullptr;
    }
    throw ArgumentOutOfRangeException("Value", "Unexpected variadic value case " +
                                                   std::to_string(static_cast<int>(value.Value_case())));
}

VariadicArgs MapVariadicArgs(const google::protobuf::RepeatedPtrField<PVariadicArg>& args)
{
    VariadicArgs bag;
    for (const auto& arg : args) {
        // Checked before Add so that a repeated key is reported with its name in the same words as
        // a repeated row.
        if (bag.ContainsKey(arg.key())) ThrowDuplicate(arg.key());
        bag.Add(arg.key(), PVariadicArgToObject(arg.value()));
    }
    return bag;
}

// Each level's bag is complete: a key given at one level keeps its value at every later entry until an entry
// gives it again. An empty list gives the shared empty bag at every level.
ArgsWithLevel<VariadicArgs>
MapVariadicArgsWithLevels(const google::protobuf::RepeatedPtrField<PVariadicArgsWithLevel>& entries)
{
    if (entries.empty()) return ArgsWithLevel<VariadicArgs>(0, VariadicArgs::Empty());
    std::vector<ArgsWithLevel<VariadicArgs>::Pair> pairs;
    pairs.reserve(static_cast<std::size_t>(entries.size()));
    for (const auto& entry : entries) {
        VariadicArgs bag = MapVariadicArgs(entry.args());
        // Looking back one entry is enough, because that entry's bag was itself completed the same
        // way. Example: level 1 gives a=1, b=2 and level 3 gives only a=5; the bag of level 3
        // starts as a=5, and b=2 is added from level 1. The "earlier" entry is the one before it
        // in the list, so the rows are expected in rising level order.
        if (!pairs.empty())
            for (const auto& [key, value] : pairs.back().second)
                if (!bag.ContainsKey(key)) bag.Add(key, value);
        pairs.emplace_back(entry.level(), std::move(bag));
    }
    return ArgsWithLevel<VariadicArgs>(std::move(pairs));
}

BattleCommon::Tags ParseTags(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    if (texts.empty()) return BattleCommon::Tags::Empty();
    std::vector<BattleCommon::Tag> tags;
    tags.reserve(static_cast<std::size_t>(texts.size()));
    for (const auto& text : texts) tags.push_back(BattleCommon::Utils::ParseTag(text));
    return BattleCommon::Tags::Create(std::move(tags));
}

// Guards the cast from a message number to an enum. The count is one past the highest accepted
// value: with 3, the values 0, 1 and 2 pass, while 3 and -1 throw. A caller's count must therefore
// follow its enum when values are added, and the enum must be numbered from 0 without gaps.
template <class E>
E EnumInRange(int value, int count, std::string_view name)
{
    if (value < 0 || value >= count)
        throw ArgumentOutOfRangeException(std::string(name), std::string(name) + " " + std::to_string(value) +
                                                                 " is not one of the " + std::to_string(count) +
                                                                 " values");
    return static_cast<E>(value);
}

// The row whose level column is highest among those not above the level; of equal levels the earlier row.
template <class Row, class Level>
const Row* HighestNotAbove(const google::protobuf::RepeatedPtrField<Row>& rows, std::int32_t level, Level&& of)
{
    // The rows may come in any order. With rows of levels 1, 10 and 5, a level of 7 picks the row
    // of 5, and a level of 0 leaves nullptr. The strict comparison with the best row is what keeps
    // the earlier of two equal levels.
    const Row* best = nullptr;
    for (const auto& row : rows)
        if (of(row) <= level && (!best || of(row) > of(*best))) best = &row;
    return best;
}

// The row count in the message tells an empty table (0) from a table whose lowest level is still
// above the one asked for. Being noreturn, it can end a function that returns a reference.
[[noreturn]] void ThrowNotFoundByLevel(std::string_view what, std::string_view argument, std::int32_t value,
                                       std::string_view table, int rows)
{
    throw KeyNotFoundException("Not found " + std::string(what) + ", " + std::string(argument) + "=" +
                               std::to_string(value) + ", " + std::string(table) + "=" + std::to_string(rows));
}

// Collects the characteristics of the steps after `above`, lowest step first. The member pointer
// chooses the column that counts as the step, so the level and star tables share this code.
// Example: above=3 and max=2 over steps 6, 4, 3, 5 give the rows of 4 and 5. Pointers are sorted
// instead of rows, which avoids copying messages and leaves the table untouched.
template <class Row>
std::vector<PetCharacteristics> NextCharacteristics(const google::protobuf::RepeatedPtrField<Row>& rows,
                                                    std::string_view kind, std::int32_t above, std::int32_t max,
                                                    std::int32_t (Row::*level)() const)
{
    std::vector<const Row*> next;
    for (const auto& row : rows)
        if (row.kind() == kind && (row.*level)() > above) next.push_back(&row);
    std::ranges::stable_sort(next, {}, [level](const Row* row) { return (row->*level)(); });
    std::vector<PetCharacteristics> result;
    for (const Row* row : next) {
        // The size is cast to signed so that a negative max compares as negative and gives an
        // empty result; an unsigned comparison would turn it into a huge limit.
        if (static_cast<std::int32_t>(result.size()) >= max) break;
        result.emplace_back(row->strength(), row->health(), row->endurance(), row->intelligence(), row->lucky(),
                            row->manacapacity());
    }
    return result;
}

// The last matching row in table order wins, so the loop must not stop at the first hit. Where
// rows for leagues 1 and 2 both contain position 5, a user of league 3 gets whichever row stands
// later in the table. `candidates` counts the rows that passed the league test alone, for the
// callers' error text.
template <class Row>
const Row* LastAwardOf(const google::protobuf::RepeatedPtrField<Row>& rows, std::int32_t league,
                       std::int32_t userPosition, int& candidates)
{
    const Row* found = nullptr;
    candidates = 0;
    for (const auto& row : rows) {
        if (row.league() > league) continue;
        ++candidates;
        if (PE::ContainsValue(row.place(), userPosition)) found = &row;
    }
    return found;
}

} // namespace

const Logger& GameDictionary::logger()
{
    static const Logger& instance = Logger::Create<GameDictionary>();
    return instance;
}

// The message is moved into protoData first, since each step reads it from there. No step uses
// what another has built, so their order only decides which error shows up first when several
// tables are bad.
GameDictionary::GameDictionary(PGameDictionary data) : protoData(std::move(data))
{
    FillBattleStates();
    FillFighterAbilitiesConfigs();
    FillFighterPassivesConfigs();
    FillOnyraSkillConfigs();
    FillMonsters();
    SortPetSlots();
}

// Keeps only the design-data message of the parse; the local server's tables in the same result
// are dropped here.
GameDictionary GameDictionary::Parse()
{
    return GameDictionary(GameDataCsvParser::Parse().dictionary);
}

// Stores each state config at the array position given by its StateKind value, which makes the
// later lookup a plain index. The table may leave out kinds; their slots stay empty.
void GameDictionary::FillBattleStates()
{
    for (const auto& row : protoData.battlestateconfigitems()) {
        WithSuffix(Suffix("BattleStateConfigItems", row.kind()), [&] {
            const auto kind = BattleLogic::StateKindFromName(row.kind());
            // A row naming a state that the code does not know ends the construction instead of
            // being skipped.
            if (!kind) throw Error("Bad state kind " + row.kind());
            auto params = MapVariadicArgs(row.args());
            auto tags = ParseTags(row.tags());
            auto& slot = battleStatesConfigs[static_cast<std::size_t>(*kind)];
            // emplace on a filled slot would silently replace the earlier config, so a second row
            // of the same kind has to be caught before it.
            if (slot) ThrowDuplicate(row.kind());
            // The merge mode is the same for each row and does not come from the table; the sign
            // is the row's isnegative flag.
            slot.emplace(*kind, row.isnegative() ? BattleLogic::StateType::Negative : BattleLogic::StateType::Positive,
                         BattleLogic::StateMerge::None, std::move(tags), std::move(params));
        });
    }
}

void GameDictionary::FillFighterAbilitiesConfigs()
{
    using namespace BattleLogic;
    for (const auto& row : protoData.fighterabilityconfigitems()) {
        WithSuffix(Suffix("FighterAbilityConfigItems", row.kind()), [&] {
            // The numbers are the sizes of the accepted ranges, as EnumInRange expects them: a
            // targeting value of 6 passes, 7 throws.
            const auto type = EnumInRange<AbilityType>(row.abilitytype(), 3, "AbilityType");
            const auto target = EnumInRange<AbilityTargetType>(row.abilitytargettype(), 7, "AbilityTargetType");
            const auto priority = EnumInRange<AbilityTargetPriority>(row.targetpriority(), 3, "TargetPriority");
            // These columns are optional. An empty one reaches the config as nullopt, whereas the
            // argument bags below always exist, if need be as the shared empty bag.
            auto radius = ToArgsWithLevel(row.radius());
            auto initCooldown = ToArgsWithLevel(row.initcooldown());
            auto cooldown = ToArgsWithLevel(row.cooldown());
            auto endurance = ToArgsWithLevel(row.requiredendurance());
            auto mana = ToArgsWithLevel(row.mana());
            auto tags = ParseTags(row.tags());
            auto args = MapVariadicArgsWithLevels(row.args());
            FighterAbilityConfig config(row.kind(), type, target, priority, std::nullopt, std::move(radius),
                                        std::move(initCooldown), std::move(cooldown), std::move(endurance),
                                        std::move(mana), std::nullopt, std::move(tags), std::move(args));
            // try_emplace leaves the first config in place when the kind is already there and
            // reports that by its flag. The config is built before this test, so a repeated row
            // that is also malformed fails with its conversion error.
            if (!abilitiesConfigs.try_emplace(row.kind(), std::move(config)).second) ThrowDuplicate(row.kind());
        });
    }
}

// A passive has only its arguments by level, carried forward between entries as for abilities.
// Kinds must be unique among passives, but an ability may have the same kind because the two live
// in separate maps.
void GameDictionary::FillFighterPassivesConfigs()
{
    for (const auto& row : protoData.fighterpassiveconfigitems()) {
        WithSuffix(Suffix("FighterPassiveConfigItems", row.kind()), [&] {
            FighterPassiveConfig config(row.kind(), MapVariadicArgsWithLevels(row.args()));
            if (!passivesConfigs.try_emplace(row.kind(), std::move(config)).second) ThrowDuplicate(row.kind());
        });
    }
}

// Fills two containers together: the vector holds the configs in table order, and the index maps a
// kind to its position there. Positions are stored rather than pointers because the vector may
// move its elements as it grows.
void GameDictionary::FillOnyraSkillConfigs()
{
    for (const auto& row : protoData.onyraskillconfigs()) {
        WithSuffix(Suffix("OnyraSkillConfigs", row.kind()), [&] {
            // Tested before anything is built or added, so the index and the vector cannot get out
            // of step over a repeated kind.
            if (onyraSkillIndex.contains(row.kind())) ThrowDuplicate(row.kind());
            OnyraCardConfig config(row.kind(), row.rarity(), BattleCommon::Tags::Empty(), ToArgsWithLevel(row.mana()),
                                   ToArgsWithLevel(row.strength()), ToArgsWithLevel(row.critprobability()),
                                   ToArgsWithLevel(row.intelligence()), ToArgsWithLevel(row.lucky()),
                                   MapVariadicArgsWithLevels(row.args()), ToArgsWithLevel(row.energyincharge()),
                                   ToArgsWithLevel(row.maxcharges()));
            // The size before push_back is the position the new config is about to take: 0 for the
            // first card, 1 for the second. Pushing first would make each index entry point one
            // too far.
            onyraSkillIndex.emplace(row.kind(), onyraSkillConfigs.size());
            onyraSkillConfigs.push_back(std::move(config));
        });
    }
}

// Completes the monster rows and stores them by kind and level. Rows are edited in place, so the
// message's own rows change too. The rows of one kind must come in rising level order without gaps
// from level 2 on, because each takes its missing parts from the level just below. A part given
// only at level 1 thus travels up: level 2 copies it, and level 3 copies it from level 2.
void GameDictionary::FillMonsters()
{
    for (auto& row : *protoData.mutable_monsters()) {
        const std::string suffix = " [Monsters, kind '" + row.kind() + "', level " + std::to_string(row.level()) + "]";
        WithSuffix(suffix, [&] {
            auto& levels = monstersData[row.kind()];
            if (levels.contains(row.level()))
                ThrowDuplicate("(" + row.kind() + ", " + std::to_string(row.level()) + ")");

            // Rows that have only the old ability list are converted at level 1; higher levels
            // receive the result through the inheritance below. The old passives are looked at
            // only in this branch, so a level 1 row with new abilities keeps its passives as they
            // are. Each converted entry gets the row's level, which is 1 here.
            if (row.level() == 1 && row.abilities().empty() && !row.abilitiesold().empty()) {
                for (const auto& kind : row.abilitiesold()) {
                    auto* ability = row.add_abilities();
                    ability->set_abilitykind(kind);
                    ability->set_abilitylevel(row.level());
                }
                // The old passives take the place of the new ones, as the old abilities do.
                if (!row.passivesold().empty()) row.clear_passives();
                for (const auto& kind : row.passivesold()) {
                    auto* passive = row.add_passives();
                    passive->set_abilitykind(kind);
                    passive->set_abilitylevel(row.level());
                }
            }
            // Level 1 and anything lower needs no predecessor. For level 4 the row of level 3 must
            // already be stored; if it comes later in the table or is absent, the parse ends with
            // the error below.
            if (row.level() >= 2) {
                const auto previous = levels.find(row.level() - 1);
                if (previous == levels.end())
                    throw KeyNotFoundException("The given key '(" + row.kind() + ", " +
                                               std::to_string(row.level() - 1) +
                                               ")' was not present in the dictionary.");
                const PCharacterData& lower = previous->second;
                // Empty means "as one level below", so a higher level cannot take away the
                // abilities, passives, tags or hexes of a lower one by leaving them blank. Only
                // these five fields are inherited; the others stay as the row gives them.
                if (row.prefabname().empty()) row.set_prefabname(lower.prefabname());
                if (row.abilities().empty()) *row.mutable_abilities() = lower.abilities();
                if (row.passives().empty()) *row.mutable_passives() = lower.passives();
                if (row.tags().empty()) *row.mutable_tags() = lower.tags();
                if (row.boardhexes().empty()) *row.mutable_boardhexes() = lower.boardhexes();
            }
            // The level map is still empty only at the first row of a kind, so each kind is listed
            // once, in order of first appearance. This has to run before the emplace below.
            if (levels.empty()) monsterKinds.push_back(row.kind());
            // Stored after the gaps are filled, so that the next level inherits complete data.
            levels.emplace(row.level(), row);
        });
    }
}

// Orders the slots by id, so ids 3, 1, 2 become 1, 2, 3. The messages are moved out to a plain
// vector for sorting and moved back after Clear, which avoids deep copies. The stable sort keeps
// table order between equal ids, so GetPetSlotInfo still finds the row that came first.
void GameDictionary::SortPetSlots()
{
    auto& slots = *protoData.mutable_petslotinfoitems();
    std::vector<PPetSlotInfo> sorted(std::make_move_iterator(slots.begin()), std::make_move_iterator(slots.end()));
    std::ranges::stable_sort(sorted, {}, &PPetSlotInfo::id);
    slots.Clear();
    for (auto& slot : sorted) slots.Add(std::move(slot));
}

// Frees the message rows that the constructor has already converted. The lookups here for states,
// abilities, passives, special cards and monsters read the converted containers and keep working.
// Calling it before the Fill steps would leave them nothing to read.
void GameDictionary::ClearUnused()
{
    protoData.clear_battlestateconfigitems();
    protoData.clear_fighterabilityconfigitems();
    protoData.clear_fighterpassiveconfigitems();
    protoData.clear_onyraskillconfigs();
    protoData.clear_monsters();
}

// Lists the kinds in table order; a kind that stands in two rows appears twice.
std::vector<std::string> GameDictionary::BoosterKinds() const
{
    std::vector<std::string> kinds;
    for (const auto& row : protoData.boosterinfoitems()) kinds.push_back(row.kind());
    return kinds;
}

// Builds a multi-line text for diagnosis, with one count per line and the pet slots written out in
// full. Passives and special cards are counted in the converted containers, so their numbers stay
// right after ClearUnused.
std::string GameDictionary::ShortInfo() const
{
    const auto count = [](std::string_view name, std::size_t rows) {
        return "\n " + std::string(name) + ":" + std::to_string(rows);
    };
    std::string text = "GameDictionary.ShortInfo:";
    text += count("PetClassInfoItems", static_cast<std::size_t>(PetClassInfoItems().size()));
    text += count("PetStarInfoItems", static_cast<std::size_t>(PetStarInfoItems().size()));
    text += count("PetLevelInfoItems", static_cast<std::size_t>(PetLevelInfoItems().size()));
    text += count("PetPromotionLevelInfoItems", static_cast<std::size_t>(PetPromotionLevelInfoItems().size()));
    text += count("UserPromotionLevelInfoItems", static_cast<std::size_t>(UserPromotionLevelInfoItems().size()));
    std::string slots;
    for (int i = 0; i < PetSlotInfoItems().size(); ++i) {
        // The separator goes before each slot except the first, so the list has no trailing line
        // break.
        if (i > 0) slots += "\n";
        slots += Protocol::ToString(PetSlotInfoItems()[i]);
    }
    text += count("PetSlotInfoItems", static_cast<std::size_t>(PetSlotInfoItems().size())) + "\n Values: \n" + slots;
    text += count("passivesConfigs", passivesConfigs.size());
    text += count("onyraSkillConfigs", onyraSkillConfigs.size());
    return text;
}

// A kind beyond the array and a kind whose slot was never filled end the same way, as not found.
// The bound is tested first because the second test reads the slot.
const BattleLogic::IStateConfig& GameDictionary::GetBattleStateConfig(BattleLogic::StateKind kind) const
{
    const auto index = static_cast<std::size_t>(kind);
    if (index < battleStatesConfigs.size() && battleStatesConfigs[index]) return *battleStatesConfigs[index];
    throw KeyNotFoundException("state not found: " + std::string(BattleLogic::StateKindName(kind)));
}

// Fails in two distinct ways: a name that is no state kind gives Error, while a valid kind without
// a table row gives the KeyNotFoundException of the overload above.
const BattleLogic::IStateConfig& GameDictionary::GetBattleStateConfig(std::string_view strKind) const
{
    const auto kind = BattleLogic::StateKindFromName(strKind);
    if (!kind) throw Error("Bad state kind " + std::string(strKind));
    return GetBattleStateConfig(*kind);
}

// An unknown kind throws and never yields a default config, so callers need no check on the
// returned reference. The passive and special card lookups below behave alike.
const FighterAbilityConfig& GameDictionary::GetFighterAbilityConfig(const std::string& kind) const
{
    if (const auto found = abilitiesConfigs.find(kind); found != abilitiesConfigs.end()) return found->second;
    throw KeyNotFoundException("Not found ability config: " + kind);
}

const FighterPassiveConfig& GameDictionary::GetFighterPassiveConfig(const std::string& kind) const
{
    if (const auto found = passivesConfigs.find(kind); found != passivesConfigs.end()) return found->second;
    throw KeyNotFoundException("Not found passive config: " + kind);
}

const OnyraCardConfig& GameDictionary::GetOnyraCardConfig(const std::string& kind) const
{
    if (const auto found = onyraSkillIndex.find(kind); found != onyraSkillIndex.end())
        return onyraSkillConfigs[found->second];
    throw KeyNotFoundException("Not found onyraSkillConfigs, kind:" + kind);
}

// Walks the vector instead of the index, which gives the kinds in table order.
std::vector<std::string> GameDictionary::GetAllOnyraSkillsKinds() const
{
    std::vector<std::string> kinds;
    kinds.reserve(onyraSkillConfigs.size());
    for (const auto& config : onyraSkillConfigs) kinds.push_back(config.Kind);
    return kinds;
}

// Needs an exact level. Unlike the tables read by user level, there is no falling back to a lower
// row: a monster defined up to level 5 throws when asked for level 6.
const PCharacterData& GameDictionary::GetMonsterInfo(const std::string& kind, std::int32_t level) const
{
    if (const auto levels = monstersData.find(kind); levels != monstersData.end())
        if (const auto found = levels->second.find(level); found != levels->second.end()) return found->second;
    throw KeyNotFoundException("Not found monster of kind='" + kind + "', level=" + std::to_string(level));
}

// The level map is ordered by its key, so its last entry is the highest level. An unknown kind
// gives 0 instead of an error.
std::int32_t GameDictionary::GetMonsterMaxLevel(const std::string& kind) const
{
    const auto levels = monstersData.find(kind);
    return levels == monstersData.end() || levels->second.empty() ? 0 : levels->second.rbegin()->first;
}

// Pets come first in table order, then monsters in order of first appearance. The two lists are
// simply joined, so a kind present in both is listed twice.
std::vector<std::string> GameDictionary::GetAllCharactersKinds() const
{
    std::vector<std::string> kinds;
    for (const auto& row : PetClassInfoItems()) kinds.push_back(row.kind());
    kinds.insert(kinds.end(), monsterKinds.begin(), monsterKinds.end());
    return kinds;
}

// Scans the table and returns the first match. No match is an ordinary answer here, given as
// nullptr, so the caller must test it; the pet lookups that follow keep the same rule.
const PCharacterData* GameDictionary::GetPetClassInfo(std::string_view kind) const
{
    for (const auto& row : PetClassInfoItems())
        if (row.kind() == kind) return &row;
    return nullptr;
}

const PPetSlotInfo* GameDictionary::GetPetSlotInfo(std::int32_t slotId) const
{
    for (const auto& row : PetSlotInfoItems())
        if (row.id() == slotId) return &row;
    return nullptr;
}

// Kind and stars must both match exactly; a star count between two rows finds nothing.
const PPetStarInfo* GameDictionary::GetPetStarInfo(std::string_view kind, std::int32_t stars) const
{
    for (const auto& row : PetStarInfoItems())
        if (row.kind() == kind && row.stars() == stars) return &row;
    return nullptr;
}

const PPetLevelInfo* GameDictionary::GetPetLevelInfo(std::string_view kind, std::int32_t level) const
{
    for (const auto& row : PetLevelInfoItems())
        if (row.kind() == kind && row.level() == level) return &row;
    return nullptr;
}

// Gives the same answer as GetPetLevelInfo, nullptr included; the name marks no difference in
// behaviour.
const PPetLevelInfo* GameDictionary::TryGetPetLevelInfo(std::string_view kind, std::int32_t level) const
{
    return GetPetLevelInfo(kind, level);
}

const PPetPromotionLevelInfo* GameDictionary::GetPetPromotionLevelInfo(std::int32_t level) const
{
    for (const auto& row : PetPromotionLevelInfoItems())
        if (row.level() == level) return &row;
    return nullptr;
}

// With canReturnNull a missing level is a normal result, which suits a question such as whether a
// next level exists. Without it the missing row is an error, and the returned pointer is never
// null.
const PUserPromotionLevelInfo* GameDictionary::GetUserPromotionLevelInfo(std::int32_t level, bool canReturnNull) const
{
    for (const auto& row : UserPromotionLevelInfoItems())
        if (row.level() == level) return &row;
    if (canReturnNull) return nullptr;
    throw KeyNotFoundException("not found info, level=" + std::to_string(level));
}

// Compares all rows, so the table need not be sorted. The start value is the first row's level,
// which is why an empty table has to be refused beforehand.
std::int32_t GameDictionary::GetUserMaxLevel() const
{
    const auto& rows = UserPromotionLevelInfoItems();
    if (rows.empty()) throw InvalidOperationException("Sequence contains no elements");
    std::int32_t max = rows[0].level();
    for (const auto& row : rows) max = std::max(max, row.level());
    return max;
}

// The given level itself is left out: from level 3 the first entry is the next higher level in the
// table. Fewer than max entries come back near the end of the table, and none at the top level or
// for an unknown kind.
std::vector<PetCharacteristics>
GameDictionary::GetNextCharacteristicsFromLevel(std::string_view kind, std::int32_t level, std::int32_t max) const
{
    return NextCharacteristics(PetLevelInfoItems(), kind, level, max, &PPetLevelInfo::level);
}

std::vector<PetCharacteristics>
GameDictionary::GetNextCharacteristicsFromStars(std::string_view kind, std::int32_t stars, std::int32_t max) const
{
    return NextCharacteristics(PetStarInfoItems(), kind, stars, max, &PPetStarInfo::stars);
}

// Returns the levels of the first promotion row with this rarity. A rarity without a row throws,
// so an empty table in the result means that the row exists but lists no levels.
const GameDictionary::Table<PLevelInfo>& GameDictionary::GetOnyraSkillLevelInfos(POnyraSkillRarity rarity) const
{
    for (const auto& row : protoData.onyraskillpromotions())
        if (row.rarity() == rarity) return row.levelsinfo();
    throw InvalidOperationException("Sequence contains no matching element");
}

// The two bottle types share a row type but have separate tables. A new type needs its own case
// here, as anything else throws.
const GameDictionary::Table<PBottleInfo>& GameDictionary::GetBottleInfoItems(PBottleType bottleType) const
{
    switch (bottleType) {
    case PBottleType_Elixir:
        return ElixirInfoItems();
    case PBottleType_EnergyCrystal:
        return EnergyCrystalInfoItems();
    default:
        throw ArgumentException("unexpected bottleType=" + PE::EnumName(bottleType));
    }
}

const PBoosterInfo* GameDictionary::GetBoosterInfo(std::string_view kind, bool canReturnNull) const
{
    // An empty kind is a caller's mistake and throws even when canReturnNull is set; that flag
    // covers only a kind that the table does not hold.
    if (kind.empty()) throw ArgumentNullException("kind");
    for (const auto& row : protoData.boosterinfoitems())
        if (row.kind() == kind) return &row;
    if (canReturnNull) return nullptr;
    throw KeyNotFoundException("Not found boosterInfo, kind='" + std::string(kind) + "'");
}

// Writes into the dictionary's own rows, so everyone who shares this dictionary sees the changed
// views, as does a row pointer obtained earlier from GetBoosterInfo.
void GameDictionary::Debug_SetBoosterViewsSuffix(std::string_view suffix)
{
    for (PBoosterInfo& row : *protoData.mutable_boosterinfoitems())
        row.set_view(ProtoEntitiesExtensions::GetView(row) + std::string(suffix));
}

// Unlike GetBoosterInfo, this does not refuse an empty kind; it is searched for like any other and
// normally ends as not found.
const PBoosterCardInfo* GameDictionary::GetBoosterCardInfo(std::string_view kind, bool canReturnNull) const
{
    for (const auto& row : BoosterCardInfoItems())
        if (row.kind() == kind) return &row;
    if (canReturnNull) return nullptr;
    throw KeyNotFoundException("Not found boosterCardInfo, kind='" + std::string(kind) + "'");
}

std::vector<std::string> GameDictionary::GetShopTabs() const
{
    return {ReferencesInfo().shoptabs().begin(), ReferencesInfo().shoptabs().end()};
}

std::vector<const PShopItemInfo*> GameDictionary::GetShopItemInfoItems(std::string_view tab,
                                                                       std::int32_t userLevel) const
{
    if (tab.empty()) throw ArgumentNullException("tab");
    std::vector<const PShopItemInfo*> rows;
    // Both level limits are inclusive, and a maximum below 1 means no upper limit. With minlevel 5
    // and maxlevel 10, users of levels 5 and 10 see the item and one of level 11 does not; with
    // maxlevel 0 the user of level 11 sees it too.
    for (const auto& row : ShopItemInfoItems())
        if (row.tab() == tab && userLevel >= row.minlevel() && (row.maxlevel() < 1 || row.maxlevel() >= userLevel))
            rows.push_back(&row);
    return rows;
}

// Demands exactly one row of the kind. The scan goes on after the first hit in order to notice a
// second one, where the other lookups simply take the first.
const PShopItemInfo& GameDictionary::GetShopItemInfoItem(std::string_view kind) const
{
    if (kind.empty()) throw ArgumentNullException("kind");
    const PShopItemInfo* found = nullptr;
    for (const auto& row : ShopItemInfoItems()) {
        if (row.kind() != kind) continue;
        if (found) throw InvalidOperationException("Sequence contains more than one matching element");
        found = &row;
    }
    if (!found) throw KeyNotFoundException("Not found item, kind='" + std::string(kind) + "'");
    return *found;
}

// A row holds from its user level until the next higher row begins. With rows for levels 1 and 10,
// level 9 uses the first and level 10 the second; level 0 lies below both and throws.
const PSupplyGenerationInfo& GameDictionary::GetSupplyGenerationInfo(std::int32_t userLevel) const
{
    const auto& rows = protoData.supplygenerationinfoitems();
    if (const auto* row = HighestNotAbove(rows, userLevel, [](const auto& r) { return r.userlevel(); })) return *row;
    ThrowNotFoundByLevel("supplyGenerationInfo", "userLevel", userLevel, "SupplyGenerationInfoItems", rows.size());
}

// Follows the rule of the supply rows, but the step is in the level column here, as it also is for
// mana and the status panel. Such a table needs rows only at the levels where its values change.
const PDailyChestInfo& GameDictionary::GetDailyChestInfo(std::int32_t userLevel) const
{
    const auto& rows = protoData.dailychestinfoitems();
    if (const auto* row = HighestNotAbove(rows, userLevel, [](const auto& r) { return r.level(); })) return *row;
    ThrowNotFoundByLevel("dailyChestInfo", "userLevel", userLevel, "DailyChestInfoItems", rows.size());
}

const PManaInfo& GameDictionary::GetManaInfo(std::int32_t userLevel) const
{
    const auto& rows = protoData.manainfoitems();
    if (const auto* row = HighestNotAbove(rows, userLevel, [](const auto& r) { return r.level(); })) return *row;
    ThrowNotFoundByLevel("manaInfo", "userLevel", userLevel, "ManaInfoItems", rows.size());
}

const PFightersStatusPanelInfo& GameDictionary::GetFightersStatusPanelInfo(std::int32_t level) const
{
    const auto& rows = protoData.fightersstatuspanelinfoitems();
    if (const auto* row = HighestNotAbove(rows, level, [](const auto& r) { return r.level(); })) return *row;
    ThrowNotFoundByLevel("info", "level", level, "FightersStatusPanelInfoItems", rows.size());
}

// A missing award is logged and answered with nullptr instead of an exception, so callers must
// test the result.
const PArenaDailyAwardInfo* GameDictionary::GetArenaDailyAwardInfo(std::int32_t league, std::int32_t userPosition) const
{
    const auto& rows = protoData.arenadailyawardinfoitems();
    int candidates = 0;
    if (const auto* row = LastAwardOf(rows, league, userPosition, candidates)) return row;
    // The candidates number narrows the cause: 0 means that no row's league is low enough, while a
    // higher number means that some were but none contained the position.
    logger().LogError("Not found arenaDailyAwardInfo\n league=" + std::to_string(league) +
                      ", userPosition=" + std::to_string(userPosition) + "\n candidates=" + std::to_string(candidates) +
                      "\n ArenaDailyAwardInfoItems=" + std::to_string(rows.size()));
    return nullptr;
}

// Works as the daily award lookup does, nullptr and log entry included, on the competition table.
const PArenaCompetitionAwardInfo* GameDictionary::GetArenaCompetitionAwardInfo(std::int32_t league,
                                                                               std::int32_t userPosition) const
{
    const auto& rows = protoData.arenacompetitionawardinfoitems();
    int candidates = 0;
    if (const auto* row = LastAwardOf(rows, league, userPosition, candidates)) return row;
    logger().LogError("Not found arenaCompetitionAwardInfo\n league=" + std::to_string(league) +
                      ", userPosition=" + std::to_string(userPosition) + "\n candidates=" + std::to_string(candidates) +
                      "\n ArenaCompetitionAwardInfoItems=" + std::to_string(rows.size()));
    return nullptr;
}

const PArenaLeagueAwardInfo& GameDictionary::GetArenaLeagueAwardInfo(std::int32_t league) const
{
    const auto& rows = protoData.arenaleagueawardinfoitems();
    const PArenaLeagueAwardInfo* found = nullptr;
    // Takes the last row in table order whose league is not above the given one, without comparing
    // the leagues found. Rows for leagues 1, 2 and 4 give the row of 2 for league 3; this is the
    // nearest league only because the rows rise.
    for (const auto& row : rows)
        if (row.league() <= league) found = &row;
    if (found) return *found;
    // Zero candidates can be written as a constant, since one row with a low enough league would
    // already have been returned.
    throw KeyNotFoundException("Not found arenaLeagueAwardInfo, league=" + std::to_string(league) +
                               ", candidates=0, ArenaLeagueAwardInfoItems=" + std::to_string(rows.size()));
}

// Sets the dictionary of the one holder. Null is accepted, unlike in ReplaceDictionary, and leaves
// the holder reporting that it is not initialized.
void GameDictionaryHolder::Init(std::shared_ptr<Game::GameDictionary> clienDictionary)
{
    Singleton().gameDictionary = std::move(clienDictionary);
}

// Drops the holder's share of the old dictionary. If nobody else shares it, it is destroyed at
// once, and raw pointers or row references taken from it become invalid.
void GameDictionaryHolder::ReplaceDictionary(std::shared_ptr<Game::GameDictionary> newDict)
{
    if (!newDict) throw ArgumentNullException("newDict");
    gameDictionary = std::move(newDict);
}

// Needs both a holder and a dictionary in it, so a holder alone does not count as initialized.
bool GameDictionaryHolder::IsInitialized()
{
    const auto* holder = TryGetSinglton();
    return holder && holder->gameDictionary;
}

// Returns a plain pointer without ownership, or nullptr when there is no holder or no dictionary.
// Code that keeps the dictionary across a possible replacement needs SharedGameDictionary instead.
Game::GameDictionary* GameDictionaryHolder::GameDictionary()
{
    const auto* holder = TryGetSinglton();
    return holder ? holder->gameDictionary.get() : nullptr;
}

// The caller becomes a co-owner, so its dictionary and the rows in it stay alive after the holder
// is given another one or is cleared.
std::shared_ptr<Game::GameDictionary> GameDictionaryHolder::SharedGameDictionary()
{
    const auto* holder = TryGetSinglton();
    return holder ? holder->gameDictionary : nullptr;
}

void GameDictionaryHolder::ClearSingleton()
{
    // Released before the base call, so this step does not depend on the condition in which the
    // base class leaves the object.
    gameDictionary.reset();
    ObjectSingleton::ClearSingleton();
}

} // namespace Game
