#pragma once

#include "Game/Battle/BattleLogic/PriorityEvent.h"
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
    // Lives as long as the state, so it listens in place rather than through a subscription made per rest.
    struct HalvedDamage final : PriorityListener<DamageCalcEvent&> {
        void OnEvent(DamageCalcEvent& e) override;
    };

    // Held in the state itself, not in a subscription made per rest; the ultimates count their rest's holds.
    HalvedDamage halvedDamage;
};

} // namespace Game::BattleLogic::States
