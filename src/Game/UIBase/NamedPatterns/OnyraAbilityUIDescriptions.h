#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Game {

// One level of a special skill's description: its text (or key) and what changed at it. JSON
// {"Level", "Description", "WhatsNew"}.
struct OnyraAbilityLevelUIDescription {
    int Level = 0;
    std::string Description;
    std::string WhatsNew;
};

// One line of a special skill's description, indented when `Tab`. JSON {"mark", "text", "tab"}.
struct OnyraAbilityLineUIDescription {
    std::string Mark;
    std::string Text;
    bool Tab = false;
};

void from_json(const nlohmann::json& json, OnyraAbilityLevelUIDescription& record);
void from_json(const nlohmann::json& json, OnyraAbilityLineUIDescription& record);

} // namespace Game
