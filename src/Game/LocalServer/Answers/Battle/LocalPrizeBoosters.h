#pragma once

#include <string>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;

// A battle's prize booster, opened at once: the player never holds the booster, only its rewards.
namespace LocalPrizeBoosters {

// Whether a room's prize names a booster: not empty and not "None".
bool IsPrize(const std::string& kind);

// Makes a booster of the kind for the source and gives back the reward of every card in order: the card's own
// reward or one drawn now. Nothing is granted yet.
std::vector<PRewardCard> RewardCards(const LocalAnswerContext& context, const std::string& kind,
                                     PBoosterSourceType source);

// The booster's rewards (`RewardCards`) granted at once: each joins `rewards`, and its events (on top of what the
// answer granted so far) are given back.
std::vector<PProtoEventArgs> OpenAtOnce(LocalAnswerContext& context, const std::string& kind, PBoosterSourceType source,
                                        std::vector<PRewardCard>& rewards);

} // namespace LocalPrizeBoosters

} // namespace Game
