/*
 * Reads the arena tables into lists of protocol messages. Each parser opens its table and gives
 * EveryRow a lambda that builds one message from one row. Cells are views into the reader, so text
 * is copied into strings before the reader goes out of scope.
 */
#include "Engine/Debug/Debug.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageText.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

namespace {

PIntRange Place(const CSVParser::Item& row)
{
    // The lookup stays outside WithPlace because the row's own errors already name their place;
    // only the range parsing needs one added.
    const std::string_view cell = row["place"];
    return WithPlace(row.Place("place"), [cell] { return PE::PIntRange(cell); });
}

} // namespace

std::vector<PArenaDailyAwardInfo> GameDataCsvParser::ParseArenaDailyAwardInfoItems()
{
    const CSVParser reader = ReadTable(ArenaDailyAwardsFileName);
    return EveryRow<PArenaDailyAwardInfo>(reader, [](const CSVParser::Item& row) {
        const std::int32_t league = CellInt(row, "league");
        // Kept as a separate statement because the order in which call arguments are evaluated is
        // unspecified. With both league and place bad, the error is thus always the one for
        // league.
        auto place = Place(row);
        return PE::PArenaDailyAwardInfo(league, std::move(place), std::string(row["award"]));
    });
}

std::vector<PArenaCompetitionAwardInfo> GameDataCsvParser::ParseArenaCompetitionAwardInfoItems()
{
    const CSVParser reader = ReadTable(ArenaCompetitionAwardsFileName);
    return EveryRow<PArenaCompetitionAwardInfo>(reader, [](const CSVParser::Item& row) {
        const std::int32_t league = CellInt(row, "league");
        auto place = Place(row);
        return PE::PArenaCompetitionAwardInfo(league, std::move(place), std::string(row["award"]));
    });
}

std::vector<PArenaLeagueAwardInfo> GameDataCsvParser::ParseArenaLeagueAwardInfoItems()
{
    const CSVParser reader = ReadTable(ArenaLeagueAwardsFileName);
    return EveryRow<PArenaLeagueAwardInfo>(reader, [](const CSVParser::Item& row) {
        const std::int32_t league = CellInt(row, "league");
        return PE::PArenaLeagueAwardInfo(league, std::string(row["award"]));
    });
}

std::vector<PArenaTutorialBattleItem> GameDataCsvParser::ParseArenaTutorialBattleItems()
{
    const CSVParser reader = ReadTable(ArenaTutorialBattleFileName);
    auto items = EveryRow<PArenaTutorialBattleItem>(reader, [](const CSVParser::Item& row) {
        std::string kind(row["kind"]);
        const std::int32_t level = CellInt(row, "level");
        const std::int32_t stars = CellInt(row, "stars");
        auto abilityLevels = CellIntList(row, "ability_levels");
        // Only this list is read inside the call, so a bad ability_levels cell is reported before
        // a bad passive_levels cell.
        return PE::PArenaTutorialBattleItem(std::move(kind), level, stars, std::move(abilityLevels),
                                            CellIntList(row, "passive_levels"));
    });
    // One line per item with no line feed after the last: two items give "A\nB", and an empty
    // table logs a count of 0 with no item text.
    std::string texts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) texts += "\n";
        texts += Protocol::ToString(items[i]);
    }
    Engine::Debug::Log("ParseArenaTutorialBattleItems, result:" + std::to_string(items.size()) + " \n " + texts);
    return items;
}

} // namespace Game
