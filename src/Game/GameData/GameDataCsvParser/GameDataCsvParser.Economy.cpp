/*
 * Reads the tables that go by level, such as promotion experience, mana, elixirs and regeneration,
 * together with the pet slot, shop, supply and daily chest tables. Each parser loads its table
 * with ReadTable and turns rows into messages, mostly one row to one message through EveryRow.
 * Tables that need just a level and one number go through LevelTable. The pet slot table differs:
 * its rows are gathered into one message per slot.
 */
#include <algorithm>

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

namespace {

// Covers tables from which a level and one whole number are wanted. The level is read before the
// value, so a row with both cells bad fails on the level, and make gets them in that order. What
// make returns must keep nothing from the reader, which ends with this call.
template <class Row, class F>
std::vector<Row> LevelTable(std::string_view fileName, std::string_view valueColumn, F&& make)
{
    const CSVParser reader = ReadTable(fileName);
    return EveryRow<Row>(reader, [&](const CSVParser::Item& row) {
        const std::int32_t level = CellInt(row, "level");
        return make(level, CellInt(row, valueColumn));
    });
}

// Passed by address to LevelTable for both the pet and the enemy regeneration tables, so the
// parameters must stay in the order level, then value.
PRegenerableValueRegenInfo RegenInfo(std::int32_t level, std::int32_t regen)
{
    PRegenerableValueRegenInfo info;
    info.set_level(level);
    info.set_valueregen(regen);
    return info;
}

} // namespace

std::vector<PUserPromotionLevelInfo> GameDataCsvParser::ParseUserPromotionLevelInfoItems()
{
    const CSVParser reader = ReadTable(UserPromotionLevelsFileName, std::string(UserPromotionLevelsFileName));
    return EveryRow<PUserPromotionLevelInfo>(reader, [](const CSVParser::Item& row) {
        PUserPromotionLevelInfo info;
        info.set_level(row.GetInt("level"));
        info.set_exp(row.GetInt("experience"));
        info.set_chest(std::string(row.GetString("chest")));
        info.set_pet(std::string(row.GetString("pet")));
        return info;
    });
}

std::vector<PPetPromotionLevelInfo> GameDataCsvParser::ParsePetPromotionLevelInfoItems()
{
    return LevelTable<PPetPromotionLevelInfo>(PetPromotionLevelsFileName, "exp",
                                              [](std::int32_t level, std::int32_t exp) {
                                                  PPetPromotionLevelInfo info;
                                                  info.set_level(level);
                                                  info.set_exp(exp);
                                                  return info;
                                              });
}

// Groups rows by slot. Slots come out in the order in which they first appear and levels in table
// order: rows (slot 1, level 1), (slot 2, level 1), (slot 1, level 2) give slot 1 with two levels
// and slot 2 with one. Nothing is sorted, so the table's order shapes the result.
std::vector<PPetSlotInfo> GameDataCsvParser::ParsePetSlotInfoItems()
{
    const CSVParser reader = ReadTable(PetsSlotsFileName);
    std::vector<PPetSlotInfo> slots;
    for (const auto& row : reader.Items()) {
        // Braced initialisation reads the cells from left to right, so the first bad one in this
        // order is the one reported.
        PetSlotInfoCsvItem csv{CellInt(row, "slot"), CellInt(row, "level"), CellInt(row, "cards"),
                               std::string(row["cost"]), CellInt(row, "exp")};
        PLevelInfo info;
        info.set_level(csv.level);
        auto cost = WithPlace(row.Place("cost"), [&] { return PE::ParseCostString(csv.cost); });
        *info.mutable_upgradecost() = PE::PUpgradeCost(csv.cards, {std::move(cost)});
        // The reward is the experience of every card spent; a product beyond 32 bits is a mistake in the table.
        const std::int64_t experience = static_cast<std::int64_t>(csv.cards) * csv.exp;
        // 100000 cards at 30000 experience make 3000000000, above the 2147483647 that fits. The
        // product is taken in 64 bits, where two 32-bit factors cannot overflow, so the check sees
        // the true value.
        if (experience > INT32_MAX || experience < INT32_MIN)
            throw OverflowException("Value was either too large or too small for an Int32." +
                                    row.Place("exp").Suffix());
        *info.mutable_upgradereward() = PE::PUpgradeReward(static_cast<std::int32_t>(experience));

        auto group = std::ranges::find(slots, csv.slot, &PPetSlotInfo::id);
        if (group == slots.end()) {
            // emplace may move the vector's storage, so group takes the iterator it returns; the
            // old one is no longer usable.
            group = slots.emplace(slots.end());
            group->set_id(csv.slot);
        }
        *group->add_levelinfos() = std::move(info);
    }
    return slots;
}

std::vector<PManaInfo> GameDataCsvParser::ParseManaInfoItems()
{
    return LevelTable<PManaInfo>(ManaFileName, "max_mana", &PE::PManaInfo);
}

std::vector<PBottleInfo> GameDataCsvParser::ParseElixirInfoItems()
{
    return LevelTable<PBottleInfo>(ElixirsFileName, "capacity", [](std::int32_t level, std::int32_t capacity) {
        PBottleInfo info;
        info.set_level(level);
        info.set_capacity(capacity);
        return info;
    });
}

std::vector<PRegenerableValueRegenInfo> GameDataCsvParser::ParsePetHealthRegenInfoItems()
{
    return LevelTable<PRegenerableValueRegenInfo>(PetsHealthRegensFileName, "hp_regen", &RegenInfo);
}

std::vector<PRegenerableValueRegenInfo> GameDataCsvParser::ParseEnemyHealthRegenInfoItems()
{
    return LevelTable<PRegenerableValueRegenInfo>(EnemiesHealthRegensFileName, "hp_regen", &RegenInfo);
}

std::vector<PFightersStatusPanelInfo> GameDataCsvParser::ParseFightersStatusPanelInfoItems()
{
    const CSVParser reader = ReadTable(FightersStatusPanelFileName);
    return EveryRow<PFightersStatusPanelInfo>(reader, [](const CSVParser::Item& row) {
        const std::int32_t level = CellInt(row, "level");
        const std::int32_t capacity = CellInt(row, "div_capacity");
        // The health bar divides by it.
        if (capacity <= 0)
            throw CsvParseError("fighters_status_panel bad div_capacity " + std::to_string(capacity) +
                                ", it must be above 0" + row.Place("div_capacity").Suffix());
        return PE::PFightersStatusPanelInfo(level, capacity);
    });
}

std::vector<PDailyChestInfo> GameDataCsvParser::ParseDailyChestInfoItems()
{
    const CSVParser reader = ReadTable(DailyChestFileName);
    return EveryRow<PDailyChestInfo>(reader, [](const CSVParser::Item& row) {
        const std::int32_t level = CellInt(row, "level");
        return PE::PDailyChestInfo(level, std::string(row["kind"]));
    });
}

std::vector<PShopItemInfo> GameDataCsvParser::ParseShopItemInfoItems()
{
    const CSVParser reader = ReadTable(ShopItemsFileName);
    return EveryRow<PShopItemInfo>(reader, [](const CSVParser::Item& row) {
        PShopItemInfo info;
        const std::string_view count = row["count"];
        // A leading x marks a factor: "x1.5" gives 1.5 with the flag set, while "20" gives the
        // plain count 20. The empty check must stand before front(); an empty cell goes on to
        // CellInt.
        if (!count.empty() && (count.front() == 'x' || count.front() == 'X')) {
            info.set_iscountasfactor(true);
            info.set_count(WithPlace(row.Place("count"), [&] { return NumberText::ParseFloat(count.substr(1)); }));
        } else {
            info.set_iscountasfactor(false);
            info.set_count(static_cast<float>(CellInt(row, "count")));
        }
        // Text that does not read as a number becomes 0 here without an error.
        info.set_maxlevel(NumberText::TryParseInt32(row["max_level"]).value_or(0));
        info.set_kind(std::string(row["kind"]));
        info.set_view(std::string(row["view"]));
        info.set_price(std::string(row["price"]));
        info.set_tab(std::string(row["tab"]));
        info.set_minlevel(CellInt(row, "min_level"));
        info.set_profit(std::string(row["profit"]));
        return info;
    });
}

std::vector<PSupplyGenerationInfo> GameDataCsvParser::ParseSupplyGenerationInfoItems()
{
    const CSVParser reader = ReadTable(ShopSuppliesFileName);
    return EveryRow<PSupplyGenerationInfo>(reader, [](const CSVParser::Item& row) {
        PSupplyGenerationInfo info;
        info.set_userlevel(CellInt(row, "level"));
        info.set_shopslots(CellInt(row, "shop_slots"));
        const std::string_view types = row["card_types"];
        // The two lists are converted in separate WithPlace calls, so that an error carries the
        // place of its own column.
        WithPlace(row.Place("card_types"), [&] {
            for (const auto type : Split(types, ';')) info.add_cardtypes(PE::PBaseCardTypeFromString(type));
        });
        const std::string_view counts = row["card_counts"];
        WithPlace(row.Place("card_counts"), [&] {
            for (const auto entry : Split(counts, ';')) {
                std::vector<std::int32_t> numbers;
                // Semicolons part the arrays and spaces part the numbers inside them: "1 2;3"
                // gives one array of 1 and 2 and another of 3 alone.
                for (const auto number : Split(entry, ' ')) numbers.push_back(NumberText::ParseInt32(number));
                *info.add_cardcounts() = PE::PInt32Array(std::move(numbers));
            }
        });
        return info;
    });
}

} // namespace Game
