/*
 * Builds random arena divisions as protobuf messages, and the player's own entry for them. The
 * plural method picks the number of divisions, deals each a distinct id and calls the singular one
 * per division, first with the player and then without. The singular method draws the opponents
 * with their pets, levels and avatars, and keeps no state between calls. The draws share one
 * generator, so adding, removing or reordering one changes what a seeded run produces after it.
 */
#include "Game/LocalServer/Data/LocalArenaDivisions.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Math/Random.h"
#include "Game/Global/GlobalConst.h"
#include "Game/Global/NamesCollections.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("InitRequest");
    return logger;
}

// A uniform integer from `min` to `max`, both included.
int Between(int min, int max)
{
    // The integer Range leaves out its upper bound, so max + 1 makes max reachable: Between(1, 3)
    // yields 1, 2 or 3.
    return Engine::Random::Range(min, max + 1);
}

std::vector<std::string> NotImplementedPets()
{
    return {GlobalConst::NotImplementedPets.begin(), GlobalConst::NotImplementedPets.end()};
}

std::string PlayerUnitPrefix()
{
    return std::string(ProtoEntitiesExtensions::UnitPrefix);
}

} // namespace

void LocalArenaDivisions::Local_CreateRandomArenaDivisionInfos(const GameDictionary& gameDictionary,
                                                               std::int32_t league, const PArenaUser& myUser,
                                                               PArenaDivisionInfo& myDivision,
                                                               std::vector<PArenaDivisionInfo>& otherDivisions)
{
    const int n = Between(1, 3);
    std::vector<int> ids;
    for (int id = 1; id <= n + 1; ++id) ids.push_back(id);
    // Removing the drawn id keeps division ids distinct. With n = 2 the list is 1, 2, 3; if the
    // player's division draws 2, the others share 1 and 3. The n + 1 calls below use the list up
    // exactly, and one more would index an empty vector.
    const auto takeId = [&ids] {
        const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(ids.size())));
        const int id = ids[index];
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
        return std::to_string(id);
    };
    const std::int32_t myUserLevel = myUser.level();
    PArenaDivisionInfo mine =
        Local_CreateRandomArenaDivisionInfo(gameDictionary, league, takeId(), &myUser, myUserLevel);
    std::vector<PArenaDivisionInfo> others;
    for (int i = 0; i < n; ++i)
        others.push_back(Local_CreateRandomArenaDivisionInfo(gameDictionary, league, takeId(), nullptr, myUserLevel));
    // Both outputs are assigned only after the divisions are all built, so an exception during
    // generation leaves the caller's values as they were.
    myDivision = std::move(mine);
    otherDivisions = std::move(others);
    Log().Log("Local_CreateRandomArenaDivisionInfos end");
}

PArenaDivisionInfo LocalArenaDivisions::Local_CreateRandomArenaDivisionInfo(const GameDictionary& gameDictionary,
                                                                            std::int32_t league,
                                                                            const std::string& divisionId,
                                                                            const PArenaUser* myUser,
                                                                            std::int32_t myUserLevel)
{
    const bool withMyUser = myUser != nullptr;
    const std::vector<std::string> excluded = NotImplementedPets();
    if (!excluded.empty())
        Log().LogWarning(
            fmt::format("Arena Generation: has {0}, len={1}, values='{2}', league={3}, divisionId={4}, withMyUser={5}",
                        "notImplementedPets", excluded.size(), fmt::join(excluded, ","), league, divisionId,
                        withMyUser ? "True" : "False"));

    const int capacityMax = gameDictionary.ReferencesInfo().arenadivisioncapacity().max();
    // One place is kept back for the player: a capacity of 10 gives 1 to 9 opponents. The inner
    // max keeps the range valid when the capacity is 0 or 1.
    const int m = Between(1, std::max(1, capacityMax - 1));

    PArenaDivisionInfo division;
    division.set_league(league);
    division.set_divisionid(divisionId);
    for (int i = 0; i < m; ++i) {
        PArenaUser& opponent = *division.add_users();
        const int k = Between(1, MaxPetsPerOpponent);
        // Starts again from the excluded kinds for each opponent and grows with each pet, so it
        // covers one team only and two opponents may field the same kind.
        std::vector<std::string> taken = excluded;
        for (int p = 0; p < k; ++p) {
            PArenaUserPet& pet = *opponent.add_defensepets();
            pet.set_kind(CharacterKindsCollection::GetRandomValue(PlayerUnitPrefix(), taken));
            pet.set_level(Between(1, 12));
            pet.set_stars(Between(1, 12));
            pet.add_abilitylevels(Between(1, 7));
            pet.add_abilitylevels(Between(0, 7));
            pet.add_abilitylevels(Between(0, 7));
            for (int a = 0; a < 3; ++a) pet.add_passivelevels(Between(0, 7));
            taken.push_back(pet.kind());
        }
        // Level 10 gives 9 to 11; level 1 gives 1 or 2, since a drawn 0 is raised to 1. std::clamp
        // requires a lower bound not above the upper one, which the max ensures even for a
        // negative level.
        opponent.set_level(std::clamp(myUserLevel + Between(-1, 1), 1, std::max(1, myUserLevel + 1)));
        opponent.set_id(fmt::format("local_enemy_user_{0}_league={1}_division={2}", i, league, divisionId));
        opponent.set_nickname(fmt::format("eN i:{0} d:{1} l:{2}", i, divisionId, league));
        // Passes excluded, not taken, so the avatar may show a kind from the opponent's own team.
        opponent.set_avatar(Engine::Random::Value() > 0.8f
                                ? CharacterKindsCollection::GetRandomValue(PlayerUnitPrefix(), excluded)
                                : std::string());
        opponent.set_points(0);
    }
    if (myUser) *division.add_users() = *myUser;
    Log().Log(fmt::format("Local_CreateRandomArenaDivisionInfo end, league={0}, divisionId={1}, withMyUser={2}", league,
                          divisionId, withMyUser ? "True" : "False"));
    return division;
}

PArenaUser LocalArenaDivisions::MyArenaUser(const PUser& user, const std::vector<std::string>& defensePets)
{
    PUser withTeam = user;
    // Clearing first matters because add appends: without it the new team would follow the old
    // one. The work is done on a copy, so the caller's record stays unchanged.
    withTeam.clear_arenadefensepets();
    for (const auto& kind : defensePets) withTeam.add_arenadefensepets(kind);
    return ProtoEntitiesExtensions::PArenaUser(withTeam, 0);
}

} // namespace Game
