#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// The divisions the local server keeps for its own arena, handed over beside the division event. The local
// server, whose state they are, makes the record and keeps them itself when the event is applied.
struct ArenaDivisionInfoChangedProtoEventLocalData : IProtoEventLocalData {
    // A missing division is an ArgumentNullException of "myDivision", missing others one of "otherDivisions".
    ArenaDivisionInfoChangedProtoEventLocalData(std::optional<PArenaDivisionInfo> myDivision,
                                                std::optional<std::vector<PArenaDivisionInfo>> otherDivisions);

    PArenaDivisionInfo MyDivision;
    std::vector<PArenaDivisionInfo> OtherDivisions;

    // Hands the divisions to the local server's own state.
    virtual void KeepDivisions() const = 0;

    // "LocalData { MyDivision = {...}, OtherDivisions = [...] }"
    std::string ToString() const final;
};

// Case 74: the player's arena division with its users; in local mode also the local server's own divisions.
class ArenaDivisionInfoChangedProtoEvent final
    : public AbstractProtoEvent<ArenaDivisionInfoChangedProtoEvent, PArenaDivisionInfoChangedProtoEvent,
                                ArenaDivisionInfoChangedProtoEventLocalData> {
public:
    using LocalData = ArenaDivisionInfoChangedProtoEventLocalData;

    static constexpr EnvelopeCase<PProtoEvent, PArenaDivisionInfoChangedProtoEvent> Case{
        PProtoEvent::kArenaDivisionInfoChangedProtoEvent, &PProtoEvent::arenadivisioninfochangedprotoevent,
        &PProtoEvent::mutable_arenadivisioninfochangedprotoevent};

    explicit ArenaDivisionInfoChangedProtoEvent(PArenaDivisionInfoChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static PProtoEventArgs Local_CreateProtoEvent(PArenaDivisionInfo arenaDivisionInfo,
                                                  std::shared_ptr<const LocalData> localData)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(arenaDivisionInfo))),
                               std::move(localData));
    }

protected:
    void InternalProcess() override;

private:
    static PArenaDivisionInfoChangedProtoEvent Local_CreateProtoSelf(PArenaDivisionInfo arenaDivisionInfo)
    {
        PArenaDivisionInfoChangedProtoEvent payload;
        *payload.mutable_arenadivisioninfo() = std::move(arenaDivisionInfo);
        return payload;
    }
};

} // namespace Game
