#pragma once

#include <memory>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleCommon/Tag.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

class Fighter;
namespace States {
class Stun;
class Bleeding;
class Distraction;
class Fire;
class Poison;
class Injury;
class Electrified;
class Healing;
class CritChance;
class Dodge;
class Unlucky;
class Lucky;
class Rage;
class Protected;
class ShieldPassive;
class Lightness;
class Speed;
class HealBlock;
class Vulnerability;
class Weakness;
class Slowdown;
class Tiredness;
} // namespace States

// Builders of states from the named parameters of abilities and passives (not applied), and the operations
// that cancel or finish states. Each builder reads its keys in the order given; a missing one fails with the
// VariadicArgs error before any state is made.
class StateUtils {
public:
    // What a builder reads, for an ability that reads it once (at its first state, so that a missing key fails
    // where it always did) rather than at every state it makes: the three numbers of a periodic state, or a
    // duration and a factor.
    struct Periodic {
        int PeriodsNumber;
        int Period;
        int Value;
    };
    struct Timed {
        int Duration;
        float Factor;
    };
    // "fire_periods_number", "fire_period", "fire_damage".
    static Periodic ReadFire(const BattleCommon::VariadicArgs& args);
    // "poison_periods_number", "poison_period", "poison_damage".
    static Periodic ReadPoison(const BattleCommon::VariadicArgs& args);
    // "weakness_duration", "weakness_factor".
    static Timed ReadWeakness(const BattleCommon::VariadicArgs& args);
    static std::shared_ptr<States::Fire> CreateFireStateFrom(Fighter& applier, CFighter& target, const Periodic& fire);
    static std::shared_ptr<States::Poison> CreatePoisonStateFrom(Fighter& applier, CFighter& target,
                                                                 const Periodic& poison);
    static std::shared_ptr<States::Weakness> CreateWeaknessStateFrom(Fighter& applier, CFighter& target,
                                                                     const Timed& weakness);

    // "bleeding_periods_number", "bleeding_period", "bleeding_damage".
    static std::shared_ptr<States::Bleeding> CreateBleedingState(Fighter& applier, CFighter& target,
                                                                 const BattleCommon::VariadicArgs& args);
    // "distraction_factor", "distraction_duration".
    static std::shared_ptr<States::Distraction> CreateDistractionState(Fighter& applier, CFighter& target,
                                                                       const BattleCommon::VariadicArgs& args);
    // "fire_periods_number", "fire_period", "fire_damage".
    static std::shared_ptr<States::Fire> CreateFireState(Fighter& applier, CFighter& target,
                                                         const BattleCommon::VariadicArgs& args);
    // "poison_periods_number", "poison_period", "poison_damage".
    static std::shared_ptr<States::Poison> CreatePoisonState(Fighter& applier, CFighter& target,
                                                             const BattleCommon::VariadicArgs& args);
    // "injury_periods_number", "injury_period", "injury_value".
    static std::shared_ptr<States::Injury> CreateInjuryState(Fighter& applier, CFighter& target,
                                                             const BattleCommon::VariadicArgs& args);
    // "stun_duration" int.
    static std::shared_ptr<States::Stun> CreateStunState(Fighter& applier, CFighter& target,
                                                         const BattleCommon::VariadicArgs& args);
    // "electrified_period", "electrified_periods_number", "electrified_damage".
    static std::shared_ptr<States::Electrified> CreateElectrifiedState(Fighter& applier, CFighter& target,
                                                                       const BattleCommon::VariadicArgs& args);
    // "healing_periods_number", "healing_period", "healing_heal".
    static std::shared_ptr<States::Healing> CreateHealingState(Fighter& applier, CFighter& target,
                                                               const BattleCommon::VariadicArgs& args);
    // "crit_chance_duration", "crit_chance_factor".
    static std::shared_ptr<States::CritChance> CreateCritChanceState(Fighter& applier, CFighter& target,
                                                                     const BattleCommon::VariadicArgs& args);
    // "dodge_duration", "dodge_factor".
    static std::shared_ptr<States::Dodge> CreateDodgeState(Fighter& applier, CFighter& target,
                                                           const BattleCommon::VariadicArgs& args);
    // "unlucky_duration", "unlucky_factor".
    static std::shared_ptr<States::Unlucky> CreateUnluckyState(Fighter& applier, CFighter& target,
                                                               const BattleCommon::VariadicArgs& args);
    // "lucky_duration", "lucky_factor".
    static std::shared_ptr<States::Lucky> CreateLuckyState(Fighter& applier, CFighter& target,
                                                           const BattleCommon::VariadicArgs& args);
    // "rage_duration", "rage_factor".
    static std::shared_ptr<States::Rage> CreateRageState(Fighter& applier, CFighter& target,
                                                         const BattleCommon::VariadicArgs& args);
    // "protected_duration", "protected_factor".
    static std::shared_ptr<States::Protected> CreateProtectedState(Fighter& applier, CFighter& target,
                                                                   const BattleCommon::VariadicArgs& args);
    // "shield_passive_damage", "shield_passive_min_damage_pct", then the optional "shield_passive_duration":
    // without it the shield lasts until cancelled.
    static std::shared_ptr<States::ShieldPassive> CreateShieldPassiveState(Fighter& applier, CFighter& target,
                                                                           const BattleCommon::VariadicArgs& args);
    // "lightness_factor", "lightness_duration".
    static std::shared_ptr<States::Lightness> CreateLightnessState(Fighter& applier, CFighter& target,
                                                                   const BattleCommon::VariadicArgs& args);
    // "speed_factor", "speed_duration".
    static std::shared_ptr<States::Speed> CreateSpeedState(Fighter& applier, CFighter& target,
                                                           const BattleCommon::VariadicArgs& args);
    // "heal_block_duration".
    static std::shared_ptr<States::HealBlock> CreateHealBlockState(Fighter& applier, CFighter& target,
                                                                   const BattleCommon::VariadicArgs& args);
    // "vulnerability_duration", "vulnerability_factor".
    static std::shared_ptr<States::Vulnerability> CreateVulnerabilityState(Fighter& applier, CFighter& target,
                                                                           const BattleCommon::VariadicArgs& args);
    // "weakness_duration", "weakness_factor".
    static std::shared_ptr<States::Weakness> CreateWeaknessState(Fighter& applier, CFighter& target,
                                                                 const BattleCommon::VariadicArgs& args);
    // "slowdown_duration", "slowdown_factor".
    static std::shared_ptr<States::Slowdown> CreateSlowdownState(Fighter& applier, CFighter& target,
                                                                 const BattleCommon::VariadicArgs& args);
    // "tiredness_factor", "tiredness_duration".
    static std::shared_ptr<States::Tiredness> CreateTirednessState(Fighter& applier, CFighter& target,
                                                                   const BattleCommon::VariadicArgs& args);

    // Cancels the owner's states whose tags hold the tag, as held when called.
    static void CancelStatesWithTag(CFighter& owner, BattleCommon::Tag tag);
    // Cancels one negative state without `cant_dispel`, drawn with BRandom.Element; nothing (and no draw)
    // when there is none.
    static void TryCancelRandomNegativeState(Fighter& applier, CFighter& target);
    // Deals at once what the owner's periodic states of class T (as held when called) still had to come,
    // times the factor, and ends them; the owner holds none of them afterwards.
    // The snapshot comes from the frame pool, read straight off the owner's list.
    template <class T>
    static std::vector<std::shared_ptr<T>, Engine::Detail::FramePoolAllocator<std::shared_ptr<T>>>
    FinishDotStates(CFighter& owner, float factor)
    {
        std::vector<std::shared_ptr<T>, Engine::Detail::FramePoolAllocator<std::shared_ptr<T>>> snapshot;
        for (const auto& held : owner.States())
            if (StateAs<T>(*held)) snapshot.push_back(std::static_pointer_cast<T>(held));
        for (const auto& state : snapshot)
            if (state->IsApplied()) state->ApplyRestValueAndCancel(factor);
        Logger::Assert(owner.GetStatesCount<T>() == 0);
        return snapshot;
    }
};

} // namespace Game::BattleLogic
