/*
 * Reads the two description records from JSON, replacing absent keys by defaults.
 */
#include "Game/UIBase/NamedPatterns/OnyraAbilityUIDescriptions.h"

namespace Game {

void from_json(const nlohmann::json& json, OnyraAbilityLevelUIDescription& record)
{
    // The default covers only an absent key; a null or a value of another type throws.
    record.Level = json.value("Level", 0);
    record.Description = json.value("Description", std::string());
    record.WhatsNew = json.value("WhatsNew", std::string());
}

void from_json(const nlohmann::json& json, OnyraAbilityLineUIDescription& record)
{
    record.Mark = json.value("mark", std::string());
    record.Text = json.value("text", std::string());
    record.Tab = json.value("tab", false);
}

} // namespace Game
