/*
 * Turns a batch of new quests into one ordered event list. A first pass emits the starts and asks
 * the rules which waiting quests each start completes, gathering the changed copies. Later passes
 * emit progress from those merged copies, then the closings, and last a patrol, which is created
 * from both the new quests and the closed kinds and so has to wait for them.
 */
#include "Game/GamePlay/Quests/QuestStartEvents.h"

#include <string>
#include <utility>

#include "Game/GamePlay/Quests/QuestLocalRules.h"
#include "Game/GamePlay/Quests/QuestProgress.h"
#include "Game/GamePlay/Quests/QuestTables.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Quests {

std::vector<PProtoEventArgs> QuestStartEvents::Build(LocalAnswerContext& context, const std::vector<PQuest>& newQuests)
{
    std::vector<PProtoEventArgs> events;
    // The copies changed so far, by first place; each later completion starts from them.
    std::vector<PQuest> progressed;
    for (const PQuest& quest : newQuests) {
        const PQuestInfo* info = tables.GetQuestInfo(quest.kind());
        if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + quest.kind() + "'");
        events.push_back(StartQuestProtoEvent::Local_CreateProtoEvent(quest));
        if (quest.kind() == ITutorialController::OnyraCardTutorialQuest)
            events.push_back(UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_OpenQuestOnyraCards));
        else if (quest.kind() == ITutorialController::GoToLocationFromQuestQName)
            events.push_back(UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_StartGoToLocationFromQuest));
        // A quest that is not active still gets its start event above, but completes nothing for
        // others.
        if (!QuestProgress::QuestIsActive(quest)) continue;

        // The merged copies go ahead of the new quests, so the rules get the results of earlier
        // rounds along with the whole batch, including quests whose turn in the loop comes later.
        std::vector<PQuest> overlay = progressed;
        overlay.insert(overlay.end(), newQuests.begin(), newQuests.end());
        for (PQuest& copy : rules.OpenQuestSubTasks(info->questgiver(), quest.kind(), overlay)) {
            bool replaced = false;
            // If starts A and B both advance W, the round of A appends W and the round of B
            // overwrites that entry, so W keeps its place and B's copy is the one sent.
            for (PQuest& earlier : progressed) {
                if (earlier.kind() != copy.kind()) continue;
                earlier = copy;
                replaced = true;
            }
            if (!replaced) progressed.push_back(std::move(copy));
        }
    }

    // Kinds are taken only from the merged copies, whose final state counts; one entry per kind
    // gives one closing per kind.
    std::vector<std::string> closedKinds;
    for (const PQuest& copy : progressed) {
        events.push_back(ProgressQuestProtoEvent::Local_CreateProtoEvent(copy));
        if (copy.state() == PQuestState_Closed) closedKinds.push_back(copy.kind());
    }
    for (const std::string& kind : closedKinds)
        for (PProtoEventArgs& event : RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(context, kind))
            events.push_back(std::move(event));

    if (!context.HasPatrol()) {
        if (auto patrol = GameControllers::Patrols().CreatePatrol(context.User(), &newQuests, &closedKinds)) {
            context.NotePatrolStarted();
            events.push_back(StartPatrolProtoEvent::Local_CreateProtoEvent(std::move(*patrol)));
        }
    }
    return events;
}

} // namespace Game::Quests
