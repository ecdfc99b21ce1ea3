#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// What the local server hands over when its clock moves: the seconds it moved by. The clock is the local
// server's own: it makes the record and moves its clock itself when the event is applied.
struct TimeChangedProtoEventLocalData : IProtoEventLocalData {
    explicit TimeChangedProtoEventLocalData(std::uint64_t delta) : Delta(delta) {}

    std::uint64_t Delta = 0;

    // Moves the local server's clock on by Delta; each time the event is processed.
    virtual void MoveLocalServerClock() const = 0;

    std::string ToString() const final { return "LocalData { Delta = " + std::to_string(Delta) + " }"; }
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
    // Model time restarts from ServerTime; with local data the local server's clock moves on by Delta (each time
    // the event is processed; what fails there fails the event).
    void InternalProcess() override;
};

} // namespace Game
