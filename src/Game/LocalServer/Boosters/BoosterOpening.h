#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Model/GameDataCsvParser/GameDataCsvParser.h"
#include "game_proto.pb.h"

namespace Game {

class User;

// The local rules of opening a booster's cards and of dropping a booster: the events a game server would answer,
// computed against the player and the booster tables. The first `OpenableCount` cards of a booster open for free;
// each card beyond costs one booster charge price. Nothing is changed here: the events do that when applied.
class BoosterOpening {
public:
    // The extra cards of an opening cost more than the player holds. Nothing is opened or charged; the local
    // answer is an error answer with this text.
    class NotEnoughChargesError : public std::runtime_error {
    public:
        explicit NotEnoughChargesError(const std::string& message) : std::runtime_error(message) {}
    };

    // Opens the card at `cardIndex`, or every closed card when none is given: per opened card its opened event
    // and its reward's events, then for an extra card the charged resource's new count; at the end stage 190
    // for a player below it. Cards already opened are skipped with a warning. A kind the player lacks fails in
    // the player model, an index outside the booster with IndexOutOfRangeException.
    static std::vector<PProtoEvent> OpenCards(const LocalServerTables& data, const User& user,
                                              const std::string& boosterKind, std::optional<std::int32_t> cardIndex);

    // A board chest first opens all its closed cards (as OpenCards, with the same charges and refusals); then
    // the removal of the kind.
    static std::vector<PProtoEvent> DropBooster(const LocalServerTables& data, const User& user,
                                                const std::string& kind);
};

} // namespace Game
