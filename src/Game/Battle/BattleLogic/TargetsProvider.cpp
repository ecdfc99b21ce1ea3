#include "Game/Battle/BattleLogic/TargetsProvider.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <typeinfo>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Battle/BattleLogic/Team.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Common/Hexes/HexMath.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/IntrospectiveSort.h"

namespace Game::BattleLogic {

using BattleCommon::Tag;

namespace {

int CompareByDistance(const FighterDistance& a, const FighterDistance& b, const CFighter* owner)
{
    if (a.Distance != b.Distance) return a.Distance < b.Distance ? -1 : 1;
    const CFighter* ta = a.Fighter->CurrentTarget();
    const CFighter* tb = b.Fighter->CurrentTarget();
    if (ta == tb) return 0;
    if (ta == owner) return -1;
    if (tb == owner) return 1;
    return 0;
}

// A single-hex enemy's distance is read through the fighter's own type: the board's query would ask its shape
// and position through the holder's virtual calls, for every enemy of every sort. Inlined into the turn's pass
// over the enemies, where a call would cost as much as the distance itself.
[[gnu::always_inline]] inline FighterDistance DistanceTo(Position from, CFighter& enemy)
{
    return {&enemy, enemy.HasBoardHexes() ? HexBoard::HexDistance(from, enemy)
                                          : HexBoard::HexDistance(from, enemy.HexPosition())};
}

// Asked on every step of an approach: the buffer is the provider's, kept from one sort to the next.
std::vector<FighterDistance>& WithDistances(std::vector<FighterDistance>& result, const CFighter& owner,
                                            const std::vector<CFighter*>& enemies)
{
    result.clear();
    // The first sort, with every enemy still standing, sizes the buffer for the rest of the battle.
    result.reserve(enemies.size());
    const Position from = owner.HexPosition();
    for (CFighter* enemy : enemies) result.push_back(DistanceTo(from, *enemy));
    return result;
}

// action(compare) with the order of the priority.
template <class Action>
decltype(auto) ByPriority(AbilityTargetPriority priority, const CFighter& owner, Action&& action)
{
    const CFighter* self = &owner;
    switch (priority) {
    case AbilityTargetPriority::Unset:
    case AbilityTargetPriority::LessDistance:
        return action(
            [self](const FighterDistance& a, const FighterDistance& b) { return CompareByDistance(a, b, self); });
    case AbilityTargetPriority::RangeFirst:
        return action([self](const FighterDistance& a, const FighterDistance& b) {
            const bool ra = a.Fighter->IsRange();
            const bool rb = b.Fighter->IsRange();
            if (ra != rb) return ra ? -1 : 1;
            return CompareByDistance(a, b, self);
        });
    default:
        throw ArgumentOutOfRangeException("priority", fmt::format("{}", static_cast<int>(priority)));
    }
}

// The order of a controlled fighter's enemies: by distance alone.
int CompareDistances(const FighterDistance& a, const FighterDistance& b)
{
    return a.Distance == b.Distance ? 0 : (a.Distance < b.Distance ? -1 : 1);
}

} // namespace

std::string FighterDistance::ToString() const
{
    return fmt::format("{0}:{1}", Fighter ? Fighter->ToString() : std::string(), Distance);
}

TargetsProvider::TargetsProvider(CFighter& owner)
    : owner(owner), cachedEnemies(KeptBuffers<CFighter*>::Take()), cachedAllies(KeptBuffers<CFighter*>::Take()),
      sorted(KeptBuffers<FighterDistance>::Take())
{
}

TargetsProvider::~TargetsProvider()
{
    KeptBuffers<CFighter*>::GiveBack(cachedEnemies);
    KeptBuffers<CFighter*>::GiveBack(cachedAllies);
    KeptBuffers<FighterDistance>::GiveBack(sorted);
}

const std::vector<CFighter*>& TargetsProvider::Empty()
{
    static const std::vector<CFighter*> empty;
    return empty;
}

inline bool TargetsProvider::CollectUnlistened(const std::vector<std::shared_ptr<CFighter>>& fighters)
{
    // With no priority listener on either side every enemy alive is of the normal priority: they are the list, in
    // the team's order, and it stands until the team's stamp moves on (a listener that comes moves it too). A
    // listener met on the way leaves the list to the pass that asks every priority, before any listener is asked.
    cachedEnemies.clear();
    if (owner.ListensToMyTargetPriority()) return false;
    for (const auto& enemy : fighters) {
        if (!Filters::FighterIsAlive(*enemy)) continue;
        if (enemy->ListensToEnemyTargetPriority()) [[unlikely]] {
            cachedEnemies.clear();
            return false;
        }
        cachedEnemies.push_back(enemy.get());
    }
    enemyPriority = cachedEnemies.empty() ? TargetPriority::Low : TargetPriority::Normal;
    enemiesKept = true;
    return true;
}

void TargetsProvider::CollectEnemies()
{
    ++enemiesMade;
    const Team& team = owner.OppositeTeam();
    // The buffer is kept from one computation to the next, with room for the whole opposite team.
    const auto& fighters = team.Fighters();
    if (cachedEnemies.capacity() < fighters.size()) cachedEnemies.reserve(fighters.size());
    if (!CollectUnlistened(fighters)) CollectEnemiesByPriority(fighters);
    enemiesStamp = team.TargetsStamp();
    enemiesTeamStamp = &team.TargetsStamp();
    enemiesPlacesStamp = &team.PlacesStamp();
}

void TargetsProvider::CollectEnemiesByPriority(const std::vector<std::shared_ptr<CFighter>>& fighters)
{
    // One pass keeps the enemies of the highest priority so far, in the team's order: a higher one starts the list
    // anew.
    enemyPriority = TargetPriority::Low;
    for (const auto& enemy : fighters) {
        if (!Filters::FighterIsAlive(*enemy)) continue;
        const TargetPriority p =
            owner.CalcMyTargetPriority(*enemy, enemy->CalcEnemyTargetPriority(owner, TargetPriority::Normal));
        if (p < enemyPriority) continue;
        if (p > enemyPriority) {
            enemyPriority = p;
            cachedEnemies.clear();
        }
        cachedEnemies.push_back(enemy.get());
    }
    // A listener may answer differently at every ask: the list is made again at the next cycle.
    enemiesKept = false;
}

const std::vector<CFighter*>& TargetsProvider::Allies()
{
    if (hasAllies) return cachedAllies;
    cachedAllies.clear();
    for (const auto& ally : owner.GetTeam().Fighters())
        if (ally.get() != &owner && Filters::FighterIsAlive(*ally)) cachedAllies.push_back(ally.get());
    hasAllies = true;
    return cachedAllies;
}

std::vector<CFighter*> TargetsProvider::AllAllies() const
{
    return owner.GetTeam().Alives();
}

const std::vector<FighterDistance>& TargetsProvider::SortEnemies(AbilityTargetPriority priority)
{
    auto& result = WithDistances(sorted, owner, Enemies());
    ByPriority(priority, owner, [&result](auto compare) { IntrospectiveSort::Sort(result, compare); });
    return result;
}

const FighterDistance* TargetsProvider::FirstEnemy(AbilityTargetPriority priority)
{
    const auto& enemies = Enemies();
    // The first of the least in the enemies' order, without a list: asked at every turn of every fighter, and most
    // turns nobody has moved or turned to another target since the last. A kept answer is one of a list that had
    // enemies, whose stamps the list's making set, and that was short enough for the pass below: while it is the
    // same list, its length needs no test.
    const Position from = owner.HexPosition();
    if (firstKept && firstOfEnemies == enemiesMade && firstPriority == priority && firstPlaces == *enemiesPlacesStamp &&
        firstFrom == from)
        return &first;
    if (!IntrospectiveSort::PutsFirstLeastFirst(enemies.size())) {
        const auto& all = SortEnemies(priority);
        return all.empty() ? nullptr : &all.front();
    }
    return FindFirstEnemy(priority, from);
}

const FighterDistance* TargetsProvider::FindFirstEnemy(AbilityTargetPriority priority, Position from)
{
    // The order by distance, its tie folded into one key an enemy (twice the distance, one more for an enemy that
    // does not aim at the owner): the less key is exactly the one CompareByDistance puts first, and equal keys
    // keep the first in the list, as the general pass does. Single-hex enemies on the square read their distance
    // from its table, so the pass makes no call and keeps everything in registers; any other enemy, another
    // order or an owner off the square goes the general way.
    if ((priority == AbilityTargetPriority::LessDistance || priority == AbilityTargetPriority::Unset) &&
        HexMath::Flat::InSquare(from)) {
        const std::uint8_t* distances = HexMath::Flat::SquareDistancesFrom(from);
        CFighter* best = nullptr;
        unsigned bestKey = ~0u;
        for (CFighter* enemy : cachedEnemies) {
            const Position hex = enemy->HexPosition();
            if (enemy->HasBoardHexes() || !HexMath::Flat::InSquare(hex)) [[unlikely]]
                return FindFirstEnemyInOrder(priority, from);
            const unsigned key =
                2u * distances[HexMath::Flat::SquareCell(hex)] + (enemy->CurrentTarget() != &owner ? 1u : 0u);
            if (key < bestKey) {
                bestKey = key;
                best = enemy;
            }
        }
        if (!best) return nullptr;
        return KeepFirst({best, static_cast<int>(bestKey / 2)}, priority, from);
    }
    return FindFirstEnemyInOrder(priority, from);
}

const FighterDistance* TargetsProvider::FindFirstEnemyInOrder(AbilityTargetPriority priority, Position from)
{
    const auto& enemies = cachedEnemies;
    return ByPriority(priority, owner, [&](auto compare) -> const FighterDistance* {
        if (enemies.empty()) return nullptr;
        // Kept in a local until the end: the member would be read back from memory at every comparison. One
        // distance for every enemy, the first included, so that the distance is inlined once, in the loop, rather
        // than called for the first; the loop reads the list's end once.
        FighterDistance best;
        for (CFighter* enemy : enemies) {
            const FighterDistance candidate = DistanceTo(from, *enemy);
            if (!best.Fighter || compare(candidate, best) < 0) best = candidate;
        }
        return KeepFirst(best, priority, from);
    });
}

ControllingTargetsProvider::ControllingTargetsProvider(CFighter& owner)
    : owner(owner), cachedEnemies(KeptBuffers<CFighter*>::Take()), cachedAllies(KeptBuffers<CFighter*>::Take()),
      sorted(KeptBuffers<FighterDistance>::Take())
{
}

ControllingTargetsProvider::~ControllingTargetsProvider()
{
    KeptBuffers<CFighter*>::GiveBack(cachedEnemies);
    KeptBuffers<CFighter*>::GiveBack(cachedAllies);
    KeptBuffers<FighterDistance>::GiveBack(sorted);
}

const std::vector<CFighter*>& ControllingTargetsProvider::Enemies()
{
    if (hasEnemies) return cachedEnemies;
    cachedEnemies.clear();
    for (CFighter* mate : owner.GetTeam().Alives())
        if (mate != &owner) cachedEnemies.push_back(mate);
    hasEnemies = true;
    return cachedEnemies;
}

const std::vector<CFighter*>& ControllingTargetsProvider::Allies()
{
    if (hasAllies) return cachedAllies;
    cachedAllies = owner.OppositeTeam().Alives();
    hasAllies = true;
    return cachedAllies;
}

void ControllingTargetsProvider::Reset()
{
    hasEnemies = false;
    hasAllies = false;
}

const std::vector<FighterDistance>& ControllingTargetsProvider::SortEnemies(AbilityTargetPriority)
{
    auto& result = WithDistances(sorted, owner, Enemies());
    IntrospectiveSort::Sort(result, CompareDistances);
    return result;
}

const FighterDistance* ControllingTargetsProvider::FirstEnemy(AbilityTargetPriority)
{
    auto& result = WithDistances(sorted, owner, Enemies());
    return IntrospectiveSort::First(std::span<FighterDistance>(result), CompareDistances);
}

bool Filters::FighterIsAlive(const CFighter& fighter)
{
    return fighter.IsAlive();
}

bool Filters::RestModeFilter(const CFighter& fighter)
{
    return fighter.HasState(StateKind::refill_endurance);
}

bool Filters::RangeFilter(const CFighter& fighter)
{
    return !fighter.IsMelee();
}

bool Filters::HasNegativeStates(const CFighter& fighter)
{
    for (const auto& state : fighter.States())
        if (state->IsNegative()) return true;
    return false;
}

bool Filters::StatesNegative(const State& state)
{
    return state.IsNegative() && !state.Tags().Has(Tag::cant_dispel);
}

bool Filters::NotUnderControlAndStun(const CFighter& fighter)
{
    for (const auto& state : fighter.States())
        if (!state->Tags().HasAny({Tag::control, Tag::stun})) return true;
    return false;
}

bool Filters::NotSummoned(const CFighter& fighter)
{
    return !fighter.IsSummoned();
}

void FightersAround::push_back(CFighter* fighter)
{
    if (count == Capacity) throw IndexOutOfRangeException("FightersAround: more fighters around one than it holds");
    items[count++] = fighter;
}

namespace {

// The fighter standing on a hex, if the occupant is one. CFighter is final, so its exact type answers what a
// dynamic cast would, without walking the type's bases for every hex of every neighbour query.
CFighter* OccupantFighter(IHexPositionHolder& occupant)
{
    return typeid(occupant) == typeid(CFighter) ? static_cast<CFighter*>(&occupant) : nullptr;
}

// The fighters around `fighter` that `keep` accepts, each once, in the order of the hexes around it. Around a
// single-hex fighter they are read off its six neighbour hexes at once: the lazy enumerations of the board
// would cost an allocation per stage, and nothing here changes the board while the list is built. `keep` asks
// the fighter alone, so it answers the same at each hex of a multi-hex neighbour: only a kept fighter is looked
// for among those kept before. `away(hex)` leaves out a kept single-hex fighter on that hex; a multi-hex one is never
// left out by it, as its first hex around `fighter` need not be the one that counts.
template <class Keep, class Away>
FightersAround NeighbourFighters(const HexBoard& board, const CFighter& fighter, Keep&& keep, Away&& away)
{
    FightersAround result;
    if (fighter.HasBoardHexes()) {
        for (CFighter* other : board.NeighboursOccupants<CFighter>(fighter))
            if (keep(*other)) result.push_back(other);
        return result;
    }
    const Position p = fighter.HexPosition();
    for (Position offset : HexMath::Flat::NeighbourOffsets(p.X)) {
        const Position hex = p + offset;
        IHexPositionHolder* occupant = board.GetOccupant(hex);
        CFighter* other = occupant ? OccupantFighter(*occupant) : nullptr;
        if (!other || !keep(*other) || (away(hex) && !other->HasBoardHexes())) continue;
        if (std::find(result.begin(), result.end(), other) != result.end()) continue;
        result.push_back(other);
    }
    return result;
}

template <class Keep>
FightersAround NeighbourFighters(const HexBoard& board, const CFighter& fighter, Keep&& keep)
{
    return NeighbourFighters(board, fighter, keep, [](Position) { return false; });
}

bool IsAllyAround(const CFighter& other, const CFighter& fighter)
{
    return other.IsAlly(fighter) && other.IsAlive();
}

std::vector<CFighter*> ToList(const FightersAround& around)
{
    std::vector<CFighter*> result;
    if (around.empty()) return result;
    // Room for every neighbour and for the fighter itself, which several callers add: one block at most.
    result.reserve(std::max<std::size_t>(around.size(), HexMath::NeighboursCount) + 1);
    result.assign(around.begin(), around.end());
    return result;
}

} // namespace

std::vector<CFighter*> HexBoardExtensions::NeighboursEnemies(const HexBoard& board, const CFighter& fighter)
{
    return ToList(NeighbourFighters(
        board, fighter, [&fighter](const CFighter& other) { return other.IsEnemy(fighter) && other.IsAlive(); }));
}

std::vector<CFighter*> HexBoardExtensions::NeighbourAllies(const HexBoard& board, const CFighter& fighter)
{
    return ToList(NeighbourAlliesInPlace(board, fighter));
}

std::vector<CFighter*> HexBoardExtensions::NeighboursFighters(const HexBoard& board, const CFighter& fighter)
{
    return ToList(NeighboursFightersInPlace(board, fighter));
}

FightersAround HexBoardExtensions::NeighboursFightersInPlace(const HexBoard& board, const CFighter& fighter)
{
    return NeighbourFighters(board, fighter, [](const CFighter&) { return true; });
}

FightersAround HexBoardExtensions::NeighbourAlliesInPlace(const HexBoard& board, const CFighter& fighter)
{
    return NeighbourFighters(board, fighter,
                             [&fighter](const CFighter& other) { return IsAllyAround(other, fighter); });
}

FightersAround HexBoardExtensions::NeighbourAlliesInPlace(const HexBoard& board, const CFighter& fighter,
                                                          const CFighter& near)
{
    const auto keep = [&fighter](const CFighter& other) { return IsAllyAround(other, fighter); };
    if (near.HasBoardHexes()) return NeighbourFighters(board, fighter, keep);
    // Two single-hex fighters are neighbours exactly when their hexes are (the square's table on the board).
    const Position nearHex = near.HexPosition();
    return NeighbourFighters(board, fighter, keep,
                             [nearHex](Position hex) { return !HexMath::Flat::IsNeighbours(nearHex, hex); });
}

} // namespace Game::BattleLogic
