/*
 * Names one daily task by its kind in a protobuf message; the reward itself is not part of the
 * request.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Game/Net/Requests/AbstractRequest.h"

namespace Game {

// Takes the reward of a daily task.
class TakeDailyTaskRewardRequest final
    : public AbstractRequest<TakeDailyTaskRewardRequest, PTakeDailyTaskRewardRequest> {
public:
    static constexpr EnvelopeCase<PRequest, PTakeDailyTaskRewardRequest> Case{
        PRequest::kTakeDailyTaskRewardRequest, &PRequest::takedailytaskrewardrequest,
        &PRequest::mutable_takedailytaskrewardrequest};

    explicit TakeDailyTaskRewardRequest(std::string dailyTaskKind)
        : AbstractRequest(CreateProto(std::move(dailyTaskKind)))
    {
    }

    static PTakeDailyTaskRewardRequest CreateProto(std::string dailyTaskKind)
    {
        PTakeDailyTaskRewardRequest message;
        // The string is moved from the constructor's parameter into the message without a copy.
        // Whether the task is finished is not checked here.
        message.set_dailytaskkind(std::move(dailyTaskKind));
        return message;
    }

    bool IsBackground() const override { return false; }
};

} // namespace Game
