/*
 * Builds the battle configs from directories in which each file is a table of its own. For
 * abilities and passives a file is one config: its first row gives the identity and every row, the
 * first included, adds the values of one level. For states each row is a config by itself. A bad
 * file raises an error, and the list built so far is dropped with it.
 */
#include "Game/Battle/BattleLogic/IStateConfig.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

namespace {

// Gives a reference into the reader, valid only while that reader lives. A table with a header but
// no rows fails here, and the error names the source alone since there is no line to point at.
const CSVParser::Item& FirstRow(const CSVParser& reader)
{
    if (reader.Items().empty())
        throw InvalidOperationException("Sequence contains no elements" + CsvPlace{reader.Source(), 0, {}}.Suffix());
    return reader.Items().front();
}

// An empty cell or missing column adds nothing, so the resulting list can be shorter than the
// table. Levels 1, 2 and 3 with the cells 10, "" and 30 give two entries, for levels 1 and 3;
// readers must go by the stored level, not by the index.
template <class Add>
void AddLevelValue(const CSVParser::Item& row, std::string_view column, std::int32_t level, Add&& add)
{
    if (auto value = row.TryGetInt(column)) add(LevelInt(level, *value));
}

std::string Text(std::string_view text)
{
    return std::string(text);
}

} // namespace

std::vector<PFighterAbilityConfig> GameDataCsvParser::ParseFighterAbilities()
{
    std::vector<PFighterAbilityConfig> configs;
    for (const auto& file : LoadSharedFiles(AbilitiesDirectory)) {
        const CSVParser reader(file.text, "", file.path);
        const auto& first = FirstRow(reader);
        // These views point into the reader's text, which lives to the end of this loop pass;
        // whatever goes into the config is copied by Text.
        const std::string_view kind = first["kind"];
        const std::string_view type = first["type"];
        // The reference holds only until the vector grows again, so nothing else may be appended
        // to configs during this pass.
        PFighterAbilityConfig& config = configs.emplace_back();
        config.set_kind(Text(kind));

        const auto abilityType = PE::EnumFromText<PFighterAbilityType>(type);
        if (!abilityType)
            throw CsvParseError("Ability: " + Text(kind) + " - bad type " + Text(type) + first.Place("type").Suffix());
        config.set_abilitytype(*abilityType);

        const std::string_view target = first["target"];
        const auto targetType = PE::EnumFromText<PFighterAbilityTargetType>(target);
        if (!targetType)
            throw CsvParseError("Ability: " + Text(kind) + " - bad target " + Text(target) +
                                first.Place("target").Suffix());
        config.set_abilitytargettype(*targetType);

        // The default for tables without a target_priority column. An empty cell counts as
        // present, so it goes through the lookup below like any other text.
        config.set_targetpriority(::LessDistance);
        if (const auto priority = first.TryGetString("target_priority")) {
            const auto value = PE::EnumFromText<PFighterAbilityTargetPriority>(*priority);
            if (!value)
                throw CsvParseError("Ability: " + Text(kind) + " - bad targetPriority " + Text(*priority) +
                                    first.Place("target_priority").Suffix());
            config.set_targetpriority(*value);
        }

        // Worked out once and used for all rows, which is possible because every row of a reader
        // has the same keys in the same order. Tags too come from the first row only; those on
        // later rows are not read.
        const auto columns = ArgumentColumns(first, "args:");
        for (auto& tag : ParseBattleTags(first)) config.add_tags(std::move(tag));

        for (const auto& row : reader.Items()) {
            // A missing column and an empty cell both give nothing and are refused, because each
            // value below is stored under its level. The test is on the optional, so level 0
            // passes.
            const auto level = row.TryGetInt("level");
            if (!level) throw CsvParseError("Ability " + Text(kind) + " level is empty" + row.Place("level").Suffix());
            AddLevelValue(row, "radius", *level, [&](PLevelIntData v) { *config.add_radius() = std::move(v); });
            AddLevelValue(row, "endurance", *level,
                          [&](PLevelIntData v) { *config.add_requiredendurance() = std::move(v); });
            AddLevelValue(row, "init_cooldown", *level,
                          [&](PLevelIntData v) { *config.add_initcooldown() = std::move(v); });
            AddLevelValue(row, "cooldown", *level, [&](PLevelIntData v) { *config.add_cooldown() = std::move(v); });
            AddLevelValue(row, "mana", *level, [&](PLevelIntData v) { *config.add_mana() = std::move(v); });
            *config.add_args() = ReadArgumentsWithLevel(*level, row, columns);
        }
    }
    return configs;
}

std::vector<PFighterPassiveConfig> GameDataCsvParser::ParseFighterPassives()
{
    std::vector<PFighterPassiveConfig> configs;
    for (const auto& file : LoadSharedFiles(PassivesDirectory)) {
        const CSVParser reader(file.text, "", file.path);
        const auto& first = FirstRow(reader);
        PFighterPassiveConfig& config = configs.emplace_back();
        // Copied into the config first, so the level error below can name the passive through
        // config.kind().
        config.set_kind(Text(first["kind"]));
        const auto columns = ArgumentColumns(first, "args:");
        for (const auto& row : reader.Items()) {
            const auto level = row.TryGetInt("level");
            if (!level)
                throw CsvParseError("Passive " + config.kind() + " level is empty" + row.Place("level").Suffix());
            *config.add_args() = ReadArgumentsWithLevel(*level, row, columns);
        }
    }
    return configs;
}

std::vector<PBattleStateConfig> GameDataCsvParser::ParseBattleStates()
{
    static constexpr EnumMember stateTypes[] = {
        {"Negative", static_cast<int>(BattleLogic::StateType::Negative)},
        {"Positive", static_cast<int>(BattleLogic::StateType::Positive)},
    };
    std::vector<PBattleStateConfig> configs;
    for (const auto& file : LoadSharedFiles(StatesDirectory)) {
        const CSVParser reader(file.text, "", file.path);
        // A state table without rows simply adds no configs, unlike the ability and passive
        // tables, which need a first row. The check must come before front(), which is undefined
        // on an empty vector.
        if (reader.Items().empty()) continue;
        const auto columns = ArgumentColumns(reader.Items().front(), "params:");
        for (const auto& row : reader.Items()) {
            PBattleStateConfig& config = configs.emplace_back();
            config.set_kind(Text(row.GetString("kind")));
            const auto type = ParseEnumText(stateTypes, row.TryGetStringOrDefault("type"));
            if (!type) throw CsvParseError("Bad state type " + config.kind() + row.Place("type").Suffix());
            // Tags are read from each row here, since every row is a separate state.
            for (auto& tag : ParseBattleTags(row)) config.add_tags(std::move(tag));
            for (auto& arg : ReadArguments(row, columns)) *config.add_args() = std::move(arg);
            // The type is kept only as this flag: Negative gives true and Positive gives false.
            config.set_isnegative(*type == static_cast<int>(BattleLogic::StateType::Negative));
        }
    }
    return configs;
}

} // namespace Game
