/*
 * Builds the request to enter a map level out of a map kind and a level type, and hands the
 * message to the AbstractRequest base.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Enters a map level; `IsDungeon` is set exactly for a dungeon level.
class LoadLevelRequest final : public AbstractRequest<LoadLevelRequest, PLoadLevelRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PLoadLevelRequest> Case{
        PRequest::kLoadLevelRequest, &PRequest::loadlevelrequest, &PRequest::mutable_loadlevelrequest};

    LoadLevelRequest(std::string mapKind, PLevelType levelType)
        : AbstractRequest(CreateProto(std::move(mapKind), levelType))
    {
    }

    static PLoadLevelRequest CreateProto(std::string mapKind, PLevelType levelType)
    {
        PLoadLevelRequest message;
        message.set_mapkind(std::move(mapKind));
        // Both level fields come from the one argument, so they cannot disagree:
        // PLevelType_Dungeon gives true here, and any other level type gives false.
        message.set_isdungeon(levelType == PLevelType_Dungeon);
        message.set_leveltype(levelType);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
