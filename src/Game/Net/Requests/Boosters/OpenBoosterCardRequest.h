/*
 * Packs a booster kind and an optional card position into the message that
 * OpenBoosterCardRequest::HandleLocal later reads back.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Opens one card of a booster (its position from 0), or all its closed cards when no index is given.
class OpenBoosterCardRequest final : public AbstractRequest<OpenBoosterCardRequest, POpenBoosterCardRequest> {
public:
    static constexpr EnvelopeCase<PRequest, POpenBoosterCardRequest> Case{PRequest::kOpenBoosterCardRequest,
                                                                          &PRequest::openboostercardrequest,
                                                                          &PRequest::mutable_openboostercardrequest};

    OpenBoosterCardRequest(std::optional<std::string> boosterKind, std::optional<std::int32_t> cardIndex)
        : AbstractRequest(CreateProto(std::move(boosterKind), std::move(cardIndex)))
    {
    }

    static POpenBoosterCardRequest CreateProto(std::optional<std::string> boosterKind,
                                               std::optional<std::int32_t> cardIndex)
    {
        POpenBoosterCardRequest message;
        // The field is a plain string, so the receiver can't tell a missing kind from an empty
        // one.
        message.set_boosterkind(boosterKind ? std::move(*boosterKind) : std::string());
        // Calling mutable_cardindex() creates the submessage, and that is what makes
        // has_cardindex() true. An index of 0 is therefore still sent as present; only nullopt
        // leaves the field unset.
        if (cardIndex) message.mutable_cardindex()->set_value(*cardIndex);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
