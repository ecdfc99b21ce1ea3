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
        for (auto& item : playerPetHP) *message.add_playerpethp() = std::move(item);
        for (auto& item : enemyPetHP) *message.add_enemypethp() = std::move(item);
        for (auto& item : myOnyraCards) *message.add_myonyracards() = std::move(item);
        message.set_waveid(waveId);
        if (stats) *message.mutable_stats() = std::move(*stats);
        return message;
    }

    bool IsBackground() const override { return false; }
    // Arena counters, the health and energy left, the closing of the battle with its quest items and prizes, the
    // quests, then the arena's defence alert.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;

private:
    std::vector<PProtoEventArgs> Local_TryCreateQuestEvents(LocalAnswerContext& context,
                                                            std::vector<PQuestItem>& questItems) const;
    // What is missing for the prize (a current dungeon or patrol room), or none.
    std::optional<std::string> Local_BattlePrizeEvents(LocalAnswerContext& context,
                                                       std::vector<PProtoEventArgs>& events,
                                                       std::vector<PRewardCard>& rewards) const;
    void Local_TryAddArenaPoints(bool isMyUserAttacker, std::uint32_t newPassedDefenses,
                                 const LocalAnswerContext& context, std::string& winnerId,
                                 std::optional<std::uint32_t>& winnerDeltaPoints) const;
    void Local_TryArenaDefenseAlert(std::vector<PProtoEventArgs>& events, bool isMyUserAttacker,
                                    const LocalAnswerContext& context, const std::string& winnerId,
                                    std::optional<std::uint32_t> winnerDeltaPoints) const;
};

} // namespace Game
