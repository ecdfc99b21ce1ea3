/*
 * Turns a battle's protobuf statistics into display rows and picks the texts for arena points and
 * for a loss. BuildStatRows asks ValueOf for each pet and column; nothing is kept between calls,
 * so the results depend on the arguments alone.
 */
#include "Game/UI/Dialogs/Battle/BattleResultRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Utils/Logger.h"

namespace Game::Dialogs::BattleResult {

namespace {

using Elements::StatItemTypes::ValueModel;
using StatList = google::protobuf::RepeatedPtrField<PBattleStat>;

// Uses the first entry of the given kind; listName serves only the warning. With values 7, 3, 3
// the 7 is highlighted; with 7, 7, 3 nothing is, because two entries hold the maximum.
ValueModel ValueOf(const std::string& kind, const StatList& list, const char* listName)
{
    auto found = std::find_if(list.begin(), list.end(), [&](const PBattleStat& stat) { return stat.kind() == kind; });
    if (found == list.end()) {
        Logger::Create("BattleResultDialog")
            .LogWarning(fmt::format("no statistics entry of the pet, kind={0}, list={1}", kind, listName));
        return ValueModel(0, false);
    }
    // Starting from an entry of the list rather than from 0 keeps the maximum right even if all
    // values are negative.
    int maximum = found->value();
    int holders = 0;
    for (const auto& stat : list) maximum = std::max(maximum, stat.value());
    for (const auto& stat : list)
        if (stat.value() == maximum) ++holders;
    const bool highlighted = list.size() > 1 && holders == 1 && found->value() == maximum;
    return ValueModel(found->value(), highlighted);
}

} // namespace

std::vector<Elements::StatItemTypes::Model> BuildStatRows(const std::vector<std::string>& petKinds,
                                                          const PBattleStats& stats)
{
    std::vector<Elements::StatItemTypes::Model> rows;
    rows.reserve(petKinds.size());
    for (const auto& kind : petKinds) {
        // The argument order decides which column a value lands in, so it must match the StatItem
        // model's constructor.
        rows.emplace_back(ValueOf(kind, stats.applieddamage(), "AppliedDamage"),
                          ValueOf(kind, stats.receiveddamage(), "ReceivedDamage"),
                          ValueOf(kind, stats.appliedheal(), "AppliedHeal"),
                          ValueOf(kind, stats.appliedstates(), "AppliedStates"));
    }
    return rows;
}

std::string ArenaPointsText(int points)
{
    return points < 0 ? std::to_string(points) : fmt::format("+{0}", points);
}

// Returns a string literal, which lives for the whole program and must not be freed.
const char* LoseDescKey(PBattleType battleType)
{
    return battleType == PBattleType_ArenaPVP ? "battle_lose_arena_desc" : "battle_lose_desc";
}

} // namespace Game::Dialogs::BattleResult
