/*
 * Answers the end of a conversation with quest events alone. The quests controller identifies the
 * conversation by its file and name together, and the quests it reports as moved become progress
 * and closing events through LocalQuestSteps.
 */
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"

namespace Game {

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const FinishShowConversationRequest& request)
{
    return PResponseUtils::Create(LocalQuestSteps::Events(
        context, GameControllers::Quests().FinishConversation_Local(request.ProtoData().conversationfile(),
                                                                    request.ProtoData().conversationname())));
}

} // namespace Game
