#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/LocalRewards.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Battle/AdminWinBattleRewardsProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/LocalServer/Answers/Battle/LocalPrizeBoosters.h"
#include "Game/Net/Requests/Cheats/AdminFinishQuestRequest.h"
#include "Game/Net/Requests/Cheats/AdminStartQuestRequest.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/LocalServer/Answers/Cheats/CheatAnswers.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

// The debug panel's quest cheats. The quest rules themselves belong to the quests controller; these answers only
// refuse, by name, what those rules expect never to see: a kind without a definition, a start of a quest the
// player holds or has closed, a finish of a quest the player does not hold.

namespace Game {

namespace {

std::shared_ptr<const LocalResponse> NoDefinition(const std::string& questKind)
{
    return PResponseUtils::CreateError("Not found questInfo, kind='" + questKind + "'");
}

const PQuest* HeldQuest(const User& user, const std::string& questKind)
{
    for (const PQuest& quest : user.Quests())
        if (quest.kind() == questKind) return &quest;
    return nullptr;
}

bool IsClosed(const User& user, const std::string& questKind)
{
    for (const std::string& closed : user.ClosedQuests())
        if (closed == questKind) return true;
    return false;
}

// The tutorial stage that finishing one of the tutorial's quests reaches.
std::optional<PStage> StageAfter(std::string_view questKind)
{
    if (questKind == "QCity1_Q1_3_TutorialStart") return PStage_BattleDeckFinish;
    if (questKind == "QCity1_Q3") return PStage_PoliceOrdersFinish;
    if (questKind == "QCity1_Q5onyracards") return PStage_FinishOnyraCardTutorial;
    if (questKind == "QCity1_Q8arena") return PStage_FinishArena;
    return std::nullopt;
}

} // namespace

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AdminStartQuestRequest& request)
{
    const std::string& questKind = request.ProtoData().questkind();
    IQuestsController& quests = GameControllers::Quests();
    const PQuestInfo* info = quests.GetQuestInfo(questKind);
    if (!info) return NoDefinition(questKind);
    if (HeldQuest(context.User(), questKind))
        return PResponseUtils::CreateError("the player already has quest '" + questKind + "'");
    if (IsClosed(context.User(), questKind))
        return PResponseUtils::CreateError("the player has already closed quest '" + questKind + "'");
    std::optional<PQuest> quest = quests.StartQuest_Local(*info);
    if (!quest) return PResponseUtils::CreateError("the quests controller started no quest '" + questKind + "'");
    return PResponseUtils::Create(quests.GetStartQuestsEvents(context, std::vector<PQuest>{std::move(*quest)}));
}

std::vector<PRewardCard> GetChestRewardsLocal(const LocalAnswerContext& context,
                                              const std::optional<std::string>& chestKind,
                                              PBoosterSourceType sourceType)
{
    if (!chestKind || chestKind->empty()) return {};
    return LocalPrizeBoosters::RewardCards(context, *chestKind, sourceType);
}

void AddChestLocal(const LocalAnswerContext& context, std::vector<PProtoEventArgs>& protoEvents,
                   const std::optional<std::string>& chestKind, PBoosterSourceType sourceType)
{
    if (!chestKind || chestKind->empty()) return;
    protoEvents.push_back(
        BoosterAddedProtoEvent::Local_CreateProtoEvent(context.CreateBooster(*chestKind, sourceType)));
}

// Everything up to the closing is only events: a refused grant (a count beyond 32 bits) ends the answer before
// the model changes. The closing itself is written to the model at once, so that the quests it opens are found.
std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const AdminFinishQuestRequest& request)
{
    const std::string& questKind = request.ProtoData().questkind();
    IQuestsController& quests = GameControllers::Quests();
    const PQuestInfo* info = quests.GetQuestInfo(questKind);
    if (!info) return NoDefinition(questKind);
    const PQuest* held = HeldQuest(context.User(), questKind);
    if (!held) return PResponseUtils::CreateError("the player has no quest '" + questKind + "' to finish");

    std::vector<PProtoEventArgs> events;
    std::vector<PRewardCard> rewards;
    for (const PQuestTask& task : info->tasksqueue()) {
        for (const PQuestSubTask& subTask : task.subtasks()) {
            const bool winDungeon = subTask.typesubtask().has_windungeonsubtask();
            const PBoosterSourceType source = winDungeon ? PBoosterSourceType_Dungeon : PBoosterSourceType_Quest;
            for (const PSubTaskBattleInfo& battle : subTask.battleinfo()) {
                const std::vector<PRewardCard> chest = GetChestRewardsLocal(context, battle.chest(), source);
                // Each wave of the battle would have won the chest: one booster, its cards once per wave.
                for (int wave = 0; wave < battle.wavebattleinfo_size(); ++wave)
                    rewards.insert(rewards.end(), chest.begin(), chest.end());
            }
            if (winDungeon)
                AddChestLocal(context, events, subTask.typesubtask().windungeonsubtask().dungeonprize(), source);
        }
    }
    for (const PRewardCard& reward : rewards)
        for (auto& event : LocalRewards::ProtoEvents(context, RewardCard(reward)))
            events.emplace_back(std::move(event));
    events.push_back(AdminWinBattleRewardsProtoEvent::Local_CreateProtoEvent(rewards));
    LocalQuestSteps::Append(events,
                            RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(context, questKind));

    User& model = context.ModelUser();
    // A copy: `held` points into the list the removal changes.
    model.RemoveQuest(PQuest(*held));
    model.AddToCloseQuest(questKind);

    LocalQuestSteps::Append(events, quests.GetStartQuestsEvents(context, context.Level()));
    if (const auto stage = StageAfter(questKind))
        events.push_back(UserStageChangedProtoEvent::Local_CreateProtoEvent(*stage));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
