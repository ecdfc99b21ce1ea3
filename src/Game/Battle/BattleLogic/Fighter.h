#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/Damage.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"
#include "Game/Battle/BattleLogic/Team.h"

namespace Game::BattleLogic {

// The base of everything that deals damage in a battle: the fighters and the special cards. It holds the
// team, the fighters it summoned and the events of the damages it applies.
class Fighter {
public:
    explicit Fighter(BattleLogic::Team& team);
    Fighter(const Fighter&) = delete;
    Fighter& operator=(const Fighter&) = delete;
    virtual ~Fighter();

    // The kind, or an empty text when there is none.
    virtual std::string ToString() const;
    virtual std::string Identificator() const = 0;
    // The same, kept by the applier: a damage's check messages view it.
    virtual const std::string& IdentificatorRef() const = 0;
    virtual int Intelligence() const = 0;
    virtual int Lucky() const = 0;
    virtual float MissProbability() const = 0;
    virtual float CritProbability() const = 0;
    virtual int Strength() const = 0;
    virtual std::string Kind() const = 0;
    virtual bool IsMelee() const = 0;
    virtual void Dispose() = 0;
    virtual void ShowMessage(const std::string& message, bool positive) = 0;
    // The fighter on the board, or null (a special card): asked per damage, where a cast would cost more.
    virtual CFighter* AsCFighter() { return nullptr; }
    virtual const CFighter* AsCFighter() const { return nullptr; }

    bool IsRange() const { return !IsMelee(); }
    bool IsPlayer() const { return &GetBattle().PlayerTeam() == team; }
    BattleLogic::Team& GetTeam() const { return *team; }
    // Asked for at every draw and every board query: inline.
    BattleLogic::Battle& GetBattle() const { return team->GetBattle(); }
    BRandom& Random() const { return GetBattle().Random(); }
    BattleLogic::Team& OppositeTeam() const { return team->OpositeTeam(); }
    HexBoard& Board() const { return GetBattle().Board(); }

    bool IsEnemy(const Fighter& other) const { return team != other.team; }
    // A fighter is its own ally.
    bool IsAlly(const Fighter& other) const { return team == other.team; }
    // The alive members of its team except itself, and of the opposite team.
    std::vector<CFighter*> AliveAlies() const;
    std::vector<CFighter*> AliveEnemies() const;

    // Null before the first summon.
    const std::vector<CFighter*>* Summoned() const { return summoned.get(); }
    int SummonedCount() const { return summoned ? static_cast<int>(summoned->size()) : 0; }
    void AddSummoned(CFighter& summon);
    void RemoveSummoned(CFighter& summon);

    // The events of the damages this fighter deals (never for damage tagged `state`).
    [[nodiscard]] Engine::Subscription OnCalcApplyDamage(std::function<void(DamageCalcEvent&)> handler);
    void ListenCalcApplyDamage(PriorityListener<DamageCalcEvent&>& listener) { calcApplyDamageEvent.Listen(listener); }
    [[nodiscard]] Engine::Subscription OnBeforeApplyDamage(std::function<void(Damage&)> handler);
    [[nodiscard]] Engine::Subscription OnAfterApplyDamage(std::function<void(Damage&)> handler);
    void CalcApplyDamageEvent(DamageCalcEvent& e) { calcApplyDamageEvent.Raise(e); }
    void BeforeApplyDamageEvent(Damage& damage) { beforeApplyDamageEvent.Raise(damage); }
    void AfterApplyDamageEvent(Damage& damage) { afterApplyDamageEvent.Raise(damage); }

protected:
    // The summoned list itself, for the fighter's death processing.
    std::vector<CFighter*>* SummonedList() const { return summoned.get(); }

private:
    BattleLogic::Team* team;
    PriorityEvent<DamageCalcEvent&> calcApplyDamageEvent;
    std::unique_ptr<std::vector<CFighter*>> summoned;
    PriorityEvent<Damage&> beforeApplyDamageEvent;
    PriorityEvent<Damage&> afterApplyDamageEvent;
};

} // namespace Game::BattleLogic
