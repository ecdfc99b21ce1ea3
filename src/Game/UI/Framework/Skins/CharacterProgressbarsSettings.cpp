/*
 * Finds the settings assets with the skins of the bars over characters and fills the skins from an
 * asset's JSON; finding no asset at all is an error.
 */
#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"

#include <nlohmann/json.hpp>

#include "Game/Global/SettingsFields.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

std::vector<std::shared_ptr<CharacterProgressbarsSettings>> CharacterProgressbarsSettings::GetSuitableObjects()
{
    auto found = LoadFromResourcesByClassName();
    if (found.empty()) throw KeyNotFoundException(std::string("There is no settings asset in '") + Path + "'");
    return found;
}

void CharacterProgressbarsSettings::Deserialize(const nlohmann::json& json)
{
    namespace F = SettingsFields;
    F::RequireObject(json, "CharacterProgressbarsSettings");
    // Ties each JSON key to the member it fills, so one loop reads them alike; a new skin needs
    // its pair here.
    const std::pair<const char*, CharacterProgressbarSkin*> skins[] = {
        {"playerHealthProgressbarSkin", &playerHealthProgressbarSkin},
        {"enemyHealthProgressbarSkin", &enemyHealthProgressbarSkin},
        {"enduranceProgressbarSkin", &enduranceProgressbarSkin},
        {"manaProgressbarSkin", &manaProgressbarSkin},
    };
    for (const auto& [name, skin] : skins) {
        const auto it = json.find(name);
        // A skin left out keeps the strings it has, while one present but not an object, such as a
        // number, fails with its path and key.
        if (it == json.end()) continue;
        if (!it->is_object()) throw ArgumentException(std::string(Path) + "." + name + ": an object is expected");
        F::Read(*it, "backgroundStr", skin->backgroundStr);
        F::Read(*it, "barStr", skin->barStr);
    }
}

} // namespace Game
