#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Game::BattleSimulator {

// The status line of the balance series, as the panel is to show it: a text and, for an error, its colour (a
// rich-text colour name). The balance tool prints the text; a panel shows RichText.
struct SimulationStatus {
    std::string Text;
    std::optional<std::string> Colour;

    // The text in the colour's rich-text markup ("<color=red>...</color>"), or the plain text.
    std::string RichText() const;

    // Fewer kinds chosen than two teams need: no series can be made. Red.
    static SimulationStatus TooFewFighters();
    // The error when `kinds` kinds cannot make two teams of `teamSize`; none when they can.
    static std::optional<SimulationStatus> CheckSelection(int kinds, int teamSize);
    // "Battles: {0}" before the run.
    static SimulationStatus Battles(std::int64_t battles);
    // "Simulated {0} of {1} [bps:{2}]" while it runs.
    static SimulationStatus Simulated(std::int64_t simulated, std::int64_t battles, std::int64_t battlesPerSecond);
    // "Simulation finished {0} / {1}" once it ended.
    static SimulationStatus Finished(std::int64_t simulated, std::int64_t battles);

    bool operator==(const SimulationStatus&) const = default;
};

} // namespace Game::BattleSimulator
