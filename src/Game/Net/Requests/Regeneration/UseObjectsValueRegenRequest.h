/*
 * Carries an on/off flag for one object type, together with a list of kinds that narrows it.
 * CreateProto moves the strings from the by-value vector into the repeated field, and the
 * constructor gives the finished message to the request base.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Switches regeneration on or off for the player's pets or special cards (only the listed kinds when there are any).
class UseObjectsValueRegenRequest final
    : public AbstractRequest<UseObjectsValueRegenRequest, PUseObjectsValueRegenRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PUseObjectsValueRegenRequest> Case{
        PRequest::kUseObjectsValueRegenRequest, &PRequest::useobjectsvalueregenrequest,
        &PRequest::mutable_useobjectsvalueregenrequest};

    UseObjectsValueRegenRequest(PRegenerableObjectType objectType, bool useObjectsValueRegen,
                                std::vector<std::string> customObjects)
        : AbstractRequest(CreateProto(objectType, useObjectsValueRegen, std::move(customObjects)))
    {
    }

    static PUseObjectsValueRegenRequest CreateProto(PRegenerableObjectType objectType, bool useObjectsValueRegen,
                                                    std::vector<std::string> customObjects)
    {
        PUseObjectsValueRegenRequest message;
        message.set_objecttype(objectType);
        message.set_useobjectsvalueregen(useObjectsValueRegen);
        // add_customobjects appends an empty string and returns a pointer to it, which the move
        // then fills; order and duplicates stay as given. With an empty list the field stays empty
        // and nothing is narrowed.
        for (auto& item : customObjects) *message.add_customobjects() = std::move(item);
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
