#pragma once

#include <cstdint>
#include <stdexcept>

namespace Game {
class CharacterIdRegistry;
}

namespace Game::Presentation::Views {

// A character view looked up by an id nobody registered: "CharacterView with '<id>:<kind>' not found", the
// kind as the id registry knows it, or "?" for an id the registry never handed out (the error must still come
// out as itself, not as the registry's missing key).
class CharacterViewNotFound : public std::runtime_error {
public:
    explicit CharacterViewNotFound(std::int32_t id);
    CharacterViewNotFound(std::int32_t id, const CharacterIdRegistry& ids);

    std::int32_t Id() const { return id; }

private:
    std::int32_t id;
};

} // namespace Game::Presentation::Views
