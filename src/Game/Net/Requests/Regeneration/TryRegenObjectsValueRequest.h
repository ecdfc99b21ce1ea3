/*
 * Wraps a single object type in a protobuf message for the request base; no amounts are sent, so
 * the answering side has to work them out itself.
 */
#pragma once

#include <memory>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Fixes the regenerated amounts of the player's pets or special cards into their stored values.
class TryRegenObjectsValueRequest final
    : public AbstractRequest<TryRegenObjectsValueRequest, PTryRegenObjectsValueRequest> {
public:
    // The enum value, getter and mutable getter must belong to the same envelope field, since
    // together they describe one case.
    static constexpr EnvelopeCase<PRequest, PTryRegenObjectsValueRequest> Case{
        PRequest::kTryRegenObjectsValueRequest, &PRequest::tryregenobjectsvaluerequest,
        &PRequest::mutable_tryregenobjectsvaluerequest};

    explicit TryRegenObjectsValueRequest(PRegenerableObjectType objectType) : AbstractRequest(CreateProto(objectType))
    {
    }

    static PTryRegenObjectsValueRequest CreateProto(PRegenerableObjectType objectType)
    {
        PTryRegenObjectsValueRequest message;
        message.set_objecttype(objectType);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
