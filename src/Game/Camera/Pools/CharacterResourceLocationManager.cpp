/*
 * Turns a character kind into its template's address and leaves downloading the dependencies to
 * AddressablesLoader.
 */
#include "Game/Camera/Pools/CharacterResourceLocationManager.h"

#include "Game/Camera/Assets/AddressablesLoader.h"

namespace Game {

Engine::Task<> CharacterResourceLocationManager::PreloadCharacter(const std::string& kind, bool blocked)
{
    return AddressablesLoader::DownloadDependenciesAsync(AddressOfKind(kind), blocked);
}

} // namespace Game
