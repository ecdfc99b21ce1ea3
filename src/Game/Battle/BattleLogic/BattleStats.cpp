/*
 * Keeps running sums of a battle by subscribing to the events of the fighters, and of the onyra if
 * there is one, that the battle has at construction. The handlers add into maps keyed by fighter
 * id or card kind, and the getters read those maps. The handlers capture this, so the object must
 * stay at its address while they are subscribed.
 */
#include "Game/Battle/BattleLogic/BattleStats.h"

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/EventPriorities.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/OnyraCards/OnyraCard.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic {

BattleStats::BattleStats(Battle& battle)
{
    for (const auto& fighter : battle.Fighters()) {
        subscriptions.Add(fighter->OnAfterGetDamage(
            [this](Damage& damage) {
                if (!damage.IsDamage()) return;
                auto* applier = damage.Applier().AsCFighter();
                if (applier && !applier->IsSummoned() && applier->IsEnemy(damage.Target()))
                    appliedDamage[applier->Id()] += damage.Value();
                // Received damage asks nothing about the applier and sums PureValue, while applied
                // damage needs an enemy applier and sums Value. The two totals need not match: a
                // hit from an ally adds to the target's received damage and to nobody's applied
                // damage.
                if (!damage.Target().IsSummoned()) receivedDamage[damage.Target().Id()] += damage.PureValue();
            },
            EventPriorities::AfterGetDamage(EventPriorities::Kind::stats)));
        subscriptions.Add(fighter->OnGetState(
            [this](State& state) {
                if (state.IsRejected()) return;
                if (auto* applier = state.Applier().AsCFighter()) ++appliedStates[applier->Id()];
            },
            AcceptedPriority));
        subscriptions.Add(fighter->OnGetHeal(
            [this](Heal& heal) {
                if (heal.IsRejected()) return;
                if (auto* applier = heal.Applier().AsCFighter()) appliedHeal[applier->Id()] += heal.Value;
            },
            AcceptedPriority));
    }
    if (Onyra* onyra = battle.GetOnyra())
        subscriptions.Add(
            onyra->OnAfterApplyCard([this](OnyraCards::OnyraCard& card) { ++appliedCards[card.Kind()]; }));
}

int BattleStats::Get(const std::map<int, int>& map, int id)
{
    // Looked up with find, so an id that was never counted reads as 0 and gets no entry.
    auto it = map.find(id);
    return it == map.end() ? 0 : it->second;
}

int BattleStats::GetAppliedDamage(int id) const
{
    return Get(appliedDamage, id);
}

int BattleStats::GetReceivedDamage(int id) const
{
    return Get(receivedDamage, id);
}

int BattleStats::GetAppliedStates(int id) const
{
    return Get(appliedStates, id);
}

int BattleStats::GetAppliedHeal(int id) const
{
    return Get(appliedHeal, id);
}

std::vector<std::pair<std::string, int>> BattleStats::AppliedCards() const
{
    // Copied in map order, so the pairs come sorted by card kind.
    return {appliedCards.begin(), appliedCards.end()};
}

std::string BattleDataJsonConverters::FighterShort(const CFighter& fighter)
{
    return fmt::format("{0}:{1}:{2}:{3}:{4}", fighter.Id(), fighter.KindRef(), fighter.Health(), fighter.Endurance(),
                       fighter.HexPosition().ToString());
}

} // namespace Game::BattleLogic
