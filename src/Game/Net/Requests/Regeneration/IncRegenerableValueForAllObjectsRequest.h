/*
 * Turns an object type and a list of object kinds into one protobuf message for the request base.
 * The list is taken by value and moved from constructor to message, so a caller that moves its
 * vector in pays for no string copies.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Spreads a bottle over several objects (the listed kinds, else the battle team), one unit at a time.
class IncRegenerableValueForAllObjectsRequest final
    : public AbstractRequest<IncRegenerableValueForAllObjectsRequest, PIncRegenerableValueForAllObjectsRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PIncRegenerableValueForAllObjectsRequest> Case{
        PRequest::kIncRegenerableValueForAllObjectsRequest, &PRequest::incregenerablevalueforallobjectsrequest,
        &PRequest::mutable_incregenerablevalueforallobjectsrequest};

    IncRegenerableValueForAllObjectsRequest(PRegenerableObjectType objectType, std::vector<std::string> customObjects)
        : AbstractRequest(CreateProto(objectType, std::move(customObjects)))
    {
    }

    static PIncRegenerableValueForAllObjectsRequest CreateProto(PRegenerableObjectType objectType,
                                                                std::vector<std::string> customObjects)
    {
        PIncRegenerableValueForAllObjectsRequest message;
        message.set_objecttype(objectType);
        // Order and duplicates are kept. An empty list adds nothing, and the field then stays
        // empty, which is the battle team case.
        for (auto& item : customObjects) *message.add_customobjects() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
