/*
 * Delivers a list of daily tasks to the current user. Local_CreateProtoSelf moves the tasks into
 * the payload's repeated field, Local_CreateProtoEvent wraps that in an envelope, and
 * InternalProcess copies the list out again for the user. The two building steps are private and
 * open to the befriended builder.
 */
#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Net/Events/AbstractProtoEvent.h"
#include "Game/Net/Events/PProtoEventArgs.h"
#include "Game/Net/Events/RelatedEvents.h"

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

protected:
    void InternalProcess() override;

private:
    // Made only together with the events that go with it, by the local server's builder.
    friend struct RelatedEvents<NewDailyTasksReceivedProtoEvent>;
    static PProtoEventArgs Local_CreateProtoEvent(std::vector<PDailyTask> newDailyTasks)
    {
        return PProtoEventArgs(Local_CreateEnvelope(Local_CreateProtoSelf(std::move(newDailyTasks))));
    }

    static PNewDailyTasksReceivedProtoEvent Local_CreateProtoSelf(std::vector<PDailyTask> newDailyTasks)
    {
        PNewDailyTasksReceivedProtoEvent payload;
        // The vector is this function's own, so its tasks can be moved out. Order and duplicates
        // are kept, and an empty vector gives a payload with no tasks.
        for (auto& task : newDailyTasks) *payload.add_newdailytasks() = std::move(task);
        return payload;
    }
};

} // namespace Game
