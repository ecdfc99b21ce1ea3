/*
 * Wraps the reward cards of an outright win in the envelope form shared by the server events.
 * Locally, the cards go into a payload, the payload into an envelope and that into the event
 * arguments; the constructor takes the payload when the event object is made.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 902: a debug answer that wins a quest outright: the result dialog shows the battle team and the rewards.
class AdminWinBattleRewardsProtoEvent final
    : public AbstractProtoEvent<AdminWinBattleRewardsProtoEvent, PAdminWinBattleRewardsProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PAdminWinBattleRewardsProtoEvent> Case{
        PProtoEvent::kAdminWinBattleRewardsProtoEvent, &PProtoEvent::adminwinbattlerewardsprotoevent,
        &PProtoEvent::mutable_adminwinbattlerewardsprotoevent};

    explicit AdminWinBattleRewardsProtoEvent(PAdminWinBattleRewardsProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PRewardCard> rewardCards)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(rewardCards))));
    }

protected:
    void InternalProcess() override;

private:
    static PAdminWinBattleRewardsProtoEvent Local_CreateProtoSelf(std::vector<PRewardCard> rewardCards)
    {
        PAdminWinBattleRewardsProtoEvent payload;
        // Each pass appends one entry, so order and duplicates are kept: three cards give three
        // rewards in the same sequence, and an empty vector gives none. The reference is non-const
        // so that the cards can be moved out.
        for (auto& reward : rewardCards) *payload.add_rewards() = std::move(reward);
        return payload;
    }
};

} // namespace Game
