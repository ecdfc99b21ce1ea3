#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "game_proto.pb.h"

namespace Game {

class IRequest;

namespace Quests {

class QuestTables;

// What the player does for a quest, sent as requests: each completes when its answer and the answer's events
// have been applied. The sender is the game server unless a caller gives another.
class QuestRequests {
public:
    using Sender = std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)>;

    explicit QuestRequests(QuestTables& tables, Sender sender = {});
    // None puts the game server back.
    void SetSender(Sender sender);

    Engine::Task<void> Talk(std::string questGiver);
    Engine::Task<void> TryStartQuests();
    Engine::Task<void> FinishConversation(std::string dialogFile, std::string dialogKind);
    Engine::Task<void> FinishCutscene(std::string cutscene);
    Engine::Task<void> FinishTutorial(PTutorialKind tutorialKind);
    Engine::Task<void> ChangeBarks(std::string questGiver, std::vector<std::string> barks);
    // The giver's current record lends the new one its template, rotation and positions; the definition's
    // record is left as it is. A giver kind without a current record fails before anything is sent.
    Engine::Task<void> ChangeQuestGiver(PQuestGiver questGiver);

private:
    Engine::Task<void> Send(std::shared_ptr<IRequest> request);

    QuestTables& tables;
    Sender sender;
};

} // namespace Quests
} // namespace Game
