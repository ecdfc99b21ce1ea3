/*
 * Hands the dungeon record of a starting run to the dungeon controller, the same one that takes
 * the outcome from the finish event.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 501: a dungeon run begins.
class StartDungeonProtoEvent final : public AbstractProtoEvent<StartDungeonProtoEvent, PStartDungeonProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PStartDungeonProtoEvent> Case{
        PProtoEvent::kStartDungeonProtoEvent, &PProtoEvent::startdungeonprotoevent,
        &PProtoEvent::mutable_startdungeonprotoevent};

    explicit StartDungeonProtoEvent(PStartDungeonProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(PDungeon dungeon)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(dungeon))));
    }

protected:
    // Calls SetCurrentDungeon directly, not through StartWithoutAwaiting, so the call has returned
    // before the step ends.
    void InternalProcess() override;

private:
    static PStartDungeonProtoEvent Local_CreateProtoSelf(PDungeon dungeon)
    {
        PStartDungeonProtoEvent payload;
        *payload.mutable_dungeon() = std::move(dungeon);
        return payload;
    }
};

} // namespace Game
