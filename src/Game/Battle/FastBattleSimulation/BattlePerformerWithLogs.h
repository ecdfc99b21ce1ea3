#pragma once

#include <memory>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Battle/FastBattleSimulation/BattlePerfomer.h"
#include "Game/Battle/FastBattleSimulation/Simulator.h"

namespace Game::FastSimulation {

namespace Detail {
// The simulator (with its tick log) and the headless performer a logging performer wraps, made before it.
struct SimulationParts {
    explicit SimulationParts(std::shared_ptr<DataContainer> data) : ownPerformer(ownSimulator, std::move(data)) {}
    Simulator ownSimulator{true};
    BattlePerfomer ownPerformer;
};
} // namespace Detail

// A battle computed headless and recorded: the logging performer over a headless performer on its own
// simulator. Start the battle with it, Run, then make the dump from its log and tick log. With a dump given,
// every call of the replay is compared with the dump's records.
class BattlePerformerWithLogs final : private Detail::SimulationParts,
                                      public BattleLogic::Debug::BattleDebugPerformer<BattlePerfomer>,
                                      public BattleLogic::Debug::IPerformerLogsHolder {
public:
    explicit BattlePerformerWithLogs(std::shared_ptr<DataContainer> data,
                                     std::shared_ptr<const BattleLogic::Debug::BattleDump> dump = nullptr)
        : Detail::SimulationParts(std::move(data)), BattleDebugPerformer<BattlePerfomer>(ownPerformer, std::move(dump))
    {
    }

    // Runs the simulator until no event waits or it is stopped: the battle's awaits all complete inside.
    void Run() { ownSimulator.Run(); }
    Simulator& GetSimulator() { return ownSimulator; }
    const std::vector<float>* TicksLog() const override { return ownSimulator.TicksLog(); }
};

} // namespace Game::FastSimulation
