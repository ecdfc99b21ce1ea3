#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_proto.pb.h"

// Boosters, their cards and the reward cards they hold, and the award lists of the arena tables.
namespace Game::ProtoEntitiesExtensions {

::PBooster PBooster(std::string kind, std::vector<::PBoosterCard> cards, PBoosterSourceType sourceType);
// A missing reward card leaves RewardCard absent; a missing custom shirt is the empty text.
::PBoosterCard PBoosterCard(std::int32_t id, std::string kind, std::int32_t count,
                            std::optional<::PRewardCard> rewardCard, std::optional<std::string> customShirt);
// All five fields; a missing kind is the empty text.
::PRewardCard PRewardCard(::PRewardCard::PType type, bool isCollected, std::int32_t value,
                          std::optional<std::string> kind = std::nullopt, std::int32_t extraValue = 0);
::PRewardCard PRewardCard_Resource(const ::PResource& resourceReward);
::PRewardCard PRewardCard_OnyraCard(std::string kind, std::int32_t count);
::PRewardCard PRewardCard_Elixir(std::int32_t count);
::PRewardCard PRewardCard_Energy(std::int32_t count);
// The slot id travels in Value, the number of cards in ExtraValue.
::PRewardCard PRewardCard_PetSlot(std::string petKind, std::int32_t petSlotId, std::int32_t petSlotCount);

// The award text split at ";", each part trimmed of white space, in order (empty parts kept).
std::vector<std::string> GetAwards(const ::PArenaLeagueAwardInfo& arenaLeagueAwardInfo);
std::vector<std::string> GetAwards(const ::PArenaCompetitionAwardInfo& arenaCompetitionAwardInfo);

} // namespace Game::ProtoEntitiesExtensions
