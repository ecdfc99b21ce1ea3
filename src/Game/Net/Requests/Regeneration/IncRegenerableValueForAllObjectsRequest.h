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
        for (auto& item : customObjects) *message.add_customobjects() = std::move(item);
        return message;
    }

    // The bookkeeping of one object while the bottle is handed out.
    class ObjTuple {
    public:
        ObjTuple(std::string kind, int maxValue, int totalDeltaValue)
            : Kind(std::move(kind)), MaxValue(maxValue), TotalDeltaValue(totalDeltaValue)
        {
        }
        std::string Kind;
        int MaxValue;
        int TotalDeltaValue;
    };

    bool IsBackground() const override { return false; }
    // One unit at a time to each object in turn until the bottle is empty or all are full: each object's one
    // event with its final value, in the order the objects last changed, then the one bottle event. Computed
    // in one walk over the units; a kind the player does not own is refused by name.
    std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context) override;
    // The same answer built the long way, one single-object pour per unit with the collected events rewritten
    // after each; kept to check the direct answer against and to measure it by.
    std::vector<PProtoEventArgs> Local_StepWiseProtoEvents(LocalAnswerContext& context) const;
};

} // namespace Game
