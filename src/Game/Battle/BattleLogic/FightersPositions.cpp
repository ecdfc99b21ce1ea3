/*
 * Loads start patterns from JSON and places teams on them. Parse turns text into JSON and hands it
 * to FromJson, which reads each side through ReadSide. Arrange then sorts a team and writes the
 * hexes of the first fitting pattern into its fighters, so the order of patterns in the data is
 * their order of preference.
 */
#include "Game/Battle/BattleLogic/FightersPositions.h"

#include <fmt/format.h>

#include "Engine/Resources/StrictJson.h"
#include "Game/Battle/BattleLogic/EnumNames.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/IntrospectiveSort.h"

namespace Game::BattleLogic {

// Returns true or throws, never false. The sort stays in effect even when no pattern fits, but
// positions are written only after a whole pattern has matched.
bool FightersPositions::Arrange(std::span<const PatternPositions> patterns,
                                std::vector<std::shared_ptr<IFighterData>>& fighters)
{
    // Ranged before melee; fighters of one kind compare equal, so the array sort decides their order.
    IntrospectiveSort::Sort(fighters,
                            [](const std::shared_ptr<IFighterData>& a, const std::shared_ptr<IFighterData>& b) {
                                const bool ra = !a->IsMelee();
                                const bool rb = !b->IsMelee();
                                // Three-way result: negative puts a ranged fighter ahead of a
                                // melee one, zero leaves the pair to the sort.
                                return ra == rb ? 0 : (ra ? -1 : 1);
                            });
    for (const PatternPositions& pattern : patterns) {
        // A longer pattern is allowed and its extra entries are ignored: two fighters are tested
        // against the first two of three entries. An empty team fits the first pattern, yet still
        // throws when there are no patterns.
        if (pattern.Pattern.size() < fighters.size()) continue;
        bool fits = true;
        for (std::size_t j = 0; j < fighters.size() && fits; ++j) {
            // Entries are matched in sorted order: for one ranged and one melee fighter, Range
            // then Melee fits, while Melee then Range fails at the first entry.
            switch (pattern.Pattern[j]) {
            case FighterType::Any:
                break;
            case FighterType::Melee:
                fits = fighters[j]->IsMelee();
                break;
            case FighterType::Range:
                fits = !fighters[j]->IsMelee();
                break;
            }
        }
        if (!fits) continue;
        // Relies on a pattern having at least as many hexes as entries. ReadSide enforces that for
        // loaded data; patterns built elsewhere must keep it too.
        for (std::size_t k = 0; k < fighters.size(); ++k) fighters[k]->SetHexPosition(pattern.Hexes[k]);
        return true;
    }
    throw KeyNotFoundException("positions not found");
}

bool FightersPositions::ArrangePlayer(std::vector<std::shared_ptr<IFighterData>>& fighters) const
{
    return Arrange(Player, fighters);
}

bool FightersPositions::ArrangeEnemy(std::vector<std::shared_ptr<IFighterData>>& fighters) const
{
    return Arrange(Enemy, fighters);
}

void FightersPositions::ArrangeTeams(std::vector<std::shared_ptr<IFighterData>>& playerTeam,
                                     std::vector<std::shared_ptr<IFighterData>>& enemyTeam) const
{
    // The player side goes first, so if it throws, the enemy team is neither sorted nor placed.
    ArrangePlayer(playerTeam);
    ArrangeEnemy(enemyTeam);
}

namespace {

std::vector<FightersPositions::PatternPositions> ReadSide(const nlohmann::json& json, std::string_view side)
{
    std::vector<FightersPositions::PatternPositions> result;
    const auto it = json.find(std::string(side));
    // A missing or null side loads as no patterns; the failure appears only when that side is
    // arranged.
    if (it == json.end() || it->is_null()) return result;
    if (!it->is_array()) throw ArgumentException(fmt::format("fighters positions: \"{0}\" must be an array", side));
    for (const auto& entry : *it) {
        FightersPositions::PatternPositions pattern;
        for (const auto& type : entry.at("Pattern"))
            pattern.Pattern.push_back(
                EnumNames::Read<FightersPositions::FighterType>(type, EnumNames::FighterType, "Pattern"));
        for (const auto& hex : entry.at("Hexes"))
            pattern.Hexes.emplace_back(hex.at("X").get<int>(), hex.at("Y").get<int>());
        // Surplus hexes are accepted, as only the first ones, up to the number of fighters, are
        // used.
        if (pattern.Hexes.size() < pattern.Pattern.size())
            throw ArgumentException(fmt::format("fighters positions: a {0} pattern of {1} entries has {2} hexes", side,
                                                pattern.Pattern.size(), pattern.Hexes.size()));
        result.push_back(std::move(pattern));
    }
    return result;
}

} // namespace

std::shared_ptr<FightersPositions> FightersPositions::FromJson(const nlohmann::json& json)
{
    if (!json.is_object()) throw ArgumentException("fighters positions must be an object");
    auto positions = std::make_shared<FightersPositions>();
    positions->Player = ReadSide(json, "Player");
    positions->Enemy = ReadSide(json, "Enemy");
    return positions;
}

std::shared_ptr<FightersPositions> FightersPositions::Parse(std::string_view text)
{
    nlohmann::json json;
    try {
        json = Engine::ParseJsonStrict(text);
    } catch (const Engine::JsonFormatException& e) {
        throw ArgumentException(std::string("fighters positions: ") + e.what());
    }
    // Missing keys and wrong types surface as the JSON library's exceptions. They are converted
    // here, whereas a direct caller of FromJson receives them unchanged.
    try {
        return FromJson(json);
    } catch (const nlohmann::json::exception& e) {
        throw ArgumentException(std::string("fighters positions: ") + e.what());
    }
}

} // namespace Game::BattleLogic
