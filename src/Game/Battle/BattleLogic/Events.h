#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleForward.h"

namespace Game::BattleLogic {

// How much an enemy wants a fighter as its target.
enum class TargetPriority : std::int32_t { Low = 0, Normal = 1, High = 2 };

// The death animation to play instead of the default, with the projectiles it fires (may be null).
struct CustomDeathArgs {
    CustomDeathArgs(std::string animationName, std::shared_ptr<BattleLogic::Projectiles> projectiles = nullptr);

    std::string AnimationName;
    std::shared_ptr<BattleLogic::Projectiles> Projectiles;
};

// Carried by a fighter's before-die event: a handler may give a custom death.
class DieEvent {
public:
    explicit DieEvent(CFighter* fighter);

    CFighter& Fighter() const { return *fighter; }
    std::optional<BattleLogic::CustomDeathArgs> CustomDeathArgs;
    void SetCustomDeathArgs(BattleLogic::CustomDeathArgs args) { CustomDeathArgs = std::move(args); }

private:
    CFighter* fighter;
};

// Carried by the start of a fighter's rest: handlers put their own refill in place of the default one
// (CustomFunction) or beside it (CustomFunction and DoDefault).
struct EnduranceRefillEvent {
    std::function<Engine::Task<bool>(Engine::CancellationToken)> CustomFunction;
    bool DoDefault = false;
};

// Carried by a fighter's target-priority events: handlers raise or lower how much the candidate is preferred.
struct TargetPriorityEvent {
    CFighter* Enemy = nullptr;
    TargetPriority Priority = TargetPriority::Normal;
};

struct AmountChangedEventArgs {
    int NewAmount = 0;
    int PrevAmount = 0;
    int DeltaAmount() const { return NewAmount - PrevAmount; }
};

} // namespace Game::BattleLogic
