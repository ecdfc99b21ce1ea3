#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 100: one of the two bottles (the elixir or the energy crystal).
class BottleChangedProtoEvent final : public AbstractProtoEvent<BottleChangedProtoEvent, PBottleChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PBottleChangedProtoEvent> Case{
        PProtoEvent::kBottleChangedProtoEvent, &PProtoEvent::bottlechangedprotoevent,
        &PProtoEvent::mutable_bottlechangedprotoevent};

    explicit BottleChangedProtoEvent(PBottleChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    // The bottle at `currentValue` as the answer leaves it: no recovery end time when full at the answer's
    // level, else the recovery already running, else one starting at `nowTime` (model time by default).
    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      PBottleType bottleType, std::int32_t currentValue,
                                                                      std::optional<double> nowTime = std::nullopt);
    // `nowTime` plus the bottle's reset cooldown.
    static double Local_CalcRecoveryEndTime(double nowTime, PBottleType bottleType);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
    static PProtoEventArgs Local_CreateProtoEvent(PBottle bottle)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(bottle))));
    }

    static PBottleChangedProtoEvent Local_CreateProtoSelf(PBottle bottle)
    {
        PBottleChangedProtoEvent payload;
        *payload.mutable_bottle() = std::move(bottle);
        return payload;
    }
};

} // namespace Game
