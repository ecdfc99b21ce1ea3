#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game_proto.base_card.pb.h"

namespace Game {
class Logger;
}

// Turns the player's booster cards into the card models of the booster dialog and names card kinds for the
// shop's item texts. A namespace so that the card mapping, which needs the dialog's models, can join it from
// the UI's own library; the names need only the translation tables.
namespace Game::BoosterCardToViewModelMapper {

const Logger& logger();

// The translated name of a card kind: Star and OnyraCard translate the kind, Ability "ab_" + kind, Passive
// "passive_" + kind; another type logs the error "GetName: unexpected cardType=..." and translates the kind.
// A missing translation is logged by the translator. With a count, " x{count}" follows unless it is 1.
std::string GetName(PBaseCardType cardType, std::string_view kind, std::optional<int> count);

} // namespace Game::BoosterCardToViewModelMapper
