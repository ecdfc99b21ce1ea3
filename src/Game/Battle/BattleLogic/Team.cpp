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
    return {};
}

} // namespace

Team::Team(BattleLogic::Battle& battle, bool isPlayer) : IsPlayer(isPlayer), battle(&battle) {}

Team::~Team()
{
    // A fighter still waiting for a resurrection (one side all dead) waited with its loop, which ended before the
    // team: nobody reads the answer, and answering spares the exception object an abandoned source makes.
    if (someoneResurrected) someoneResurrected->TrySetResult(nullptr);
}

void Team::Oppose(Team& player, Team& enemy)
{
    player.opposite = &enemy;
    enemy.opposite = &player;
}

CFighter& Team::operator[](int index) const
{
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
    if (it == fighters.items.end()) return;
    fighters.items.erase(it);
    TargetsChanged();
}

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
    if (alive.empty()) return nullptr;
    return battle->Random().Element(alive);
}

CFighter* Team::AliveRandom(const Filter& filter) const
{
    auto alive = Alives(filter);
    if (alive.empty()) return nullptr;
    return battle->Random().Element(alive);
}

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

Engine::Task<CFighter*> Team::WhenSomeoneResurrectedAsync()
{
    if (!someoneResurrected) someoneResurrected.emplace();
    return someoneResurrected->GetTask();
}

void Team::Resurrected(CFighter& fighter)
{
    if (!someoneResurrected) return;
    auto pending = std::move(*someoneResurrected);
    someoneResurrected.reset();
    pending.TrySetResult(&fighter);
}

void Team::SetOnyra(std::unique_ptr<BattleLogic::Onyra> deck)
{
    onyra = std::move(deck);
}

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
