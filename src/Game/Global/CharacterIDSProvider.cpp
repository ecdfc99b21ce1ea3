/*
 * Hands out increasing 32-bit ids and remembers the kind each was given for. One mutex guards the
 * counter and the map together, so an id is already recorded when its caller receives it.
 */
#include "Game/Global/CharacterIDSProvider.h"

#include <limits>

#include "Game/Utils/Exceptions.h"

namespace Game {

std::int32_t CharacterIdRegistry::GetID(std::string_view kind)
{
    const std::lock_guard lock(mutex);
    // The 64-bit counter can step to 2147483648 after the largest id is given, so this test sees
    // exhaustion without a signed overflow.
    if (nextId > std::numeric_limits<std::int32_t>::max())
        throw InvalidOperationException("Every character id is taken; ids do not wrap");
    const auto id = static_cast<std::int32_t>(nextId++);
    idsDebugInfo.insert_or_assign(id, std::string(kind));
    return id;
}

std::string CharacterIdRegistry::KindById(std::int32_t id) const
{
    const std::lock_guard lock(mutex);
    const auto it = idsDebugInfo.find(id);
    if (it == idsDebugInfo.end())
        throw KeyNotFoundException("The given key '" + std::to_string(id) + "' was not present in the dictionary.");
    return it->second;
}

CharacterIdRegistry& CharacterIDSProvider::Ids()
{
    static CharacterIdRegistry ids;
    return ids;
}

} // namespace Game
