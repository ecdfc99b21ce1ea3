/*
 * Helpers that adapt fixture fighters for a content test, play cards and turn a generator's log
 * into short labels. The fighter helpers change the object passed in, and argument changes reach
 * through shared ability pointers, so a fighter that shares abilities goes through OwnAbilities
 * first.
 */
#include "Support/Battle/ContentSupport.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Onyra.h"

namespace TestSupport {

using namespace Game::BattleLogic;

std::vector<std::string> DrawLabels(const BRandom& random, std::size_t from)
{
    const RandomCallLog& log = random.RandomCalls();
    std::vector<std::string> labels;
    for (std::size_t i = from; i < log.Count(); ++i) {
        const std::string place = log.Place(i);
        std::string what;
        if (place.rfind("check:", 0) == 0) {
            // The last " at [" starts the call site, which is cut off; a message without it is
            // kept whole.
            what = place.substr(0, place.rfind(" at ["));
        } else {
            const auto open = place.rfind('[');
            // Takes the text between the last opening bracket and the final character:
            // "Fight[Hit]" has 10 characters and the bracket at 5, so 3 characters from 6 give
            // "Hit".
            what = open == std::string::npos ? place : place.substr(open + 1, place.size() - open - 2);
        }
        labels.push_back(fmt::format("{} {:.4f}", what, log.Value(i)));
    }
    return labels;
}

std::shared_ptr<DFighterData> OwnAbilities(std::shared_ptr<DFighterData> fighter)
{
    for (auto& ability : fighter->abilities) ability = std::make_shared<DAbilityData>(*ability);
    return fighter;
}

void SetArg(DFighterData& fighter, std::size_t index, const std::string& key, Game::BattleCommon::VariadicValue value)
{
    fighter.abilities.at(index)->args.Set(key, std::move(value));
}

void RemoveArg(DFighterData& fighter, std::size_t index, const std::string& key)
{
    // The arguments are rebuilt without the key, which keeps the others in order; an absent key
    // changes nothing.
    Game::BattleCommon::VariadicArgs kept;
    for (const auto& [name, value] : fighter.abilities.at(index)->args)
        if (name != key) kept.Add(name, value);
    fighter.abilities.at(index)->args = std::move(kept);
}

void AddPassive(DFighterData& fighter, const std::string& kind, Game::BattleCommon::VariadicArgs args)
{
    fighter.passives.push_back(std::make_shared<DPassiveData>(kind, 1, std::move(args)));
}

void ClearPassives(DFighterData& fighter)
{
    fighter.passives.clear();
}

void KeepUltimates(DFighterData& fighter, const std::vector<std::string>& kinds)
{
    DFighterData::List<std::shared_ptr<DAbilityData>> kept;
    // Index 0 is the basic attack and stays whatever its kind.
    for (std::size_t i = 0; i < fighter.abilities.size(); ++i)
        if (i == 0 || std::find(kinds.begin(), kinds.end(), fighter.abilities[i]->kind) != kinds.end())
            kept.push_back(fighter.abilities[i]);
    fighter.abilities = std::move(kept);
}

OnyraCards::OnyraCardApplicationResult CastCard(Battle& battle, VirtualPerformer& performer,
                                                const std::string& objectKey, std::int64_t flightMs)
{
    auto result = battle.GetOnyra()->ApplyCard(objectKey);
    if (result.IsApplied()) {
        // A refused card launches nothing, so the performer's time does not move.
        auto flight = performer.FlyShot(result.Projectiles());
        performer.RunUntil(flight, flightMs);
    }
    return result;
}

} // namespace TestSupport
