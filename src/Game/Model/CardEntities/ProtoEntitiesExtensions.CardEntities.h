#pragma once

#include <cstdint>
#include <string>

#include "game_proto.base_card.pb.h"
#include "game_proto.regenerable_value.pb.h"

// The members of ProtoEntitiesExtensions that read model time.
namespace Game::ProtoEntitiesExtensions {

// A regenerating value that starts growing now: the value, the model time now, mode Regen.
::PRegenerableValue PRegenerableValue_Regen(std::int32_t value);
// A special card (no slot id) whose energy starts regenerating now.
::PBaseCard OnyraCard(std::string kind, std::int32_t level = 1, std::int32_t cards = 0, std::int32_t energy = 0);

} // namespace Game::ProtoEntitiesExtensions
