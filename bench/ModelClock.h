#pragma once

// The model clock of the benchmarks that run the player model: a device clock fixed at 10,000 s, the model time on
// a scheduler of its own, started at a server time of 1,000 s; the device clock is given back at the end.

#include "Game/Model/User/ModelTime.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Bench {

class ModelClock {
public:
    ModelClock()
    {
        previous = Game::ModelTime::SetDeviceClock([] { return 10'000.0; });
        Game::ModelTime::Singleton().SetTickableGroup(
            &scheduler.GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime));
        Game::ModelTime::Singleton().Init(1000);
    }
    ~ModelClock() { Game::ModelTime::SetDeviceClock(previous); }
    ModelClock(const ModelClock&) = delete;
    ModelClock& operator=(const ModelClock&) = delete;

private:
    Game::TickableManager scheduler;
    Game::ModelTime::DeviceClock previous;
};

} // namespace Bench
