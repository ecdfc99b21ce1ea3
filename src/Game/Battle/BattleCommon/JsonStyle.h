#pragma once

namespace Game::BattleCommon {

// How a JSON writer writes the battle's values. The default is the plain form; the battle configuration
// dump writes enumerations by name, and the battle dump also wraps values whose type differs from their
// declared type in an object naming that type.
struct JsonStyle {
    bool enumsByName = false;
    bool typeNames = false;

    static constexpr JsonStyle Plain() { return {}; }
    static constexpr JsonStyle ConfigDump() { return {true, false}; }
    static constexpr JsonStyle BattleDump() { return {true, true}; }
};

} // namespace Game::BattleCommon
