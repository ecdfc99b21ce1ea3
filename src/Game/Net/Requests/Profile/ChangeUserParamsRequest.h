/*
 * Carries one key and its value as text. The local answer adds the pair to the user model and then
 * sends back the whole parameter map, not just this pair.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Stores one player parameter.
class ChangeUserParamsRequest final : public AbstractRequest<ChangeUserParamsRequest, PChangeUserParamsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PChangeUserParamsRequest> Case{PRequest::kChangeUserParamsRequest,
                                                                           &PRequest::changeuserparamsrequest,
                                                                           &PRequest::mutable_changeuserparamsrequest};

    // Key first, then value: the types are the same, so the compiler does not catch a swap.
    // Neither string is checked here, and an empty one is sent as it is.
    ChangeUserParamsRequest(std::string key, std::string value)
        : AbstractRequest(CreateProto(std::move(key), std::move(value)))
    {
    }

    static PChangeUserParamsRequest CreateProto(std::string key, std::string value)
    {
        PChangeUserParamsRequest message;
        message.set_key(std::move(key));
        message.set_value(std::move(value));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
