/*
 * Answers a quest giver's change locally, with the change event and its related events first and
 * the resulting quest step events after them.
 */
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"

#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> ChangeQuestGiverRequest::HandleLocal(LocalAnswerContext& context)
{
    auto events = ChangeQuestGiverProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().newquestgiver());
    // The quest controller is called after the change event has been built, and both get the same
    // PQuestGiver from the message.
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeQuestGiver_Local(
                                                                         ProtoData().newquestgiver())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
