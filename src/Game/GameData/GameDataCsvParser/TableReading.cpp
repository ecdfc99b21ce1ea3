/*
 * Turns design-table text into the numbers and message pieces that the parsers of
 * GameDataCsvParser assemble. ReadTable loads a text and wraps it in a CSVParser; the other
 * readers work on rows of that reader and convert their cells. Argument tables take two steps:
 * ArgumentColumns picks the columns once from the first row, then ReadArguments applies that
 * choice to each row.
 */
#include "Game/GameData/GameDataCsvParser/TableReading.h"

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/NumberText.h"

namespace Game::TableReading {

std::string TablePath(std::string_view fileName)
{
    return std::string(GameDataCsvParser::SharedResourcesPath) + std::string(fileName);
}

CSVParser ReadTable(std::string_view fileName, std::string readerFileName)
{
    return CSVParser(GameDataCsvParser::LoadText(fileName), std::move(readerFileName), TablePath(fileName));
}

std::int32_t CellInt(const CSVParser::Item& item, std::string_view key)
{
    const std::string_view cell = item[key];
    return WithPlace(item.Place(key), [cell] { return NumberText::ParseInt32(cell); });
}

std::vector<std::int32_t> CellIntList(const CSVParser::Item& item, std::string_view key)
{
    const std::string_view cell = item[key];
    // A cell "3;5;8" gives 3, 5, 8. One part that is no integer fails the whole cell, so a partly
    // read list is never returned.
    return WithPlace(item.Place(key), [cell] {
        std::vector<std::int32_t> values;
        for (const auto part : Split(cell, ';')) values.push_back(NumberText::ParseInt32(part));
        return values;
    });
}

// With the prefix "arg_", a key "arg_damage" gives the name "damage". The key is kept as a view,
// so the columns must not outlive the text it points into.
std::vector<ArgumentColumn> ArgumentColumns(const CSVParser::Item& firstRow, std::string_view prefix)
{
    std::vector<ArgumentColumn> columns;
    for (const auto key : firstRow.Keys())
        if (key.starts_with(prefix)) columns.push_back({key, std::string(key.substr(prefix.size()))});
    return columns;
}

std::vector<PVariadicArg> ReadArguments(const CSVParser::Item& row, const std::vector<ArgumentColumn>& columns)
{
    std::vector<PVariadicArg> args;
    for (const auto& column : columns) {
        auto value = row.TryGetObject(column.key);
        // An absent value adds no argument at all, which lets MapVariadicArgsWithLevels carry over
        // the value of an earlier level.
        if (!value) continue;
        PVariadicArg& arg = args.emplace_back();
        arg.set_key(column.name);
        *arg.mutable_value() = std::visit(
            [](auto&& v) { return ProtoEntitiesExtensions::PVariadicValue(std::move(v)); }, std::move(*value));
    }
    return args;
}

PVariadicArgsWithLevel ReadArgumentsWithLevel(std::int32_t level, const CSVParser::Item& row,
                                              const std::vector<ArgumentColumn>& columns)
{
    PVariadicArgsWithLevel entry;
    entry.set_level(level);
    for (auto& arg : ReadArguments(row, columns)) entry.mutable_args()->Add(std::move(arg));
    return entry;
}

PLevelIntData LevelInt(std::int32_t level, std::int32_t value)
{
    PLevelIntData data;
    data.set_level(level);
    data.set_value(value);
    return data;
}

PLevelFloatData LevelFloat(std::int32_t level, float value)
{
    PLevelFloatData data;
    data.set_level(level);
    data.set_value(value);
    return data;
}

} // namespace Game::TableReading
