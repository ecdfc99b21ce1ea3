/*
 * Turns quest actions into request objects and passes them through one replaceable sender. Every
 * action goes through Send, so a sender set by the caller sees all of them. Only ChangeQuestGiver
 * reads the quest tables first, to complete the record it sends; the others wrap their arguments
 * as given.
 */
#include "Game/GamePlay/Quests/QuestRequests.h"

#include <utility>

#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/Net/Requests/Quests/ChangeBarksRequest.h"
#include "Game/Net/Requests/Quests/ChangeQuestGiverRequest.h"
#include "Game/Net/Requests/Quests/FinishPlayCutsceneRequest.h"
#include "Game/Net/Requests/Quests/FinishShowConversationRequest.h"
#include "Game/Net/Requests/Quests/FinishTutorialRequest.h"
#include "Game/Net/Requests/Quests/LocalStartNewQuestsRequest.h"
#include "Game/Net/Requests/Quests/TalkWithQuestGiverRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

QuestRequests::QuestRequests(QuestTables& tables, Sender sender) : tables(tables)
{
    SetSender(std::move(sender));
}

// An empty function is replaced at once, so the member can always be called and Send needs no
// check.
void QuestRequests::SetSender(Sender newSender)
{
    if (newSender) {
        sender = std::move(newSender);
        return;
    }
    // The server is looked up at each send, not when the sender is set, so building this object
    // does not touch the singleton.
    sender = [](std::shared_ptr<IRequest> request) { return GameServer::Singleton().SendRequest(std::move(request)); };
}

// The answer's value is dropped here; callers learn only of completion or failure.
Engine::Task<void> QuestRequests::Send(std::shared_ptr<IRequest> request)
{
    co_await sender(std::move(request));
}

// Not a coroutine itself: the request is built during the call and the task handed back is Send's
// own. The other one-line actions work the same way.
Engine::Task<void> QuestRequests::Talk(std::string questGiver)
{
    return Send(std::make_shared<TalkWithQuestGiverRequest>(std::move(questGiver)));
}

Engine::Task<void> QuestRequests::TryStartQuests()
{
    return Send(std::make_shared<LocalStartNewQuestsRequest>());
}

Engine::Task<void> QuestRequests::FinishConversation(std::string dialogFile, std::string dialogKind)
{
    return Send(std::make_shared<FinishShowConversationRequest>(std::move(dialogFile), std::move(dialogKind)));
}

Engine::Task<void> QuestRequests::FinishCutscene(std::string cutscene)
{
    return Send(std::make_shared<FinishPlayCutsceneRequest>(std::move(cutscene)));
}

Engine::Task<void> QuestRequests::FinishTutorial(PTutorialKind tutorialKind)
{
    return Send(std::make_shared<FinishTutorialRequest>(tutorialKind));
}

Engine::Task<void> QuestRequests::ChangeBarks(std::string questGiver, std::vector<std::string> barks)
{
    return Send(std::make_shared<ChangeBarksRequest>(std::move(questGiver), std::move(barks)));
}

Engine::Task<void> QuestRequests::ChangeQuestGiver(PQuestGiver questGiver)
{
    const PQuestGiver* current = tables.GetGiver(questGiver.kind());
    // Without this check the lines below would read through a null record.
    if (!current) throw KeyNotFoundException("Not found quest giver '" + questGiver.kind() + "' to change");
    // A copy goes out: the design data's record stays as it was.
    questGiver.set_prefabkind(current->prefabkind());
    // These four fields are overwritten whatever the caller put there; all others go out as given.
    questGiver.set_rotationy(current->rotationy());
    *questGiver.mutable_position() = current->position();
    *questGiver.mutable_hotpos() = current->hotpos();
    // The current record is not used after this point, so the wait does not depend on it staying
    // in place.
    co_await Send(std::make_shared<ChangeQuestGiverRequest>(std::move(questGiver)));
}

} // namespace Game::Quests
