/*
 * Gives basic attacks their targeting and their shots, in a melee, a ranged and a targetless form.
 * Targeting asks the provider for the first enemy by priority, takes it when it is in reach, and
 * otherwise starts a walk whose later rounds come back through InReach and FirstStepTowards. The
 * reach test of the first look and that of the walk must therefore agree. The shot methods add no
 * logic of their own: they hand the call to the owning fighter and, where that call takes the
 * flag, pass true for melee and false for ranged.
 */
#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"

#include <optional>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

// Nearly every turn finds the first enemy of the order in reach, or no enemy: that answer is ready at once, the
// reach tested inline. Else the walk starts from that enemy, in the routine (DefaultAbility::InReach and
// FirstStepTowards answer its rounds).
template <class InReach>
TargetChoice ChooseTarget(DefaultAbility& ability, ITargetsProvider& targetsProvider, InReach inReach)
{
    const FighterDistance* first = targetsProvider.FirstEnemy(ability.Data().TargetPriority());
    // The cast gives the null the same type as the fighter returned below, so both become a
    // TargetChoice by the same conversion. This one stands for no target.
    if (!first) return static_cast<CFighter*>(nullptr);
    if (inReach(*first)) return first->Fighter;
    return TargetChoice::WalkFrom(*first);
}

// Exactly 1 counts: at 2 the owner walks, and 0 is not in reach either. The first look and the
// walk's rounds share this test, so they cannot disagree.
bool NextTo(const FighterDistance& entry)
{
    return entry.Distance == 1;
}

} // namespace

MeleeAbility::MeleeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
    // Tested before the call so that the message is joined only on a mismatch. As a plain argument
    // it would be built for each ability created.
    if (Data().AbilityType() != AbilityType::Melee)
        Logger::Assert(false, "Incorrect ability type " + Kind() + " not melee");
}

const std::vector<std::string>& MeleeAbility::AttackVariances() const
{
    // Built on the first call and kept to the program's end, so the returned reference stays valid
    // for callers that hold on to it.
    static const std::vector<std::string> variances{ATK_M1, ATK_M2};
    return variances;
}

TargetChoice MeleeAbility::DoTargeting(ITargetsProvider& targetsProvider, const Engine::CancellationToken&)
{
    return ChooseTarget(*this, targetsProvider, NextTo);
}

bool MeleeAbility::InReach(const FighterDistance& enemy) const
{
    return NextTo(enemy);
}

// One step per call, towards a hex beside the enemy; empty when the board finds no step.
std::optional<Position> MeleeAbility::FirstStepTowards(CFighter& enemy) const
{
    CFighter& owner = Owner();
    return owner.Board().FirstStepToNeighbour(owner.HexPosition(), enemy);
}

// The co_await drops the fighter's bool result. The animation and the handler are taken by value
// and live in the coroutine's frame, but targets is a reference: the caller must keep the vector
// alive until the task ends.
Engine::Task<> MeleeAbility::MultiShot(std::string animation, const std::vector<CFighter*>& targets, HitHandler whenHit,
                                       Engine::CancellationToken cancellationToken)
{
    co_await Owner().MultiShot(std::move(animation), targets, true, std::move(whenHit), std::move(cancellationToken),
                               false);
}

Engine::Task<bool> MeleeAbility::MultiTrackShot(const std::string& animation, const std::vector<CFighter*>& targets,
                                                HitHandler whenHit, Engine::CancellationToken cancellationToken)
{
    return Owner().MultiTrackShot(animation, targets, true, std::move(whenHit), std::move(cancellationToken));
}

// Each target brings its own handler here, where the overload above shares one between them.
Engine::Task<> MeleeAbility::MultiTrackShot(std::string animation,
                                            const std::vector<std::pair<CFighter*, HitHandler>>& targets,
                                            Engine::CancellationToken cancellationToken)
{
    co_await Owner().MultiTrackShot(std::move(animation), targets, true, std::move(cancellationToken));
}

Engine::Task<bool> MeleeAbility::MultiTrackShot(const std::string& animation, ProjectileTrack projectiles,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiTrackShot(animation, std::move(projectiles), std::move(cancellationToken));
}

// The span only views the caller's projectiles, where the overload above takes the track over.
Engine::Task<bool> MeleeAbility::MultiTrackShot(const std::string& animation,
                                                std::span<std::shared_ptr<IProjectile>> projectiles,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiTrackShot(animation, projectiles, std::move(cancellationToken));
}

RangeAbility::RangeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
    if (Data().AbilityType() != AbilityType::Range)
        Logger::Assert(false, "Incorrect ability type " + Kind() + " not range");
}

const std::vector<std::string>& RangeAbility::AttackVariances() const
{
    static const std::vector<std::string> variances{"atk_r1", "atk_r2"};
    return variances;
}

TargetChoice RangeAbility::DoTargeting(ITargetsProvider& targetsProvider, const Engine::CancellationToken&)
{
    // Read once and captured by value. With a radius of 3, an enemy at 3 is taken at once and one
    // at 4 starts the walk.
    const int radius = Data().Radius();
    return ChooseTarget(*this, targetsProvider,
                        [radius](const FighterDistance& entry) { return entry.Distance <= radius; });
}

// Must stay the same test as the lambda in DoTargeting, or a walk could end at a distance that the
// first look refuses.
bool RangeAbility::InReach(const FighterDistance& enemy) const
{
    return enemy.Distance <= Data().Radius();
}

std::optional<Position> RangeAbility::FirstStepTowards(CFighter& enemy) const
{
    CFighter& owner = Owner();
    // The radius is the distance to reach, so the owner need not come next to the enemy.
    return owner.Board().FirstStepToDistance(owner.HexPosition(), enemy, Data().Radius());
}

// Draws a random attack variant and passes the fighter's result on; the overload below takes a
// named animation and drops the result.
Engine::Task<bool> RangeAbility::ChainShot(CFighter& target, HitHandler&& whenHit,
                                           Engine::CancellationToken cancellationToken)
{
    return Owner().ChainShot(GetAttackVariant(), target, false, std::move(whenHit), std::move(cancellationToken));
}

Engine::Task<> RangeAbility::ChainShot(std::string animation, CFighter& target, HitHandler whenHit,
                                       Engine::CancellationToken cancellationToken)
{
    co_await Owner().ChainShot(std::move(animation), target, false, std::move(whenHit), std::move(cancellationToken));
}

// Does not check the ability type, unlike the two constructors above.
SelfAbility::SelfAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
}

} // namespace Game::BattleLogic
