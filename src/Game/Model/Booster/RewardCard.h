#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_proto.pb.h"

namespace Game {

class User;

// One reward of an opened card or a prize: resources, cards of a special card, cards of a pet slot, or
// filling of a bottle.
class RewardCard {
public:
    // The target a reward adds to; rewards with equal keys add up within one batch.
    struct RKey {
        PRewardCard::PType Type = PRewardCard::Unset;
        std::optional<std::string> Kind;
        int Count = 0;
        friend bool operator==(const RKey&, const RKey&) = default;
        friend auto operator<=>(const RKey&, const RKey&) = default;
    };

    struct Tint {
        float R = 1, G = 1, B = 1, A = 1;
        friend bool operator==(const Tint&, const Tint&) = default;
    };

    struct ViewData {
        std::string Icon;
        std::optional<Tint> Color;
    };

    explicit RewardCard(PRewardCard protoData) : protoData(std::move(protoData)) {}

    const PRewardCard& ProtoData() const { return protoData; }
    PRewardCard::PType Type() const { return protoData.type(); }
    // The kind of the target: "elixir" and "energy" for the bottles; another type is an
    // ArgumentException "???Unknown type {0} for Kind ???".
    std::string Kind() const;
    // The amount granted: ExtraValue for a pet slot, else Value.
    int Count() const;
    RKey Key() const;
    ViewData View() const;

    // The local-server events that grant the reward to the player. `prevValue` is what rewards of the same key
    // already granted in this batch, whose events are not applied yet; every event carries the running total.
    // A special card the player lacks is added by the first reward of a batch; a later one of the batch
    // (prevValue above 0) sets the added card's count instead of adding it again.
    std::vector<PProtoEvent> LocalProtoEvents(const User& user, int prevValue) const;
    // The same for the current player (an InvalidOperationException without one).
    std::vector<PProtoEvent> LocalProtoEvents(int prevValue) const;

private:
    PRewardCard protoData;
};

} // namespace Game
