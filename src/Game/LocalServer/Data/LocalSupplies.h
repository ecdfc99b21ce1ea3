#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameData/SkillInfo.h"
#include "game_proto.pb.h"

namespace Game {

class GameDictionary;
class Pet;
class Skill;

// The shop supplies the local server generates: card offers for the player's own pets and special cards, each
// with a count and a gold price, drawn by the card-type odds of the design data. Draws come from the engine's
// seedable generator (`Engine::Random`), so a seeded run is repeatable.
class LocalSupplies {
public:
    static constexpr int MaxMissesInARow = 124;
    // The card types whose offers may unlock a locked slot or card.
    static const std::vector<PBaseCardType>& AllUnlockableCardTypes();

    // Offers until the level's shop slots are filled or 124 draws in a row have missed.
    static std::vector<PSupply> Local_GenerateSupplies(std::int32_t userLevel,
                                                       const std::vector<std::shared_ptr<Pet>>& userPets,
                                                       const std::vector<std::shared_ptr<Skill>>& userSkills,
                                                       const std::vector<SkillInfo>& userLockedSkillInfoItems,
                                                       const GameDictionary& gameDictionary);

    // One offer; `kind` is empty when the draw found no candidate.
    static void Local_GenerateCard(const std::vector<std::shared_ptr<Pet>>& userPets,
                                   const std::vector<std::shared_ptr<Skill>>& userSkills,
                                   const std::vector<SkillInfo>& userLockedSkillInfoItems,
                                   const PSupplyGenerationInfo& supplyGenerationInfo,
                                   const PReferencesInfo& referencesInfo, std::string& kind, std::int32_t& count,
                                   std::int32_t& priceCount);
    static void Local_GeneratePetCard(const std::vector<std::shared_ptr<Pet>>& userPets, bool isUnlock,
                                      std::int32_t minSlotId, std::int32_t maxSlotId, std::string& kind);
    static void Local_GenerateOnyraCard(bool isUnlock, const std::vector<std::shared_ptr<Skill>>& userSkills,
                                        const std::vector<SkillInfo>& userLockedSkillInfoItems, std::string& kind);
};

} // namespace Game
