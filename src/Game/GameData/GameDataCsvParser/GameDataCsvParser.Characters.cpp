/*
 * Turns the pet and monster tables, already loaded as shared files, into protocol messages. The
 * three pet parsers go over the same files for different rows: one takes a class from a table's
 * first row, one takes the rows from level 2 up, and one reads the level column as stars. The
 * monster parser makes one record per row that has a kind. An empty kind in the class and monster
 * tables is logged and skipped, while a malformed ability level or board hex ends the whole call
 * with an exception.
 */
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

using namespace TableReading;

namespace {

PAbilityData Ability(std::string_view kind, std::int32_t level)
{
    PAbilityData data;
    data.set_abilitykind(std::string(kind));
    data.set_abilitylevel(level);
    return data;
}

// Appends to whichever repeated field it is given, so abilities and passives share it. Every kind
// in the cell gets the same level: "bite;claw" at level 3 adds bite 3 and claw 3. An empty cell
// adds nothing.
template <class List>
void AddList(List& list, std::string_view cell, std::int32_t level)
{
    if (cell.empty()) return;
    for (const auto kind : Split(cell, ';')) *list.Add() = Ability(kind, level);
}

// A monster's ability or passive: its own column of ";" kinds at the row's level, or else the repeated
// single-kind columns, where "kind:level" names another level.
template <class List>
void ReadMonsterAbilities(List& list, const CSVParser::Item& row, std::string_view listColumn,
                          std::string_view singleColumn, std::string_view monsterKind, std::int32_t level,
                          std::string_view file)
{
    // A cell found in the list column decides the matter even when it is empty: the function
    // returns and the single-kind columns are not looked at.
    if (const auto cell = row.TryGetString(listColumn)) {
        AddList(list, *cell, level);
        return;
    }
    for (const auto reference : row.GetStrings(singleColumn)) {
        if (reference.empty()) continue;
        const auto colon = reference.find(':');
        if (colon == std::string_view::npos) {
            *list.Add() = Ability(reference, level);
            continue;
        }
        // At row level 5, "bite:3" splits into kind "bite" and level 3, while plain "bite" took
        // level 5 above. Only the first colon separates, so "a:b:3" leaves "b:3" as the level
        // text.
        const std::string_view kind = reference.substr(0, colon);
        const std::string_view levelText = reference.substr(colon + 1);
        const auto parsed = NumberText::TryParseInt32(levelText);
        if (!parsed)
            throw CSVParser::CsvParseError("bad ability level='" + std::string(levelText) + "', for ability='" +
                                           std::string(kind) + "', kind='" + std::string(monsterKind) + "', file='" +
                                           std::string(file) + "'" + row.Place(singleColumn).Suffix());
        *list.Add() = Ability(kind, *parsed);
    }
}

// A table's first row: a table without rows has no class, ability or passive to read.
const CSVParser::Item& FirstRow(const CSVParser& reader)
{
    // The check has to come before front(), which is undefined on an empty container. The place in
    // the message carries just the table's source, as there is no row to point at.
    if (reader.Items().empty())
        throw InvalidOperationException("Sequence contains no elements" + CsvPlace{reader.Source(), 0, {}}.Suffix());
    return reader.Items().front();
}

} // namespace

// Yields at most one class per file, in file order. The result of FirstRow refers into the reader,
// so both live inside one pass of the loop.
std::vector<PCharacterData> GameDataCsvParser::ParsePetClassInfoItems(std::span<const SharedFile> petFiles)
{
    std::vector<PCharacterData> classes;
    for (const auto& file : petFiles) {
        const CSVParser reader(file.text, file.name, file.path);
        const auto& row = FirstRow(reader);
        const std::string_view kind = row.GetString("kind");
        if (kind.empty()) {
            // No other row of this file is read here, so continue drops the file's class and goes
            // on to the next file.
            logger().LogError("Parsing pets.csv, empty kind, skip line" + row.Place("kind").Suffix());
            continue;
        }
        PCharacterData& data = classes.emplace_back();
        data.set_kind(std::string(kind));
        data.set_level(row.GetInt("level"));
        data.set_health(row.GetInt("health_lvl"));
        data.set_strength(row.GetInt("strength_lvl"));
        data.set_endurance(row.GetInt("endurance_lvl"));
        data.set_endurancerefilltime(row.GetInt("endurance_refill"));
        data.set_enduranceautorecovery(row.GetInt("endurance_auto"));
        data.set_lucky(row.GetIntOrDefault("lucky_lvl"));
        data.set_intelligence(row.GetInt("intelligence_lvl"));
        data.set_manacapacity(row.GetInt("mana_capacity_lvl"));
        const auto prefab = row.TryGetString("prefab");
        // A missing prefab cell and an empty one both fall back to the kind, which was checked
        // above and is not empty.
        data.set_prefabname(std::string(prefab && !prefab->empty() ? *prefab : kind));

        const std::string_view abilities = row.GetString("abilities");
        if (!abilities.empty()) {
            bool first = true;
            // Only the first ability starts at level 1 and the rest at 0: "bite;claw;roar" gives
            // levels 1, 0, 0. The order of kinds in the cell therefore matters. The passives below
            // all start at 0.
            for (const auto ability : Split(abilities, ';')) {
                *data.add_abilities() = Ability(ability, first ? 1 : 0);
                first = false;
            }
        }
        AddList(*data.mutable_passives(), row.GetString("passives"), 0);
        for (auto& tag : ParseBattleTags(row)) data.add_tags(std::move(tag));
    }
    return classes;
}

std::vector<PPetLevelInfo> GameDataCsvParser::ParsePetLevelInfoItems(std::span<const SharedFile> petFiles)
{
    std::vector<PPetLevelInfo> levels;
    for (const auto& file : petFiles) {
        const CSVParser reader(file.text, "", file.path);
        for (const auto& row : reader.Items()) {
            const std::int32_t level = row.GetInt("level", file.name);
            // Rows of level 1 and below are dropped before their other cells are read, as the
            // class parser takes a table's starting values. Rows of levels 1, 2 and 3 give two
            // records.
            if (level < 2) continue;
            PPetLevelInfo& info = levels.emplace_back();
            info.set_kind(std::string(row.GetString("kind")));
            info.set_level(level);
            info.set_strength(row.GetInt("strength_lvl"));
            info.set_health(row.GetInt("health_lvl"));
            info.set_endurance(row.GetInt("endurance_lvl"));
            info.set_intelligence(row.GetInt("intelligence_lvl"));
            info.set_lucky(row.GetInt("lucky_lvl"));
            info.set_manacapacity(row.GetInt("mana_capacity"));
        }
    }
    return levels;
}

std::vector<PPetStarInfo> GameDataCsvParser::ParsePetStarInfoItems(std::span<const SharedFile> petFiles)
{
    std::vector<PPetStarInfo> stars;
    for (const auto& file : petFiles) {
        const CSVParser reader(file.text, file.name, file.path);
        for (const auto& row : reader.Items()) {
            const std::string_view kind = row["kind"];
            const std::int32_t level = row.GetInt("level");
            // The level column counts stars here. A row at exactly maxStars is kept, and one above
            // it is dropped before its stat cells are read.
            if (level > maxStars) continue;
            PPetStarInfo& info = stars.emplace_back();
            info.set_kind(std::string(kind));
            info.set_stars(level);
            info.set_strength(row.GetInt("strength"));
            info.set_health(row.GetInt("health"));
            info.set_endurance(row.GetInt("endurance"));
            info.set_intelligence(row.GetInt("intelligence"));
            info.set_lucky(row.GetInt("lucky"));
            info.set_manacapacity(row.GetInt("mana_capacity"));
        }
    }
    return stars;
}

std::vector<PCharacterData> GameDataCsvParser::ParseMonsterItems(std::span<const SharedFile> monsterFiles)
{
    std::vector<PCharacterData> monsters;
    for (const auto& file : monsterFiles) {
        const CSVParser reader(file.text, file.name, file.path);
        // The monster read just before from this table, which an empty kind's message names.
        std::optional<std::size_t> previous;
        for (const auto& row : reader.Items()) {
            const std::string_view kind = row.GetString("kind");
            if (kind.empty()) {
                // previous is still empty when the first rows of a table have no kind, and the
                // message then names no monster.
                logger().LogError("Parsing enemies.csv, empty kind, skip line " +
                                  (previous ? Protocol::ToString(monsters[*previous]) : std::string()) +
                                  row.Place("kind").Suffix());
                continue;
            }
            PCharacterData& data = monsters.emplace_back();
            data.set_kind(std::string(kind));
            // The level is set before the prefab and the abilities are read, because both use
            // data.level().
            data.set_level(row.GetInt("level", file.name));
            data.set_health(row.GetInt("health", file.name));
            data.set_strength(row.GetInt("strength", file.name));
            data.set_endurance(row.GetInt("endurance", file.name));
            data.set_endurancerefilltime(row.GetInt("endurance_refill", file.name));
            data.set_enduranceautorecovery(row.GetInt("endurance_auto", file.name));
            data.set_intelligence(row.GetInt("intelligence", file.name));
            data.set_lucky(row.GetIntOrDefault("lucky"));
            const std::string_view prefab = row.TryGetStringOrDefault("prefab");
            // Higher levels leave it empty and take the level-1 prefab when the dictionary is built.
            data.set_prefabname(std::string(prefab.empty() && data.level() == 1 ? kind : prefab));

            ReadMonsterAbilities(*data.mutable_abilities(), row, "abilities", "ability", kind, data.level(), file.name);
            ReadMonsterAbilities(*data.mutable_passives(), row, "passives", "passive", kind, data.level(), file.name);
            for (auto& tag : ParseBattleTags(row)) data.add_tags(std::move(tag));

            if (const auto hexes = row.TryGetString("board_hexes"); hexes && !hexes->empty()) {
                // An entry such as "3:7" becomes x 3 and y 7. The first entry that ParsePosition
                // rejects ends the parse of all files, and the message names the entry, the
                // monster and the file.
                for (const auto entry : Split(*hexes, ';')) {
                    auto position = ParsePosition(entry);
                    if (!position)
                        throw CsvParseError("bad hex [" + std::string(entry) + "] while parse " + std::string(kind) +
                                            " in " + file.name + row.Place("board_hexes").Suffix());
                    *data.add_boardhexes() = std::move(*position);
                }
            }
            // An index and not a pointer, because emplace_back may move the records when the
            // vector grows. It is set after the last write to data, so it names a finished record.
            previous = monsters.size() - 1;
        }
    }
    return monsters;
}

} // namespace Game
