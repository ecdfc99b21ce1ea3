/*
 * Builds the status lines of a run as plain values: each factory fills in a text, and only the
 * too-few-fighters error sets a colour, which RichText later turns into markup.
 */
#include "Game/BattleSimulator/SimulationStatus.h"

#include <fmt/format.h>

#include "Game/BattleSimulator/SimulationLogic.h"

namespace Game::BattleSimulator {

std::string SimulationStatus::RichText() const
{
    // Without a colour the text goes out as it is, with no tag around it.
    if (!Colour) return Text;
    return "<color=" + *Colour + ">" + Text + "</color>";
}

SimulationStatus SimulationStatus::TooFewFighters()
{
    return {"Error: too few fighters", "red"};
}

std::optional<SimulationStatus> SimulationStatus::CheckSelection(int kinds, int teamSize)
{
    // Only a smaller count is refused; exactly as many kinds as needed pass.
    if (kinds < SimulationLogic::NeedFighters(teamSize)) return TooFewFighters();
    return std::nullopt;
}

SimulationStatus SimulationStatus::Battles(std::int64_t battles)
{
    return {fmt::format("Battles: {0}", battles), std::nullopt};
}

SimulationStatus SimulationStatus::Simulated(std::int64_t simulated, std::int64_t battles,
                                             std::int64_t battlesPerSecond)
{
    return {fmt::format("Simulated {0} of {1} [bps:{2}]", simulated, battles, battlesPerSecond), std::nullopt};
}

SimulationStatus SimulationStatus::Finished(std::int64_t simulated, std::int64_t battles)
{
    return {fmt::format("Simulation finished {0} / {1}", simulated, battles), std::nullopt};
}

} // namespace Game::BattleSimulator
