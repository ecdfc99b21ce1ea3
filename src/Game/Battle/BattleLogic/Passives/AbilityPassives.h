#pragma once

#include <memory>

#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

// Passives that hook nothing: they hold the chance and numbers of an effect one of the owner's abilities
// triggers, and the ability asks its owner for them.
namespace Game::BattleLogic::Passives {

// After the bomb's damage landed: a check with "probability" makes the target's negative periodic damage
// land at once, times "factor" (1 without it).
class DotApplication final : public PassiveState {
public:
    DotApplication(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    void TryApply(CFighter& target);

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}

private:
    float probability;
    float factor;
};

// After the first aid's heal: a check with "probability" dispels up to "states_number" negative states.
class DeepCleaning final : public PassiveState {
public:
    using PassiveState::PassiveState;
    void Apply(CFighter& target);

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}
};

// The razor reads its "probability" and strikes every neighbouring enemy at once.
class Dissection final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}
};

} // namespace Game::BattleLogic::Passives
