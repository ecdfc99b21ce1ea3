/*
 * Carries out the effects an ability asks of its owner's passives once it has a target. Both
 * methods draw their chance first and leave without calling Executed when it fails. Both then work
 * through the target's negative states, which can change while they do so, hence the copied lists.
 */
#include "Game/Battle/BattleLogic/Passives/AbilityPassives.h"

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"

namespace Game::BattleLogic::Passives {

DotApplication::DotApplication(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index)
    : PassiveState(std::move(data), owner, index), probability(Args().GetFloat("probability")),
      factor(Args().TryGetFloat("factor").value_or(1.0f))
{
}

void DotApplication::TryApply(CFighter& target)
{
    if (!Random().Check(probability)) return;
    // Holds shared pointers because landing one state can end it, and others, while the loop runs.
    // The IsApplied test below skips those that ended in the meantime.
    std::vector<std::shared_ptr<States::DotDamage>> snapshot;
    for (States::DotDamage* state : target.GetStates<States::DotDamage>())
        if (state->IsNegative())
            snapshot.push_back(std::static_pointer_cast<States::DotDamage>(state->shared_from_this()));
    for (const auto& state : snapshot)
        if (state->IsApplied()) state->ApplyRestValueAndCancel(factor);
    Executed();
}

void DeepCleaning::Apply(CFighter& target)
{
    if (!Random().Check(Args().GetFloat("probability"))) return;
    const int statesNumber = Args().GetInt("states_number");
    if (statesNumber < 1) return;
    // The list is rebuilt on each pass, since a Cancel may change which states remain. With
    // "states_number" 3 and two negative states, the third pass finds none and stops.
    for (int i = 0; i < statesNumber; ++i) {
        std::vector<std::shared_ptr<State>> negative;
        for (const auto& state : target.States())
            if (Filters::StatesNegative(*state)) negative.push_back(state);
        if (negative.empty()) break;
        Random().Element(negative)->Cancel();
    }
    Executed();
}

} // namespace Game::BattleLogic::Passives
