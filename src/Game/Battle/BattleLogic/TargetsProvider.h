#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/Events.h"
#include "Game/Common/Hexes/Position.h"

namespace Game {
class HexBoard;
}

namespace Game::BattleLogic {

class State;

// An enemy with its hex distance from the fighter that asks.
struct FighterDistance {
    FighterDistance() = default;
    FighterDistance(CFighter* fighter, int distance) : Fighter(fighter), Distance(distance) {}
    CFighter* Fighter = nullptr;
    int Distance = 0;
    std::string ToString() const;
};

// Whom a fighter may attack and help, and in which order to try its enemies. Answers are cached until Reset.
class ITargetsProvider {
public:
    virtual ~ITargetsProvider() = default;
    // The enemies by priority, in a buffer of the provider that the next call overwrites.
    virtual const std::vector<FighterDistance>& SortEnemies(AbilityTargetPriority priority) = 0;
    // The enemy SortEnemies would put first (nullptr for none), valid until the next call; it may overwrite
    // SortEnemies' buffer. A turn mostly reads only the first.
    virtual const FighterDistance* FirstEnemy(AbilityTargetPriority priority) = 0;
    virtual const std::vector<CFighter*>& Enemies() = 0;
    virtual const std::vector<CFighter*>& Allies() = 0;
    virtual void Reset() = 0;
};

// The provider of a fighter's own loop: only the enemies of the highest target priority present are targets.
class TargetsProvider final : public ITargetsProvider {
public:
    explicit TargetsProvider(CFighter& owner);
    ~TargetsProvider() override;
    TargetsProvider(const TargetsProvider&) = delete;
    TargetsProvider& operator=(const TargetsProvider&) = delete;

    // The shared empty answer of abilities that find no targets.
    static const std::vector<CFighter*>& Empty();

    const std::vector<FighterDistance>& SortEnemies(AbilityTargetPriority priority) override;
    const FighterDistance* FirstEnemy(AbilityTargetPriority priority) override;
    // Asked every cycle of every fighter, and most turns nobody has come, gone, died or risen since the last:
    // the list made then stands, found inline.
    const std::vector<CFighter*>& Enemies() override
    {
        if (!hasEnemies && !(enemiesKept && enemiesStamp == *enemiesTeamStamp)) CollectEnemies();
        hasEnemies = true;
        return cachedEnemies;
    }
    bool HasEnemies() { return !Enemies().empty(); }
    const std::vector<CFighter*>& Allies() override;
    // The alive members of the owner's team, the owner included; never cached.
    std::vector<CFighter*> AllAllies() const;
    // At every cycle of the loop: inline.
    void Reset() override
    {
        hasEnemies = false;
        hasAllies = false;
    }

    TargetPriority EnemyPriority() const { return enemyPriority; }

private:
    // Out of line: inlined into the asks, it would make them save registers for a list most asks do not make.
    [[gnu::noinline]] void CollectEnemies();
    // The list when nobody listens to the target priorities (false, with the list empty, when someone does).
    [[gnu::always_inline]] inline bool CollectUnlistened(const std::vector<std::shared_ptr<CFighter>>& fighters);
    [[gnu::noinline]] void CollectEnemiesByPriority(const std::vector<std::shared_ptr<CFighter>>& fighters);
    // FirstEnemy without a kept answer: out of line, so that a kept answer is given without the search's set-up.
    [[gnu::noinline]] const FighterDistance* FindFirstEnemy(AbilityTargetPriority priority, Position from);
    // The pass in the order's own comparison, for what FindFirstEnemy's flat pass does not take.
    [[gnu::noinline]] const FighterDistance* FindFirstEnemyInOrder(AbilityTargetPriority priority, Position from);
    // Keeps a pass's answer, and its stamps, for the next asks.
    const FighterDistance* KeepFirst(FighterDistance found, AbilityTargetPriority priority, Position from)
    {
        first = found;
        firstKept = true;
        firstOfEnemies = enemiesMade;
        firstPriority = priority;
        firstPlaces = *enemiesPlacesStamp;
        firstFrom = from;
        return &first;
    }

    CFighter& owner;
    // The answers' lists are the thread's kept ones (`KeptBuffers`), given back when the loop ends.
    std::vector<CFighter*> cachedEnemies;
    bool hasEnemies = false;
    // The enemies were found without a priority listener: they stand, across Reset, while the stamp of their
    // team does (`Team::TargetsStamp`, read in place: the team outlives its opponents' loops).
    bool enemiesKept = false;
    TargetPriority enemyPriority = TargetPriority::Low;
    std::uint32_t enemiesStamp = 0;
    const std::uint32_t* enemiesTeamStamp = nullptr;
    const std::uint32_t* enemiesPlacesStamp = nullptr;
    // Moves on with every list of enemies made, kept or not.
    std::uint32_t enemiesMade = 0;
    std::vector<CFighter*> cachedAllies;
    bool hasAllies = false;
    std::vector<FighterDistance> sorted;
    // The last first enemy stands while it is asked of the same list, in the same order, from the same hex, and no
    // enemy has changed its hex or its target since (`Team::PlacesStamp`).
    FighterDistance first;
    bool firstKept = false;
    AbilityTargetPriority firstPriority = AbilityTargetPriority::Unset;
    std::uint32_t firstOfEnemies = 0;
    std::uint32_t firstPlaces = 0;
    Position firstFrom;
};

// The provider of a fighter that a controlling state turns against its own side: its team-mates are its
// enemies and the other team its allies.
class ControllingTargetsProvider final : public ITargetsProvider {
public:
    explicit ControllingTargetsProvider(CFighter& owner);
    ~ControllingTargetsProvider() override;
    ControllingTargetsProvider(const ControllingTargetsProvider&) = delete;
    ControllingTargetsProvider& operator=(const ControllingTargetsProvider&) = delete;

    const std::vector<FighterDistance>& SortEnemies(AbilityTargetPriority priority) override;
    const FighterDistance* FirstEnemy(AbilityTargetPriority priority) override;
    const std::vector<CFighter*>& Enemies() override;
    const std::vector<CFighter*>& Allies() override;
    void Reset() override;

private:
    CFighter& owner;
    std::vector<CFighter*> cachedEnemies;
    bool hasEnemies = false;
    std::vector<CFighter*> cachedAllies;
    bool hasAllies = false;
    std::vector<FighterDistance> sorted;
};

// Shared predicates over fighters and states.
class Filters {
public:
    static bool FighterIsAlive(const CFighter& fighter);
    static bool RestModeFilter(const CFighter& fighter);
    static bool RangeFilter(const CFighter& fighter);
    static bool HasNegativeStates(const CFighter& fighter);
    static bool StatesNegative(const State& state);
    // True when at least one state has neither `control` nor `stun`; a fighter without states does not pass.
    static bool NotUnderControlAndStun(const CFighter& fighter);
    static bool NotSummoned(const CFighter& fighter);
};

// The fighters standing next to one fighter, held in place: a hit that reaches its target's neighbours asks for
// them at every blow. Each stands on a hex of its own, so no board of up to 8 x 8 hexes (every battle's) can fill
// it, whatever a multi-hex fighter's shape; six around a single-hex one.
class FightersAround {
public:
    static constexpr std::size_t Capacity = 64;

    void push_back(CFighter* fighter);
    CFighter* const* begin() const { return items.data(); }
    CFighter* const* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    std::array<CFighter*, Capacity> items;
    std::size_t count = 0;
};

// Who stands next to a fighter, in the order of the hexes around it, each once.
class HexBoardExtensions {
public:
    static std::vector<CFighter*> NeighboursEnemies(const HexBoard& board, const CFighter& fighter);
    static std::vector<CFighter*> NeighbourAllies(const HexBoard& board, const CFighter& fighter);
    static std::vector<CFighter*> NeighboursFighters(const HexBoard& board, const CFighter& fighter);
    // NeighboursFighters without a list on the heap.
    static FightersAround NeighboursFightersInPlace(const HexBoard& board, const CFighter& fighter);
    // NeighbourAllies without a list on the heap.
    static FightersAround NeighbourAlliesInPlace(const HexBoard& board, const CFighter& fighter);
    // The same but for the single-hex allies that cannot stand next to `near` (a multi-hex one is kept for the
    // caller to ask): a hit that reaches the allies next to both its target and its shooter asks at every blow.
    static FightersAround NeighbourAlliesInPlace(const HexBoard& board, const CFighter& fighter, const CFighter& near);
};

} // namespace Game::BattleLogic
