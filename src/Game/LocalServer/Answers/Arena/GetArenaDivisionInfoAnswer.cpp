/*
 * Answers the arena division request by deciding between fresh and saved divisions, then packing
 * the result into events. Both paths fill the same two variables, the player's division and the
 * list of others, so the event code at the end does not care where they came from. A fresh set
 * also brings a defence team, which is picked first because the player's entry in the new division
 * needs it. The opponents answer calls this handler too and reads the divisions back out of the
 * events.
 */
#include "Game/Net/Requests/Arena/GetArenaDivisionInfoRequest.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"
#include "Game/LocalServer/Data/LocalArenaDivisions.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Arena/ArenaAnswers.h"

namespace Game {

// Ties two limits declared in different classes: the team is cut to the user's limit and then
// handed to LocalArenaDivisions, so changing only one of them stops the build.
static_assert(LocalArenaDivisions::MaxPetsPerOpponent == User::MaxPetMembersCount);

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("GetArenaDivisionInfoRequest");
    return logger;
}

// The pets with the most experience, largest first; equal experience keeps the player's order.
std::vector<std::string> DefenceTeam(const User& user)
{
    // Sorts a copy of the list, so the order of the player's own pets is untouched.
    std::vector<std::shared_ptr<Pet>> pets = user.Pets();
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
        return a->ExperienceRP().Value() > b->ExperienceRP().Value();
    });
    std::vector<std::string> kinds;
    for (const auto& pet : pets) {
        // Tested before the push, so the result never exceeds the limit; fewer pets give a shorter
        // team and no pets give an empty one.
        if (kinds.size() >= static_cast<std::size_t>(User::MaxPetMembersCount)) break;
        kinds.push_back(pet->Kind());
    }
    return kinds;
}

bool Lists(const PArenaDivisionInfo& division, const std::string& userId)
{
    return std::any_of(division.users().begin(), division.users().end(),
                       [&userId](const PArenaUser& entry) { return entry.id() == userId; });
}

} // namespace

// New divisions when the player has none or the local data asks; otherwise the ones the local server keeps.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context,
                                                 const GetArenaDivisionInfoRequest& request)
{
    const User& user = context.User();
    const bool stateNeedRegen = !user.HasArenaDivision();
    const bool localNeedRegen = request._LocalData() && request._LocalData()->IsNeedRegeneration;
    const bool totalNeedRegen = stateNeedRegen || localNeedRegen;
    Log().Log(fmt::format("{0}->HandleLocal, {1}={2}, {3}={4}, {5}={6}", request.ClassName(), "totalNeedRegen",
                          ProtoTexts::BoolText(totalNeedRegen), "stateNeedRegen", ProtoTexts::BoolText(stateNeedRegen),
                          "localNeedRegen", ProtoTexts::BoolText(localNeedRegen)));

    // Both stay empty when nothing is regenerated and there is no local server user; the division
    // event is still sent in that case.
    PArenaDivisionInfo myDivision;
    std::vector<PArenaDivisionInfo> otherDivisions;
    // One team serves both the player's entry in the new division and the team event below, so the
    // two name the same pets.
    const std::vector<std::string> team = totalNeedRegen ? DefenceTeam(user) : std::vector<std::string>{};
    if (totalNeedRegen) {
        // An override in the local data wins over the user's league. The lower bound is applied
        // after that choice, so it covers both sources: a league of 0 or -2 becomes 1.
        int league = request._LocalData() && request._LocalData()->OverrideArenaLeague
                         ? *request._LocalData()->OverrideArenaLeague
                         : user.ArenaLeague();
        if (league < 1) {
            Log().Log(fmt::format("set league from {0} to min", league));
            league = 1;
        }
        LocalArenaDivisions::Local_CreateRandomArenaDivisionInfos(
            context.Dictionary(), league, LocalArenaDivisions::MyArenaUser(user.ProtoData(), team), myDivision,
            otherDivisions);
    } else if (const LocalServerUser* localUser = LocalServerUser::Singleton()) {
        myDivision = localUser->ArenaMyDivision();
        otherDivisions = localUser->ArenaOtherDivisions();
        // Saves made while the player's own division was generated without the player keep that division;
        // without its entry the player has no place, no points and no daily award, so it joins at the end.
        if (!myDivision.divisionid().empty() && !Lists(myDivision, user.Id())) {
            // Uses the defence pets already in the user's record instead of picking a new team.
            // The entry goes into this answer's copy of the division and travels onward in the
            // event.
            const auto& record = user.ProtoData();
            *myDivision.add_users() = LocalArenaDivisions::MyArenaUser(
                record, {record.arenadefensepets().begin(), record.arenadefensepets().end()});
            Log().LogWarning(fmt::format("add {0} to saved division, divisionId={1}, users={2}", "myUser",
                                         myDivision.divisionid(), myDivision.users_size()));
        }
    }

    std::vector<PProtoEventArgs> events;
    // The event message itself takes just the player's division; the other divisions travel beside
    // it as local data, which is where the opponents answer looks for them.
    auto localData = std::make_shared<const ArenaDivisionInfoChangedLocalServerData>(myDivision, otherDivisions);
    events.push_back(ArenaDivisionInfoChangedProtoEvent::Local_CreateProtoEvent(myDivision, std::move(localData)));
    if (totalNeedRegen) {
        Log().Log(
            fmt::format("totalNeedRegen={0}, pets={1}", ProtoTexts::BoolText(totalNeedRegen), fmt::join(team, ",")));
        // Sent only with new divisions, so reusing the saved ones leaves the player's chosen
        // defence team alone.
        PBattleTeamItems items;
        items.set_type(PBattleTeamItemsType_ArenaDefensePets);
        for (const auto& kind : team) items.add_values(kind);
        events.push_back(BattleTeamChangedProtoEvent::Local_CreateProtoEvent({std::move(items)}));
    }
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
