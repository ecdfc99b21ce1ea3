/*
 * Brings the outcome of a dungeon run and its boosters to the dungeon controller, copying the
 * boosters from the payload into a vector at processing.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 502: a dungeon run ends; a won run brings its prizes.
class FinishDungeonProtoEvent final : public AbstractProtoEvent<FinishDungeonProtoEvent, PFinishDungeonProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PFinishDungeonProtoEvent> Case{
        PProtoEvent::kFinishDungeonProtoEvent, &PProtoEvent::finishdungeonprotoevent,
        &PProtoEvent::mutable_finishdungeonprotoevent};

    explicit FinishDungeonProtoEvent(PFinishDungeonProtoEvent payload) : AbstractProtoEvent(std::move(payload)) {}

    static PProtoEventArgs Local_CreateProtoEvent(bool isWin, std::vector<PBooster> prizes)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(isWin, std::move(prizes))));
    }

protected:
    void InternalProcess() override;

private:
    static PFinishDungeonProtoEvent Local_CreateProtoSelf(bool isWin, std::vector<PBooster> prizes)
    {
        PFinishDungeonProtoEvent payload;
        payload.set_iswin(isWin);
        // The prizes are packed whatever isWin says, so leaving them out of a lost run is up to
        // the caller. Order is kept: a vector of three gives entries 0, 1 and 2, and an empty one
        // adds nothing.
        for (auto& prize : prizes) *payload.add_prizes() = std::move(prize);
        return payload;
    }
};

} // namespace Game
