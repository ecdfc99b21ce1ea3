#include "Game/Net/Controllers/GameControllers.h"

#include <source_location>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Reactive/Subject.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// The logger is set up at the first warning rather than at program start, and the static reference
// is reused by later calls.
const Logger& logger()
{
    static const Logger& instance = Logger::Create("GameControllers");
    return instance;
}

// The record names the stand-in's member that was called.
void Stop(std::string_view controller, std::string_view call,
          std::source_location caller = std::source_location::current())
{
    // Stop("rooms controller", "CurrentMap") gives "stop because no rooms controller yet:
    // CurrentMap". The call text goes in as an argument, so braces inside a kind or a printed
    // message are not read as format fields. The caller is handed on explicitly; otherwise the
    // record would point at this line.
    logger().LogWarning(fmt::format("stop because no {0} yet: {1}", controller, call), caller);
}

// Whole messages go into a warning only through this masked form. Members that need just the
// identity of a quest or a patrol log its kind instead.
std::string Text(const google::protobuf::Message& message)
{
    return ProtoTexts::ToMaskedString(message);
}

// A task with nothing to wait for. The members that return it are plain functions, not coroutines,
// so their warning is written during the call itself, even if the caller never awaits the task.
Engine::Task<void> Done()
{
    co_return;
}

// Stands in for the quests subsystem: no quest is known, started, changed or finished. It does not
// override StartBattle and FinishBattle, so the base class versions still run and battles are
// reported to the server even while this object is installed.
class DefaultQuestsController final : public IQuestsController {
public:
    const PQuestInfo* GetQuestInfo(const std::string& questKind) override
    {
        Log("GetQuestInfo(questKind='" + questKind + "')");
        // Null stands for an unknown quest, so callers have to test the pointer before they read
        // the info.
        return nullptr;
    }
    std::vector<PQuest> AllUserQuests() override
    {
        Log("AllUserQuests");
        return {};
    }
    std::map<std::string, PQuestGiver> QuestGivers() override
    {
        Log("QuestGivers");
        return {};
    }
    std::optional<PQuestGiver> GetGiver(const std::string& kind) override
    {
        Log("GetGiver(kind='" + kind + "')");
        return std::nullopt;
    }
    void CancelAllGivers() override { Log("CancelAllGivers"); }

    // The quest arrives by value and is dropped after logging; a caller that awaits the task finds
    // no new quest afterwards.
    Engine::Task<void> StartQuest(PQuest quest) override
    {
        Log("StartQuest(quest=" + Text(quest) + ")");
        return Done();
    }
    Engine::Task<void> ChangeQuest(PQuest quest) override
    {
        Log("ChangeQuest(quest=" + Text(quest) + ")");
        return Done();
    }
    void CloseQuest(const std::string& questKind, std::shared_ptr<Booster> prize) override
    {
        // The prize may be null and is then logged as none, so Kind() is called only on a real
        // booster. The parentheses around the conditional are needed: + binds tighter than ?:, and
        // without them the joined text would become the condition.
        Log("CloseQuest(questKind='" + questKind + "', prize=" + (prize ? "'" + prize->Kind() + "'" : "none") + ")");
    }
    // The quest comes by non-const reference but is left as it was; only its kind is read for the
    // log.
    void OpenQuest(PQuest& quest) override { Log("OpenQuest(quest='" + quest.kind() + "')"); }
    void TryShowBarkForQuestGiver(const std::string& giver) override
    {
        Log("TryShowBarkForQuestGiver(giver='" + giver + "')");
    }
    void OnStartDungeon() override { Log("OnStartDungeon"); }
    void ShowQuestsChanges() override { Log("ShowQuestsChanges"); }

    Engine::Task<void> TalkRequest(std::string questGiver) override
    {
        Log("TalkRequest(questGiver='" + questGiver + "')");
        return Done();
    }
    Engine::Task<void> TryStartQuests() override
    {
        Log("TryStartQuests");
        return Done();
    }
    Engine::Task<void> FinishConversationRequest(std::string dialogFile, std::string dialogKind) override
    {
        Log("FinishConversationRequest(dialogFile='" + dialogFile + "', dialogKind='" + dialogKind + "')");
        return Done();
    }
    Engine::Task<void> FinishCutsceneRequest(std::string cutscene) override
    {
        Log("FinishCutsceneRequest(cutscene='" + cutscene + "')");
        return Done();
    }
    Engine::Task<void> FinishTutorialRequest(PTutorialKind tutorialKind) override
    {
        Log("FinishTutorialRequest(tutorialKind=" + ProtoEntitiesExtensions::EnumName(tutorialKind) + ")");
        return Done();
    }
    Engine::Task<void> ChangeBarksRequest(std::string questGiver, std::vector<std::string> barks) override
    {
        // Lists are logged by their size, not their content: two barks for a giver named 'a' give
        // ChangeBarksRequest(questGiver='a', barks=2).
        Log(fmt::format("ChangeBarksRequest(questGiver='{0}', barks={1})", questGiver, barks.size()));
        return Done();
    }
    Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver questGiver) override
    {
        Log("ChangeQuestGiverRequest(questGiver=" + Text(questGiver) + ")");
        return Done();
    }
    Engine::Task<void> TryStartActionForSubTask(PQuest quest) override
    {
        Log("TryStartActionForSubTask(quest='" + quest.kind() + "')");
        return Done();
    }

    // The two overloads differ only in the second argument, the level or the new quests, and the
    // name printed in the record tells which one was called. Neither touches the context, and both
    // add no events to the answer.
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext&, int userLevel) override
    {
        Log(fmt::format("GetStartQuestsEvents(userLevel={0})", userLevel));
        return {};
    }
    std::vector<PProtoEventArgs> GetStartQuestsEvents(LocalAnswerContext&,
                                                      const std::vector<PQuest>& newQuests) override
    {
        Log(fmt::format("GetStartQuestsEvents(newQuests={0})", newQuests.size()));
        return {};
    }
    // An empty optional says that no quest was started, so there is no record for the caller to
    // store.
    std::optional<PQuest> StartQuest_Local(const PQuestInfo& questInfo) override
    {
        Log("StartQuest_Local(questInfo='" + questInfo.kind() + "')");
        return std::nullopt;
    }
    std::vector<PQuest> LevelUp_Local(int newLevel) override
    {
        Log(fmt::format("LevelUp_Local(newLevel={0})", newLevel));
        return {};
    }
    // False goes together with an untouched quest: the talk moved nothing forward.
    bool Talk_Local(PQuest& quest, const std::string& questGiver) override
    {
        Log("Talk_Local(quest='" + quest.kind() + "', questGiver='" + questGiver + "')");
        return false;
    }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string& questGiver, const std::string& questName,
                                                const std::vector<PQuest>& newQuests) override
    {
        Log(fmt::format("OpenQuestSubTasks_Local(questGiver='{0}', questName='{1}', newQuests={2})", questGiver,
                        questName, newQuests.size()));
        return {};
    }
    // This and the other _Local members that return a list of quests, apart from
    // CheckQuests_Local, answer with an empty one. For them it means that no quest changed, not
    // that the player has none.
    std::vector<PQuest> EnterInDungeon_Local(const std::string& dungeonKind) override
    {
        Log("EnterInDungeon_Local(dungeonKind='" + dungeonKind + "')");
        return {};
    }
    std::vector<PQuest> WinDungeon_Local(const std::string& dungeonKind) override
    {
        Log("WinDungeon_Local(dungeonKind='" + dungeonKind + "')");
        return {};
    }
    std::vector<PQuest> OnEnterRoom_Local(const std::string& mapKind, const std::string& roomKind) override
    {
        Log("OnEnterRoom_Local(mapKind='" + mapKind + "', roomKind='" + roomKind + "')");
        return {};
    }
    // The result is value-initialised, and changedQuests is only counted for the log; nothing from
    // it is copied into the answer.
    KillEnemyResult KillEnemy_Local(const std::string& roomKind, const std::string& kind,
                                    const std::vector<PQuest>& changedQuests, int count) override
    {
        Log(fmt::format("KillEnemy_Local(roomKind='{0}', kind='{1}', changedQuests={2}, count={3})", roomKind, kind,
                        changedQuests.size(), count));
        return {};
    }
    std::vector<PQuest> FinishBattle_Local(const std::string& roomKind, bool isWin,
                                           const std::vector<PBattlePetHP>& enemiesHP, int waveId) override
    {
        Log(fmt::format("FinishBattle_Local(roomKind='{0}', isWin={1}, enemiesHP={2}, waveId={3})", roomKind, isWin,
                        enemiesHP.size(), waveId));
        return {};
    }
    std::vector<PQuest> FinishCutscene_Local(const std::string& cutscene) override
    {
        Log("FinishCutscene_Local(cutscene='" + cutscene + "')");
        return {};
    }
    std::vector<PQuest> FinishConversation_Local(const std::string& conversationFile,
                                                 const std::string& conversationName) override
    {
        Log("FinishConversation_Local(conversationFile='" + conversationFile + "', conversationName='" +
            conversationName + "')");
        return {};
    }
    std::vector<PQuest> FinishTutorial_Local(PTutorialKind tutorialKind) override
    {
        Log("FinishTutorial_Local(tutorialKind=" + ProtoEntitiesExtensions::EnumName(tutorialKind) + ")");
        return {};
    }
    std::vector<PQuest> ChangeBarks_Local(const std::string& questGiver, const std::vector<std::string>& barks) override
    {
        Log(fmt::format("ChangeBarks_Local(questGiver='{0}', barks={1})", questGiver, barks.size()));
        return {};
    }
    std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver& questGiver) override
    {
        Log("ChangeQuestGiver_Local(questGiver='" + questGiver.kind() + "')");
        return {};
    }
    QuestBattleEnemies GetEnemies(const std::string& roomKind) override
    {
        Log("GetEnemies(roomKind='" + roomKind + "')");
        return {};
    }
    void ShowAlert(const std::string& message) override { Log("ShowAlert(message='" + message + "')"); }
    void SetVisitedRoom(const std::string& locationKind, const std::string& roomKind) override
    {
        Log("SetVisitedRoom(locationKind='" + locationKind + "', roomKind='" + roomKind + "')");
    }
    // The answer is false even right after SetVisitedRoom for the same room, since that call is
    // logged and not remembered.
    bool IsVisitedRoom(const std::string& locationKind, const std::string& roomKind) override
    {
        Log("IsVisitedRoom(locationKind='" + locationKind + "', roomKind='" + roomKind + "')");
        return false;
    }
    // The player's quests as they are: without the quests subsystem no quest changes (an empty list would drop
    // the saved quests at every local start).
    std::vector<PQuest> CheckQuests_Local(const User& user, const GameDictionary&) override
    {
        Log("CheckQuests_Local");
        // Builds a new list from the range, so the caller can change it without touching the user.
        // Both Quests() calls must refer to the same container, or the two iterators would not
        // form a range.
        return {user.Quests().begin(), user.Quests().end()};
    }

    std::optional<PQuest> GetQuestByLocation(const std::string& locationKind) override
    {
        Log("GetQuestByLocation(locationKind='" + locationKind + "')");
        return std::nullopt;
    }
    std::string SmallIconForQuest(const PQuest& quest) override
    {
        Log("SmallIconForQuest(quest='" + quest.kind() + "')");
        return {};
    }
    // Index 0 is returned for any quest, including one without tasks, so it does not prove that a
    // first task exists.
    int CurrentTaskIndex(const PQuest& quest) override
    {
        Log("CurrentTaskIndex(quest='" + quest.kind() + "')");
        return 0;
    }
    bool SubTaskIsFinished(const PQuestSubTaskProgess&, const PQuestSubTask&) override
    {
        Log("SubTaskIsFinished");
        return false;
    }
    int GetCurrentCountSubTaskProgress(const PQuestSubTaskProgess&, const PTypeQuestSubTask&) override
    {
        Log("GetCurrentCountSubTaskProgress");
        return 0;
    }
    int GetNeedCountSubTaskProgress(const PQuestSubTask&) override
    {
        Log("GetNeedCountSubTaskProgress");
        // Together with the count of 0 above this reads as 0 of 1: unfinished, in line with
        // SubTaskIsFinished. A need of 0 would make 0 of 0 look complete and would break a
        // division by the need.
        return 1;
    }
    std::string GetTextForSubTask(const PQuestSubTask&, const PQuestSubTaskProgess&, const PQuestInfo&, bool) override
    {
        Log("GetTextForSubTask");
        return {};
    }
    bool HasCompleteQuest() override
    {
        Log("HasCompleteQuest");
        return false;
    }
    // Without the quests subsystem nothing changes: a stream that never sends.
    Engine::Observable<Engine::Unit> OnQuestsChanged() override { return questsChanged.AsObservable(); }

private:
    // The default argument is evaluated where Log is called, so it captures the quests member that
    // was asked. It has to be passed on to Stop, whose own default would otherwise name Log in
    // each record.
    static void Log(std::string_view call, std::source_location caller = std::source_location::current())
    {
        Stop("quests controller", call, caller);
    }

    // Belongs to this instance, and nothing here sends on it. Install does not move subscriptions,
    // so code that subscribed here has to subscribe again to the controller that replaces this
    // one.
    Engine::Subject<Engine::Unit> questsChanged;
};

// Stands in for the rooms: no map is current, no room map is active and no patrol is under way.
// SetRoom is only logged, so CurrentMap stays empty after it. The finished-quest flag is the one
// thing that is stored and read back, without a warning.
class DefaultRoomsController final : public IRoomsController {
public:
    void SetRoom(const std::string& mapKind, const std::string& roomKind) override
    {
        Stop("rooms controller", "SetRoom(mapKind='" + mapKind + "', roomKind='" + roomKind + "')");
    }
    bool QuestIsFinish() const override { return questIsFinish; }
    // The flag is the controller's own state: the stand-in keeps it, so a later reader sees the closed quest.
    void SetQuestIsFinish(bool value) override { questIsFinish = value; }
    void TouchQuestGiver(const PQuestGiver& questGiver) override
    {
        Stop("rooms controller", "TouchQuestGiver(questGiver='" + questGiver.kind() + "')");
    }
    std::string CurrentMap() override
    {
        Stop("rooms controller", "CurrentMap");
        return {};
    }
    bool IsRoomMapActive() override
    {
        Stop("rooms controller", "IsRoomMapActive");
        return false;
    }
    bool IsPatrol() override
    {
        Stop("rooms controller", "IsPatrol");
        return false;
    }

private:
    bool questIsFinish = false;
};

// Stands in for the dungeons and keeps no state. A dungeon given to SetCurrentDungeon is logged
// and dropped, so CurrentDungeon still answers with an empty optional afterwards, and callers must
// be ready for that.
class DefaultDungeonController final : public IDungeonController {
public:
    void SetCurrentDungeon(PDungeon dungeon) override
    {
        Stop("dungeon controller", "SetCurrentDungeon(dungeon=" + Text(dungeon) + ")");
    }
    void FinishDungeon(bool isWin, std::vector<PBooster> prizes) override
    {
        Stop("dungeon controller", fmt::format("FinishDungeon(isWin={0}, prizes={1})", isWin, prizes.size()));
    }
    std::optional<PDungeon> CurrentDungeon() override
    {
        Stop("dungeon controller", "CurrentDungeon()");
        return std::nullopt;
    }
    // The difficulty is logged by its enum name rather than its number. No dungeon is built for
    // any kind or difficulty.
    std::optional<PDungeon> CreateDungeon_Local(const std::string& dungeonKind, PDungeonDifficult difficult) override
    {
        Stop("dungeon controller", fmt::format("CreateDungeon_Local(dungeonKind='{0}', difficult={1})", dungeonKind,
                                               ProtoEntitiesExtensions::EnumName(difficult)));
        return std::nullopt;
    }
    // IQuestsController::FinishBattle calls this after the server has answered a won dungeon
    // battle. Here the warning is the only effect.
    void WinBattle(const std::string& roomKind) override
    {
        Stop("dungeon controller", "WinBattle(roomKind='" + roomKind + "')");
    }
    Engine::Task<void> StartDungeonRequest(std::string dungeonKind, PDungeonDifficult difficult) override
    {
        Stop("dungeon controller", fmt::format("StartDungeonRequest(dungeonKind='{0}', difficult={1})", dungeonKind,
                                               ProtoEntitiesExtensions::EnumName(difficult)));
        return Done();
    }
    Engine::Task<void> OpenChestRequest(std::string roomKind) override
    {
        Stop("dungeon controller", "OpenChestRequest(roomKind='" + roomKind + "')");
        return Done();
    }
    Engine::Task<void> FinishDungeonRequest(bool isWin) override
    {
        Stop("dungeon controller", fmt::format("FinishDungeonRequest(isWin={0})", isWin));
        return Done();
    }
};

// Stands in for the patrols. Changes to health, energy and visited rooms are logged and forgotten,
// and both ways to create a patrol give an empty optional.
class DefaultPatrolController final : public IPatrolController {
public:
    // The two list pointers are never read here, so null is accepted for either.
    std::optional<PPatrol> CreatePatrol(const User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        Stop("patrol controller", "CreatePatrol");
        return std::nullopt;
    }
    std::optional<PPatrol> CreatePatrol(int index, const User&) override
    {
        Stop("patrol controller", fmt::format("CreatePatrol(index={0})", index));
        return std::nullopt;
    }
    int GetIndexPatrolInfo(const std::string& patrolKind) override
    {
        Stop("patrol controller", "GetIndexPatrolInfo(patrolKind='" + patrolKind + "')");
        // -1 lies outside any list, so a caller must check for it before using the result as an
        // index.
        return -1;
    }
    void SetNewPatrol(PPatrol patrol) override
    {
        Stop("patrol controller", "SetNewPatrol(patrol='" + patrol.kind() + "')");
    }
    void ApplyPetHP(const std::string& kind, int health) override
    {
        Stop("patrol controller", fmt::format("ApplyPetHP(kind='{0}', health={1})", kind, health));
    }
    void ApplySpellEnergy(const std::string& kind, int energy) override
    {
        Stop("patrol controller", fmt::format("ApplySpellEnergy(kind='{0}', energy={1})", kind, energy));
    }
    bool SetRoomVisited(const std::string& roomKind) override
    {
        Stop("patrol controller", "SetRoomVisited(roomKind='" + roomKind + "')");
        // The room is not recorded, and false tells the caller that the visit changed nothing.
        return false;
    }
    CurMaxProgress GetProgress() override
    {
        Stop("patrol controller", "GetProgress");
        // The maximum is 1 rather than 0, so the progress reads as 0 of 1 and a share computed
        // from it stays defined.
        return CurMaxProgress(0, 1);
    }
    // Without patrols there is nothing left to win.
    bool IsWinPatrol(const PPatrol& patrol) override
    {
        Stop("patrol controller", "IsWinPatrol(patrol='" + patrol.kind() + "')");
        // The only yes among this class's answers, and it is given for any patrol, even one with
        // rooms still to visit.
        return true;
    }
    // Reached after each answered patrol battle, won or lost. The HP and card lists are only
    // counted for the record, so the pets' health is not carried over to a next battle.
    void FinishBattle(const std::string& roomKind, const std::vector<PBattlePetHP>& playerHP,
                      const std::vector<PBattlePetHP>& enemiesHP, const std::vector<PBattleOnyraCard>& cards) override
    {
        Stop("patrol controller", fmt::format("FinishBattle(roomKind='{0}', playerHP={1}, enemiesHP={2}, cards={3})",
                                              roomKind, playerHP.size(), enemiesHP.size(), cards.size()));
    }
    void AddPetHP(const std::string& kind, int health) override
    {
        Stop("patrol controller", fmt::format("AddPetHP(kind='{0}', health={1})", kind, health));
    }
    void AddSpellEnergy(const std::string& kind, int energy) override
    {
        Stop("patrol controller", fmt::format("AddSpellEnergy(kind='{0}', energy={1})", kind, energy));
    }
    Engine::Task<void> ApplySupplyRequest(PPatrolSupplyKind supplyKind) override
    {
        Stop("patrol controller",
             "ApplySupplyRequest(supplyKind=" + ProtoEntitiesExtensions::EnumName(supplyKind) + ")");
        return Done();
    }
};

// Stands in for the map of levels: choosing a point moves nothing, and starting a dungeon ends at
// once without one being entered.
class DefaultMapLevelsController final : public IMapLevelsController {
public:
    Engine::Task<void> StartDungeon(std::string dungeonKind) override
    {
        Stop("map levels controller", "StartDungeon(dungeonKind='" + dungeonKind + "')");
        return Done();
    }
    void SelectPoint(const std::string& pointKind, bool withAnimation) override
    {
        Stop("map levels controller",
             fmt::format("SelectPoint(pointKind='{0}', withAnimation={1})", pointKind, withAnimation));
    }
};

// Stands in for the tutorials, each of which counts as done as soon as it is asked for. Most calls
// leave a warning; the ones asked over and over return silently so that they do not flood the log.
// RunHealTutorial and TryRunOnyraCardTutorial are not overridden here and keep the silent bodies
// of the base class.
class DefaultTutorialController final : public ITutorialController {
public:
    Engine::Task<void> RunGoToLocationFormQuest() override
    {
        Stop("tutorial controller", "RunGoToLocationFormQuest");
        return Done();
    }
    Engine::Task<void> RunShopTutorial() override
    {
        Stop("tutorial controller", "RunShopTutorial");
        return Done();
    }
    Engine::Task<void> RunUpgradeTutorial() override
    {
        Stop("tutorial controller", "RunUpgradeTutorial");
        return Done();
    }
    // No tutorial runs until the tutorial subsystem installs itself; asked every back press, so silent.
    bool IsRun() const override { return false; }
    void CancelRecursiveBark() override { Stop("tutorial controller", "CancelRecursiveBark"); }
    // The kind is logged and not queued, so a tutorial asked for now does not start later when a
    // real controller is installed.
    void TryStartTutorial(PTutorialKind tutorialKind) override
    {
        Stop("tutorial controller",
             "TryStartTutorial(tutorialKind=" + ProtoEntitiesExtensions::EnumName(tutorialKind) + ")");
    }
    // The stage is not stored either; a controller installed later learns nothing of it from this
    // object.
    void SetStage(PStage newStage) override
    {
        Stop("tutorial controller", "SetStage(newStage=" + ProtoEntitiesExtensions::EnumName(newStage) + ")");
    }
    Engine::Task<void> Run() override { return Skip("Run"); }
    Engine::Task<void> RunBattleDeckTutorial() override { return Skip("RunBattleDeckTutorial"); }
    Engine::Task<void> RunPoliceOrdersTutorial() override { return Skip("RunPoliceOrdersTutorial"); }
    Engine::Task<void> RunArenaTutorial() override { return Skip("RunArenaTutorial"); }
    Engine::Task<void> RunPatrolTutorial() override { return Skip("RunPatrolTutorial"); }
    // Asked at every arrival in a room: without a tutorial there is nothing to say each time.
    Engine::Task<void> TryRunPatrolSupplyTutorial() override { return Done(); }
    Engine::Task<void> TryRunPatrolBossTutorial() override { return Done(); }
    Engine::Task<void> ShowBarkLoc3(bool isEnterInLocation) override
    {
        // The leading std::string is needed: two plain character pointers cannot be joined with +.
        // The flag is written as a word, for example ShowBarkLoc3(isEnterInLocation=true).
        return Skip(std::string("ShowBarkLoc3(isEnterInLocation=") + (isEnterInLocation ? "true" : "false") + ")");
    }

private:
    // Shared by the tutorials that have nothing to do but log and finish. The text passed in tells
    // them apart in the log, so each caller gives its own name.
    static Engine::Task<void> Skip(const std::string& call)
    {
        Stop("tutorial controller", call);
        return Done();
    }
};

// Stands in for the result window: Display returns at once and shows nothing, so no player action
// follows from it.
class DefaultBattleResultDialog final : public IBattleResultDialog {
public:
    void Display(PBattleType battleType, bool isWin, std::vector<Reward::Model> rewards, float durationSeconds,
                 std::vector<CardView::Model> pets, std::optional<PBattleStats> stats,
                 std::optional<ArenaData> arenaData) override
    {
        // Lists are given by size, and stats and arenaData only as present or not, so absent
        // optionals are never dereferenced.
        Stop("battle result dialog",
             fmt::format("Display(battleType={0}, isWin={1}, rewards={2}, durationSeconds={3}, pets={4}, stats={5}, "
                         "arenaData={6})",
                         ProtoEntitiesExtensions::EnumName(battleType), isWin, rewards.size(), durationSeconds,
                         pets.size(), stats.has_value(), arenaData.has_value()));
    }
};

template <class T, class TDefault>
std::shared_ptr<T> Install(std::shared_ptr<T>& slot, std::shared_ptr<T> controller)
{
    // The old controller has to be moved out before the slot is assigned; assigning first would
    // drop the slot's hold on it and leave nothing to return.
    auto previous = std::move(slot);
    slot = controller ? std::move(controller) : std::make_shared<TDefault>();
    return previous;
}

} // namespace

GameControllers::GameControllers()
    : quests(std::make_shared<DefaultQuestsController>()), rooms(std::make_shared<DefaultRoomsController>()),
      dungeons(std::make_shared<DefaultDungeonController>()), patrols(std::make_shared<DefaultPatrolController>()),
      mapLevels(std::make_shared<DefaultMapLevelsController>()),
      tutorial(std::make_shared<DefaultTutorialController>()),
      battleResultDialog(std::make_shared<DefaultBattleResultDialog>())
{
}

std::shared_ptr<IQuestsController> GameControllers::SetQuests(std::shared_ptr<IQuestsController> controller)
{
    return Install<IQuestsController, DefaultQuestsController>(Singleton().quests, std::move(controller));
}

// A finished-quest flag set on the previous controller is not carried over; a caller that needs it
// must set it again on the new one.
std::shared_ptr<IRoomsController> GameControllers::SetRooms(std::shared_ptr<IRoomsController> controller)
{
    return Install<IRoomsController, DefaultRoomsController>(Singleton().rooms, std::move(controller));
}

std::shared_ptr<IDungeonController> GameControllers::SetDungeons(std::shared_ptr<IDungeonController> controller)
{
    return Install<IDungeonController, DefaultDungeonController>(Singleton().dungeons, std::move(controller));
}

// A patrol held by the previous controller stays with that object, and the new one is not told
// about it.
std::shared_ptr<IPatrolController> GameControllers::SetPatrols(std::shared_ptr<IPatrolController> controller)
{
    return Install<IPatrolController, DefaultPatrolController>(Singleton().patrols, std::move(controller));
}

std::shared_ptr<IMapLevelsController> GameControllers::SetMapLevels(std::shared_ptr<IMapLevelsController> controller)
{
    return Install<IMapLevelsController, DefaultMapLevelsController>(Singleton().mapLevels, std::move(controller));
}

std::shared_ptr<ITutorialController> GameControllers::SetTutorial(std::shared_ptr<ITutorialController> controller)
{
    return Install<ITutorialController, DefaultTutorialController>(Singleton().tutorial, std::move(controller));
}

std::shared_ptr<IBattleResultDialog> GameControllers::SetBattleResultDialog(std::shared_ptr<IBattleResultDialog> dialog)
{
    return Install<IBattleResultDialog, DefaultBattleResultDialog>(Singleton().battleResultDialog, std::move(dialog));
}

} // namespace Game
