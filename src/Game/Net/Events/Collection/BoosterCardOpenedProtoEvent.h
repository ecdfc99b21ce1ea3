/*
 * Carries the reward of one opened card, addressed by booster kind and card index. Processing
 * finds the booster by its kind, checks the index against its cards and opens that card with the
 * reward.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 41: the reward of one card of a booster or board chest.
class BoosterCardOpenedProtoEvent final
    : public AbstractProtoEvent<BoosterCardOpenedProtoEvent, PBoosterCardOpenedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBoosterCardOpenedProtoEvent> Case{
        PProtoEvent::kBoosterCardOpenedProtoEvent, &PProtoEvent::boostercardopenedprotoevent,
        &PProtoEvent::mutable_boostercardopenedprotoevent};

    explicit BoosterCardOpenedProtoEvent(PBoosterCardOpenedProtoEvent payload) : AbstractProtoEvent(std::move(payload))
    {
    }

    // The index counts from 0 and is not checked here: a wrong one is only noticed on processing,
    // where it throws. For a booster of 3 cards the valid values are 0 to 2.
    static PProtoEventArgs Local_CreateProtoEvent(std::optional<std::string> boosterKind, std::int32_t cardIndex,
                                                  PRewardCard rewardCard)
    {
        return PProtoEventArgs(
            Local_CreateEnvelope(Local_CreateProtoSelf(std::move(boosterKind), cardIndex, std::move(rewardCard))));
    }

protected:
    void InternalProcess() override;

private:
    static PBoosterCardOpenedProtoEvent Local_CreateProtoSelf(std::optional<std::string> boosterKind,
                                                              std::int32_t cardIndex, PRewardCard rewardCard)
    {
        PBoosterCardOpenedProtoEvent payload;
        // The payload field takes a plain string, so an absent kind is written as an empty one and
        // the two can no longer be told apart afterwards.
        payload.set_boosterkind(boosterKind ? std::move(*boosterKind) : std::string());
        payload.set_cardindex(cardIndex);
        *payload.mutable_rewardcard() = std::move(rewardCard);
        return payload;
    }
};

} // namespace Game
