/*
 * Implements the shared part of everything that deals damage. Queries for allies and enemies
 * filter the team lists at the moment of the call, summons are tracked in a list created on first
 * use, and subscriptions are passed to the three damage events that the header's raising methods
 * fire.
 */
#include "Game/Battle/BattleLogic/Fighter.h"

#include <algorithm>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

Fighter::Fighter(BattleLogic::Team& team) : team(&team) {}

Fighter::~Fighter() = default;

std::string Fighter::ToString() const
{
    return Kind();
}

std::vector<CFighter*> Fighter::AliveAlies() const
{
    // The result is a snapshot of non-owning pointers; later deaths do not change it.
    std::vector<CFighter*> result;
    for (const auto& fighter : team->Fighters())
        if (fighter.get() != this && fighter->IsAlive()) result.push_back(fighter.get());
    return result;
}

std::vector<CFighter*> Fighter::AliveEnemies() const
{
    std::vector<CFighter*> result;
    for (const auto& fighter : team->OpositeTeam().Fighters())
        if (fighter.get() != this && fighter->IsAlive()) result.push_back(fighter.get());
    return result;
}

void Fighter::AddSummoned(CFighter& summon)
{
    // Only a fighter marked as summoned may be added, and only once, since removal erases a single
    // entry.
    Logger::Assert(summon.IsSummoned());
    if (!summoned) summoned = std::make_unique<std::vector<CFighter*>>();
    Logger::Assert(std::find(summoned->begin(), summoned->end(), &summon) == summoned->end());
    summoned->push_back(&summon);
}

void Fighter::RemoveSummoned(CFighter& summon)
{
    // No list exists before the first summon, and a fighter that is not listed is ignored, so
    // repeated removal does nothing.
    if (!summoned) return;
    auto it = std::find(summoned->begin(), summoned->end(), &summon);
    if (it != summoned->end()) summoned->erase(it);
}

Engine::Subscription Fighter::OnCalcApplyDamage(std::function<void(DamageCalcEvent&)> handler)
{
    return calcApplyDamageEvent.Subscribe(std::move(handler));
}

Engine::Subscription Fighter::OnBeforeApplyDamage(std::function<void(Damage&)> handler)
{
    return beforeApplyDamageEvent.Subscribe(std::move(handler));
}

Engine::Subscription Fighter::OnAfterApplyDamage(std::function<void(Damage&)> handler)
{
    return afterApplyDamageEvent.Subscribe(std::move(handler));
}

} // namespace Game::BattleLogic
