#pragma once

#include <string>
#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;

// The answer to a quest step: the quests controller's local rules give the copies of the player's quests that
// the step moved, and the answer carries them as events.
namespace LocalQuestSteps {

// One progress event per quest in list order, then, in the same order, the closing events of the quests the step
// closed (prize, experience with its level-ups, the shop tutorial's stage).
std::vector<PProtoEventArgs> Events(LocalAnswerContext& context, const std::vector<PQuest>& changedQuests);

// Appends `events` to `answer`.
void Append(std::vector<PProtoEventArgs>& answer, std::vector<PProtoEventArgs> events);

} // namespace LocalQuestSteps

} // namespace Game
