/*
 * Answers a talk with a quest giver locally. The event factory returns the related events along
 * with the completed talk, so no quest steps are appended here.
 */
#include "Game/Net/Requests/Quests/TalkWithQuestGiverRequest.h"

#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> TalkWithQuestGiverRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        TalkWithQuestGiverCompleteProtoEvent::Local_CreateWithRelatedEvents(context, ProtoData().questgiverkind()));
}

} // namespace Game
