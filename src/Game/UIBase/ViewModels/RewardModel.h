#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Model/Booster/RewardCard.h"
#include "game_proto.battle.pb.h"
#include "game_proto.booster.pb.h"

namespace Game::Reward {

// One prize shown by a reward tile: a quest item, a reward card or a chest; the type tells which field holds
// it. A value type.
class Model {
public:
    // kept-name: RewardTypee, spelled so on purpose.
    enum class RewardTypee : std::int32_t { QuestItem = 0, RewardCard = 1, Chest = 2 };

    // No prize: what a tile holds before its first display.
    Model() : RewardType(RewardTypee::QuestItem) {}
    Model(RewardTypee rewardType, std::optional<PQuestItem> questItem, std::shared_ptr<const Game::RewardCard> reward,
          std::string chest)
        : RewardType(rewardType), QuestItem(std::move(questItem)), RewardCard(std::move(reward)),
          Chest(std::move(chest))
    {
    }

    static Model CreateQuestItemModel(PQuestItem item)
    {
        return Model(RewardTypee::QuestItem, std::move(item), nullptr, std::string());
    }
    // Over a new reward card of the message.
    static Model CreateRewardModel(PRewardCard rewardCard)
    {
        return Model(RewardTypee::RewardCard, std::nullopt,
                     std::make_shared<const Game::RewardCard>(std::move(rewardCard)), std::string());
    }
    static Model CreateChestModel(std::string chestKind)
    {
        return Model(RewardTypee::Chest, std::nullopt, nullptr, std::move(chestKind));
    }

    RewardTypee RewardType;
    std::optional<PQuestItem> QuestItem;
    std::shared_ptr<const Game::RewardCard> RewardCard;
    // Empty for the other two types.
    std::string Chest;
};

} // namespace Game::Reward
