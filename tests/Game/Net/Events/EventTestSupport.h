/*
 * Provides the fixture and the recording controller doubles for tests that run server events
 * against a player model. ModelEventsTest registers one double per controller, and the calls an
 * event makes on them go into the same EventJournal() as the model's own announcements, so a test
 * can check the order across both. Routines pass through RunScript, which lets a test complete
 * them at once, hold them open or make them throw. Scripts and flags are read when the call
 * arrives, so a test sets them before it applies the event.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/GlobalEvents.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/NetTestSupport.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Support/QuietPatrolController.h"

namespace TestSupport {

// What the tests make a controller double's routine do.
struct RoutineScript {
    // The routine waits for this source (none: it ends at once).
    std::shared_ptr<Engine::TaskCompletionSource<>> wait;
    // The call throws before a task exists.
    bool throwAtCall = false;
};

// Both parameters are taken by value because a coroutine keeps its parameters in its own frame.
// With references, a routine suspended on `wait` could outlive the caller's strings and script.
// The ":done" entry appears after the wait is over, so its absence shows that the routine is still
// held open.
inline Engine::Task<void> ScriptedRoutine(std::shared_ptr<Engine::TaskCompletionSource<>> wait, std::string name)
{
    if (wait) co_await wait->GetTask();
    EventJournal().push_back(name + ":done");
}

// Deliberately an ordinary function and not a coroutine: the throw reaches the caller directly,
// whereas a coroutine body would run under its task's own exception handling. throwAtCall is
// tested first, so it wins even when `wait` is set.
inline Engine::Task<void> RunScript(const RoutineScript& script, const std::string& name)
{
    if (script.throwAtCall) throw std::runtime_error(name + " failed at once");
    return ScriptedRoutine(script.wait, name);
}

// The recording doubles of the controllers: every call the events make is written to EventJournal() as
// "<controller>.<call>:<arguments>". The calls no event makes are not expected and fail the test.
class RecordingQuests final : public Game::IQuestsController {
public:
    // Separate scripts let a test hold StartQuest open while ChangeQuest completes, or the other
    // way round.
    RoutineScript startQuest;
    RoutineScript changeQuest;

    const PQuestInfo* GetQuestInfo(const std::string&) override { return Unexpected<const PQuestInfo*>(); }
    std::vector<PQuest> AllUserQuests() override { return Unexpected<std::vector<PQuest>>(); }
    std::map<std::string, PQuestGiver> QuestGivers() override
    {
        return Unexpected<std::map<std::string, PQuestGiver>>();
    }
    std::optional<PQuestGiver> GetGiver(const std::string&) override
    {
        return Unexpected<std::optional<PQuestGiver>>();
    }
    void CancelAllGivers() override { EventJournal().push_back("quests.CancelAllGivers"); }
    Engine::Task<void> StartQuest(PQuest quest) override
    {
        // Written before the script runs, so a call that throws at once still leaves its entry. A
        // completed one leaves two: "quests.StartQuest:" with the kind, then
        // "quests.StartQuest:done".
        EventJournal().push_back("quests.StartQuest:" + quest.kind());
        return RunScript(startQuest, "quests.StartQuest");
    }
    Engine::Task<void> ChangeQuest(PQuest quest) override
    {
        // The state is written as its enum number, so expected entries must use the number and not
        // the name.
        EventJournal().push_back("quests.ChangeQuest:" + quest.kind() + ":" + std::to_string(quest.state()));
        return RunScript(changeQuest, "quests.ChangeQuest");
    }
    void CloseQuest(const std::string& questKind, std::shared_ptr<Game::Booster> prize) override
    {
        // A null prize is accepted and written as "none"; otherwise the entry ends with the
        // booster's kind, such as "cb_basic".
        EventJournal().push_back("quests.CloseQuest:" + questKind + ":" + (prize ? prize->Kind() : "none"));
    }
    // The helper returns T{}, which void cannot supply, so void operations ask for an int and drop
    // it.
    void OpenQuest(PQuest&) override { Unexpected<int>(); }
    void TryShowBarkForQuestGiver(const std::string& giver) override
    {
        EventJournal().push_back("quests.TryShowBarkForQuestGiver:" + giver);
    }
    void OnStartDungeon() override { Unexpected<int>(); }
    void ShowQuestsChanges() override { Unexpected<int>(); }
    Engine::Task<void> TalkRequest(std::string) override { return Unexpected<Engine::Task<void>>(); }
    Engine::Task<void> TryStartQuests() override { return Unexpected<Engine::Task<void>>(); }
    Engine::Task<void> FinishConversationRequest(std::string, std::string) override
    {
        return Unexpected<Engine::Task<void>>();
    }
    Engine::Task<void> FinishCutsceneRequest(std::string) override { return Unexpected<Engine::Task<void>>(); }
    Engine::Task<void> FinishTutorialRequest(PTutorialKind) override { return Unexpected<Engine::Task<void>>(); }
    Engine::Task<void> ChangeBarksRequest(std::string, std::vector<std::string>) override
    {
        return Unexpected<Engine::Task<void>>();
    }
    Engine::Task<void> ChangeQuestGiverRequest(PQuestGiver) override { return Unexpected<Engine::Task<void>>(); }
    Engine::Task<void> TryStartActionForSubTask(PQuest) override { return Unexpected<Engine::Task<void>>(); }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&, int) override
    {
        return Unexpected<std::vector<Game::PProtoEventArgs>>();
    }
    std::vector<Game::PProtoEventArgs> GetStartQuestsEvents(Game::LocalAnswerContext&,
                                                            const std::vector<PQuest>&) override
    {
        return Unexpected<std::vector<Game::PProtoEventArgs>>();
    }
    std::optional<PQuest> StartQuest_Local(const PQuestInfo&) override { return Unexpected<std::optional<PQuest>>(); }
    std::vector<PQuest> LevelUp_Local(int) override { return Unexpected<std::vector<PQuest>>(); }
    bool Talk_Local(PQuest&, const std::string&) override { return Unexpected<bool>(); }
    std::vector<PQuest> OpenQuestSubTasks_Local(const std::string&, const std::string&,
                                                const std::vector<PQuest>&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    std::vector<PQuest> OnEnterRoom_Local(const std::string&, const std::string&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    KillEnemyResult KillEnemy_Local(const std::string&, const std::string&, const std::vector<PQuest>&, int) override
    {
        return Unexpected<KillEnemyResult>();
    }
    std::vector<PQuest> FinishBattle_Local(const std::string&, bool, const std::vector<PBattlePetHP>&, int) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    std::vector<PQuest> FinishCutscene_Local(const std::string&) override { return Unexpected<std::vector<PQuest>>(); }
    std::vector<PQuest> FinishConversation_Local(const std::string&, const std::string&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    std::vector<PQuest> FinishTutorial_Local(PTutorialKind) override { return Unexpected<std::vector<PQuest>>(); }
    std::vector<PQuest> ChangeBarks_Local(const std::string&, const std::vector<std::string>&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    std::vector<PQuest> ChangeQuestGiver_Local(const PQuestGiver&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }
    QuestBattleEnemies GetEnemies(const std::string&) override { return Unexpected<QuestBattleEnemies>(); }
    void SetVisitedRoom(const std::string&, const std::string&) override { Unexpected<int>(); }
    bool IsVisitedRoom(const std::string&, const std::string&) override { return Unexpected<bool>(); }
    std::vector<PQuest> CheckQuests_Local(const Game::User&, const Game::GameDictionary&) override
    {
        return Unexpected<std::vector<PQuest>>();
    }

private:
    // Reports the call as a failure, yet returns so that the event under test can run on.
    // ADD_FAILURE is used because FAIL contains a plain return, which does not compile in a
    // function with a result.
    template <class T>
    static T Unexpected()
    {
        ADD_FAILURE() << "an event called a quests-controller operation no event should call";
        // A completed task keeps an awaiting caller from hanging. The other types get an empty
        // value: null for a pointer, false for a bool, no value for an optional. With `if
        // constexpr`, T{} is not instantiated for the task type.
        if constexpr (std::is_same_v<T, Engine::Task<void>>)
            return Engine::Task<void>::CompletedTask();
        else
            return T{};
    }
};

class RecordingRooms final : public Game::IRoomsController {
public:
    void SetRoom(const std::string& mapKind, const std::string& roomKind) override
    {
        EventJournal().push_back("rooms.SetRoom:" + mapKind + ":" + roomKind);
    }
    // Reads are not journalled; writes are.
    bool QuestIsFinish() const override { return questIsFinish; }
    void SetQuestIsFinish(bool value) override
    {
        // The explicit std::string is needed because two character pointers cannot be added. An
        // entry is written even when the value does not change.
        EventJournal().push_back(std::string("rooms.questIsFinish=") + (value ? "true" : "false"));
        questIsFinish = value;
    }
    void TouchQuestGiver(const PQuestGiver& questGiver) override
    {
        EventJournal().push_back("rooms.TouchQuestGiver:" + questGiver.kind());
    }
    // Public, so a test can preset it without leaving a journal entry.
    bool questIsFinish = false;
};

class RecordingDungeons final : public Game::IDungeonController {
public:
    void SetCurrentDungeon(PDungeon dungeon) override
    {
        EventJournal().push_back("dungeons.SetCurrentDungeon:" + dungeon.kind());
    }
    void FinishDungeon(bool isWin, std::vector<PBooster> prizes) override
    {
        std::string entry = std::string("dungeons.FinishDungeon:") + (isWin ? "win" : "lose");
        // Prizes follow in the order given, so a win with two of them reads
        // "dungeons.FinishDungeon:win:cb_basic:cb_chest". With an empty list the entry stops after
        // "win" or "lose".
        for (const auto& prize : prizes) entry += ":" + prize.kind();
        EventJournal().push_back(entry);
    }
};

// Operations not overridden here keep the behaviour of QuietPatrolController and leave no entry
// from this class.
class RecordingPatrols final : public QuietPatrolController {
public:
    std::optional<PPatrol> CreatePatrol(const Game::User&, const std::vector<PQuest>*,
                                        const std::vector<std::string>*) override
    {
        // The failure is recorded without stopping the test, and the caller gets "no patrol" back.
        ADD_FAILURE() << "no event creates a patrol";
        return std::nullopt;
    }
    std::optional<PPatrol> CreatePatrol(int, const Game::User&) override
    {
        ADD_FAILURE() << "no event creates a patrol";
        return std::nullopt;
    }
    int GetIndexPatrolInfo(const std::string&) override
    {
        ADD_FAILURE() << "no event looks up a patrol setting";
        return -1;
    }
    // Journals the kind alone; the rest of the patrol is dropped, so a test that needs other
    // fields has to read them elsewhere.
    void SetNewPatrol(PPatrol patrol) override { EventJournal().push_back("patrols.SetNewPatrol:" + patrol.kind()); }
    void ApplyPetHP(const std::string& kind, int health) override
    {
        // The health is written exactly as passed in, so the entry shows the argument and not the
        // pet's resulting health.
        EventJournal().push_back("patrols.ApplyPetHP:" + kind + ":" + std::to_string(health));
    }
    void ApplySpellEnergy(const std::string& kind, int energy) override
    {
        EventJournal().push_back("patrols.ApplySpellEnergy:" + kind + ":" + std::to_string(energy));
    }
};

class RecordingTutorial final : public Game::ITutorialController {
public:
    // Scripts for the two tutorial routines a test can hold open or make throw; the upgrade
    // tutorial has none.
    RoutineScript goToLocation;
    RoutineScript shop;

    Engine::Task<void> RunGoToLocationFormQuest() override
    {
        EventJournal().push_back("tutorial.RunGoToLocationFormQuest");
        return RunScript(goToLocation, "tutorial.RunGoToLocationFormQuest");
    }
    Engine::Task<void> RunShopTutorial() override
    {
        EventJournal().push_back("tutorial.RunShopTutorial");
        return RunScript(shop, "tutorial.RunShopTutorial");
    }
    Engine::Task<void> RunUpgradeTutorial() override
    {
        EventJournal().push_back("tutorial.RunUpgradeTutorial");
        // Does not go through RunScript, so it leaves no ":done" entry and cannot be delayed.
        return Engine::Task<void>::CompletedTask();
    }
    void TryStartTutorial(PTutorialKind) override { ADD_FAILURE() << "no event starts a tutorial by kind"; }
    // Code that asks is told that no tutorial is running, even while a scripted routine is still
    // waiting.
    bool IsRun() const override { return false; }
};

class RecordingBattleResultDialog final : public Game::IBattleResultDialog {
public:
    // Filled by position from Display's arguments, so the fields must keep the order of its
    // parameters.
    struct Shown {
        PBattleType battleType;
        bool isWin;
        std::vector<Game::Reward::Model> rewards;
        float durationSeconds;
        std::vector<Game::CardView::Model> pets;
        std::optional<PBattleStats> stats;
        std::optional<ArenaData> arenaData;
    };
    void Display(PBattleType battleType, bool isWin, std::vector<Game::Reward::Model> rewards, float durationSeconds,
                 std::vector<Game::CardView::Model> pets, std::optional<PBattleStats> stats,
                 std::optional<ArenaData> arenaData) override
    {
        // The journal holds just the fact of the call, which fixes its place among the other
        // entries. The arguments go to `shown`, one element per call, for tests that check the
        // contents.
        EventJournal().push_back("battleResultDialog.Display");
        shown.push_back(
            {battleType, isWin, std::move(rewards), durationSeconds, std::move(pets), std::move(stats), arenaData});
    }
    std::vector<Shown> shown;
};

// The server client over a player model: the fixture design data, model time at 1000 on a clock of the test,
// a current player built from `Record()`, recording controllers, and every change announcement of the model
// written to EventJournal() ("pets:un_cat:Add", "resource:rs_gold:100->40", ...).
class ModelEventsTest : public NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The player the tests start from: level 1 (30 experience), 100 gold and 5 crystals, the pets un_cat and
    // un_dog (un_cat in the battle team), the special card oc_fire (level 1, 60 energy), a cb_basic booster of
    // five cards and a cb_chest board chest of three, two supplies "elixir_small" (the first purchased), a
    // daily chest, the alerts 1 and 2, the quest giver "ch_old" and a current room.
    virtual PUser Record();
    // Builds the player from the record and makes it current, with its announcements journalled.
    void InstallUser(PUser record);

    // Maps every envelope, then processes them in order as GameServer does; a failing step stops there and
    // its message is returned.
    std::optional<std::string> Apply(const std::vector<Game::PProtoEventArgs>& events);
    // Wraps a single envelope in a list, so it stops and reports in the same way as the list form.
    std::optional<std::string> Apply(const Game::PProtoEventArgs& event)
    {
        return Apply(std::vector<Game::PProtoEventArgs>{event});
    }

    // Needs a current player, which SetUp installs. A reference taken before another InstallUser
    // still names the earlier model, so fetch it again afterwards.
    Game::User& User() { return *Game::UserHolder::User(); }
    // Moves the device clock and ticks the model-time group by the same seconds.
    void AdvanceModelTime(double seconds);
    // The error and warning records, in order.
    std::vector<std::string> Problems() const;

    // The doubles are created with the fixture, and GoogleTest builds a new fixture for each test,
    // so scripts, flags and `shown` start fresh. SetUp hands the same objects to GameControllers,
    // so changes a test makes through these pointers are seen by the events.
    std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
    std::shared_ptr<RecordingRooms> rooms = std::make_shared<RecordingRooms>();
    std::shared_ptr<RecordingDungeons> dungeons = std::make_shared<RecordingDungeons>();
    std::shared_ptr<RecordingPatrols> patrols = std::make_shared<RecordingPatrols>();
    std::shared_ptr<RecordingTutorial> tutorial = std::make_shared<RecordingTutorial>();
    std::shared_ptr<RecordingBattleResultDialog> resultDialog = std::make_shared<RecordingBattleResultDialog>();
    // Filled by the handler SetUp installs. An entry here does not fail a test on its own; the
    // test has to look.
    std::vector<std::exception_ptr> unobserved;
    // The experience case carries its own class here, not the server tests' stand-in.
    ScopedEventClass realExpEvents{PProtoEvent::kUserExpChangedProtoEvent,
                                   Game::PProtoEventToIProtoEventMapper::FactoryOf<Game::UserExpChangedProtoEvent>()};

private:
    // Kept far from the model time of 1000 that SetUp starts with, so mixing up the two clocks
    // gives a visibly wrong number. AdvanceModelTime is what moves it.
    double deviceClock = 50'000.0;
    std::unique_ptr<Game::TickableManager> scheduler;
    // Does not own the group: it comes from `scheduler` and is not to be used once TearDown has
    // reset that.
    Game::TickableManager::Group* modelTimeGroup = nullptr;
    // The clock in place before SetUp. TearDown puts it back, because the test's clock reads a
    // member of this fixture.
    Game::ModelTime::DeviceClock previousClock;
    // Covers both the current player's streams and the global ones. InstallUser empties and
    // refills it; TearDown empties it.
    std::vector<Engine::Subscription> subscriptions;
};

} // namespace TestSupport
