#pragma once

#include <optional>
#include <string>

#include "Game/Common/Hexes/Position.h"
#include "Game/DesignDocuments/Quests/QuestsJson.h"
#include "game_proto.quests.pb.h"

// The quest members of ProtoEntitiesExtensions: the quest definitions of local mode into the messages of the
// design data, and the player's record of a quest that starts. Each makes new messages and leaves its source
// as it is. Texts the messages need and the definition lacks are an ArgumentNullException naming the member
// (strings of the messages cannot be missing); the other failures are ArgumentExceptions with the words below.
namespace Game::ProtoEntitiesExtensions {

// Location, giver, finisher, prize and icons become "" when missing; the kind must be there.
::PQuestInfo QuestInfo(const Quests::BaseQuest& quest);
::PQuestTask PQuestTask(const Quests::QuestTask& questTask);
// The case by the kind of the sub-task; a kind the protocol has no case for is "Unknown subtask: " + its text.
::PQuestSubTask PQuestSubTask(const Quests::Tasks::QuestSubTask& questSubTask);
// Chest "" when missing; the room must be there. DamageForSimulate stays 0.
::PSubTaskBattleInfo PSubTaskBattleInfo(const Quests::SubTaskBattleInfo& battleInfo);
// An action of another class is "Unknown action: " + its text.
::PQuestAction PQuestAction(const Quests::Actions::BaseAction& action);
// 0, 1 and 2 keep their numbers; any other is "Unknown tirgger action: " + the number.
::PTriggerAction PTriggerAction(Quests::Actions::TriggerAction triggerAction);
// Location "" when missing; kind, template and room must be there.
::PQuestGiver PQuestGiver(const std::optional<std::string>& kind, const std::optional<std::string>& location,
                          const std::optional<std::string>& prefabKind, const std::optional<std::string>& roomKind,
                          float rotationY, Position position, Position hotPosition);

// The player's new record of a quest: waiting for its giver (or processed at once when it has none), one empty
// progress per task and sub-task, a win counter and an enemy-health entry per battle of a sub-task. Two battles
// of one sub-task in the same room are an error "Can't add count win to room='…' in quest …".
::PQuest Quest(const ::PQuestInfo& questInfo);

} // namespace Game::ProtoEntitiesExtensions
