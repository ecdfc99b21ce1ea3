/*
 * Reports a finished conversation to the quest controller, named by both its file and its name,
 * and answers with the events of the quest steps that follow from it.
 */
#include "Game/Proto/Requests/Quests/FinishShowConversationRequest.h"

#include "Game/Proto/Controllers/GameControllers.h"
#include "Game/Proto/Requests/Quests/LocalQuestSteps.h"
#include "Game/Proto/RequestsPerformer/PResponseUtils.h"

namespace Game {

std::shared_ptr<const LocalResponse> FinishShowConversationRequest::HandleLocal(LocalAnswerContext& context)
{
    return PResponseUtils::Create(
        LocalQuestSteps::Events(context, GameControllers::Quests().FinishConversation_Local(
                                             ProtoData().conversationfile(), ProtoData().conversationname())));
}

} // namespace Game
