#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"

namespace Game {

// Case 69: the daily tasks, all of them.
class NewDailyTasksReceivedProtoEvent final
    : public AbstractProtoEvent<NewDailyTasksReceivedProtoEvent, PNewDailyTasksReceivedProtoEvent> {
public:
    static constexpr EnvelopeCase<PProtoEvent, PNewDailyTasksReceivedProtoEvent> Case{
        PProtoEvent::kNewDailyTasksReceivedProtoEvent, &PProtoEvent::newdailytasksreceivedprotoevent,
        &PProtoEvent::mutable_newdailytasksreceivedprotoevent};

    explicit NewDailyTasksReceivedProtoEvent(PNewDailyTasksReceivedProtoEvent payload)
        : AbstractProtoEvent(std::move(payload))
    {
    }

    static std::vector<PProtoEventArgs> Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                      std::vector<PDailyTask> newDailyTasks);

protected:
    void InternalProcess() override;

private:
    // The local server makes this event only together with the events that go with it.
    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PDailyTask> newDailyTasks)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(newDailyTasks))));
    }

    static PNewDailyTasksReceivedProtoEvent Local_CreateProtoSelf(std::vector<PDailyTask> newDailyTasks)
    {
        PNewDailyTasksReceivedProtoEvent payload;
        for (auto& task : newDailyTasks) *payload.add_newdailytasks() = std::move(task);
        return payload;
    }
};

} // namespace Game
