/*
 * Turns the quests changed by a step into events, and joins event lists for the quest and room
 * answers.
 */
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"

#include <iterator>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

namespace Game::LocalQuestSteps {

std::vector<PProtoEventArgs> Events(LocalAnswerContext& context, const std::vector<PQuest>& changedQuests)
{
    std::vector<PProtoEventArgs> events;
    for (const PQuest& quest : changedQuests) events.push_back(ProgressQuestProtoEvent::Local_CreateProtoEvent(quest));
    // A second pass, so that every progress event stands before the first closing one: A closed
    // and B moved give progress A, progress B, close A.
    for (const PQuest& quest : changedQuests)
        if (quest.state() == PQuestState_Closed)
            Append(events, RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(context, quest.kind()));
    return events;
}

void Append(std::vector<PProtoEventArgs>& answer, std::vector<PProtoEventArgs> events)
{
    // `events` is the function's own copy, so its items can be moved out.
    answer.insert(answer.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
}

} // namespace Game::LocalQuestSteps
