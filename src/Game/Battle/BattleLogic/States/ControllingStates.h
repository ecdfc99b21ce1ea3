#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::BattleLogic::States {

// Stands still; rejects further controls and cancels those present.
class Stun final : public ControllingState {
public:
    Stun(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;

private:
    Engine::Subscription stop;
};

// Sleeps until the duration ends or the first direct damage after the sleep began; never dodges meanwhile.
class Sleep final : public ControllingState {
public:
    static constexpr StateKind OwnKind = StateKind::sleep;
    Sleep(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;

private:
    // In place: a sleep's subscriptions end together at its Stop, and a state is applied once.
    Engine::CompositeDisposable stop;
};

// One attack on the owner's own team, then it ends.
class Disorientation final : public ControllingState {
public:
    Disorientation(Fighter& applier, CFighter& target);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }
    // The owner's team has another alive fighter.
    bool Check() override;

protected:
    void Start() override;
    void Stop() override;
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;

private:
    Engine::Subscription stop;
};

// Attacks the owner's own team until the duration ends.
class Fascinated final : public ControllingState {
public:
    static constexpr StateKind OwnKind = StateKind::fascinated;
    Fascinated(Fighter& applier, CFighter& target, int duration);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }
    bool Check() override;

protected:
    void Start() override {}
    void Stop() override {}
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;
};

// A "fall" or "hit" animation, with an optional push-back away from a hex.
class PlayAnimation final : public ControllingState {
public:
    static constexpr StateKind OwnKind = StateKind::play_animation;
    static constexpr const char* FallAnimation = "fall";
    static constexpr const char* HitAnimation = "hit";

    PlayAnimation(Fighter& applier, CFighter& target, std::string animation, std::optional<Position> pushBack);
    static std::shared_ptr<PlayAnimation> Fall(Fighter& applier, CFighter& target, std::optional<Position> pushBack);
    static std::shared_ptr<PlayAnimation> Hit(Fighter& applier, CFighter& target, std::optional<Position> pushBack);

    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }
    const std::string& Animation() const { return animation; }

protected:
    void Start() override;
    void Stop() override;
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;

private:
    std::string animation;
    std::optional<Position> pushBackFrom;
    Engine::Subscription stop;
};

// A frozen pause: enemies choose the fighter last and its received damage is lowered by the factor.
class PetrificationWait final : public ControllingState {
public:
    PetrificationWait(Fighter& applier, CFighter& target, int duration, float factor);
    BattleLogic::StateType StateType() const override { return BattleLogic::StateType::Negative; }

protected:
    void Start() override;
    void Stop() override;
    Engine::Task<> ExecuteInternal(Engine::CancellationToken cancellationToken) override;

private:
    float factor;
    Engine::Subscription stop;
};

} // namespace Game::BattleLogic::States
