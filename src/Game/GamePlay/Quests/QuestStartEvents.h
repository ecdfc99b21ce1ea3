#pragma once

#include <vector>

#include "Game/Net/Events/PProtoEventArgs.h"
#include "game_proto.pb.h"

namespace Game {

class LocalAnswerContext;

namespace Quests {

class QuestLocalRules;
class QuestTables;

// The events of quests that start in one local answer: each start (with the tutorial stage its quest brings),
// then the progress of the waiting quests the starts complete, then their closings, then a patrol when the
// player has none. A waiting quest completed by several starts travels once, at its first place, carrying
// every completion; it closes once.
class QuestStartEvents {
public:
    QuestStartEvents(QuestTables& tables, QuestLocalRules& rules) : tables(tables), rules(rules) {}

    std::vector<PProtoEventArgs> Build(LocalAnswerContext& context, const std::vector<PQuest>& newQuests);

private:
    QuestTables& tables;
    QuestLocalRules& rules;
};

} // namespace Quests
} // namespace Game
