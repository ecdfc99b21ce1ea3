/*
 * Builds the configuration of each onyra card and reads the tables for card promotion, energy
 * regeneration and energy bottles. The card parser works in two stages: a list table names the
 * cards, and each card's kind then opens a table of its own whose rows fill separate per-level
 * lists. Promotion rows are gathered by rarity. A card with an unknown rarity or without a
 * required value ends the whole parse with an exception.
 */
#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDataCsvParser/TableReading.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

namespace Game {

using namespace TableReading;
namespace PE = ProtoEntitiesExtensions;

std::vector<POnyraSkillConfig> GameDataCsvParser::ParseOnyraSkillConfigs()
{
    const CSVParser list = ReadTable(CardsListCsv);
    std::vector<POnyraSkillConfig> configs;
    for (const auto& card : list.Items()) {
        const std::string kind(card["kind"]);
        (void)card.TryGetInt("onyra_level");
        // The upgrade table reads rarities in any letter case; the list does the same, and a rarity it does not
        // know is a mistake in the table rather than a Simple card.
        const std::string_view rarityText = card["rarity"];
        const auto rarity = PE::EnumFromText<POnyraSkillRarity>(rarityText);
        if (!rarity)
            throw CsvParseError("onyracards_list bad rarity field " + std::string(rarityText) +
                                card.Place("rarity").Suffix());
        // The tags are not stored in the configuration. ParseTag runs here for the error it may
        // raise on a tag, and the place of the tags cell goes with it.
        if (card.TryGetString("tags")) {
            for (const auto& tag : ParseBattleTags(card))
                WithPlace(card.Place("tags"), [&] { return BattleCommon::Utils::ParseTag(tag); });
        }

        // The kind doubles as the table's name inside CardsDirectory, so each kind in the list
        // needs a table named the same.
        const CSVParser reader = ReadTable(std::string(CardsDirectory) + kind);
        // The argument columns are found once, from the first row, and used for every row. A table
        // without rows has no front() to ask, so it gets an empty list and then fails below for
        // having no strength.
        const auto columns =
            reader.Items().empty() ? std::vector<ArgumentColumn>() : ArgumentColumns(reader.Items().front(), "args:");
        std::vector<PLevelIntData> mana, strength, intelligence, lucky, energyInCharge, maxCharges;
        std::vector<PLevelFloatData> critProbability;
        std::vector<PVariadicArgsWithLevel> args;
        for (const auto& row : reader.Items()) {
            const std::int32_t level = row.TryGetInt("level").value_or(0);
            // An absent value adds nothing, so the lists can differ in length: mana in the rows of
            // levels 1 and 3 alone gives two entries, marked 1 and 3. Whoever reads the lists must
            // go by the stored level, not by position.
            const auto add = [&](std::vector<PLevelIntData>& values, std::string_view column) {
                if (auto value = row.TryGetInt(column)) values.push_back(LevelInt(level, *value));
            };
            add(mana, "mana");
            add(strength, "strength");
            if (auto value = row.TryGetFloat("crit_probability")) critProbability.push_back(LevelFloat(level, *value));
            add(intelligence, "intelligence");
            add(lucky, "lucky");
            add(energyInCharge, "energy_in_charge");
            add(maxCharges, "max_charges");
            args.push_back(ReadArgumentsWithLevel(level, row, columns));
        }

        // Pointers avoid copying the lists, and the check must run before they are moved into the
        // configuration. The order here picks the message: a card lacking both strength and mana
        // is reported for strength. One value at any level is enough to pass, and crit_probability
        // may stay empty.
        const std::pair<const std::vector<PLevelIntData>*, std::string_view> required[] = {
            {&strength, " - has no strength"},
            {&intelligence, " - has no intelligence"},
            {&lucky, " - has no lucky"},
            {&energyInCharge, " - has no energy_in_charge"},
            {&maxCharges, " - has no max_charges"},
            {&mana, " - has no mana"},
        };
        for (const auto& [values, words] : required)
            if (values->empty())
                throw CsvParseError("OnyraCard: " + kind + std::string(words) +
                                    CsvPlace{reader.Source(), 0, {}}.Suffix());

        configs.push_back(PE::POnyraSkillConfig(kind, *rarity, std::move(mana), std::move(strength),
                                                std::move(critProbability), std::move(intelligence), std::move(lucky),
                                                std::move(energyInCharge), std::move(maxCharges), std::move(args)));
    }
    return configs;
}

std::vector<POnyraSkillPromotionInfo> GameDataCsvParser::ParseOnyraSkillPromotions()
{
    const CSVParser reader = ReadTable(CardsPromotionCsv);
    const std::string_view file = CardsPromotionCsv;
    std::vector<POnyraSkillPromotionInfo> promotions;
    for (const auto& row : reader.Items()) {
        const std::string_view rarityText = row.GetString("rarity", file);
        const auto rarity = PE::EnumFromText<POnyraSkillRarity>(rarityText);
        if (!rarity)
            throw CSVParser::CsvParseError("onyracards_promotion bad rarity field " + std::string(rarityText) +
                                           row.Place("rarity").Suffix());
        PLevelInfo info;
        info.set_level(row.GetInt("level", file));
        // The exp cell is the whole reward here, while the pet slot table multiplies it by the
        // cards: 10 cards and exp 5 give 5 here and 50 there.
        const std::int32_t cards = row.GetInt("cards", file);
        const std::string_view costText = row.GetString("cost", file);
        auto cost = WithPlace(row.Place("cost"), [&] { return PE::ParseCostString(costText); });
        *info.mutable_upgradecost() = PE::PUpgradeCost(cards, {std::move(cost)});
        *info.mutable_upgradereward() = PE::PUpgradeReward(row.GetIntOrDefault("exp"));

        // Makes one message per rarity, in order of first appearance; a later row of the same
        // rarity adds its level to the message found here.
        auto group = std::ranges::find(promotions, *rarity, &POnyraSkillPromotionInfo::rarity);
        if (group == promotions.end()) {
            group = promotions.emplace(promotions.end());
            group->set_rarity(*rarity);
        }
        *group->add_levelsinfo() = std::move(info);
    }
    return promotions;
}

// Fills the same message as the health regeneration tables, but from the energy_regen column.
std::vector<PRegenerableValueRegenInfo> GameDataCsvParser::ParseOnyraCardEnergyRegenInfoItems()
{
    const CSVParser reader = ReadTable(OnyraCardsEnergyRegenFileName);
    return EveryRow<PRegenerableValueRegenInfo>(reader, [](const CSVParser::Item& row) {
        PRegenerableValueRegenInfo info;
        info.set_level(CellInt(row, "level"));
        info.set_valueregen(CellInt(row, "energy_regen"));
        return info;
    });
}

std::vector<PBottleInfo> GameDataCsvParser::ParseEnergyCrystalInfoItems()
{
    const CSVParser reader = ReadTable(OnyraCardsEnergyBottleFileName);
    return EveryRow<PBottleInfo>(reader, [](const CSVParser::Item& row) {
        PBottleInfo info;
        info.set_level(CellInt(row, "level"));
        info.set_capacity(CellInt(row, "capacity"));
        return info;
    });
}

} // namespace Game
