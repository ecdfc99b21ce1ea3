#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// What the local server hands over when its clock moves: the seconds it moved by.
struct TimeChangedProtoEventLocalData final : IProtoEventLocalData {
    explicit TimeChangedProtoEventLocalData(std::uint64_t delta) : Delta(delta) {}

    std::uint64_t Delta = 0;

    std::string ToString() const override { return "LocalData { Delta = " + std::to_string(Delta) + " }"; }
};

// Case 5: the server's time changed (a debug time request, say); the model clock restarts from it.
class TimeChangedProtoEvent final
    : public AbstractProtoEvent<TimeChangedProtoEvent, PTimeChangedProtoEvent, TimeChangedProtoEventLocalData> {
public:
    using LocalData = TimeChangedProtoEventLocalData;

    static constexpr EnvelopeCase<PProtoEvent, PTimeChangedProtoEvent> Case{
        PProtoEvent::kTimeChangedProtoEvent, &PProtoEvent::timechangedprotoevent,
        &PProtoEvent::mutable_timechangedprotoevent};

    explicit TimeChangedProtoEvent(PTimeChangedProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(double serverTime, std::shared_ptr<const LocalData> localData);

protected:
    // Model time restarts from ServerTime; with local data the current local server user's offset grows by
    // Delta (each time the event is processed). Local data without a local server user is an
    // InvalidOperationException, an offset past 64 bits an OverflowException; both leave the offset as it was.
    void InternalProcess() override;
};

} // namespace Game
