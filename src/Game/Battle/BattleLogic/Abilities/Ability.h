#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleCommon/Tags.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/Abilities/AbilityEvents.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/IFighterData.h"

namespace Game {
class HexBoard;
}

namespace Game::BattleLogic {

class BRandom;
class DefaultAbility;
class UltimateAbility;

// The base of every ability: it acts for its owner according to its design record.
// Every fighter makes its abilities anew for each battle, some twenty a battle in a series: they come from the
// thread's frame pool, as the fighter itself.
class Ability : public Engine::Detail::FramePooled {
public:
    using ExecutingEventArgs = AbilityExecutingEventArgs;

    Ability(std::shared_ptr<const IAbilityData> data, CFighter& owner);
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;
    virtual ~Ability();

    // "{Ability:" + kind + "}"
    virtual std::string ToString() const;
    // Whether the ability's conditions allow this target.
    virtual bool CheckTarget(CFighter& target);
    // The basic attack or the ultimate this ability is, else null: asked per execution, where a cast would
    // cost more.
    virtual const DefaultAbility* AsDefault() const { return nullptr; }
    virtual const UltimateAbility* AsUltimate() const { return nullptr; }

    CFighter& Owner() const { return *owner; }
    const IAbilityData& Data() const { return *data; }
    const std::shared_ptr<const IAbilityData>& DataPtr() const { return data; }
    const std::string& Kind() const { return *kind; }
    BattleLogic::Battle& GetBattle() const;
    HexBoard& Board() const;
    BRandom& Random() const;
    const BattleCommon::VariadicArgs& Args() const { return data->Args(); }
    // The damage parameters of the args, read at the first damage.
    const Damage::Parameters& DamageParameters() const
    {
        if (!damageParameters) damageParameters = ReadDamageParameters();
        return *damageParameters;
    }
    int RequiredEndurance() const { return data->RequiredEndurance(); }
    int Mana() const { return data->Mana(); }
    Engine::Observable<ExecutingEventArgs> OnExecute() const { return ExecuteSubject().AsObservable(); }
    // The executions that ended in this battle (an ability is made anew for each): a balance series counts a
    // fighter's uses by them, since listening to every execution made each one publish its record.
    int EndedExecutions() const { return endedExecutions; }

protected:
    // The tags every damage of this ability carries: `ability`, then `aoe` or `target` by target type, then
    // `range` or `melee` by ability type.
    virtual BattleCommon::Tags DamageTags() const;
    // Whether the owner turns to its target before executing.
    virtual bool NeedRotate() const { return true; }

    // The set built once from DamageTags(); inline, as most damages of a battle ask for it.
    const BattleCommon::Tags& damageTags() const
    {
        if (!cachedDamageTags) [[unlikely]]
            cachedDamageTags = DamageTags();
        return *cachedDamageTags;
    }
    // The owner's pausable wait.
    // kept-name: miliseconds, spelled so on purpose.
    FighterWait Wait(int miliseconds, const Engine::CancellationToken& cancellationToken);
    // Whether anybody listens to the execution events (the records are made only then).
    bool HasExecuteListeners() const;
    void BeforExecuteEvent(std::span<CFighter* const> targets);
    void AfterExecuteEvent(std::span<CFighter* const> targets);
    void CountEndedExecution() { ++endedExecutions; }

private:
    Engine::Subject<ExecutingEventArgs>& ExecuteSubject() const;
    // A stored record's kept parameters (`DAbilityData::DamageParameters`), else what the args give.
    Damage::Parameters ReadDamageParameters() const;
    void Publish(ExecutingEventArgs::Phase when, std::span<CFighter* const> targets);

    CFighter* owner;
    std::shared_ptr<const IAbilityData> data;
    // A stored ability's kind, read in place, or the copy other data give, kept in `ownKind`.
    const std::string* kind;
    std::string ownKind;
    mutable std::optional<BattleCommon::Tags> cachedDamageTags;
    mutable std::optional<Damage::Parameters> damageParameters;
    // Made at the first subscription: nobody listens in a plain battle, whose abilities are made by the twenty.
    mutable std::optional<Engine::Subject<ExecutingEventArgs>> onExecuteSubject;
    int endedExecutions = 0;
};

} // namespace Game::BattleLogic
