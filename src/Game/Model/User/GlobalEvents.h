#pragma once

#include <memory>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

class Pet;
class Skill;

struct PetHealthChangedEventArgs {
    std::shared_ptr<Game::Pet> Pet;
    // Stored health after minus before.
    int DeltaHealth = 0;
};

struct SkillEnergyChangedEventArgs {
    std::shared_ptr<Game::Skill> Skill;
    // Stored energy after minus before.
    int DeltaEnergy = 0;
};

// Health changes of pets and energy changes of special cards, raised by the pets and cards themselves (so it
// lives apart from the player model). The soft restart clears it; the next access makes a fresh hub.
class GlobalEvents final : public ObjectSingleton<GlobalEvents> {
public:
    GlobalEvents();

    const Engine::IObservable<PetHealthChangedEventArgs>& PetHealthChanged() const { return *petHealthChanged; }
    const Engine::IObservable<SkillEnergyChangedEventArgs>& SkillEnergyChanged() const { return *skillEnergyChanged; }

    void FirePetHealthChanged(const PetHealthChangedEventArgs& e);
    void FireSkillEnergyChanged(const SkillEnergyChangedEventArgs& e);

    // Ends both streams' subscriptions, then clears the singleton.
    void ClearSingleton() override;

private:
    std::unique_ptr<Engine::Subject<PetHealthChangedEventArgs>> petHealthChanged;
    std::unique_ptr<Engine::Subject<SkillEnergyChangedEventArgs>> skillEnergyChanged;
};

} // namespace Game
