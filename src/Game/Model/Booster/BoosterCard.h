#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Model/User/ModelDictionary.h"
#include "game_proto.booster.pb.h"

namespace Game {

// One face-down card of a booster over its record inside the booster's record: opening it stores its reward
// there, so the booster sees it.
class BoosterCard {
public:
    // A missing record is an ArgumentNullException of "protoData". The design entry of the card's kind is
    // looked up in the current design data (none when it has no entry).
    explicit BoosterCard(std::shared_ptr<PBoosterCard> protoData);

    const PBoosterCard& ProtoData() const { return *protoData; }
    // The record itself, for the owner of a non-const object; a const one hands out the record read-only.
    PBoosterCard& ProtoData() { return *protoData; }
    const PBoosterCardInfo* Info() const { return info; }
    int Id() const { return protoData->id(); }
    const std::string& Kind() const { return protoData->kind(); }
    int Count() const { return protoData->count(); }
    const std::string& CustomShirt() const { return protoData->customshirt(); }
    const PRewardCard* RewardCard() const { return protoData->has_rewardcard() ? &protoData->rewardcard() : nullptr; }
    void SetRewardCard(const PRewardCard& reward) { *protoData->mutable_rewardcard() = reward; }

    // A reward is there and collected.
    bool IsOpened() const;
    bool IsClosed() const { return !IsOpened(); }
    // The card's own back, else its kind's, else none.
    std::optional<std::string> Shirt() const;

    // Stores the reward (marked collected, with a warning when it was not). An opened card logs
    // "Fail Open BoosterCard, stop, because already opened, Kind:" and keeps its reward; a missing reward is
    // an ArgumentNullException of "rewardCard".
    void Open(const PRewardCard* rewardCard);

    std::string ToString() const;

private:
    std::shared_ptr<PBoosterCard> protoData;
    DictionaryRef dictionary;
    const PBoosterCardInfo* info = nullptr;
};

} // namespace Game
