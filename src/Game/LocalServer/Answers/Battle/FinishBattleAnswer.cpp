/*
 * Turns the reported result of a battle into the events that close it and pay out its
 * consequences. The handler validates the battle, updates the arena counters and stores the
 * remaining health and energy, then gathers quest and prize events in separate lists. Those lists
 * are joined after the finish event, because that event must carry the quest items and reward
 * cards found while building them. Arena points are worked out last and feed the defence alert. An
 * error return on the way drops the events collected so far.
 */
#include "Game/Net/Requests/Battle/FinishBattleRequest.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Alerts/UserAlertReceivedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedAttacksChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedDefensesChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleFinishedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/LocalServer/Answers/Battle/LocalPrizeBoosters.h"
#include "Game/Net/Requests/Battle/StartBattleRequest.h"
#include "Game/LocalServer/Answers/Map/LocalPatrolRooms.h"
#include "Game/LocalServer/Answers/Quests/LocalQuestSteps.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/Battle/BattleAnswers.h"

namespace Game {

namespace {

const Logger& Log()
{
    static const Logger& logger = Logger::Create("FinishBattleRequest");
    return logger;
}

// Shared by pets and cards: the remaining value is stored with the time it was measured and the
// regenerating mode, so recovery counts from the end of the battle.
PProtoEventArgs RegenEvent(PRegenerableObjectType type, const std::string& kind, int value, double now)
{
    PRegenerableValue record;
    record.set_value(value);
    record.set_valuechangedtime(now);
    record.set_valuemode(PRegenerableValueMode_Regen);
    return RegenerableValueChangedProtoEvent::Local_CreateProtoEvent(type, kind, std::move(record));
}

// Changed quests by kind: a later change replaces the earlier one at the place of the first.
class ChangedQuests {
public:
    void Put(const PQuest& quest)
    {
        const auto found = index.find(quest.kind());
        if (found != index.end()) {
            quests[found->second] = quest;
            return;
        }
        // The size is read before the push, so it equals the place the new quest is about to take:
        // the third distinct kind is stored under 2.
        index.emplace(quest.kind(), quests.size());
        quests.push_back(quest);
    }
    const std::vector<PQuest>& List() const { return quests; }

private:
    // The index maps a kind to its place in this list. Nothing is removed or reordered, so the
    // places stay valid. Putting A, B and then a newer A leaves the newer A followed by B.
    std::vector<PQuest> quests;
    std::map<std::string, std::size_t> index;
};

// Collects quest changes from two sources, the end of the battle and each killed enemy, and merges
// them by kind before making events. Items gained on the way are returned through questItems for
// the finish event.
std::vector<PProtoEventArgs> Local_TryCreateQuestEvents(const FinishBattleRequest& request, LocalAnswerContext& context,
                                                        std::vector<PQuestItem>& questItems)
{
    const PBattleArgs& args = request.ProtoData().battleargs();
    const bool isWin = request.ProtoData().battleresult() == PBattleResult_Win;
    IQuestsController& quests = GameControllers::Quests();
    ChangedQuests changed;
    // Runs for lost battles as well, since the result is passed on; other battle types skip it.
    if (args.battletype() == PBattleType_Quest || args.battletype() == PBattleType_Dungeon) {
        const std::vector<PBattlePetHP> enemies(request.ProtoData().enemypethp().begin(),
                                                request.ProtoData().enemypethp().end());
        for (const PQuest& quest :
             quests.FinishBattle_Local(args.roomkind(), isWin, enemies, request.ProtoData().waveid()))
            changed.Put(quest);
    }
    // Kills count in every battle type, but only when the result is a win.
    if (isWin) {
        for (const PBattlePetHP& enemy : request.ProtoData().enemypethp()) {
            // The quests changed so far are handed in and the results put back, so each kill is
            // given the outcome of the previous ones and not just the state before the battle.
            auto result = quests.KillEnemy_Local(args.roomkind(), enemy.petkind(), changed.List(), 1);
            for (const PQuest& quest : result.Quests) changed.Put(quest);
            for (const PQuestItem& item : result.QuestItems) {
                // Keeps one entry per item kind: 2 of a kind from one enemy and 3 from the next
                // become a single entry of 5. The sum is made in 64 bits, so it cannot wrap before
                // CheckedCount sees it.
                auto same = std::find_if(questItems.begin(), questItems.end(), [&item](const PQuestItem& held) {
                    return held.itemkind() == item.itemkind();
                });
                if (same == questItems.end())
                    questItems.push_back(item);
                else
                    same->set_count(LocalAnswerContext::CheckedCount(
                        static_cast<std::int64_t>(same->count()) + item.count(), "quest item count"));
            }
        }
    }
    return LocalQuestSteps::Events(context, changed.List());
}

// Returns an error text when the battle's room or dungeon cannot be found, and no value otherwise,
// even when there is nothing to win. Events and reward cards come back through the last two
// parameters.
std::optional<std::string> Local_BattlePrizeEvents(const FinishBattleRequest& request, LocalAnswerContext& context,
                                                   std::vector<PProtoEventArgs>& events,
                                                   std::vector<PRewardCard>& rewards)
{
    if (request.ProtoData().battleresult() != PBattleResult_Win) return std::nullopt;
    const PBattleArgs& args = request.ProtoData().battleargs();
    // An empty kind and source None mean no prize; cases without a chest leave them like this.
    std::string prizeKind;
    PBoosterSourceType source = PBoosterSourceType_None;
    switch (args.battletype()) {
    case PBattleType_Quest:
        prizeKind = GameControllers::Quests().GetEnemies(args.roomkind()).Chest;
        source = PBoosterSourceType_Quest;
        break;
    case PBattleType_Dungeon: {
        const auto dungeon = GameControllers::Dungeons().CurrentDungeon();
        if (!dungeon) return fmt::format("no current dungeon for the battle in room '{0}'", args.roomkind());
        // Points into the dungeon's own room list, so it is valid only while the dungeon is held.
        // The loop runs to the end, so the last matching room is taken.
        const PDungeonRoom* room = nullptr;
        for (const PDungeonRoom& candidate : dungeon->rooms())
            if (candidate.roomkind() == args.roomkind()) room = &candidate;
        if (room == nullptr)
            return fmt::format("no room '{0}' in the current dungeon '{1}'", args.roomkind(), dungeon->kind());
        // A room without a chest is a normal outcome, not an error; the prize simply stays empty.
        if (room->has_chest() && !room->chest().chestkind().empty()) {
            prizeKind = room->chest().chestkind();
            source = PBoosterSourceType_Dungeon;
        }
        break;
    }
    // Arena wins bring no chest here, but the case has to exist, or the battle would reach the
    // default branch and throw.
    case PBattleType_ArenaPVP:
        break;
    case PBattleType_Patrol: {
        // A patrol room may have no prize, which also resets the source to None. A boss room adds
        // a booster made from the whole patrol's prize, on top of the room's own.
        const PPatrolRoom* room = LocalPatrolRooms::Find(context.User(), args.roomkind());
        if (room == nullptr) return fmt::format("no patrol room '{0}' in the current patrol", args.roomkind());
        prizeKind = room->prize();
        source = prizeKind.empty() ? PBoosterSourceType_None : PBoosterSourceType_Patrol;
        if (room->typeroom() == PPatrolRoomType_Boss)
            events.push_back(BoosterAddedProtoEvent::Local_CreateProtoEvent(
                context.CreateBooster(context.User().CurrentPatrol()->prize(), source)));
        break;
    }
    default:
        // Reached only for a win, because other results return at the top. This is thrown, unlike
        // the missing rooms above, which become an error answer.
        throw ArgumentException("Unknown BattleType: " + ProtoEntitiesExtensions::EnumName(args.battletype()));
    }
    if (LocalPrizeBoosters::IsPrize(prizeKind))
        LocalQuestSteps::Append(events, LocalPrizeBoosters::OpenAtOnce(context, prizeKind, source, rewards));
    return std::nullopt;
}

// Works out who won an arena battle and for how many points, and reports both through the last two
// parameters. Other battle types leave them unset, as the caller initialised them.
void Local_TryAddArenaPoints(const FinishBattleRequest& request, bool isMyUserAttacker, std::uint32_t newPassedDefenses,
                             const LocalAnswerContext& context, std::string& winnerId,
                             std::optional<std::uint32_t>& winnerDeltaPoints)
{
    if (request.ProtoData().battleargs().battletype() != PBattleType_ArenaPVP) return;
    const std::string& myId = context.User().Id();
    const std::string& enemyId = request.ProtoData().battleargs().enemyuserid();
    const PReferencesInfo& references = context.Dictionary().ReferencesInfo();
    switch (request.ProtoData().battleresult()) {
    // The result is told from the attacker's side. If the enemy attacked and the result is a win,
    // the winner is the enemy; if it is a loss, the player has defended successfully.
    case PBattleResult_Win:
        winnerId = isMyUserAttacker ? myId : enemyId;
        winnerDeltaPoints = references.arenabattlepointsforwin();
        break;
    case PBattleResult_Lose:
        winnerId = isMyUserAttacker ? enemyId : myId;
        // A defence earns points only up to the limit: with a limit of 5, the fifth passed defence
        // still pays and the sixth leaves the points unset. When the player attacked, the counter
        // is 0, so the test holds and the defending enemy is the one credited.
        if (newPassedDefenses <= references.arenadefenciescount())
            winnerDeltaPoints = references.arenabattlepointsfordefence();
        Log().Log(fmt::format("Lose, winnerDeltaPoints='{0}', newPassedDefenses={1}, winnerId='{2}'",
                              winnerDeltaPoints ? std::to_string(*winnerDeltaPoints) : std::string(), newPassedDefenses,
                              winnerId));
        break;
    case PBattleResult_Draw:
        break;
    // Unlike an unknown battle type, an unexpected result is only logged and then treated like a
    // draw, with no winner and no points.
    default:
        Log().LogError(fmt::format("unexpected ProtoData.BattleResult={0}",
                                   ProtoEntitiesExtensions::EnumName(request.ProtoData().battleresult())));
        break;
    }
    const std::string pointsText = winnerDeltaPoints ? std::to_string(*winnerDeltaPoints) : std::string();
    if (winnerId.empty() || !winnerDeltaPoints) {
        Log().Log(fmt::format("no winner or points, winnerId='{0}', winnerDeltaPoints='{1}'", winnerId, pointsText));
        return;
    }
    // Arena points are the game server's to keep: locally neither side's points change, so the points answer
    // gives no events.
    Log().Log(fmt::format("has winner and points, winnerId='{0}', winnerDeltaPoints='{1}'", winnerId, pointsText));
}

// Reports an arena attack on the player, either by adding to an existing alert or by creating a
// new one. Battles the player started give no alert.
void Local_TryArenaDefenseAlert(const FinishBattleRequest& request, std::vector<PProtoEventArgs>& events,
                                bool isMyUserAttacker, const LocalAnswerContext& context, const std::string& winnerId,
                                std::optional<std::uint32_t> winnerDeltaPoints)
{
    if (request.ProtoData().battleargs().battletype() != PBattleType_ArenaPVP || isMyUserAttacker) return;
    const bool playerWon = winnerId == context.User().Id();
    PArenaAlertDefense defense;
    // The sides are swapped on purpose: the result belongs to the attacker, so the attacker's loss
    // is counted as the player's win.
    defense.set_passedmywins(request.ProtoData().battleresult() == PBattleResult_Lose ? 1 : 0);
    defense.set_passedmylosses(request.ProtoData().battleresult() == PBattleResult_Win ? 1 : 0);
    defense.set_passedmydraw(request.ProtoData().battleresult() == PBattleResult_Draw ? 1 : 0);
    // Zero when the player lost or drew, and also when a successful defence was past the limit and
    // so has no points.
    defense.set_earnedpoints(playerWon && winnerDeltaPoints ? static_cast<std::int32_t>(*winnerDeltaPoints) : 0);

    User* model = UserHolder::User();
    // The order matters. The first test is false for a null model, so the later calls are not made
    // on it, and it also keeps a context built on another user from changing the live one.
    // AddToArenaDefenseAlert comes last because it does the update; if it returns false, a new
    // alert is made below.
    if (model == &context.User() && !model->GetArenaAlerts().empty() && model->AddToArenaDefenseAlert(defense)) {
        Log().Log("update arena Defense alert...");
        return;
    }
    Log().Log("create arena Defense alert...");
    PUserAlert alert;
    alert.set_id(context.User().GetNewAlertId());
    *alert.mutable_arenaalert()->mutable_defense() = defense;
    events.push_back(UserAlertReceivedProtoEvent::Local_CreateProtoEvent(std::move(alert)));
}

} // namespace

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const FinishBattleRequest& request)
{
    const std::string protoText = ProtoTexts::ToMaskedString(request.ProtoData());
    Log().Log(fmt::format("FinishBattleRequest -> HandleLocal begin, ProtoData={0}", protoText));
    // Read once, so all pets and cards in this answer start regenerating from the same moment.
    const double now = context.Now();
    std::shared_ptr<const LocalResponse> error;
    if (Local_HasBaseError(context, request.ProtoData().battleargs(), error)) return error;
    const User& user = context.User();
    const PBattleArgs& args = request.ProtoData().battleargs();
    const bool isMyUserAttacker = !args.isenemyuserattacker();
    Log().Log(fmt::format("{0}={1}", "isMyUserAttacker", ProtoTexts::BoolText(isMyUserAttacker)));

    std::vector<PProtoEventArgs> events;
    // Stays 0 unless the player was attacked in the arena; the points calculation relies on that.
    std::uint32_t newPassedDefenses = 0;
    if (args.battletype() == PBattleType_ArenaPVP) {
        if (!isMyUserAttacker) {
            newPassedDefenses = user.ArenaPassedDefenses() + 1;
            events.push_back(ArenaPassedDefensesChangedProtoEvent::Local_CreateProtoEvent(newPassedDefenses));
        } else {
            // Widened before adding one, so a counter at its maximum cannot wrap to 0 and pass the
            // limit. With 5 attacks a day, the fifth is accepted and a sixth is refused. Defences
            // have no such refusal, since the player does not choose them; only their points are
            // limited.
            const std::uint64_t newPassedAttacks = static_cast<std::uint64_t>(user.ArenaPassedAttacks()) + 1;
            if (newPassedAttacks > context.Dictionary().ReferencesInfo().arenabattleattacksperday())
                return PResponseUtils::CreateError(
                    fmt::format("bad {0}={1} for arena", "newPassedAttacks", newPassedAttacks));
            events.push_back(ArenaPassedAttacksChangedProtoEvent::Local_CreateProtoEvent(
                static_cast<std::uint32_t>(newPassedAttacks)));
        }
    }

    // Patrol battles send no health or energy events from here.
    if (args.battletype() != PBattleType_Patrol) {
        for (const PBattlePetHP& pet : request.ProtoData().playerpethp())
            events.push_back(RegenEvent(PRegenerableObjectType_Pet_Health, pet.petkind(), pet.pethealth(), now));
        Log().Log(fmt::format("FinishBattleRequest -> HandleLocal, ProtoData.MyOnyraCards.Count={0}",
                              request.ProtoData().myonyracards_size()));
        for (const PBattleOnyraCard& card : request.ProtoData().myonyracards())
            events.push_back(RegenEvent(PRegenerableObjectType_Skill_Energy, card.kind(), card.energy(), now));
    }

    std::vector<PQuestItem> questItems;
    // Built ahead of the finish event because it fills questItems, but kept apart so that its
    // events can follow that event.
    auto questEvents = Local_TryCreateQuestEvents(request, context, questItems);
    std::vector<PProtoEventArgs> prizeEvents;
    std::vector<PRewardCard> rewards;
    // Any returned text refuses the whole answer, so the battle is not closed by these events.
    if (auto missing = Local_BattlePrizeEvents(request, context, prizeEvents, rewards))
        return PResponseUtils::CreateError(*missing);

    events.push_back(CurrentBattleDataChangedProtoEvent::Local_CreateProtoEvent(std::nullopt));
    // The items and rewards are moved away here, so they must be complete by now and are not to be
    // read afterwards.
    events.push_back(BattleFinishedProtoEvent::Local_CreateProtoEvent(std::move(questItems), std::move(rewards), {},
                                                                      request.ProtoData().stats()));
    LocalQuestSteps::Append(events, std::move(questEvents));
    LocalQuestSteps::Append(events, std::move(prizeEvents));

    std::string winnerId;
    std::optional<std::uint32_t> winnerDeltaPoints;
    // Has to run before the alert, which takes its winner and earned points from these two
    // variables.
    Local_TryAddArenaPoints(request, isMyUserAttacker, newPassedDefenses, context, winnerId, winnerDeltaPoints);
    Local_TryArenaDefenseAlert(request, events, isMyUserAttacker, context, winnerId, winnerDeltaPoints);
    Log().Log(fmt::format("FinishBattleRequest -> HandleLocal end, ProtoData={0}", protoText));
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
