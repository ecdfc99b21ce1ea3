/*
 * Carries the battle data, or its absence, through a protobuf envelope to the user. Absence is
 * expressed by leaving the message field unset, and the maker and InternalProcess both rely on
 * that convention.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 150: the battle in progress, or none (no data: the battle is over).
class CurrentBattleDataChangedProtoEvent final
    : public AbstractProtoEvent<CurrentBattleDataChangedProtoEvent, PCurrentBattleDataChangedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PCurrentBattleDataChangedProtoEvent> Case{
        PProtoEvent::kCurrentBattleDataChangedProtoEvent, &PProtoEvent::currentbattledatachangedprotoevent,
        &PProtoEvent::mutable_currentbattledatachangedprotoevent};

    explicit CurrentBattleDataChangedProtoEvent(PCurrentBattleDataChangedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    // Pass nullopt to report that there is no battle. A default-constructed PCurrentBattleData is
    // not the same thing, as it counts as present data.
    static PProtoEventArgs Local_CreateProtoEvent(std::optional<PCurrentBattleData> currentBattleData)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(currentBattleData))));
    }

protected:
    void InternalProcess() override;

private:
    static PCurrentBattleDataChangedProtoEvent
    Local_CreateProtoSelf(std::optional<PCurrentBattleData> currentBattleData)
    {
        PCurrentBattleDataChangedProtoEvent payload;
        // Calling mutable_currentbattledata() alone already marks the field as present, so it must
        // stay behind the test. Otherwise has_currentbattledata() would be true on the processing
        // side even with no battle.
        if (currentBattleData) *payload.mutable_currentbattledata() = std::move(*currentBattleData);
        return payload;
    }
};

} // namespace Game
