#include "Game/Battle/BattleLogic/Abilities/MeleeAbility.h"

#include <climits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

// A guard against an endless approach.
class StackOverflowException : public std::runtime_error {
public:
    explicit StackOverflowException(const std::string& message) : std::runtime_error(message) {}
};

// Walks the enemies in priority order: one in reach is the target; a farther one with a path makes the owner
// step one hex along it and start over; one without a path is skipped. A round mostly ends at the first enemy of
// the order (in reach, or a step towards it): the others are sorted only when no path leads to it. The first
// round starts from the first enemy the caller found, on the same board.
template <class InReach, class FirstStep>
Engine::Task<CFighter*> WalkToTarget(DefaultAbility& ability, CFighter& owner, ITargetsProvider& targetsProvider,
                                     Engine::CancellationToken cancellationToken, InReach inReach, FirstStep firstStep,
                                     FighterDistance known)
{
    auto self = owner.shared_from_this();
    int step = 1;
    std::optional<FighterDistance> first = known;
    while (true) {
        const AbilityTargetPriority priority = ability.Data().TargetPriority();
        if (!first) {
            const FighterDistance* found = targetsProvider.FirstEnemy(priority);
            if (!found) co_return nullptr;
            first = *found;
        }
        if (inReach(*first)) co_return first->Fighter;
        // Only the first hex of a path is walked before the search starts over, so only it is asked for.
        std::optional<Position> next = firstStep(*first->Fighter);
        first.reset();
        if (!next) {
            // The provider's buffer, whose first entry is the enemy just tried: read before the move below.
            const auto& sorted = targetsProvider.SortEnemies(priority);
            for (auto entry = sorted.begin() + (sorted.empty() ? 0 : 1); entry != sorted.end(); ++entry) {
                if (inReach(*entry)) co_return entry->Fighter;
                next = firstStep(*entry->Fighter);
                if (next) break;
            }
        }
        if (!next) co_return nullptr;
        // The step's move awaited as the performer hands it back: `self` keeps the owner for it.
        const bool moved = owner.Arrived(co_await owner.StartMoveToHex(*next, true, true, cancellationToken));
        if (!moved || cancellationToken.IsCancellationRequested()) co_return nullptr;
        targetsProvider.Reset();
        if (++step == INT_MAX) throw StackOverflowException("DoTargeting cycle");
    }
}

// Nearly every turn finds the first enemy of the order in reach, or no enemy: that answer is ready at once,
// without the walk's routine or a task, the walk starting only when there is one to make, and without the order of
// the others, which only a walk reads.
template <class InReach, class FirstStep>
TargetChoice ChooseTarget(DefaultAbility& ability, CFighter& owner, ITargetsProvider& targetsProvider,
                          const Engine::CancellationToken& cancellationToken, InReach inReach, FirstStep firstStep)
{
    const FighterDistance* first = targetsProvider.FirstEnemy(ability.Data().TargetPriority());
    if (!first) return static_cast<CFighter*>(nullptr);
    if (inReach(*first)) return first->Fighter;
    return WalkToTarget(ability, owner, targetsProvider, cancellationToken, inReach, firstStep, *first);
}

} // namespace

MeleeAbility::MeleeAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
    if (Data().AbilityType() != AbilityType::Melee)
        Logger::Assert(false, "Incorrect ability type " + Kind() + " not melee");
}

const std::vector<std::string>& MeleeAbility::AttackVariances() const
{
    static const std::vector<std::string> variances{ATK_M1, ATK_M2};
    return variances;
}

TargetChoice MeleeAbility::DoTargeting(ITargetsProvider& targetsProvider,
                                       const Engine::CancellationToken& cancellationToken)
{
    CFighter& owner = Owner();
    return ChooseTarget(
        *this, owner, targetsProvider, cancellationToken,
        [](const FighterDistance& entry) { return entry.Distance == 1; },
        [&owner](CFighter& enemy) { return owner.Board().FirstStepToNeighbour(owner.HexPosition(), enemy); });
}

Engine::Task<bool> MeleeAbility::OneShot(const std::string& animation, CFighter& target, HitHandler&& whenHit,
                                         Engine::CancellationToken cancellationToken, std::any&& data)
{
    return Owner().OneShot(animation, target, true, std::move(whenHit), std::move(cancellationToken), std::move(data));
}

Engine::Task<bool> MeleeAbility::OneShot(CFighter& target, HitHandler&& whenHit,
                                         Engine::CancellationToken cancellationToken, std::any&& data)
{
    return Owner().OneShot(GetAttackVariant(), target, true, std::move(whenHit), std::move(cancellationToken),
                           std::move(data));
}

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

Engine::Task<bool> MeleeAbility::MultiTrackShot(const std::string& animation,
                                                std::span<std::shared_ptr<IProjectile>> projectiles,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiTrackShot(animation, projectiles, std::move(cancellationToken));
}

Engine::Task<bool> MeleeAbility::MultiTrackShot(const std::string& animation, std::span<const FighterShot> shots,
                                                Engine::CancellationToken cancellationToken)
{
    return Owner().MultiTrackShot(animation, shots, std::move(cancellationToken));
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

TargetChoice RangeAbility::DoTargeting(ITargetsProvider& targetsProvider,
                                       const Engine::CancellationToken& cancellationToken)
{
    CFighter& owner = Owner();
    const int radius = Data().Radius();
    return ChooseTarget(
        *this, owner, targetsProvider, cancellationToken,
        [radius](const FighterDistance& entry) { return entry.Distance <= radius; },
        [&owner, radius](CFighter& enemy) {
            return owner.Board().FirstStepToDistance(owner.HexPosition(), enemy, radius);
        });
}

Engine::Task<bool> RangeAbility::OneShot(const std::string& animation, CFighter& target, HitHandler&& whenHit,
                                         Engine::CancellationToken cancellationToken, std::any&& data)
{
    return Owner().OneShot(animation, target, false, std::move(whenHit), std::move(cancellationToken), std::move(data));
}

Engine::Task<bool> RangeAbility::OneShot(CFighter& target, HitHandler&& whenHit,
                                         Engine::CancellationToken cancellationToken)
{
    return Owner().OneShot(GetAttackVariant(), target, false, std::move(whenHit), std::move(cancellationToken));
}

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

SelfAbility::SelfAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner)
    : DefaultAbility(std::move(data), owner)
{
}

} // namespace Game::BattleLogic
