#include "Game/Battle/BattleLogic/States/StateUtils.h"

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"

namespace Game::BattleLogic {

std::shared_ptr<States::Stun> StateUtils::CreateStunState(Fighter& applier, CFighter& target,
                                                          const BattleCommon::VariadicArgs& args)
{
    return std::make_shared<States::Stun>(applier, target, args.GetInt("stun_duration"));
}

void StateUtils::CancelStatesWithTag(CFighter& owner, BattleCommon::Tag tag)
{
    std::vector<std::shared_ptr<State>> snapshot;
    for (const auto& state : owner.States())
        if (state->Tags().Has(tag)) snapshot.push_back(state);
    // Cancelling one may end another of the snapshot; that one is left as it is.
    for (const auto& state : snapshot) state->TryCancel();
}

void StateUtils::TryCancelRandomNegativeState(Fighter&, CFighter& target)
{
    std::vector<std::shared_ptr<State>> snapshot;
    for (const auto& state : target.States())
        if (Filters::StatesNegative(*state)) snapshot.push_back(state);
    if (snapshot.empty()) return;
    target.Random().Element(snapshot)->Cancel();
}

} // namespace Game::BattleLogic
