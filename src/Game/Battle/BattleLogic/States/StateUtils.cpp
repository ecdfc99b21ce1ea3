/*
 * Turns named numbers from abilities and passives into pooled state objects, and cancels states a
 * fighter already holds. A builder reads its keys first and calls the constructor after, so the
 * helpers at the top settle two separate orders: that of the reads and that of the constructor's
 * arguments. Fire, poison and weakness are split into a reading step and a building step, and
 * their one-call builders simply chain the two. The cancelling functions copy the matching states
 * out of the fighter's list before they end any of them.
 */
#include "Game/Battle/BattleLogic/States/StateUtils.h"

#include <memory>
#include <vector>

#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/ControllingStates.h"
#include "Game/Battle/BattleLogic/States/ModifierStates.h"
#include "Game/Battle/BattleLogic/States/PeriodicStates.h"
#include "Game/Battle/BattleLogic/States/BehaviourStates.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"

namespace Game::BattleLogic {

using BattleCommon::VariadicArgs;

namespace {

// A snapshot of some of a fighter's states to end: made at every control applied, from the frame pool.
using StatesSnapshot = std::vector<std::shared_ptr<State>, Engine::Detail::FramePoolAllocator<std::shared_ptr<State>>>;

// The three numbers of a periodic state, read in the order the builder names them.
StateUtils::Periodic ReadPeriodic(const VariadicArgs& args, const char* periodsNumberKey, const char* periodKey,
                                  const char* valueKey)
{
    StateUtils::Periodic p{};
    // The read order shows when several keys are missing: the first one read is the one that
    // fails. With both the count and the period absent, the error is about the count.
    p.PeriodsNumber = args.GetInt(periodsNumberKey);
    p.Period = args.GetInt(periodKey);
    p.Value = args.GetInt(valueKey);
    return p;
}

// States come and go by the dozen in a battle: every one, here and where abilities and passives make their
// own, is one block of the frame pool with its counts.

// A duration read before its factor.
template <class T>
std::shared_ptr<T> DurationThenFactor(Fighter& applier, CFighter& target, const VariadicArgs& args,
                                      const char* durationKey, const char* factorKey)
{
    // Read into locals because C++ leaves the evaluation order of call arguments open: read inside
    // the call below, either key could be the first to fail.
    const int duration = args.GetInt(durationKey);
    const float factor = args.GetFloat(factorKey);
    return Engine::MakePooled<T>(applier, target, duration, factor);
}

// A factor read before its duration, for states constructed (duration, factor).
template <class T>
std::shared_ptr<T> FactorThenDuration(Fighter& applier, CFighter& target, const VariadicArgs& args,
                                      const char* factorKey, const char* durationKey)
{
    // Only the reads are swapped against DurationThenFactor; the constructor call is the same.
    // With both keys missing, this one fails on the factor.
    const float factor = args.GetFloat(factorKey);
    const int duration = args.GetInt(durationKey);
    return Engine::MakePooled<T>(applier, target, duration, factor);
}

} // namespace

// The constructor takes the period before the count, the reverse of the read order. Both are ints,
// so a swap would compile unnoticed: a count of 3, a period of 10 and a damage of 5 must go in as
// 10, 3, 5.
std::shared_ptr<States::Bleeding> StateUtils::CreateBleedingState(Fighter& applier, CFighter& target,
                                                                  const VariadicArgs& args)
{
    const auto p = ReadPeriodic(args, "bleeding_periods_number", "bleeding_period", "bleeding_damage");
    return Engine::MakePooled<States::Bleeding>(applier, target, p.Period, p.PeriodsNumber, p.Value);
}

std::shared_ptr<States::Distraction> StateUtils::CreateDistractionState(Fighter& applier, CFighter& target,
                                                                        const VariadicArgs& args)
{
    // The factor key comes first here, and both keys are plain strings: swapped, they would
    // compile and read the duration as a factor.
    return FactorThenDuration<States::Distraction>(applier, target, args, "distraction_factor", "distraction_duration");
}

// Makes no state and touches no fighter, so the result can be kept and handed to
// CreateFireStateFrom as often as needed.
StateUtils::Periodic StateUtils::ReadFire(const VariadicArgs& args)
{
    return ReadPeriodic(args, "fire_periods_number", "fire_period", "fire_damage");
}

std::shared_ptr<States::Fire> StateUtils::CreateFireState(Fighter& applier, CFighter& target, const VariadicArgs& args)
{
    // Reads the parameters again at every call; a caller making many states from the same ones can
    // hold on to the ReadFire result instead.
    return CreateFireStateFrom(applier, target, ReadFire(args));
}

// Looks up no key, so a missing parameter can't fail here. The numbers are taken by const
// reference and left unchanged, so one set can serve several targets.
std::shared_ptr<States::Fire> StateUtils::CreateFireStateFrom(Fighter& applier, CFighter& target, const Periodic& fire)
{
    return Engine::MakePooled<States::Fire>(applier, target, fire.Period, fire.PeriodsNumber, fire.Value);
}

// Shares its key order with ReadFire but not its keys: an ability with both effects carries two
// independent sets of numbers.
StateUtils::Periodic StateUtils::ReadPoison(const VariadicArgs& args)
{
    return ReadPeriodic(args, "poison_periods_number", "poison_period", "poison_damage");
}

std::shared_ptr<States::Poison> StateUtils::CreatePoisonState(Fighter& applier, CFighter& target,
                                                              const VariadicArgs& args)
{
    return CreatePoisonStateFrom(applier, target, ReadPoison(args));
}

// Every call makes a new state, even for the same target and numbers; nothing here looks at what
// the target already holds.
std::shared_ptr<States::Poison> StateUtils::CreatePoisonStateFrom(Fighter& applier, CFighter& target,
                                                                  const Periodic& poison)
{
    return Engine::MakePooled<States::Poison>(applier, target, poison.Period, poison.PeriodsNumber, poison.Value);
}

std::shared_ptr<States::Injury> StateUtils::CreateInjuryState(Fighter& applier, CFighter& target,
                                                              const VariadicArgs& args)
{
    // The third key ends in "value", where bleeding, fire and poison have "damage".
    const auto p = ReadPeriodic(args, "injury_periods_number", "injury_period", "injury_value");
    return Engine::MakePooled<States::Injury>(applier, target, p.Period, p.PeriodsNumber, p.Value);
}

std::shared_ptr<States::Stun> StateUtils::CreateStunState(Fighter& applier, CFighter& target, const VariadicArgs& args)
{
    return Engine::MakePooled<States::Stun>(applier, target, args.GetInt("stun_duration"));
}

std::shared_ptr<States::Electrified> StateUtils::CreateElectrifiedState(Fighter& applier, CFighter& target,
                                                                        const VariadicArgs& args)
{
    // The period is read before the count, the opposite of ReadPeriodic, so the reads are written
    // out: going through the helper would change which missing key fails first.
    const int period = args.GetInt("electrified_period");
    const int periodsNumber = args.GetInt("electrified_periods_number");
    const int damage = args.GetInt("electrified_damage");
    return Engine::MakePooled<States::Electrified>(applier, target, period, periodsNumber, damage);
}

std::shared_ptr<States::Healing> StateUtils::CreateHealingState(Fighter& applier, CFighter& target,
                                                                const VariadicArgs& args)
{
    // Fills the same three fields as the damaging states; here Value carries the amount to heal.
    const auto p = ReadPeriodic(args, "healing_periods_number", "healing_period", "healing_heal");
    return Engine::MakePooled<States::Healing>(applier, target, p.Period, p.PeriodsNumber, p.Value);
}

std::shared_ptr<States::CritChance> StateUtils::CreateCritChanceState(Fighter& applier, CFighter& target,
                                                                      const VariadicArgs& args)
{
    // The type is named explicitly because no argument mentions it, so the compiler couldn't
    // deduce it.
    return DurationThenFactor<States::CritChance>(applier, target, args, "crit_chance_duration", "crit_chance_factor");
}

std::shared_ptr<States::Dodge> StateUtils::CreateDodgeState(Fighter& applier, CFighter& target,
                                                            const VariadicArgs& args)
{
    return DurationThenFactor<States::Dodge>(applier, target, args, "dodge_duration", "dodge_factor");
}

std::shared_ptr<States::Unlucky> StateUtils::CreateUnluckyState(Fighter& applier, CFighter& target,
                                                                const VariadicArgs& args)
{
    return DurationThenFactor<States::Unlucky>(applier, target, args, "unlucky_duration", "unlucky_factor");
}

std::shared_ptr<States::Lucky> StateUtils::CreateLuckyState(Fighter& applier, CFighter& target,
                                                            const VariadicArgs& args)
{
    return DurationThenFactor<States::Lucky>(applier, target, args, "lucky_duration", "lucky_factor");
}

std::shared_ptr<States::Rage> StateUtils::CreateRageState(Fighter& applier, CFighter& target, const VariadicArgs& args)
{
    return DurationThenFactor<States::Rage>(applier, target, args, "rage_duration", "rage_factor");
}

std::shared_ptr<States::Protected> StateUtils::CreateProtectedState(Fighter& applier, CFighter& target,
                                                                    const VariadicArgs& args)
{
    return DurationThenFactor<States::Protected>(applier, target, args, "protected_duration", "protected_factor");
}

std::shared_ptr<States::ShieldPassive> StateUtils::CreateShieldPassiveState(Fighter& applier, CFighter& target,
                                                                            const VariadicArgs& args)
{
    // Both required numbers are read before the optional duration is looked at, so a missing one
    // fails whether or not a duration is given.
    const int damage = args.GetInt("shield_passive_damage");
    const float minDamagePct = args.GetFloat("shield_passive_min_damage_pct");
    // Tests whether the key is present, not its value: a duration of 0 still takes this branch.
    if (const auto duration = args.TryGetInt("shield_passive_duration"))
        return Engine::MakePooled<States::ShieldPassive>(applier, target, *duration, damage, minDamagePct);
    // The overload is picked by the number of arguments: without a duration, the damage moves up
    // into its place.
    return Engine::MakePooled<States::ShieldPassive>(applier, target, damage, minDamagePct);
}

std::shared_ptr<States::Lightness> StateUtils::CreateLightnessState(Fighter& applier, CFighter& target,
                                                                    const VariadicArgs& args)
{
    return FactorThenDuration<States::Lightness>(applier, target, args, "lightness_factor", "lightness_duration");
}

std::shared_ptr<States::Speed> StateUtils::CreateSpeedState(Fighter& applier, CFighter& target,
                                                            const VariadicArgs& args)
{
    return FactorThenDuration<States::Speed>(applier, target, args, "speed_factor", "speed_duration");
}

std::shared_ptr<States::HealBlock> StateUtils::CreateHealBlockState(Fighter& applier, CFighter& target,
                                                                    const VariadicArgs& args)
{
    // With a single parameter there is no read order to keep, so the read can sit inside the call.
    return Engine::MakePooled<States::HealBlock>(applier, target, args.GetInt("heal_block_duration"));
}

std::shared_ptr<States::Vulnerability> StateUtils::CreateVulnerabilityState(Fighter& applier, CFighter& target,
                                                                            const VariadicArgs& args)
{
    return DurationThenFactor<States::Vulnerability>(applier, target, args, "vulnerability_duration",
                                                     "vulnerability_factor");
}

StateUtils::Timed StateUtils::ReadWeakness(const VariadicArgs& args)
{
    // Filled field by field in the order DurationThenFactor uses, so a missing duration is
    // reported before a missing factor.
    Timed weakness{};
    weakness.Duration = args.GetInt("weakness_duration");
    weakness.Factor = args.GetFloat("weakness_factor");
    return weakness;
}

std::shared_ptr<States::Weakness> StateUtils::CreateWeaknessState(Fighter& applier, CFighter& target,
                                                                  const VariadicArgs& args)
{
    return CreateWeaknessStateFrom(applier, target, ReadWeakness(args));
}

// The counterpart of ReadWeakness: the duration goes in first, then the factor, with no key looked
// up.
std::shared_ptr<States::Weakness> StateUtils::CreateWeaknessStateFrom(Fighter& applier, CFighter& target,
                                                                      const Timed& weakness)
{
    return Engine::MakePooled<States::Weakness>(applier, target, weakness.Duration, weakness.Factor);
}

std::shared_ptr<States::Slowdown> StateUtils::CreateSlowdownState(Fighter& applier, CFighter& target,
                                                                  const VariadicArgs& args)
{
    const int duration = args.GetInt("slowdown_duration");
    const float factor = args.GetFloat("slowdown_factor");
    return Engine::MakePooled<States::Slowdown>(applier, target, duration, factor);
}

std::shared_ptr<States::Tiredness> StateUtils::CreateTirednessState(Fighter& applier, CFighter& target,
                                                                    const VariadicArgs& args)
{
    const float factor = args.GetFloat("tiredness_factor");
    const int duration = args.GetInt("tiredness_duration");
    // The factor is passed first here, while FactorThenDuration passes the duration first, so that
    // helper doesn't fit. An int and a float convert into each other silently: a factor of 0.5
    // taken as an int would become 0.
    return Engine::MakePooled<States::Tiredness>(applier, target, factor, duration);
}

void StateUtils::CancelStatesWithTag(CFighter& owner, BattleCommon::Tag tag)
{
    // Ending a state can change the owner's list, which would break a loop running over it. The
    // shared pointers also keep each collected state alive until the last one is handled. With A,
    // B and C held and only A and C tagged, the snapshot is A, C.
    StatesSnapshot snapshot;
    for (const auto& state : owner.States())
        if (state->Tags().Has(tag)) snapshot.push_back(state);
    // Cancelling one may end another of the snapshot; that one is left as it is.
    for (const auto& state : snapshot) state->TryCancel();
}

void StateUtils::TryCancelRandomNegativeState(Fighter&, CFighter& target)
{
    StatesSnapshot snapshot;
    // Filtering before the draw means one draw is enough: with five states held and two eligible,
    // the choice is between those two and never lands on one that must stay.
    for (const auto& state : target.States())
        if (Filters::StatesNegative(*state)) snapshot.push_back(state);
    // Leaves before the random source is touched, so a call with nothing to cancel doesn't shift
    // the target's later draws.
    if (snapshot.empty()) return;
    // The draw comes from the target's own random source and picks by place in the snapshot, which
    // keeps the order of States(); changing that order would change which state a given draw ends.
    target.Random().Element(snapshot)->Cancel();
}

} // namespace Game::BattleLogic
