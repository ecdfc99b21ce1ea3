/*
 * Gathers the outcome of a battle into one message. The constructor takes its arguments by value
 * and moves them through CreateProto, and AbstractRequest then moves the finished message into its
 * envelope, so the request is complete once constructed and is read through ProtoData.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports a finished battle: the same arguments as at the start, the result, both sides' health, the special cards'
// energy, the wave and the statistics (none: the message carries no statistics).
class FinishBattleRequest final : public AbstractRequest<FinishBattleRequest, PFinishBattleRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PFinishBattleRequest> Case{
        PRequest::kFinishBattleRequest, &PRequest::finishbattlerequest, &PRequest::mutable_finishbattlerequest};

    // Both health lists have the same type, so the compiler does not notice when they are swapped;
    // the player's comes first.
    FinishBattleRequest(PBattleArgs battleArgs, PBattleResult result, std::vector<PBattlePetHP> playerPetHP,
                        std::vector<PBattlePetHP> enemyPetHP, std::vector<PBattleOnyraCard> myOnyraCards,
                        std::int32_t waveId, std::optional<PBattleStats> stats)
        : AbstractRequest(CreateProto(std::move(battleArgs), result, std::move(playerPetHP), std::move(enemyPetHP),
                                      std::move(myOnyraCards), waveId, std::move(stats)))
    {
    }

    static PFinishBattleRequest CreateProto(PBattleArgs battleArgs, PBattleResult result,
                                            std::vector<PBattlePetHP> playerPetHP, std::vector<PBattlePetHP> enemyPetHP,
                                            std::vector<PBattleOnyraCard> myOnyraCards, std::int32_t waveId,
                                            std::optional<PBattleStats> stats)
    {
        PFinishBattleRequest message;
        *message.mutable_battleargs() = std::move(battleArgs);
        message.set_battleresult(result);
        // Each list is moved over entry by entry in its given order, and an empty one leaves its
        // field empty. Lengths are not compared with one another.
        for (auto& item : playerPetHP) *message.add_playerpethp() = std::move(item);
        for (auto& item : enemyPetHP) *message.add_enemypethp() = std::move(item);
        for (auto& item : myOnyraCards) *message.add_myonyracards() = std::move(item);
        message.set_waveid(waveId);
        // Calling mutable_stats would mark the field as present, so it is touched only when there
        // are statistics. Absent ones can then be told from statistics that are all zero.
        if (stats) *message.mutable_stats() = std::move(*stats);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
