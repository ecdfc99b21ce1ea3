#pragma once

#include <string>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.booster.pb.h"

namespace Game {
class LocalAnswerContext;
}

namespace Game::ProtoEntitiesExtensions {

// The events that grant a reward string inside a local answer (zero or one):
// - a booster kind ("cb_..."; the whole text is the kind, no count is split off): a booster of that kind made
//   by the answer's booster maker with the source type, as its booster-added event; a kind the design data
//   has no booster of is logged and gives nothing;
// - a resource string ("rs_gold 50"): the resource-changed event with the new total, counted on top of what
//   the answer has granted so far (the context is brought up to date);
// - anything else is logged and gives nothing.
// The answer's context stands for the current player, so that two rewards of one answer add up.
std::vector<PProtoEventArgs> Local_CreateRewardProtoEvent(LocalAnswerContext& context, const std::string& rewardStr,
                                                          PBoosterSourceType sourceType);

} // namespace Game::ProtoEntitiesExtensions
