#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/GameData/BoosterInfo.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Booster/BoosterCard.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "game_proto.booster.pb.h"

namespace Game {

class Pet;
class PetSlot;
class User;

// Booster generation on the device: the face-down cards of a granted booster and, at opening, the reward of a
// card. Both read the local server's booster and card definitions (`LocalServerTables`) and the player they are
// generated for, which every call names; every draw comes from Engine::Random, so a seeded generator repeats a
// generation exactly.
//
// Item texts are "[weight&]kind[@count]" (BoosterInfoInternalItem). A booster item whose kind begins with "fn_"
// is computed from the player: a resource card of the player's level, a card of one of the player's pets, or a
// pet slot card that the pet card schedule still owes.
class BoosterUtils {
public:
    static constexpr std::string_view FunctionPrefix = "fn_";
    static constexpr std::string_view CardsResourcesByLevelFunction = "fn_cards_resources_by_level";
    static constexpr std::string_view CardsPetsFunction = "fn_cards_pets";
    static constexpr std::string_view CardsPetsByTableFunction = "fn_cards_pets_by_table";
    static constexpr std::string_view CardsPetFunction = "fn_cards_pet";
    static constexpr std::string_view CardsPrefix = "cards_";
    static constexpr std::string_view CardsResourcesLevelPrefix = "cards_resources_level_";
    static constexpr std::string_view ResourceRewardCardPrefix = "resource ";
    static constexpr std::string_view OnyraRewardCardPrefix = "onyra_card ";
    static constexpr std::string_view ElixirRewardCardPrefix = "elixir ";
    static constexpr std::string_view EnergyRewardCardPrefix = "energy ";
    static constexpr std::string_view PetFragmentRewardCardPrefix = "pet_fragment ";
    static constexpr std::string_view PetCardRewardCardPrefix = "pet_card ";
    static constexpr std::string_view PetSlotRewardCardPrefix = "pet_slot ";
    static constexpr std::string_view PetNumRewardCardPrefix = "pet_num ";
    static constexpr std::string_view PetNumSlotRewardCardPrefix = "pet_num_slot ";
    static constexpr std::string_view SpaceChar = " ";
    // Target shares of star, ability and passive cards in a grown pet.
    static constexpr std::array<float, 3> requiredPetCardProbabilities{0.6f, 0.4f, 0.1f};

    // A booster of the kind, or of a uniformly drawn definition when the kind is empty, with its cards
    // generated for the player. A kind without definition fails with "Not found boosterInfo, kind='…'".
    static std::shared_ptr<Booster> CreateConcreteOrRandomBooster(const LocalServerTables& data, const User& user,
                                                                  const std::string& concreteKind,
                                                                  PBoosterSourceType sourceType);

    // The cards of one booster, ids 0 up. A pet slot card owed by the schedule gets its reward now; every other
    // card gets it when opened.
    static std::vector<std::shared_ptr<BoosterCard>> CreateBoosterCards(const LocalServerTables& data, const User& user,
                                                                        const BoosterInfo& boosterInfo);

    // The reward of a card opened without one, from its kind's definition. A null card is an
    // ArgumentNullException of "card".
    static RewardCard CreateRewardCard(const LocalServerTables& data, const User& user, const BoosterCard* card);
    // The reward of one reward item text ("resource 50G", "pet_num_slot 2 4", …) granted internalItemCount ×
    // cardCount times. Amounts are computed in 64 bits; one beyond 32 bits is an OverflowException.
    static RewardCard CreateRewardCard(const User& user, std::string_view internalItemKind,
                                       std::int32_t internalItemCount, std::int32_t cardCount);

    // The slot a card of the pet goes to: the first slot still below its start set, set by set; once the pet
    // holds the last set everywhere, a random slot (ChooseRandomPetSlot).
    static std::shared_ptr<PetSlot> ChoosePetSlot(const LocalServerTables& data, const Pet& pet);
    // A slot drawn so that the pet's cards approach the target shares of star, ability and passive cards.
    static std::shared_ptr<PetSlot> ChooseRandomPetSlot(const Pet& pet);

    // r from 1 to the sum of the weights; the first item at which the running sum reaches r.
    static const BoosterInfoInternalItem&
    GetRandomInternalItem_Weight(const std::vector<BoosterInfoInternalItem>& items);

    // The first definition of the kind. An empty kind is an ArgumentNullException of "kind"; none found is null
    // when canReturnNull, else the error "Not found boosterInfo, kind='…'".
    static const BoosterInfo* GetBoosterInfo(const LocalServerTables& data, const std::string& kind,
                                             bool canReturnNull);
    // The first card definition of the kind; none found is the error "Not found boosterCardInfo '…'".
    static const BoosterCardInfo& GetBoosterCardInfo(const LocalServerTables& data, const std::string& kind);

    // The group weights of ChooseRandomPetSlot for card totals t0 (star), t1 (abilities), t2 (passives):
    // p + 2 (p − share), shares 0 when the pet holds no card at all.
    static std::array<float, 3> PetCardGroupWeights(std::int64_t t0, std::int64_t t1, std::int64_t t2);
};

} // namespace Game
