#pragma once

#include <memory>

#include "Engine/Reactive/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::BattleLogic {
class TargetsProvider;
}

namespace Game::BattleLogic::States {

// The toxic boss's deadly blow: after its delay the state queues the blow as the boss's next action and
// ends. The blow strikes the enemy with the least health (the first of equals), in melee on the hexes the
// boss reaches with its melee animations, otherwise with a ranged animation chosen by the target's column.
// The queued blow is the only thing that outlives the state.
class BossToxicKill final : public SimpleState {
public:
    static constexpr int ShotsNumber = 5;

    BossToxicKill(Fighter& applier, CFighter& target, int duration, float damageFactor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Positive; }
    // `ability` and `boss`.
    static const BattleCommon::Tags& DamageTags();

    void ScheduleKill();
    Engine::Task<> DoKill(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken);

protected:
    void Start() override;
    void Stop() override;

private:
    int duration;
    float damageFactor;
    std::shared_ptr<Engine::IDisposable> disposable;
};

} // namespace Game::BattleLogic::States
