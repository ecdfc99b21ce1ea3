/*
 * Answers a talk with a quest giver locally. Unlike the other quest requests, it does not call the
 * quest controller here: the completion event's own factory gathers the related events.
 */
#include "Game/Proto/Requests/Quests/TalkWithQuestGiverRequest.h"

#include "Game/Proto/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> TalkWithQuestGiverRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        TalkWithQuestGiverCompleteProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().questgiverkind()));
}

} // namespace Game
