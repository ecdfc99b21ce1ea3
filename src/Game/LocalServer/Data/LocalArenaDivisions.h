#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_proto.pb.h"

namespace Game {

class GameDictionary;

// The arena divisions the local server invents: there are no other players on the device, so the player's
// division and a few others are filled with made-up opponents. Draws come from the engine's seedable generator
// (`Engine::Random`), so a seeded run is repeatable.
class LocalArenaDivisions {
public:
    // An opponent's defence team holds at most a team's worth of pets (`User::MaxPetMembersCount`).
    static constexpr int MaxPetsPerOpponent = 5;

    // The player's division (with `myUser` in it) and 1 to 3 others; their ids are 1 .. n + 1, dealt out in
    // random order. Opponents' levels follow `myUser`'s level.
    static void Local_CreateRandomArenaDivisionInfos(const GameDictionary& gameDictionary, std::int32_t league,
                                                     const PArenaUser& myUser, PArenaDivisionInfo& myDivision,
                                                     std::vector<PArenaDivisionInfo>& otherDivisions);

    // One division of 1 .. `ArenaDivisionCapacity.Max` - 1 opponents (at least one), followed by `myUser` when
    // given: the player's own division must list the player, or its place, points and daily award are lost.
    // Everyone starts at 0 points, and the newcomer ranks after those with equal points, so the player is last.
    static PArenaDivisionInfo Local_CreateRandomArenaDivisionInfo(const GameDictionary& gameDictionary,
                                                                  std::int32_t league, const std::string& divisionId,
                                                                  const PArenaUser* myUser, std::int32_t myUserLevel);

    // The player's entry as its division lists it: the player record with `defensePets` as its defence team
    // (the team that answer sets, not yet in the record) and 0 points, since arena points never change locally.
    static PArenaUser MyArenaUser(const PUser& user, const std::vector<std::string>& defensePets);
};

} // namespace Game
