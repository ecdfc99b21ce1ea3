/*
 * Ends the current battle without a result and sets pets and cards regenerating again. The handler
 * refuses a player who is not in battle, then collects the regeneration events from the shared
 * regeneration helper and adds the two events that close the battle. It hands out no prizes and
 * touches no quests or arena counters.
 */
#include "Game/Net/Requests/Battle/AbortBattleRequest.h"

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Battle/BattleAbortedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Battle/BattleAnswers.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"

namespace Game {

// Every pet's health and every card's energy regenerate again from where they stand.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AbortBattleRequest& request)
{
    static const Logger& logger = Logger::Create("AbortBattleRequest");
    const std::string protoText = ProtoTexts::ToMaskedString(request.ProtoData());
    logger.Log(fmt::format("AbortBattleRequest -> HandleLocal begin, ProtoData={0}", protoText));
    // Checked before any event is built, so a refused abort restarts no regeneration.
    if (!context.User().IsInBattle())
        return PResponseUtils::CreateError("cannot abort the battle because the user is not in battle");

    auto events = Local_GetProtoEvents(context, PRegenerableObjectType_Pet_Health, true, {});
    LocalQuestSteps::Append(events, Local_GetProtoEvents(context, PRegenerableObjectType_Skill_Energy, true, {}));
    // The empty value stands for having no current battle; it goes out ahead of the abort event,
    // so the battle data is cleared first.
    events.push_back(CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(std::nullopt));
    events.push_back(BattleAbortedProtoEvent::Local_CreateProtoEvent());
    logger.Log(fmt::format("AbortBattleRequest -> HandleLocal end, ProtoData={0}", protoText));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
