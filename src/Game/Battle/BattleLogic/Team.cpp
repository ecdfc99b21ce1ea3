/*
 * Keeps one side's fighters in the order they were added, answers who is alive or picks some at
 * random, and wakes whoever waits for a resurrection. The team shares ownership of its members,
 * while the lists it hands out hold plain pointers. Add and Remove report through TargetsChanged,
 * as the providers of targets keep lists made from the members. Resurrected answers two kinds of
 * waiter: the task shared by callers of WhenSomeoneResurrectedAsync, then the RiseWait objects,
 * which link themselves into a list that runs through the team.
 */
#include "Game/Battle/BattleLogic/Team.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Onyra.h"
#include "Game/Battle/BattleLogic/TargetsProvider.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

namespace {

std::string_view LifeStateName(CFighter::LifeState state)
{
    switch (state) {
    case CFighter::LifeState::Alive:
        return "Alive";
    case CFighter::LifeState::Dying:
        return "Dying";
    case CFighter::LifeState::Died:
        return "Died";
    case CFighter::LifeState::Resurrecting:
        return "Resurrecting";
    }
    // Reached only by a value outside the enumeration, which gives an empty name.
    return {};
}

} // namespace

Team::Team(BattleLogic::Battle& battle, bool isPlayer) : IsPlayer(isPlayer), battle(&battle) {}

Team::~Team()
{
    // A fighter still waiting for a resurrection (one side all dead) waited with its loop, which ended before the
    // team: nobody reads the answer, and answering spares the exception object an abandoned source makes.
    if (someoneResurrected) someoneResurrected->TrySetResult(nullptr);
    // A wait that outlived its loop no longer reaches the team.
    for (RiseWait* wait = firstRiseWait; wait; wait = wait->next) wait->team = nullptr;
}

// Links both directions at once, so that neither side is left without its opposite.
void Team::Oppose(Team& player, Team& enemy)
{
    player.opposite = &enemy;
    enemy.opposite = &player;
}

CFighter& Team::operator[](int index) const
{
    // The sign is tested before the cast to an unsigned type, where -1 would turn into a huge
    // index. Dead members count too.
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the "
                                                   "size of the collection.");
    return *fighters.items[static_cast<std::size_t>(index)];
}

void Team::Add(std::shared_ptr<CFighter> fighter)
{
    fighters.items.push_back(std::move(fighter));
    TargetsChanged();
}

void Team::Remove(const CFighter& fighter)
{
    auto it =
        std::find_if(fighters.items.begin(), fighters.items.end(), [&](const auto& f) { return f.get() == &fighter; });
    // A fighter that is not a member changes nothing, so no change is reported.
    if (it == fighters.items.end()) return;
    // This drops the team's share of the fighter, perhaps the last one, so `fighter` is not read
    // afterwards.
    fighters.items.erase(it);
    TargetsChanged();
}

// Draws among all members, dead ones included, unlike AliveRandom.
CFighter& Team::Random() const
{
    // Checked before the draw: an empty team has no member to give, and a draw of nothing would still count.
    if (fighters.items.empty())
        throw InvalidOperationException(
            fmt::format("a random member of the {0} team, which is empty", IsPlayer ? "player" : "enemy"));
    const int index = battle->Random().Range(Count());
    return *fighters.items[static_cast<std::size_t>(index)];
}

namespace {

template <class List, class Items>
List AliveOf(const Items& items)
{
    List result;
    result.reserve(items.size());
    for (const auto& fighter : items)
        if (Filters::FighterIsAlive(*fighter)) result.push_back(fighter.get());
    return result;
}

} // namespace

std::vector<CFighter*> Team::Alives() const
{
    return AliveOf<std::vector<CFighter*>>(fighters.items);
}

Team::PooledFighters Team::PooledAlives() const
{
    return AliveOf<PooledFighters>(fighters.items);
}

// An empty filter accepts everyone; a given one is asked only about fighters that are alive.
std::vector<CFighter*> Team::Alives(const Filter& filter) const
{
    std::vector<CFighter*> result;
    for (const auto& fighter : fighters.items)
        if (Filters::FighterIsAlive(*fighter) && (!filter || filter(*fighter))) result.push_back(fighter.get());
    return result;
}

CFighter* Team::AliveRandom() const
{
    auto alive = Alives();
    // With nobody to choose from, the answer is null and no random number is drawn.
    if (alive.empty()) return nullptr;
    return battle->Random().Element(alive);
}

CFighter* Team::AliveRandom(const Filter& filter) const
{
    auto alive = Alives(filter);
    if (alive.empty()) return nullptr;
    return battle->Random().Element(alive);
}

// Draws without repeats: each pick leaves the pool before the next draw. With 5 alive and a count
// of 2, the draws are over 5, then over 4. A count that covers everyone alive returns them in team
// order with no draw at all.
std::vector<CFighter*> Team::AlivesRandom(int count) const
{
    auto alive = Alives();
    if (count >= static_cast<int>(alive.size())) return alive;
    std::vector<CFighter*> result;
    for (int i = 0; i < count; ++i) {
        const int index = battle->Random().Range(static_cast<int>(alive.size()));
        result.push_back(alive[static_cast<std::size_t>(index)]);
        alive.erase(alive.begin() + index);
    }
    return result;
}

Engine::Subscription Team::OnAfterGetDamage(std::function<void(Damage&)> handler)
{
    return afterGetDamageEvent.Subscribe(std::move(handler));
}

Engine::Subscription Team::OnFighterDied(std::function<void(CFighter&)> handler)
{
    return fighterDiedEvent.Subscribe(std::move(handler));
}

// Callers that wait for the same resurrection share one source, made by the first of them.
Engine::Task<CFighter*> Team::WhenSomeoneResurrectedAsync()
{
    if (!someoneResurrected) someoneResurrected.emplace();
    return someoneResurrected->GetTask();
}

void Team::Resurrected(CFighter& fighter)
{
    // Waits made so far carry the old number. If it is 3, those of round 3 are answered below,
    // while one started by a resumed loop gets round 4 and ends the pass.
    const std::uint32_t round = resurrections++;
    if (someoneResurrected) {
        auto pending = std::move(*someoneResurrected);
        // Emptied before the answer, so that a waiter that resumes and asks again gets a new
        // source rather than the one already answered.
        someoneResurrected.reset();
        pending.TrySetResult(&fighter);
    }
    // One at a time from the front: an answered loop runs on at once and may end other waits (they leave the list)
    // or start new ones (at its back, of a later round, for the next resurrection).
    while (firstRiseWait && firstRiseWait->round == round) firstRiseWait->Answer(true);
}

Team::RiseWait::RiseWait(Team& side, const Engine::CancellationToken& token) : round(side.resurrections)
{
    // A token cancelled beforehand leaves the wait answered at once, neither linked nor
    // registered.
    if (token.IsCancellationRequested()) {
        answered = true;
        return;
    }
    team = &side;
    previous = side.lastRiseWait;
    (previous ? previous->next : side.firstRiseWait) = this;
    side.lastRiseWait = this;
    // Registered last, so that a cancellation finds the wait already in the list and can unlink
    // it.
    token.RegisterIn(registration, &Cancelled, this);
}

void Team::RiseWait::Cancelled(void* wait)
{
    static_cast<RiseWait*>(wait)->Answer(false);
}

// The first answer wins, whether a resurrection or a cancellation. The wait is marked and unlinked
// before its waiter resumes, since the resumed code may end this wait; nothing here touches it
// after that.
void Team::RiseWait::Answer(bool resurrection)
{
    if (answered) return;
    answered = true;
    rose = resurrection;
    Unlink();
    // Resumed as a task's waiter is, there and then.
    if (waiter) Engine::ResumeContinuation(std::exchange(waiter, {}));
}

void Team::RiseWait::Unlink() noexcept
{
    // No team means the wait was never linked, has already left the list, or has outlived the
    // team.
    if (!team) return;
    (previous ? previous->next : team->firstRiseWait) = next;
    (next ? next->previous : team->lastRiseWait) = previous;
    team = nullptr;
}

void Team::SetOnyra(std::unique_ptr<BattleLogic::Onyra> deck)
{
    onyra = std::move(deck);
}

// Needs a deck given through SetOnyra beforehand.
void Team::AddDeckMana(float mana)
{
    onyra->SetMana(onyra->Mana() + mana);
}

std::string Team::ToString() const
{
    std::string text;
    for (const auto& fighter : fighters.items) {
        if (!text.empty()) text += ",";
        text += fmt::format("{0}:{1}:{2}:{3}", fighter->Id(), fighter->KindRef(), fighter->Health(),
                            LifeStateName(fighter->LState()));
    }
    return text;
}

} // namespace Game::BattleLogic
