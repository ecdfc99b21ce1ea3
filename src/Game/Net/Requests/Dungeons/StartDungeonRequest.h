/*
 * Carries the dungeon's kind and the chosen difficulty, both of which the local handler needs to
 * create the run.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Enters a dungeon at a difficulty.
class StartDungeonRequest final : public AbstractRequest<StartDungeonRequest, PStartDungeonRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PStartDungeonRequest> Case{
        PRequest::kStartDungeonRequest, &PRequest::startdungeonrequest, &PRequest::mutable_startdungeonrequest};

    StartDungeonRequest(std::string dungeonKind, PDungeonDifficult difficult)
        : AbstractRequest(CreateProto(std::move(dungeonKind), difficult))
    {
    }

    static PStartDungeonRequest CreateProto(std::string dungeonKind, PDungeonDifficult difficult)
    {
        PStartDungeonRequest message;
        // The local handler reads this kind twice, to create the run and to find the quests that
        // count the entry, so both work from the same value.
        message.set_dungeonkind(std::move(dungeonKind));
        message.set_difficult(difficult);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
