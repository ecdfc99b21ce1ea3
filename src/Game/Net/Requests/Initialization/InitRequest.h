#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Asks for the player record, the design data and the server time.
class InitRequest final : public AbstractRequest<InitRequest, PInitRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PInitRequest> Case{PRequest::kInitRequest, &PRequest::initrequest,
                                                               &PRequest::mutable_initrequest};

    InitRequest() : AbstractRequest(CreateProto()) {}

    static PInitRequest CreateProto()
    {
        PInitRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
