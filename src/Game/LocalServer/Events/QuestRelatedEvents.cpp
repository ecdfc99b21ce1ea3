// The local server's builders of the quest events together with the events that go with them.
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Utils/Exceptions.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Events/ProfileRelatedEvents.h"

namespace Game {

namespace {

// Works out what a quest closing or a talk with a quest giver leads to, and wraps changed barks
// and givers in single events. A talk tries its rules on copies of the player's quests, gathers
// the changed copies, reports their progress and then passes the closed ones to the closing
// builder. That builder hands the quest's experience to the experience builder, which can close
// further quests, so the two may call each other in turn.
void Append(std::vector<PProtoEventArgs>& events, std::vector<PProtoEventArgs> more)
{
    for (auto& event : more) events.push_back(std::move(event));
}

} // namespace

std::vector<PProtoEventArgs>
RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                   const std::string& questKind)
{
    const PQuestInfo* info = GameControllers::Quests().GetQuestInfo(questKind);
    // Tested before anything is created, so an unknown kind costs no booster and no event.
    if (!info) throw KeyNotFoundException("Not found questInfo, kind='" + questKind + "'");
    // Stays empty for a quest without a prize; the closing event is then sent without a booster.
    std::optional<PBooster> prize;
    if (!info->prize().empty()) prize = context.CreateBooster(info->prize(), PBoosterSourceType_Quest);

    std::vector<PProtoEventArgs> events;
    events.push_back(CloseQuestProtoEvent::Local_CreateProtoEvent(questKind, std::move(prize)));
    // The gain may bring level-ups and close other quests. All their events land here, after this
    // closing and before the stage change. A quest that gives no experience adds not even an event
    // with an unchanged total.
    if (info->exp() > 0)
        Append(events, RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(context, info->exp()));
    if (questKind == ITutorialController::ShopTutorialAfterQuestStart)
        events.push_back(UserStageChangedProtoEvent::Local_CreateProtoEvent(PStage_ShopTutorial));
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<TalkWithQuestGiverCompleteProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                                   const std::string& questGiver)
{
    auto& quests = GameControllers::Quests();
    // One copy per kind, at its first place, carrying every change of the answer: a later rule starts from it.
    std::vector<PQuest> changedQuests;
    // The first unchanged quest whose definition names this giver; it is used only when the talk
    // changes nothing.
    std::optional<PQuest> giversQuest;
    const auto noteChanged = [&](const PQuest& quest) {
        for (PQuest& earlier : changedQuests) {
            if (earlier.kind() != quest.kind()) continue;
            earlier = quest;
            return;
        }
        changedQuests.push_back(quest);
    };
    for (const PQuest& current : quests.AllUserQuests()) {
        PQuest copy = current;
        // An earlier quest may already have changed this one. If taking A opened a sub-task of B,
        // the loop must go on from that B; starting from the stored B would lose the change when
        // the copy is noted.
        for (const PQuest& earlier : changedQuests)
            if (earlier.kind() == current.kind()) copy = earlier;
        // Read beforehand because Talk_Local changes the copy in place, and the test below needs
        // both the old and the new state.
        const PQuestState before = copy.state();
        if (quests.Talk_Local(copy, questGiver)) {
            // Noted before the sub-tasks are opened, since that call is given changedQuests and
            // has to find this quest's new state there.
            noteChanged(copy);
            // Taking the quest from its giver may fulfil get-quest sub-tasks of other quests.
            if (before == PQuestState_NeedGoToQuestGiver && copy.state() == PQuestState_Processed)
                for (const PQuest& opened : quests.OpenQuestSubTasks_Local(questGiver, current.kind(), changedQuests))
                    noteChanged(opened);
        } else if (!giversQuest) {
            // A quest without a definition is passed over here instead of ending the talk with an
            // exception.
            const PQuestInfo* info = quests.GetQuestInfo(current.kind());
            if (info && info->questgiver() == questGiver) giversQuest = current;
        }
    }

    // Closed kinds wait until all progress is reported: with A closed and B only advanced, the
    // order is progress of A, progress of B, closing of A.
    std::vector<std::string> closedKinds;
    std::vector<PProtoEventArgs> events;
    for (const PQuest& quest : changedQuests) {
        events.push_back(ProgressQuestProtoEvent::Local_CreateProtoEvent(quest));
        if (quest.state() == PQuestState_Closed) closedKinds.push_back(quest.kind());
    }
    for (const std::string& kind : closedKinds)
        Append(events, RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(context, kind));
    // Each changed quest adds a progress event, so an empty list means that the talk moved
    // nothing. The kind is empty when no quest of this giver was found.
    if (events.empty())
        events.push_back(TalkWithQuestGiverCompleteProtoEvent::Local_CreateProtoEvent(
            giversQuest ? giversQuest->kind() : std::string(), questGiver));
    return events;
}

// The context stays unnamed because the result depends only on the arguments, which are moved into
// the event.
std::vector<PProtoEventArgs>
RelatedEvents<ChangeBarksProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext&, std::string questGiver,
                                                                    std::vector<std::string> barks)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(ChangeBarksProtoEvent::Local_CreateProtoEvent(std::move(questGiver), std::move(barks)));
    return events;
}

std::vector<PProtoEventArgs>
RelatedEvents<ChangeQuestGiverProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext&, PQuestGiver questGiver)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(ChangeQuestGiverProtoEvent::Local_CreateProtoEvent(std::move(questGiver)));
    return events;
}

} // namespace Game
