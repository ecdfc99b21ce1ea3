#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Game/GameData/GameDataCsvParser/CSVParser.h"
#include "Game/GameData/GameDataCsvParser/DesignDataErrors.h"
// The readers split cells with Game::Split.
#include "Game/Utils/TextSplit.h"
#include "game_proto.common.pb.h"

// Small readers shared by the table parsers of GameDataCsvParser.
namespace Game::TableReading {

// The reader of "Shared/" + fileName, whose accessor messages name `readerFileName`.
CSVParser ReadTable(std::string_view fileName, std::string readerFileName = "");
// The resource path of a single table ("Shared/" + fileName), for places.
std::string TablePath(std::string_view fileName);

// The cell by the indexer, read as a 32-bit integer; a bad number is a FormatException or OverflowException
// naming the place.
std::int32_t CellInt(const CSVParser::Item& item, std::string_view key);
// A ";" list of integers in one cell.
std::vector<std::int32_t> CellIntList(const CSVParser::Item& item, std::string_view key);

// The argument columns of a table: the first row's keys that begin with the prefix, in column order, with the
// argument's name (the key without the prefix).
struct ArgumentColumn {
    std::string_view key;
    std::string name;
};
std::vector<ArgumentColumn> ArgumentColumns(const CSVParser::Item& firstRow, std::string_view prefix);
// One argument per column whose cell is typed, in column order.
std::vector<PVariadicArg> ReadArguments(const CSVParser::Item& row, const std::vector<ArgumentColumn>& columns);
PVariadicArgsWithLevel ReadArgumentsWithLevel(std::int32_t level, const CSVParser::Item& row,
                                              const std::vector<ArgumentColumn>& columns);

PLevelIntData LevelInt(std::int32_t level, std::int32_t value);
PLevelFloatData LevelFloat(std::int32_t level, float value);

// Runs `f` on every row of a reader, in text order, collecting what it returns.
template <class T, class F>
std::vector<T> EveryRow(const CSVParser& reader, F&& f)
{
    std::vector<T> rows;
    rows.reserve(reader.Items().size());
    for (const auto& item : reader.Items()) rows.push_back(f(item));
    return rows;
}

} // namespace Game::TableReading
