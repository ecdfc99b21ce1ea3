/*
 * Answers a closed conversation locally with the events of the quest steps it sets off, found by
 * conversation file and name together.
 */
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Requests/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishShowConversationRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishConversation_Local(
                                             ProtoData().conversationfile(), ProtoData().conversationname())));
}

} // namespace Game
