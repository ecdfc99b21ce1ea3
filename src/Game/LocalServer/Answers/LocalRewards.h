#pragma once

#include <vector>

#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;
class RewardCard;

// Rewards granted inside a local answer.
namespace LocalRewards {

// The events that grant `reward` on top of what the answer has granted so far (`RewardCard::LocalProtoEvents`
// with the answer's running total as its earlier amount), and the context brought up to date with them. The
// new value is checked first (32 bits, a resource kind the model keeps), so a refused reward gives no event.
std::vector<PProtoEvent> ProtoEvents(LocalAnswerContext& context, const RewardCard& reward);

} // namespace LocalRewards

} // namespace Game
