/*
 * Builds the data a status panel shows for a fighter. The constructor that takes a battle fighter
 * reads it and delegates to the long one, which checks the required pointers and stores
 * everything. Health, armor, endurance and mana stay live through shared properties, while the
 * level, the maxima and the states are copied once.
 */
#include "Game/Presentation/Views/FighterArgs.h"

#include "Engine/Reactive/ReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Select.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation::Views {

namespace {

// Sits inside the member initializers, so the members' declaration order decides which missing
// value is named: with both health and states null, the exception says "healthRP".
template <class T>
T Required(T value, const char* name)
{
    if (!value) throw ArgumentNullException(name);
    return value;
}

// The fighter's own live value, shared for as long as the fighter is.
template <class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>>
Live(const std::shared_ptr<const BattleLogic::CFighter>& fighter, const Engine::ReactiveProperty<T>& value)
{
    // Aliasing constructor: the pointer leads to the value but shares ownership of the fighter, so
    // a panel holding just this property keeps the whole fighter alive.
    return std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>>(fighter, &value);
}

std::shared_ptr<const FighterArgs::States> StatesOf(const BattleLogic::CFighter& fighter)
{
    // A new list in the order of States(); states gained or lost later do not reach it.
    auto states = std::make_shared<FighterArgs::States>();
    for (const auto& state : fighter.States()) states->push_back(CharacterStateIconTypes::State(state).BaseInfo);
    return states;
}

} // namespace

FighterArgs::FighterArgs(bool isPlayer, int level, IntRP healthRP, int maxHealth, IntRP armorRP, IntRP enduranceRP,
                         int maxEndurance, IntRP manaRP, int maxMana, std::shared_ptr<const States> states,
                         std::shared_ptr<const Widgets::CommonHintTypes::FighterArgs> fighter, bool showInfoOnTap,
                         bool isMiniBoss, std::shared_ptr<const BattleLogic::CFighter> cFighter)
    : IsPlayer(isPlayer), Level(level), HealthRP(Required(std::move(healthRP), "healthRP")), MaxHealth(maxHealth),
      ArmorRP(Required(std::move(armorRP), "armorRP")), EnduranceRP(Required(std::move(enduranceRP), "enduranceRP")),
      MaxEndurance(maxEndurance), ManaRP(Required(std::move(manaRP), "manaRP")), MaxMana(maxMana),
      StatesList(Required(std::move(states), "states")), Fighter(std::move(fighter)), ShowInfoOnTap(showInfoOnTap),
      IsMiniBoss(isMiniBoss), CFighter(std::move(cFighter))
{
}

// The fighter must not be null, as it is dereferenced before any check runs. Mana is a float in
// the fighter, so it is converted on each change: 7.9 shows as 7.
FighterArgs::FighterArgs(const std::shared_ptr<const BattleLogic::CFighter>& fighter)
    : FighterArgs(
          fighter->IsPlayer(), fighter->Level(), Live(fighter, fighter->HealthRP()), fighter->MaxHealth,
          Live(fighter, fighter->ArmorRP()), Live(fighter, fighter->EnduranceRP()), fighter->MaxEndurance(),
          std::make_shared<Engine::ReadOnlyReactiveProperty<int>>(
              Engine::Select(fighter->ManaCapacityRP(), [](const float& mana) { return static_cast<int>(mana); }),
              fighter->ManaCapacityInt()),
          fighter->MaxManaCapacity(), StatesOf(*fighter),
          std::make_shared<Widgets::CommonHintTypes::FighterArgs>(*fighter, nullptr), false, fighter->IsMiniBoss(),
          fighter)
{
}

} // namespace Game::Presentation::Views
