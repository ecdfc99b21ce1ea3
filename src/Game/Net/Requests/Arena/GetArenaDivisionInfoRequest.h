/*
 * Builds a request whose message is empty and whose options travel beside it as local data. The
 * constructor gives both to AbstractRequest, which moves the message into the envelope and keeps
 * the record apart, where _LocalData exposes it. The record therefore never becomes part of the
 * protobuf message.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

class GameDictionary;

// What only the local answer of `GetArenaDivisionInfoRequest` reads; never sent.
struct GetArenaDivisionInfoRequestLocalData final : IRequestLocalData {
    GetArenaDivisionInfoRequestLocalData() = default;
    GetArenaDivisionInfoRequestLocalData(bool isNeedRegeneration, std::optional<int> overrideArenaLeague,
                                         std::optional<double> overrideArenaPointsChangedTime)
        : IsNeedRegeneration(isNeedRegeneration), OverrideArenaLeague(overrideArenaLeague),
          OverrideArenaPointsChangedTime(overrideArenaPointsChangedTime)
    {
    }

    bool IsNeedRegeneration = false;
    // Empty means that no league is given, which differs from a given league of 0.
    std::optional<int> OverrideArenaLeague;
    std::optional<double> OverrideArenaPointsChangedTime;

    std::string ToString() const override
    {
        // Doubled braces print as single ones. An empty option prints as nothing after its equals
        // sign, so it can be told from a zero: a league of 3 gives "OverrideArenaLeague = 3", no
        // league gives "OverrideArenaLeague = ".
        return fmt::format(
            "LocalData {{ IsNeedRegeneration = {0}, OverrideArenaLeague = {1}, OverrideArenaPointsChangedTime = {2} }}",
            ProtoTexts::BoolText(IsNeedRegeneration),
            OverrideArenaLeague ? fmt::format("{}", *OverrideArenaLeague) : std::string(),
            OverrideArenaPointsChangedTime ? fmt::format("{}", *OverrideArenaPointsChangedTime) : std::string());
    }
};

// Asks for the standings of the player's arena division.
class GetArenaDivisionInfoRequest final
    : public AbstractRequest<GetArenaDivisionInfoRequest, PGetArenaDivisionInfoRequest,
                             GetArenaDivisionInfoRequestLocalData> {
public:
    using LocalData = GetArenaDivisionInfoRequestLocalData;

    static constexpr EnvelopeCase<PRequest, PGetArenaDivisionInfoRequest> Case{
        PRequest::kGetArenaDivisionInfoRequest, &PRequest::getarenadivisioninforequest,
        &PRequest::mutable_getarenadivisioninforequest};

    // Leaving the argument out gives a request with no record at all, not one with default values;
    // code reading _LocalData has to check for that.
    explicit GetArenaDivisionInfoRequest(std::optional<LocalData> localData = std::nullopt)
        : AbstractRequest(CreateProto(), std::move(localData))
    {
    }

    static PGetArenaDivisionInfoRequest CreateProto()
    {
        PGetArenaDivisionInfoRequest message;
        return message;
    }

    bool IsBackground() const override { return true; }
};

} // namespace Game
