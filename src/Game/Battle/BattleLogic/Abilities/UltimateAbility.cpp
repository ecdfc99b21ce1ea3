#include "Game/Battle/BattleLogic/Abilities/UltimateAbility.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

UltimateAbility::UltimateAbility(std::shared_ptr<const IAbilityData> data, CFighter& owner, int index)
    : Ability(std::move(data), owner), Index(index)
{
}

UltimateAbility::~UltimateAbility() = default;

void UltimateAbility::Start(bool init)
{
    Logger::Assert(currentCooldown == 0); // a running cooldown is not started again
    currentCooldown = Cooldown();
    if (init && Data().InitCooldown()) currentCooldown = *Data().InitCooldown();
    if (currentCooldown == 0) return;
    if (cooldownFrozenCounter < 1)
        ScheduleCooldown(currentCooldown);
    else
        restCooldownTime = currentCooldown;
}

void UltimateAbility::ScheduleCooldown(std::int64_t miliseconds)
{
    // Its text is made only for a performer that reads it: a headless series never does.
    IBattlePerformer& performer = Owner().Performer();
    performer.ListenDelay(cooldownTimer, miliseconds,
                          performer.ReadsDebugTexts() ? CooldownText() : std::string_view{});
}

void UltimateAbility::CooldownFinished()
{
    currentCooldown = 0;
    restCooldownTime = 0;
}

void UltimateAbility::PauseCooldown()
{
    restCooldownTime = cooldownTimer.Dispose();
    if (currentCooldown < restCooldownTime)
        Logger::Assert(false,
                       fmt::format("[{0}:{1}] Ability {2} bad elapsed Time <{3} >= {4}>", Owner().Performer().Ticks(),
                                   Owner().ToString(), Kind(), currentCooldown, restCooldownTime));
}

std::string_view UltimateAbility::CooldownText()
{
    // Made at the first cooldown a performer reads it for.
    // Appended into room taken once: a chain of `+` makes a text for every step, and formatting the pattern
    // cost ten times the copies.
    if (cooldownText.empty()) {
        constexpr std::string_view prefix = "cooldown:";
        const std::string& owner = Owner().IdentificatorRef();
        cooldownText.reserve(prefix.size() + owner.size() + 1 + Kind().size());
        cooldownText.append(prefix).append(owner).append(1, ':').append(Kind());
    }
    return cooldownText;
}

Engine::Subscription UltimateAbility::Disable()
{
    if (!disablers) disablers.emplace();
    return disablers->Add();
}

Engine::Task<> UltimateAbility::Execute(std::vector<CFighter*> targets, Engine::CancellationToken cancellationToken,
                                        bool skipCooldown)
{
    auto self = Owner().shared_from_this();
    BeginExecute(targets);
    co_await Attack(targets, cancellationToken);
    EndExecute(targets, skipCooldown);
}

void UltimateAbility::BeginExecute(const std::vector<CFighter*>& targets)
{
    CFighter& owner = Owner();
    if (NeedRotate() && !targets.empty()) owner.LookTo(*targets[targets.size() / 2]);
    // Its text is made only for a performer that shows it: a headless one never does.
    if (owner.Performer().ShowsMessages()) owner.ShowMessage("ab_" + Kind(), owner.IsPlayer());
    BeforExecuteEvent(targets);
}

void UltimateAbility::EndExecute(const std::vector<CFighter*>& targets, bool skipCooldown)
{
    if (!skipCooldown) Start(false);
    CountEndedExecution();
    AfterExecuteEvent(targets);
}

Engine::Task<> UltimateAbility::Apply(TargetsProvider& targetsProvider, Engine::CancellationToken cancellationToken)
{
    std::vector<CFighter*> targets;
    if (!SelectTargets(targetsProvider, targets)) co_return;
    co_await Execute(std::move(targets), std::move(cancellationToken), true);
}

void UltimateAbility::Dispose()
{
    currentCooldown = 0;
    cooldownTimer.Dispose();
    // A performer's own timer is let go as well: a later cooldown makes a new one.
    cooldownTimer.Hold(nullptr);
}

CFighter* UltimateAbility::SelectEnemyTarget(const std::vector<CFighter*>& targets)
{
    Logger::Assert(!targets.empty());
    CFighter& owner = Owner();
    if (owner.CurrentTarget() && std::find(targets.begin(), targets.end(), owner.CurrentTarget()) != targets.end())
        return owner.CurrentTarget();
    // From the thread's pool: a turn with such an ultimate ready asks for them.
    std::vector<CFighter*, Engine::Detail::FramePoolAllocator<CFighter*>> attackers;
    for (CFighter* target : targets)
        if (target->CurrentTarget() == &owner) attackers.push_back(target);
    if (!attackers.empty()) return Random().Element(attackers);
    return Random().Element(targets);
}

void UltimateAbility::SelectEnemyTargets(const std::vector<CFighter*>& candidates, std::vector<CFighter*>& targets)
{
    // Chosen before the list is set: the candidates may be the list itself.
    CFighter* const chosen = SelectEnemyTarget(candidates);
    targets.assign(1, chosen);
}

CFighter* UltimateAbility::SelectMeleeEnemyTarget(const std::vector<CFighter*>& targets)
{
    return SelectEnemyTarget(Board().FilterNeighbours(Owner(), targets));
}

std::vector<CFighter*> UltimateAbility::SelectMeleeEnemyTargets(const std::vector<CFighter*>& targets)
{
    return {SelectMeleeEnemyTarget(targets)};
}

bool UltimateAbility::SelectAdjacentEnemyTargets(TargetsProvider& targetsProvider, std::vector<CFighter*>& targets)
{
    const auto adjacent = Board().FilterNeighbours(Owner(), targetsProvider.Enemies());
    if (adjacent.empty()) {
        targets.clear();
        return false;
    }
    SelectEnemyTargets(adjacent, targets);
    return true;
}

std::optional<Position> UltimateAbility::SelectTargetForMeleeAOE(const std::vector<CFighter*>& enemies,
                                                                 std::vector<CFighter*>& targets)
{
    targets.clear();
    const auto adjacent = Board().FilterNeighbours(Owner(), enemies);
    if (adjacent.size() < 2) return std::nullopt;
    std::vector<Position> ring;
    for (Position p : Board().Neighbours(Owner().HexPosition())) ring.push_back(p);
    const std::size_t n = ring.size();
    std::vector<std::pair<Position, std::vector<CFighter*>>> best;
    for (std::size_t i = 0; i < n; ++i) {
        const Position window[3] = {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
        std::vector<CFighter*> hit;
        for (CFighter* enemy : adjacent)
            if (std::find(std::begin(window), std::end(window), enemy->HexPosition()) != std::end(window))
                hit.push_back(enemy);
        if (hit.size() < 2) continue;
        if (!best.empty() && hit.size() < best.front().second.size()) continue;
        if (!best.empty() && hit.size() > best.front().second.size()) best.clear();
        best.emplace_back(ring[i], std::move(hit));
    }
    if (best.empty()) return std::nullopt;
    auto chosen = Random().Element(best);
    targets = std::move(chosen.second);
    return chosen.first;
}

bool UltimateAbility::SelectTargetsForRangeAOE(const std::vector<CFighter*>& fighters, std::vector<CFighter*>& targets)
{
    // The group of a fighter is itself and its neighbours in list order; the largest group wins, the earliest
    // fighter among equals. Counted first, so that only the winning group is made.
    const std::size_t n = fighters.size();
    const HexBoard& board = Board();
    // Each fighter's hex is read once (through its data): two single-hex fighters on the square are neighbours as
    // HexBoard::IsNeighbours tells them, a valid hex next to the other's by the square's table; any other pair
    // asks the board.
    struct Entry {
        std::size_t count = 0;
        std::optional<Position> squareHex;
    };
    // From the thread's pool: every turn of a fighter with such an ultimate ready asks for them.
    std::vector<Entry, Engine::Detail::FramePoolAllocator<Entry>> entries(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!fighters[i]->HasBoardHexes() && HexMath::Flat::InSquare(fighters[i]->HexPosition()))
            entries[i].squareHex = fighters[i]->HexPosition();
    const auto neighbours = [&](std::size_t a, std::size_t b) {
        const std::size_t first = std::min(a, b), second = std::max(a, b);
        const std::optional<Position>& p = entries[first].squareHex;
        const std::optional<Position>& q = entries[second].squareHex;
        if (p && q) return board.InBoard(*q) && HexMath::Flat::IsNeighbours(*p, *q);
        return board.IsNeighbours(*fighters[first], *fighters[second]);
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (neighbours(i, j)) {
                ++entries[i].count;
                ++entries[j].count;
            }
    std::size_t best = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (entries[i].count > entries[best].count) best = i;
    targets.clear();
    if (n == 0 || entries[best].count == 0) return false;
    targets.reserve(entries[best].count + 1);
    targets.push_back(fighters[best]);
    for (std::size_t j = 0; j < n; ++j)
        if (j != best && neighbours(best, j)) targets.push_back(fighters[j]);
    return true;
}

Engine::Task<bool> UltimateAbility::ShotUltimate(std::string animation, CFighter& target,
                                                 FighterProjectile::Handler whenHit,
                                                 Engine::CancellationToken cancellationToken)
{
    return Owner().ShotUltimate(std::move(animation), target, false, std::move(whenHit), std::move(cancellationToken));
}

bool EmptyUltimate::SelectTargets(TargetsProvider&, std::vector<CFighter*>& targets)
{
    targets.clear();
    return false;
}

Engine::Task<bool> EmptyUltimate::Attack(const std::vector<CFighter*>&, Engine::CancellationToken cancellationToken)
{
    co_return co_await Wait(1000, std::move(cancellationToken));
}

} // namespace Game::BattleLogic
