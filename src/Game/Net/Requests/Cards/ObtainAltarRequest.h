/*
 * Carries no arguments: the envelope's case alone tells the receiver what is asked.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Takes what the altar made.
class ObtainAltarRequest final : public AbstractRequest<ObtainAltarRequest, PObtainAltarRequest> {
public:
    // Since the message is empty, this case number is the request's whole content, and IsSetOn
    // compares exactly it with the envelope's Data_case().
    static constexpr EnvelopeCase<PRequest, PObtainAltarRequest> Case{
        PRequest::kObtainAltarRequest, &PRequest::obtainaltarrequest, &PRequest::mutable_obtainaltarrequest};

    ObtainAltarRequest() : AbstractRequest(CreateProto()) {}

    static PObtainAltarRequest CreateProto()
    {
        PObtainAltarRequest message;
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
