/*
 * Identifies the closed conversation by two strings, its file and its name, which the local answer
 * passes on to the quest controller in that order.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Reports a conversation closed.
class FinishShowConversationRequest final
    : public AbstractRequest<FinishShowConversationRequest, PFinishShowConversationRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PFinishShowConversationRequest> Case{
        PRequest::kFinishShowConversationRequest, &PRequest::finishshowconversationrequest,
        &PRequest::mutable_finishshowconversationrequest};

    // File first, then name: both are strings, so a swapped call compiles and would send the
    // quests a conversation under the wrong file and name.
    FinishShowConversationRequest(std::string conversationFile, std::string conversationName)
        : AbstractRequest(CreateProto(std::move(conversationFile), std::move(conversationName)))
    {
    }

    static PFinishShowConversationRequest CreateProto(std::string conversationFile, std::string conversationName)
    {
        PFinishShowConversationRequest message;
        message.set_conversationfile(std::move(conversationFile));
        message.set_conversationname(std::move(conversationName));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
