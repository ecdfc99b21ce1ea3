/*
 * Builds the list of arena opponents and, when the request asks for a refresh, charges its price.
 * The handler first obtains the player's division and the other divisions, either from the saved
 * state or by calling the division handler directly and taking them from its events.
 * Local_CreateOpponents then picks users near the player's own place. The events go out in the
 * order division, opponents, resource, so the opponents follow the divisions they were drawn from.
 */
#include "Game/Net/Requests/Arena/GetArenaOpponentsInfoRequest.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Global/TranslatorKeysCollection.h"
#include "Game/Global/Translator.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaOpponentsInfoChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Arena/ArenaAnswers.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("GetArenaOpponentsInfoRequest");
    return logger;
}

// The pets come from the dictionary's tutorial battle items, one pet per item, while the level is
// the caller's, so the opponent shows the player's current level whatever the pets' levels are.
PArenaUser TutorialOpponent(const GameDictionary& dictionary, int level)
{
    PArenaUser opponent;
    opponent.set_id("arena_tutorial_user_id");
    opponent.set_nickname(Translator::Singleton().Translate(TranslatorKeysCollection::arena_tutorial_user_name));
    opponent.set_avatar("un_bear");
    opponent.set_level(level);
    opponent.set_points(0);
    for (const PArenaTutorialBattleItem& item : dictionary.ProtoData().arenatutorialbattleitems()) {
        PArenaUserPet& pet = *opponent.add_defensepets();
        pet.set_kind(item.kind());
        pet.set_level(item.level());
        pet.set_stars(item.stars());
        *pet.mutable_abilitylevels() = item.abilitylevels();
        *pet.mutable_passivelevels() = item.passivelevels();
    }
    return opponent;
}

} // namespace

// Looks up the player's place once and reuses it for each of the other divisions; only the random
// shift differs between them. The result may be shorter than the limit when there are few
// divisions or some are empty.
std::vector<PArenaUser> Local_CreateOpponents(const LocalAnswerContext& context,
                                              const PArenaDivisionInfo& arenaDivisionInfo,
                                              const std::vector<PArenaDivisionInfo>& otherDivisions)
{
    const GameDictionary& dictionary = context.Dictionary();
    const int maxOpponents = dictionary.ReferencesInfo().arenamaxopponents();
    const int myPosInDivision = ProtoEntitiesExtensions::GetPositionInDivision(arenaDivisionInfo, context.User().Id());

    std::vector<PArenaUser> arenaUsers;
    // Added before the loop, so it counts towards the limit: with a limit of 3, at most two more
    // opponents come from the divisions.
    if (context.User().IsArenaTutorial()) arenaUsers.push_back(TutorialOpponent(dictionary, context.Level()));
    for (const PArenaDivisionInfo& division : otherDivisions) {
        if (static_cast<int>(arenaUsers.size()) >= maxOpponents) {
            Log().Log(fmt::format("stop because max opponents, arenaUsers.Count={0}, maxOpponents={1}",
                                  arenaUsers.size(), maxOpponents));
            break;
        }
        // Places count from 1 while the user list counts from 0, hence the pos - 1 below. For a
        // player in place 5, a draw of 0 gives place 4, which is users(3), and a draw of 2 gives
        // place 6, which is users(5). For place 1, a draw of 0 gives 0, which fails the range
        // test.
        const int pos = myPosInDivision - 1 + Engine::Random::Range(0, 3);
        if (pos >= 1 && pos <= division.users_size()) {
            arenaUsers.push_back(division.users(pos - 1));
            continue;
        }
        // Must come before the fallback below, which reads users(0) and needs at least one user.
        // An empty division adds nobody, and the loop goes on to the next one.
        if (division.users_size() == 0) {
            Log().LogWarning(
                fmt::format("null {0}, {1}={2}, {3}={4}", "arenaUser", "pos", pos, "myPosInDivision", myPosInDivision));
            continue;
        }
        Log().Log(fmt::format("null {0}, try use first, {1}={2}, {3}={4}", "arenaUser", "pos", pos, "myPosInDivision",
                              myPosInDivision));
        // Fallback for a place outside this division: place 12 in a division of 10 users yields
        // its first user, so a division with users still supplies an opponent.
        arenaUsers.push_back(division.users(0));
    }

    std::string text = "Local_CreateOpponents end";
    text += fmt::format(", arenaUsers={0}", arenaUsers.size());
    text += fmt::format(", otherDivisions({0})", otherDivisions.size());
    text += ": ";
    std::vector<std::string> parts;
    for (const auto& division : otherDivisions)
        parts.push_back(
            fmt::format("l={0}, d={1}, Users={2}", division.league(), division.divisionid(), division.users_size()));
    text += fmt::format("{}", fmt::join(parts, ","));
    Log().Log(text);
    return arenaUsers;
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const GetArenaOpponentsInfoRequest& request)
{
    const User& user = context.User();
    std::vector<PProtoEventArgs> events;
    PArenaDivisionInfo division;
    // The divisions the opponents come from: the local server's, or those this answer makes (they reach the
    // local server only when the answer is applied, so the answer must not read the old ones).
    std::vector<PArenaDivisionInfo> otherDivisions;
    // With a division present, the player's own comes from the user model and the others from the
    // local server user; without a local server user the others stay empty, and only the tutorial
    // can supply an opponent.
    if (user.HasArenaDivisionInfo()) {
        Log().Log("skip init division (because has division)");
        division = *user.ArenaDivisionInfo();
        if (const LocalServerUser* localUser = LocalServerUser::Singleton())
            otherDivisions = localUser->ArenaOtherDivisions();
    } else {
        Log().Log("init division begin (because no division)...");
        // A direct call of the division overload, chosen by the request's type, in the same
        // context. Its events are forwarded below, so one answer delivers both the new divisions
        // and the opponents.
        GetArenaDivisionInfoRequest inner;
        const auto response = HandleLocal(context, inner);
        for (auto& event : response->CreateProtoEvents(inner)) {
            // Copy what is needed before the event is moved into the list at the end of the loop
            // body; after the move its contents can no longer be relied on.
            if (event.PProtoEvent.has_arenadivisioninfochangedprotoevent()) {
                division = event.PProtoEvent.arenadivisioninfochangedprotoevent().arenadivisioninfo();
                // The event holds its local data through a more general type, so the cast finds
                // the divisions' own type. If the cast gives null, the other divisions stay empty.
                if (const auto* localData = dynamic_cast<const ArenaDivisionInfoChangedProtoEvent::LocalData*>(
                        event.ProtoEventLocalData.get()))
                    otherDivisions = localData->OtherDivisions;
            }
            events.push_back(std::move(event));
        }
        Log().Log("init division end");
    }

    PArenaUsersContainer container;
    for (auto& opponent : Local_CreateOpponents(context, division, otherDivisions))
        *container.add_users() = std::move(opponent);
    events.push_back(ArenaOpponentsInfoChangedProtoEvent::Local_CreateProtoEvent(std::move(container)));

    // The opponents are drawn either way; this flag only decides whether the player pays for them.
    if (request.ProtoData().isneedopponentsregeneration()) {
        const PResource& price = context.Dictionary().ReferencesInfo().arenarefreshprice();
        // Both numbers are widened to signed 64 bits before subtracting, so a shortage shows up as
        // a negative value: 30 held against a price of 50 gives -20.
        const std::int64_t newCount =
            static_cast<std::int64_t>(context.ResourceCount(price.kind())) - static_cast<std::int64_t>(price.count());
        // Leaves before AddResource is called, so nothing is charged, and the events gathered so
        // far are dropped with the refused answer.
        if (newCount < 0)
            return PResponseUtils::CreateError(
                fmt::format("not enough resources, refreshPrice={0}, kind='{1}', {2}={3}",
                            ProtoEntitiesExtensions::ToString(price), price.kind(), "newCount", newCount));
        PResource resource;
        resource.set_kind(price.kind());
        // The price is passed as a negative amount, and the event carries the count that
        // AddResource returns, not the estimate used for the check.
        resource.set_count(context.AddResource(price.kind(), -static_cast<std::int64_t>(price.count())));
        events.push_back(UserResourceChangedProtoEvent::Local_CreateProtoEvent(std::move(resource)));
    }
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
