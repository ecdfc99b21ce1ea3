#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/FramePool.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/KeptBuffers.h"
#include "Game/Battle/BattleLogic/PriorityEvent.h"

namespace Game::BattleLogic {

class Damage;
class Onyra;

// One side of a battle: its fighters in order of joining (dead ones stay), the queries abilities and states
// ask of it, two team-wide events, the wait for the next resurrection, and the hand-off of battle mana.
class Team {
public:
    using Filter = std::function<bool(const CFighter&)>;

    Team(BattleLogic::Battle& battle, bool isPlayer);
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;
    ~Team();

    // Makes the two sides of a battle each other's opposite team.
    static void Oppose(Team& player, Team& enemy);

    BattleLogic::Battle& GetBattle() const { return *battle; }
    const bool IsPlayer;
    bool IsEnemy() const { return !IsPlayer; }
    Team& OpositeTeam() const { return *opposite; }

    // Room for the fighters a battle starts with and a few that join it, made at once rather than grown.
    void Reserve(std::size_t starting) { fighters.items.reserve(starting + JoiningRoom); }
    const std::vector<std::shared_ptr<CFighter>>& Fighters() const { return fighters.items; }
    int Count() const { return static_cast<int>(fighters.items.size()); }
    // An index out of range is an ArgumentOutOfRangeException.
    CFighter& operator[](int index) const;
    auto begin() const { return fighters.items.begin(); }
    auto end() const { return fighters.items.end(); }

    void Add(std::shared_ptr<CFighter> fighter);
    void Remove(const CFighter& fighter);

    // Moves on whenever the members a fighter of the other side may target could change: one joins or leaves,
    // dies or rises (`CFighter::IsAlive` changes) or listens to the priority others give it, or a fighter of the
    // other side listens to the priority it gives. A list of the members made while nobody listened
    // to either priority stays right as long as the stamp stands.
    const std::uint32_t& TargetsStamp() const { return targetsStamp; }
    void TargetsChanged() { ++targetsStamp; }
    // Moves on whenever a member changes its hex or its target: what the order of a fighter of the other side
    // reads of its enemies besides who they are.
    const std::uint32_t& PlacesStamp() const { return placesStamp; }
    void PlacesChanged() { ++placesStamp; }

    // A member drawn with Random.Range(count), dead or alive; always draws. An empty team has none to give:
    // InvalidOperationException, before any draw.
    CFighter& Random() const;
    // The alive members (that pass the filter), in order.
    std::vector<CFighter*> Alives() const;
    std::vector<CFighter*> Alives(const Filter& filter) const;
    // The alive members as Alives(), in a list from the frame pool: for the battle's end, which makes it once a
    // battle, by the thousand in a series.
    using PooledFighters = std::vector<CFighter*, Engine::Detail::FramePoolAllocator<CFighter*>>;
    PooledFighters PooledAlives() const;
    // Null when there is none; else BRandom.Element of them (no draw for exactly one).
    CFighter* AliveRandom() const;
    CFighter* AliveRandom(const Filter& filter) const;
    // count different alive members in draw order; all of them, without a draw, when there are not more.
    std::vector<CFighter*> AlivesRandom(int count) const;

    [[nodiscard]] Engine::Subscription OnAfterGetDamage(std::function<void(Damage&)> handler);
    void AfterGetDamageEvent(Damage& damage) { afterGetDamageEvent.Raise(damage); }
    [[nodiscard]] Engine::Subscription OnFighterDied(std::function<void(CFighter&)> handler);
    void FighterDiedEvent(CFighter& fighter) { fighterDiedEvent.Raise(fighter); }

    // Completes with the next member to be resurrected; every wait started before it shares it.
    Engine::Task<CFighter*> WhenSomeoneResurrectedAsync();
    void Resurrected(CFighter& fighter);

    // The wait of a fighter's loop for the next resurrection on this side, or the token, whichever comes first,
    // awaited in place (co_await answers true for a resurrection): the loops of the winning side wait so until
    // their battle ends, and neither a task nor a watching routine is made for it. The waits started before a
    // resurrection are answered by it in the order they started, after the waits of WhenSomeoneResurrectedAsync.
    class [[nodiscard]] RiseWait {
    public:
        RiseWait(Team& team, const Engine::CancellationToken& token);
        RiseWait(const RiseWait&) = delete;
        RiseWait& operator=(const RiseWait&) = delete;
        ~RiseWait() { Unlink(); }

        bool await_ready() const noexcept { return answered; }
        void await_suspend(std::coroutine_handle<> continuation) noexcept { waiter = continuation; }
        bool await_resume() const noexcept { return rose; }

    private:
        friend class Team;
        static void Cancelled(void* wait);
        void Answer(bool resurrection);
        void Unlink() noexcept;

        Team* team = nullptr;
        RiseWait* previous = nullptr;
        RiseWait* next = nullptr;
        std::uint32_t round;
        bool answered = false;
        bool rose = false;
        std::coroutine_handle<> waiter;
        Engine::CancellationTokenRegistration registration;
    };

    // The team's special-card deck (only the player's team may have one), or null.
    BattleLogic::Onyra* GetOnyra() const { return onyra.get(); }
    void SetOnyra(std::unique_ptr<BattleLogic::Onyra> deck);
    // Mana gained in battle goes to the team's deck (held within its bounds); a team without one loses it. Every
    // hit gives some, and most teams have no deck: the test is inline.
    void AddMana(float mana)
    {
        if (onyra) AddDeckMana(mana);
    }

    // "{id}:{kind}:{health}:{life state}" of every member, joined by ",".
    std::string ToString() const;

private:
    void AddDeckMana(float mana);

    BattleLogic::Battle* battle;
    static constexpr std::size_t JoiningRoom = 3;
    KeptList<std::shared_ptr<CFighter>> fighters;
    Team* opposite = nullptr;
    std::uint32_t targetsStamp = 0;
    std::uint32_t placesStamp = 0;
    PriorityEvent<Damage&> afterGetDamageEvent;
    PriorityEvent<CFighter&> fighterDiedEvent;
    std::optional<Engine::TaskCompletionSource<CFighter*>> someoneResurrected;
    // The pending RiseWaits in the order they started, and the count of resurrections that tells which a
    // resurrection answers.
    RiseWait* firstRiseWait = nullptr;
    RiseWait* lastRiseWait = nullptr;
    std::uint32_t resurrections = 0;
    std::unique_ptr<BattleLogic::Onyra> onyra;
};

} // namespace Game::BattleLogic
