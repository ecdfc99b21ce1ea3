#pragma once

#include <string>

#include "Game/Net/Controllers/IQuestsController.h"
#include "game_proto.pb.h"

namespace Game::Quests {

class QuestLocalRules;
class QuestTables;

// Which enemies an active quest puts into a room of the player's map level, and which of its waves comes next.
// The rooms, the dungeons and the local battle end all ask here.
//
// A quest counts as it stands once the room is entered, so a task that entering the room finishes already
// hands over to the next one. Enemies that survived an earlier fight come back with the health they kept; a
// wave whose kept enemies are all beaten gives way to the next, and a room won once stays empty unless its
// enemies come back.
class QuestEnemies {
public:
    using Result = IQuestsController::QuestBattleEnemies;

    QuestEnemies(QuestTables& tables, QuestLocalRules& rules) : tables(tables), rules(rules) {}

    // The first quest, in the order of the active quests, whose current task has a battle in the room; an
    // empty team when none has.
    Result GetEnemies(const std::string& roomKind);

    // The sub-task's battle in the room (`hpEnemies`, the health the sub-task's enemies kept, may be null):
    // its next wave, or an empty team when it has no battle there or the room was won and stays empty.
    static Result EnemyTeamForSubtask(const std::string& roomKind, const PQuestSubTask& subTask,
                                      const PQuestTaskHPEnemies* hpEnemies, int countWin);

private:
    QuestTables& tables;
    QuestLocalRules& rules;
};

} // namespace Game::Quests
