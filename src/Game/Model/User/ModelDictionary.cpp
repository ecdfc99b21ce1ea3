/*
 * Hands out the shared design dictionary as an owning pointer, and throws instead of returning
 * null.
 */
#include "Game/Model/User/ModelDictionary.h"

#include "Game/Utils/Exceptions.h"

namespace Game {

DictionaryRef CurrentDictionary()
{
    auto dictionary = GameDictionaryHolder::SharedGameDictionary();
    if (!dictionary) throw InvalidOperationException("GameDictionary is not initialized");
    return dictionary;
}

} // namespace Game
