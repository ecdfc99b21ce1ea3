/*
 * Routes a request to the function that computes its answer on the device. A static table maps the
 * case number of the request envelope to an adapter, which casts the request to its concrete class
 * and calls the `HandleLocal` overload for that class. The one-argument `HandleLocal` builds a new
 * context and passes it to the two-argument one, which reads the case, looks up the row and calls
 * it. `Install` hooks the one-argument form into the local performer, so these answers serve that
 * performer only after it has run.
 */
#include "Game/LocalServer/LocalAnswers.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/Arena/ArenaAnswers.h"
#include "Game/LocalServer/Answers/Battle/BattleAnswers.h"
#include "Game/LocalServer/Answers/Boosters/BoosterAnswers.h"
#include "Game/LocalServer/Answers/Cards/CardAnswers.h"
#include "Game/LocalServer/Answers/Cheats/CheatAnswers.h"
#include "Game/LocalServer/Answers/Dungeons/DungeonAnswers.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/Answers/Map/MapAnswers.h"
#include "Game/LocalServer/Answers/Profile/ProfileAnswers.h"
#include "Game/LocalServer/Answers/Quests/QuestAnswers.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Answers/Saves/SaveAnswers.h"
#include "Game/LocalServer/Answers/Shop/ShopAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/TypeName.h"

namespace Game {

namespace {

// The answer of a request class over the request taken as that class. The address is taken at the class's own
// signature, so a class without its answer does not compile (rather than falling back on the table's own
// overload, which would call itself).
template <class TRequest>
std::shared_ptr<const LocalResponse> AnswerOf(LocalAnswerContext& context, const IRequest& request)
{
    std::shared_ptr<const LocalResponse> (*answer)(LocalAnswerContext&, const TRequest&) = &HandleLocal;
    // The row is chosen by the envelope's case, not by the C++ type, so the two can disagree. The
    // pointer form of the cast gives null on a mismatch, which becomes an exception naming the
    // case, the actual class and the expected one.
    const auto* typed = dynamic_cast<const TRequest*>(&request);
    if (!typed) {
        throw InvalidCastException(fmt::format("The request of case {0} is a {1}, not a {2}", TRequest::Case.number,
                                               request.ClassName(), SimpleTypeName<TRequest>()));
    }
    return answer(context, *typed);
}

// Key and adapter both come from the one template argument, so a case number cannot be paired with
// another class's answer. The `const int` matches the map's value type, which lets the rows stand
// directly in its initializer list.
template <class TRequest>
std::pair<const int, LocalAnswers::Answer> Row()
{
    return {TRequest::Case.number, &AnswerOf<TRequest>};
}

// The request classes, by case.
const std::map<int, LocalAnswers::Answer>& Registry()
{
    // Built at the first call; C++ makes this initialization thread-safe, and nothing changes the
    // map afterwards. Two classes with the same case number would leave just one row, without an
    // error, so the numbers have to be unique. A class that is not listed still compiles, but its
    // requests end in the KeyNotFoundException of `HandleLocal`.
    static const std::map<int, LocalAnswers::Answer> registry{
        Row<GetArenaDivisionInfoRequest>(),
        Row<GetArenaOpponentsInfoRequest>(),
        Row<AbortBattleRequest>(),
        Row<FinishBattleRequest>(),
        Row<StartBattleRequest>(),
        Row<DropBoosterRequest>(),
        Row<OpenBoosterCardRequest>(),
        Row<ActivateAltarRequest>(),
        Row<ObtainAltarRequest>(),
        Row<UpgradeCardEntityRequest>(),
        Row<AddArenaAttacksRequest>(),
        Row<AddArenaDefensesRequest>(),
        Row<AddArenaPointsRequest>(),
        Row<AddBoosterRequest>(),
        Row<AddPetRequest>(),
        Row<AddPetSlotCardsRequest>(),
        Row<AddResourceRequest>(),
        Row<AddTimeRequest>(),
        Row<AddUserSkillCardsRequest>(),
        Row<AddUserSkillRequest>(),
        Row<AdminFinishQuestRequest>(),
        Row<AdminRegeneratePatrolRequest>(),
        Row<AdminStartQuestRequest>(),
        Row<RemovePetRequest>(),
        Row<FinishDungeonRequest>(),
        Row<OpenDungeonChestRequest>(),
        Row<StartDungeonRequest>(),
        Row<AuthorizeRequest>(),
        Row<InitRequest>(),
        Row<ApplySupplyPatrolRequest>(),
        Row<LoadLevelRequest>(),
        Row<SetCurrentRoomRequest>(),
        Row<ChangeUserParamsRequest>(),
        Row<DeleteUserAlertRequest>(),
        Row<MarkHUDButtonAsViewedRequest>(),
        Row<SetBattleTeamRequest>(),
        Row<SetNicknameRequest>(),
        Row<SetPlayerAvatarRequest>(),
        Row<SetStageRequest>(),
        Row<ChangeBarksRequest>(),
        Row<ChangeQuestGiverRequest>(),
        Row<FinishPlayCutsceneRequest>(),
        Row<FinishShowConversationRequest>(),
        Row<FinishTutorialRequest>(),
        Row<LocalStartNewQuestsRequest>(),
        Row<TalkWithQuestGiverRequest>(),
        Row<FillBottleRequest>(),
        Row<IncRegenerableValueForAllObjectsRequest>(),
        Row<IncRegenerableValueRequest>(),
        Row<TryRecoveryBottleRequest>(),
        Row<TryRegenObjectsValueRequest>(),
        Row<UseObjectsValueRegenRequest>(),
        Row<GetUserSavesRequest>(),
        Row<LoadUserRequest>(),
        Row<ResetUserRequest>(),
        Row<SaveUserRequest>(),
        Row<BuyShopItemRequest>(),
        Row<TakeDailyTaskRewardRequest>(),
        Row<TryGetNewDailyEventsRequest>(),
    };
    return registry;
}

} // namespace

LocalRequestsPerformer::Answerer LocalAnswers::Install()
{
    // The lambda resolves to the one-argument overload, so each request coming from the performer
    // gets its own context.
    return LocalRequestsPerformer::SetAnswerer([](const IRequest& request) { return HandleLocal(request); });
}

LocalAnswers::Answer LocalAnswers::FindAnswer(int requestCase)
{
    const auto& registry = Registry();
    const auto found = registry.find(requestCase);
    // Null rather than an exception lets a caller merely ask about a case; `HandleLocal` turns the
    // null into its own exception.
    return found == registry.end() ? nullptr : found->second;
}

std::vector<int> LocalAnswers::RegisteredCases()
{
    std::vector<int> cases;
    // std::map iterates by ascending key, which gives the case order whatever the order of the
    // rows in the table.
    for (const auto& [requestCase, answer] : Registry()) cases.push_back(requestCase);
    return cases;
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const IRequest& request)
{
    const PRequest& envelope = request.ProtoRequest();
    // Protobuf reports 0 for an unset oneof, and field numbers start at 1, so an envelope without
    // a payload finds no row below.
    const int requestCase = static_cast<int>(envelope.Data_case());
    const LocalAnswers::Answer answer = LocalAnswers::FindAnswer(requestCase);
    if (!answer) {
        throw KeyNotFoundException(fmt::format("No local answer for case '{0}' ({1}) of {2}",
                                               Protocol::CaseName(envelope, "Data"), requestCase, request.ClassName()));
    }
    return answer(context, request);
}

std::shared_ptr<const LocalResponse> HandleLocal(const IRequest& request)
{
    // The context lives on the stack for this one request. The booster maker has to be set before
    // the dispatch, because the answer may need it while it runs; it reads tables and user from
    // the context handed to it and so captures nothing.
    LocalAnswerContext context;
    // Boosters granted inside the answer are generated from the local server's tables for the answer's player.
    context.SetBoosterMaker([](const LocalAnswerContext& answer, const std::string& kind, PBoosterSourceType source) {
        return BoosterUtils::CreateConcreteOrRandomBooster(answer.Tables(), answer.User(), kind, source)->ProtoData();
    });
    return HandleLocal(context, request);
}

} // namespace Game
