/*
 * Answers a change of quest giver locally, putting the change and its related events ahead of
 * those from the quest steps it sets off. Both halves use the same new quest giver from the
 * request and the same answer context.
 */
#include "Game/Proto/Requests/Quests/ChangeQuestGiverRequest.h"

#include "Game/Proto/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> ChangeQuestGiverRequest::HandleLocal(LocalAnswerContext& context)
{
    auto events = ChangeQuestGiverProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().newquestgiver());
    LocalQuestSteps::Append(events, LocalQuestSteps::Events(context, GameControllers::Quests().ChangeQuestGiver_Local(
                                                                         ProtoData().newquestgiver())));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
