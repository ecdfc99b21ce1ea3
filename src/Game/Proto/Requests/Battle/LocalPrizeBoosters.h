#pragma once

#include <string>
#include <vector>

#include "Game/Proto/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;

// A battle's prize booster, opened at once: the player never holds the booster, only its rewards.
namespace LocalPrizeBoosters {

// Makes a booster of the kind for the source and opens every card in order: the card's own reward or one drawn
// now. Each reward joins `rewards`, and its events (on top of what the answer granted so far) are given back.
// Whether a room's prize names a booster: not empty and not "None".
bool IsPrize(const std::string& kind);

std::vector<PProtoEventArgs> OpenAtOnce(LocalAnswerContext& context, const std::string& kind, PBoosterSourceType source,
                                        std::vector<PRewardCard>& rewards);

} // namespace LocalPrizeBoosters

} // namespace Game
