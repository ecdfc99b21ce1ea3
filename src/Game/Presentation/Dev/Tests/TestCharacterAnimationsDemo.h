#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Game::Tests {

class TestCharacterAnimations;

// What the character animation scene does by itself once it has started, so that a person (or a screenshot) sees
// it at work at once: the race effect plays its idle, the bear becomes the player and the bandit its target,
// "atk_m1" plays once, then the attack simulation runs, the status bars and a bubble show and time runs twice as
// fast. Everything after is the developer's.
class TestCharacterAnimationsDemo final : public Engine::Component {
public:
    static constexpr const char* PlayerName = "un_bear";
    static constexpr const char* TargetName = "en_bandit_melee";
    static constexpr const char* FirstAnimation = "atk_m1";
    static constexpr const char* RaceEffectName = "race_effect_beast";
    static constexpr const char* RaceEffectAnimation = "idle";
    // Seconds of frame time after the start at which the simulation begins.
    static constexpr float SimulationDelay = 1.2f;

    Engine::Ref<TestCharacterAnimations> scene;

    bool IsDone() const { return step >= 2; }

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    int step = 0;
    float waited = 0.0f;
};

} // namespace Game::Tests
