/*
 * Declares the quest answers as overloads of HandleLocal, told apart by the request type alone.
 * Most of them pass the request to the quests controller and turn the quests it moved into events,
 * so the context must belong to the same player as that controller's quests.
 */
#pragma once

#include <memory>

#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"
#include "Game/Net/Requests/Quests/FinishTutorialRequest.h"
#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"
#include "Game/Net/Requests/Quests/TalkWithQuestGiverRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"

// The local answers of the quest steps, the talks with quest givers and the tutorial's end.

namespace Game {

class LocalAnswerContext;

// Carries the change of barks itself as well as the quests it moves.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeBarksRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const ChangeQuestGiverRequest& request);
// Carries quest events only; the cutscene has no event of its own.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishPlayCutsceneRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const FinishShowConversationRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishTutorialRequest& request);
// The request's content is not used: the player's level decides which quests start.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const LocalStartNewQuestsRequest& request);
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const TalkWithQuestGiverRequest& request);

} // namespace Game
