#include "Game/Model/User/GlobalEvents.h"

namespace Game {

GlobalEvents::GlobalEvents()
    : petHealthChanged(std::make_unique<Engine::Subject<PetHealthChangedEventArgs>>()),
      skillEnergyChanged(std::make_unique<Engine::Subject<SkillEnergyChangedEventArgs>>())
{
}

void GlobalEvents::FirePetHealthChanged(const PetHealthChangedEventArgs& e)
{
    petHealthChanged->OnNext(e);
}

void GlobalEvents::FireSkillEnergyChanged(const SkillEnergyChangedEventArgs& e)
{
    skillEnergyChanged->OnNext(e);
}

void GlobalEvents::ClearSingleton()
{
    // Completing ends every subscription; the subjects stay in place for anyone still holding the hub.
    petHealthChanged->OnCompleted();
    skillEnergyChanged->OnCompleted();
    ObjectSingleton::ClearSingleton();
}

} // namespace Game
