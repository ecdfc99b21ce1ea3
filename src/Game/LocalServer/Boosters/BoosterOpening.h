#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "game_proto.pb.h"

namespace Game {

// The local rules of opening a booster's cards: the events a game server would answer, computed against the player
// as the answer has left it so far (the answer's context) and the booster tables. The first `OpenableCount` cards
// of a booster open for free; each card beyond costs one booster charge price. The model is not changed here: the
// events do that when applied. Dropping a board chest opens it through the same rules (the removal's builder).
class BoosterOpening {
public:
    // The extra cards of an opening cost more than the player holds. Nothing is opened or charged; the local
    // answer is an error answer with this text (and an answer that runs the opening inside is refused with it).
    class NotEnoughChargesError : public LocalAnswerRefusal {
    public:
        using LocalAnswerRefusal::LocalAnswerRefusal;
    };

    // Opens the card at `cardIndex`, or every closed card when none is given: per opened card its opened event
    // and its reward's events, then for an extra card the charged resource's new count; at the end stage 190
    // for a player below it. Cards already opened are skipped with a warning. A kind the player lacks fails in
    // the player model, an index outside the booster with IndexOutOfRangeException.
    // The rewards continue the answer's running totals, and the context is brought up to date with the rewards
    // and the charges.
    static std::vector<PProtoEvent> OpenCards(const LocalServerTables& data, LocalAnswerContext& context,
                                              const std::string& boosterKind, std::optional<std::int32_t> cardIndex);
};

} // namespace Game
