/*
 * Builds the error text for a failed view lookup, asking either the global id provider or a given
 * registry for the kind.
 */
#include "Game/Presentation/Views/CharacterViewNotFound.h"

#include <string>

#include <fmt/format.h>

#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation::Views {

namespace {

template <class KindOf>
std::string Message(std::int32_t id, KindOf kindOf)
{
    // The placeholder survives only a missing key; any other exception from the lookup passes
    // through.
    std::string kind = "?";
    try {
        kind = kindOf(id);
    } catch (const KeyNotFoundException&) {
    }
    // An unregistered id 7 gives "CharacterView with '7:?' not found".
    return fmt::format("CharacterView with '{0}:{1}' not found", id, kind);
}

} // namespace

CharacterViewNotFound::CharacterViewNotFound(std::int32_t id)
    : std::runtime_error(Message(id, [](std::int32_t known) { return CharacterIDSProvider::KindById(known); })), id(id)
{
}

CharacterViewNotFound::CharacterViewNotFound(std::int32_t id, const CharacterIdRegistry& ids)
    : std::runtime_error(Message(id, [&ids](std::int32_t known) { return ids.KindById(known); })), id(id)
{
}

} // namespace Game::Presentation::Views
