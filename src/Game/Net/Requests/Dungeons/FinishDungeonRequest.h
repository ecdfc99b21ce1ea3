/*
 * Reports the end of a dungeon run: which dungeon it was and whether the player won.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Leaves the dungeon run, won or not.
class FinishDungeonRequest final : public AbstractRequest<FinishDungeonRequest, PFinishDungeonRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PFinishDungeonRequest> Case{
        PRequest::kFinishDungeonRequest, &PRequest::finishdungeonrequest, &PRequest::mutable_finishdungeonrequest};

    FinishDungeonRequest(std::string kind, bool isWin) : AbstractRequest(CreateProto(std::move(kind), isWin)) {}

    static PFinishDungeonRequest CreateProto(std::string kind, bool isWin)
    {
        PFinishDungeonRequest message;
        message.set_kind(std::move(kind));
        // The result is the caller's word and is sent for a lost run as well, so leaving without a
        // win uses this same request with false.
        message.set_iswin(isWin);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
