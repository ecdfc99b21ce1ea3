#pragma once

#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic::States {

// The rest: while the fighter refills its endurance its ultimates are frozen and disabled, its passives
// deactivated and the damage it deals halved. The owner is also the applier.
class RefillEndurance final : public SimpleState {
public:
    explicit RefillEndurance(CFighter& owner);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;

private:
    std::shared_ptr<Engine::CompositeDisposable> stop;
};

} // namespace Game::BattleLogic::States
