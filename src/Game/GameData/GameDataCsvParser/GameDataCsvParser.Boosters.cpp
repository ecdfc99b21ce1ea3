/*
 * Reads the booster, booster card and pet card tables. Booster rows keep their items twice, in the
 * protocol message and in the internal data built beside it. The two pet tables are turned on
 * their side: their columns become the outer list and their rows the entries inside it. Number and
 * item parsers that know nothing of the table run inside WithPlace, so that their errors name the
 * cell.
 */
#include <algorithm>

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/Utils/EnumText.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game {

using namespace TableReading;

namespace {

constexpr std::string_view SlotKeyPetPrefix = "pet_";
constexpr std::string_view SlotKeySlotPrefix = "slot_";

} // namespace

// Builds on the text version below, then parses each text. The place names the row and the column
// "item", but not which of several such columns failed.
std::vector<BoosterInfoInternalItem> GameDataCsvParser::CreateBoosterInfoInternalItems(const CSVParser::Item& csvItem)
{
    std::vector<BoosterInfoInternalItem> items;
    for (auto& text : CreateBoosterInfoInternalItems_str(csvItem))
        items.push_back(WithPlace(csvItem.Place("item"), [&] { return BoosterInfoInternalItem(std::move(text)); }));
    return items;
}

// The header may name "item" several times. Blank cells are dropped and the order is kept, so "a",
// "" and "b" give "a" and "b".
std::vector<std::string> GameDataCsvParser::CreateBoosterInfoInternalItems_str(const CSVParser::Item& csvItem)
{
    std::vector<std::string> items;
    for (const auto cell : csvItem.GetValues("item"))
        if (!cell.empty()) items.emplace_back(cell);
    return items;
}

std::vector<BoosterInfo> GameDataCsvParser::ParseBoosterInfoItems()
{
    using BoosterType = BoosterInfoInternalData::BoosterType;
    static constexpr EnumMember boosterTypes[] = {
        {"Fixed", static_cast<int>(BoosterType::Fixed)},
        {"Weights", static_cast<int>(BoosterType::Weights)},
    };
    const CSVParser reader = ReadTable(BoostersFileName);
    std::vector<BoosterInfo> boosters;
    for (const auto& row : reader.Items()) {
        const std::string_view typeText = row["type"];
        const auto type = ParseEnumText(boosterTypes, typeText);
        // A number that names no type is refused too: a booster nothing can generate is a mistake in the table.
        if (!type)
            throw ArgumentException("Requested value '" + std::string(typeText) + "' was not found." +
                                    row.Place("type").Suffix());
        auto items = CreateBoosterInfoInternalItems(row);

        PBoosterInfo data;
        // With just two types in the list above, whatever is not Fixed is Weights. A third type
        // must be added both there and here.
        data.set_type(static_cast<BoosterType>(*type) == BoosterType::Fixed ? PBoosterType_Fixed
                                                                            : PBoosterType_Weights);
        data.set_kind(std::string(row.GetString("kind")));
        data.set_view(std::string(row.GetString("view")));
        data.set_cardscount(row.GetInt("slots"));
        data.set_openablecount(row.GetInt("open"));
        // Has to run before the next statement, which moves items into the internal data.
        for (const auto& item : items) data.add_items(item.RawData());
        boosters.emplace_back(std::move(data),
                              BoosterInfoInternalData(static_cast<BoosterType>(*type), std::move(items)));
    }
    return boosters;
}

std::vector<BoosterCardInfo> GameDataCsvParser::ParseBoosterCardInfoItems()
{
    const CSVParser reader = ReadTable(BoosterCardsFileName);
    std::vector<BoosterCardInfo> cards;
    for (const auto& row : reader.Items()) {
        PBoosterCardInfo data;
        data.set_kind(std::string(row["kind"]));
        data.set_shirt(std::string(row["shirt"]));
        data.set_fun(std::string(row["fun"]));
        auto items = CreateBoosterInfoInternalItems_str(row);
        for (const auto& item : items) data.add_items(item);
        // A copy, because the message keeps its own text while this one is moved into the internal
        // info.
        std::string fun = data.fun();
        cards.emplace_back(std::move(data), BoosterCardInfo::InternalInfo(std::move(fun), std::move(items)));
    }
    return cards;
}

// Works on the raw lines: the header cells after the first are level numbers, and each later line
// is one slot. With the header "key,1,2" and the line "pet_7:slot_0,3,5", level 1 gets pet 7, slot
// 0 with 3 cards, and level 2 the same slot with 5.
FnPetsCardsInfo GameDataCsvParser::ParseFnPetsCardsInfo()
{
    const CSVParser reader = ReadTable(FnPetsCardsInfoFileName);
    const auto& lines = reader.Lines();
    std::vector<std::vector<std::string_view>> cells;
    cells.reserve(lines.size());
    for (const auto line : lines) cells.push_back(Split(line, CSVParser::dataSeparator));

    // Takes an index into cells, where 0 is the header, and reports it as a line counted from 1.
    const auto place = [&](std::size_t line, std::string_view column) {
        return CsvPlace{reader.Source(), static_cast<int>(line + 1), column};
    };

    // The slot of every later line: "pet_" and the pet's number, ":", "slot_" and the slot's number.
    struct SlotKey {
        std::int32_t petNumber;
        std::int32_t slotId;
    };
    std::vector<SlotKey> keys;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const std::string_view key = cells[i][0];
        const auto parts = Split(key, ':');
        // The part count is tested first so that parts[1] exists. The length tests keep substr
        // below from raising std::out_of_range, a type RethrowWithSuffix passes on without a
        // place.
        if (parts.size() < 2 || parts[0].size() < SlotKeyPetPrefix.size() || parts[1].size() < SlotKeySlotPrefix.size())
            throw CsvParseError("bad slot key '" + std::string(key) + "', expected pet_<number>:slot_<number>" +
                                place(i, cells[0][0]).Suffix());
        keys.push_back(WithPlace(place(i, cells[0][0]), [&] {
            const auto pet = NumberText::ParseInt32(parts[0].substr(SlotKeyPetPrefix.size()));
            return SlotKey{pet, NumberText::ParseInt32(parts[1].substr(SlotKeySlotPrefix.size()))};
        }));
    }

    std::vector<FnPetsCardsInfo::LevelItems> levels;
    for (std::size_t c = 1; c < cells[0].size(); ++c) {
        const std::string_view header = cells[0][c];
        const std::int32_t level = WithPlace(place(0, header), [&] { return NumberText::ParseInt32(header); });
        std::vector<FnPetsCardsInfo::Item> items;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // Raw lines are not padded as rows are, so a line shorter than the header fails here.
            // Cells beyond the header are never visited.
            if (c >= cells[i].size())
                throw IndexOutOfRangeException("Index was outside the bounds of the array." +
                                               place(i, header).Suffix());
            const std::string_view cell = cells[i][c];
            const std::int32_t cardsCount = WithPlace(place(i, header), [&] { return NumberText::ParseInt32(cell); });
            // keys starts at the first line after the header, hence the shift by one.
            items.emplace_back(keys[i - 1].petNumber, keys[i - 1].slotId, cardsCount);
        }
        levels.emplace_back(level, std::move(items));
    }
    return WithPlace(CsvPlace{reader.Source(), 0, {}}, [&] { return FnPetsCardsInfo(std::move(levels)); });
}

// Each "cards" column is one set, indexed by slot_num and not by row order. With the header
// "slot_num,cards,cards", the rows "1,5,8" and "0,6,9" give the sets {6,5} and {9,8}.
std::vector<std::vector<std::int32_t>> GameDataCsvParser::ParsePetStartCards()
{
    const CSVParser reader = ReadTable(PetStartCardsFileName);
    const auto setCount = static_cast<std::size_t>(std::ranges::count(reader.Heads(), std::string_view("cards")));
    const std::size_t rows = reader.Items().size();
    std::vector<std::vector<std::int32_t>> sets(setCount, std::vector<std::int32_t>(rows, 0));
    for (const auto& row : reader.Items()) {
        const std::int32_t slot = row.GetInt("slot_num");
        // Slots index sets sized by the row count, so three rows allow 0 to 2. If a slot is
        // repeated, the later row wins and the slot nobody names keeps its 0.
        if (slot < 0 || static_cast<std::size_t>(slot) >= rows)
            throw ArgumentOutOfRangeException("slot_num", "slot_num " + std::to_string(slot) + " is not below the " +
                                                              std::to_string(rows) + " rows of the table" +
                                                              row.Place("slot_num").Suffix());
        const auto values = row.GetValues("cards");
        // Indexing sets by i relies on each row holding one pair per header cell, which makes the
        // number of values equal to setCount.
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string_view cell = values[i];
            sets[i][static_cast<std::size_t>(slot)] =
                WithPlace(row.Place("cards"), [&] { return NumberText::ParseInt32(cell); });
        }
    }
    return sets;
}

} // namespace Game
