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

    // The player's division and 1 to 3 others; their ids are 1 .. n + 1, dealt out in random order.
    static void Local_CreateRandomArenaDivisionInfos(const GameDictionary& gameDictionary, std::int32_t league,
                                                     std::int32_t myUserLevel, PArenaDivisionInfo& myDivision,
                                                     std::vector<PArenaDivisionInfo>& otherDivisions);

    // One division of 1 .. `ArenaDivisionCapacity.Max` - 1 opponents (at least one). The player is never among
    // its users: `withMyUser` only reaches the logs.
    static PArenaDivisionInfo Local_CreateRandomArenaDivisionInfo(const GameDictionary& gameDictionary,
                                                                  std::int32_t league, const std::string& divisionId,
                                                                  bool withMyUser, std::int32_t myUserLevel);
};

} // namespace Game
