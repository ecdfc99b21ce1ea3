#pragma once

#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic {
class UltimateAbility;
}

namespace Game::BattleLogic::States {

// The transformed form of a pet, applied by its transforming ultimate: its ultimates are disabled and the
// transforming one's cooldown frozen, it starts with full endurance and a passive shield ("shield_passive_damage",
// "shield_passive_min_damage_pct" of the ultimate). At its first rest it turns back ("revert", the "un_vampire"
// view, "true_appearence_revert" when "revert" completed) and then rests as usual.
class VampireMutant final : public SimpleState {
public:
    VampireMutant(Fighter& applier, CFighter& target, UltimateAbility& trueAppearenceAbility);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }

    // The transforming ultimate's parameters (the bite of the transformed pet reads them).
    const BattleCommon::VariadicArgs& DamageArgs() const;
    Engine::Task<bool> RevertForm(Engine::CancellationToken cancellationToken);

protected:
    void Start() override;
    void Stop() override;

private:
    UltimateAbility* ability;
    bool needRevert = false;
    int damage;
    float minDamagePct;
    std::unique_ptr<Engine::CompositeDisposable> disposables;
};

} // namespace Game::BattleLogic::States
