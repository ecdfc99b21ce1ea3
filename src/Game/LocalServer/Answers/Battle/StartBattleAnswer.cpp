/*
 * Answers the start of a battle with a list of events, after refusing a player who names themself
 * as the enemy. The events go out in a fixed order: the team's health, the energy of the cards
 * taken along if there are some, the current battle data, then the battle start.
 */
#include "Game/Net/Requests/Battle/StartBattleRequest.h"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Battle/BattleStartedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/Requests/Regeneration/UseObjectsValueRegenRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Battle/BattleAnswers.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("StartBattleRequest");
    return logger;
}

} // namespace

// True means the battle is refused and `errorResponse` is filled; on false it is left untouched,
// so the caller must look at the return value first.
bool Local_HasBaseError(const LocalAnswerContext& context, const PBattleArgs& battleArgs,
                        std::shared_ptr<const LocalResponse>& errorResponse)
{
    if (battleArgs.enemyuserid() != context.User().Id()) return false;
    errorResponse = PResponseUtils::CreateError("equal ids, myUser.Id=" + context.User().Id());
    return true;
}

// The team's health (and, when cards are taken along, their energy) stops regenerating for the battle.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const StartBattleRequest& request)
{
    // The masked text is made once and serves both the begin and the end log lines.
    const std::string protoText = ProtoTexts::ToMaskedString(request.ProtoData());
    Log().Log(fmt::format("StartBattleRequest -> HandleLocal begin, ProtoData={0}", protoText));
    std::shared_ptr<const LocalResponse> error;
    if (Local_HasBaseError(context, request.ProtoData().battleargs(), error)) return error;

    // The request is const, so the names are copied into a vector of their own that can then be
    // moved into the helper.
    std::vector<std::string> team(request.ProtoData().playerteam().begin(), request.ProtoData().playerteam().end());
    auto events = Local_GetProtoEvents(context, PRegenerableObjectType_Pet_Health, false, std::move(team));
    // With no cards in the request the energy step is skipped and only the health events precede
    // the battle events.
    const bool isStopRegenForOnyraCards = !request.ProtoData().myonyracards().empty();
    Log().Log(fmt::format("StartBattleRequest -> HandleLocal, {0}={1}", "isStopRegenForOnyraCards",
                          ProtoTexts::BoolText(isStopRegenForOnyraCards)));
    if (isStopRegenForOnyraCards) {
        std::vector<std::string> cards(request.ProtoData().myonyracards().begin(),
                                       request.ProtoData().myonyracards().end());
        LocalQuestSteps::Append(
            events, Local_GetProtoEvents(context, PRegenerableObjectType_Skill_Energy, false, std::move(cards)));
    }
    // A default-constructed record is sent, so no field of the current battle data is set here.
    events.push_back(CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(PCurrentBattleData()));
    events.push_back(BattleStartedProtoEvent::Local_CreateProtoEvent());
    Log().Log(fmt::format("StartBattleRequest -> HandleLocal end, ProtoData={0}", protoText));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
