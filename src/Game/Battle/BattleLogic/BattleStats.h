#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

// What the fighters present when it was made applied and received in a battle, for the finishing request.
// Damage is counted after it was taken; states and heals only when no handler refused them (the statistics
// look last, after every handler that may reject).
class BattleStats {
public:
    explicit BattleStats(Battle& battle);

    int GetAppliedDamage(int id) const;
    int GetReceivedDamage(int id) const;
    int GetAppliedStates(int id) const;
    int GetAppliedHeal(int id) const;
    std::vector<std::pair<std::string, int>> AppliedCards() const;

    // The priority at which states and heals are counted: after every other handler.
    static constexpr int AcceptedPriority = -2147483647 - 1;

private:
    static int Get(const std::map<int, int>& map, int id);

    std::map<int, int> appliedDamage;
    std::map<int, int> receivedDamage;
    std::map<int, int> appliedStates;
    std::map<int, int> appliedHeal;
    std::map<std::string, int> appliedCards;
    Engine::CompositeDisposable subscriptions;
};

// The short text of a fighter in battle logs: "{id}:{kind}:{health}:{endurance}:[{x}:{y}]".
namespace BattleDataJsonConverters {
std::string FighterShort(const CFighter& fighter);
}

} // namespace Game::BattleLogic
