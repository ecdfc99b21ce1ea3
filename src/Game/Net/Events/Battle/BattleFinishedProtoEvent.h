#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 401: a battle ended. Its quest items, rewards and statistics are for the result dialog, which reads them
// from the answer; the model's changes come as other events: this changes nothing.
class BattleFinishedProtoEvent final : public AbstractProtoEvent<BattleFinishedProtoEvent, PBattleFinishedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBattleFinishedProtoEvent> Case{
        PProtoEvent::kBattleFinishedProtoEvent, &PProtoEvent::battlefinishedprotoevent,
        &PProtoEvent::mutable_battlefinishedprotoevent};

    explicit BattleFinishedProtoEvent(PBattleFinishedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The statistics are the battle's own, as its end reported them: the result dialog shows them.
    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PQuestItem> questItems, std::vector<PRewardCard> rewards,
                                                  const std::vector<std::string>& chests, PBattleStats stats = {})
    {
        return PProtoEventArgs(Local_CreateEnvelope(
            Local_CreateProtoSelf(std::move(questItems), std::move(rewards), chests, std::move(stats))));
    }

protected:
    void InternalProcess() override;

private:
    static PBattleFinishedProtoEvent Local_CreateProtoSelf(std::vector<PQuestItem> questItems,
                                                           std::vector<PRewardCard> rewards,
                                                           const std::vector<std::string>& chests, PBattleStats stats)
    {
        PBattleFinishedProtoEvent payload;
        for (auto& item : questItems) *payload.add_qitems() = std::move(item);
        for (auto& reward : rewards) *payload.add_rewards() = std::move(reward);
        *payload.mutable_stats() = std::move(stats);
        // The message has no field for the chest kinds.
        static_cast<void>(chests);
        return payload;
    }
};

} // namespace Game
