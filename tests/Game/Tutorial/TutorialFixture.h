/*
 * Provides the fakes and the fixture for testing the tutorial controller without screens or real
 * lessons. The controller reads its surroundings from the fake world's public fields, while its
 * commands and the lessons' runs end up as text lines in one journal owned by the fixture. A test
 * sets fields, raises one of the world's subjects or advances frames, then takes the journal and
 * compares it. World and lessons keep a reference to that journal, so it has to outlive them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Tutorial/ITutorialWorld.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/Tutorial/TutorialScript.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"

namespace TutorialTest {

using Journal = std::vector<std::string>;

// The game's screens as the controller sees them, each a field; every call that changes something is journaled.
class FakeWorld final : public Game::Tutorial::ITutorialWorld {
public:
    // Only a reference is kept, so entries from the world and the lessons interleave in the order
    // they happen.
    explicit FakeWorld(Journal& journal) : journal(journal) {}

    // The defaults describe a quiet moment: default game mode, no dialog, cutscene, battle or map,
    // nothing pending, and a minimap button to point at. A test changes just the flags its case is
    // about.
    bool defaultMode = true, dialog = false, cutscene = false, questsDialog = false, globalMap = false, mainMap = false,
         arena = false, patrol = false, battle = false, booster = false, levelToShow = false, levelupActive = false,
         patrolChests = false, patrolBoss = false, minimapButton = true;
    std::vector<std::string> activeQuests;
    // Searched from the front, so the first entry for a kind wins: with {"a", 1} and {"a", 2} the
    // state of "a" is 1.
    std::vector<std::pair<std::string, int>> questStates;
    std::string map, room;

    bool IsDefaultGameMode() const override { return defaultMode; }
    bool HasDisplayedDialogs() const override { return dialog; }
    bool HasRunningCutscene() const override { return cutscene; }
    bool IsQuestsDialogActive() const override { return questsDialog; }
    bool IsGlobalMapSceneLoaded() const override { return globalMap; }
    bool IsMainMapActive() const override { return mainMap; }
    bool IsArena() const override { return arena; }
    bool IsPatrol() const override { return patrol; }
    bool IsBattleRunning() const override { return battle; }
    bool IsActiveQuest(const std::string& questKind) const override
    {
        return std::find(activeQuests.begin(), activeQuests.end(), questKind) != activeQuests.end();
    }
    int QuestState(const std::string& questKind) const override
    {
        for (const auto& [kind, state] : questStates)
            if (kind == questKind) return state;
        // A kind that was not listed reports -1, which keeps it apart from a listed quest in state
        // 0.
        return -1;
    }
    bool CurrentRoomHasPatrolChests() const override { return patrolChests; }
    bool IsCurrentRoomPatrolBoss() const override { return patrolBoss; }
    bool IsBoosterPending() const override { return booster; }
    void TryOpenUserBooster() override { journal.push_back("booster"); }
    void TryShowLevelup() override { journal.push_back("levelup"); }
    bool ExistLevelToShow() const override { return levelToShow; }
    bool IsLevelupDialogActive() const override { return levelupActive; }
    void RefreshHud() override { journal.push_back("hud"); }
    // The stage is written as its number, so a stage with value 100 reads "send 100".
    void SendStage(PStage stage) override { journal.push_back("send " + std::to_string(static_cast<int>(stage))); }

    Engine::Subscription OnDialogsRefreshed(std::function<void()> handler) override
    {
        // The subject delivers a Unit while the controller's handler takes no argument, so a
        // lambda drops it. The handler is captured by value and therefore lives as long as the
        // subscribed lambda. The other subscriptions are built the same way, passing the event's
        // value on where there is one.
        return dialogsRefreshed.Subscribe([handler](const Engine::Unit&) { handler(); });
    }
    Engine::Subscription OnEnterInRoom(std::function<void(bool)> handler) override
    {
        return enterInRoom.Subscribe([handler](const bool& first) { handler(first); });
    }
    Engine::Subscription OnLoadMap(std::function<void()> handler) override
    {
        return loadMap.Subscribe([handler](const Engine::Unit&) { handler(); });
    }
    Engine::Subscription OnLevelupHidden(std::function<void()> handler) override
    {
        return levelupHidden.Subscribe([handler](const Engine::Unit&) { handler(); });
    }
    Engine::Subscription OnStartMoveToRoom(std::function<void(bool)> handler) override
    {
        return startMoveToRoom.Subscribe([handler](const bool& isBattle) { handler(isBattle); });
    }
    Engine::Subscription OnFinishBattle(std::function<void(const FinishedBattle&)> handler) override
    {
        return finishBattle.Subscribe([handler](const FinishedBattle& e) { handler(e); });
    }

    void SetMapLevel(const std::string& mapLevel) override { journal.push_back("map level " + mapLevel); }
    // A coroutine with no wait inside: it journals and finishes in one go, so no frame is needed
    // between the curtain and the step after it.
    Engine::Task<void> ShowCurtain() override
    {
        journal.push_back("curtain");
        co_return;
    }
    Engine::Task<void> UnloadMap() override
    {
        journal.push_back("unload");
        co_return;
    }
    void StartLoadMap() override { journal.push_back("load map"); }

    std::string CurrentMap() const override { return map; }
    std::string CurrentRoomKind() const override { return room; }
    std::string Translate(const std::string& key) const override { return "[" + key + "]"; }
    void ShowBark(const std::string& text, float offsetY, float lifetimeSeconds) override
    {
        // Both numbers are cut to whole ones to keep the line readable: an offset of 250 and a
        // lifetime of 2.5 seconds read "250 2". A difference in the fraction does not show in the
        // journal.
        journal.push_back("bark " + text + " " + std::to_string(static_cast<int>(offsetY)) + " " +
                          std::to_string(static_cast<int>(lifetimeSeconds)));
    }
    void HideAllSpeeches() override { journal.push_back("hide speeches"); }
    // The attempt is journaled whether or not there is a button; clearing minimapButton plays the
    // case where there is nothing to point at.
    bool PointAtMinimap() override
    {
        journal.push_back("minimap pointer");
        return minimapButton;
    }
    void HideMinimapPointer() override { journal.push_back("hide pointer"); }
    void ReleaseAfterFailedLesson() override { journal.push_back("release"); }
    void BindTutorialCharacters(std::function<std::vector<Game::Playables::ObjectAnimations*>()> characters) override
    {
        journal.push_back("bind characters");
        // The function is kept, not called, so a test can ask for the characters at the moment it
        // chooses.
        boundCharacters = std::move(characters);
    }
    std::function<std::vector<Game::Playables::ObjectAnimations*>()> boundCharacters;
    void ServeGlobalMap(std::function<void()> runPass, std::function<void(PStage)> setStage) override
    {
        journal.push_back("serve global map");
        // Both callbacks are stored so that a test can act as the global map: run a pass or set a
        // stage through them. They are empty until the controller has called this method.
        globalMapPass = std::move(runPass);
        globalMapStage = std::move(setStage);
    }
    std::function<void()> globalMapPass;
    std::function<void(PStage)> globalMapStage;

    // Public so that tests can raise the events themselves. Handlers hear nothing unless a test
    // does so.
    Engine::Subject<Engine::Unit> dialogsRefreshed, loadMap, levelupHidden;
    Engine::Subject<bool> enterInRoom, startMoveToRoom;
    Engine::Subject<FinishedBattle> finishBattle;

private:
    Journal& journal;
};

// A lesson whose run is scripted: it journals its start, waits the given frames, then completes, refuses or throws.
class FakeLesson final : public Game::Tutorial::TutorialScript {
public:
    // Complete returns true from the run, Refuse returns false, and Throw leaves with an
    // exception.
    enum class End { Complete, Refuse, Throw };

    FakeLesson(std::string name, Journal& journal) : TutorialScript(std::move(name)), journal(journal) {}

    End end = End::Complete;
    int frames = 0;
    // Runs inside the lesson, after its start is journaled and before its wait, so a test can
    // change the world or call the controller in the middle of a run. May be left empty.
    std::function<void()> during;
    // Counts each OnDestroy call, even when journalDestroy is off, so a test can check destruction
    // without extra lines in the journal.
    int destroyed = 0;
    bool journalDestroy = false;

protected:
    Engine::Task<bool> Steps() override
    {
        journal.push_back("run " + ScriptName());
        if (during) during();
        // With zero frames the wait is skipped altogether and the lesson ends in the same step it
        // started in.
        if (frames > 0) co_await WaitFrames(frames);
        // The end is chosen after the wait, so a failing lesson also occupies its frames first,
        // and a test may still change `end` while it waits.
        if (end == End::Throw) throw std::runtime_error("no target for " + ScriptName());
        co_return end == End::Complete;
    }
    void OnDestroy() override
    {
        ++destroyed;
        if (journalDestroy) journal.push_back("destroy " + ScriptName());
    }

private:
    Journal& journal;
};

// The controller over a fake world and fake lessons, a headless runtime whose frames advance game time, and a
// player at the given stage.
class TutorialControllerTest : public TestSupport::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void SetPlayerStage(PStage stage);
    // Reads the stage from the current user, so it also shows changes the controller made after
    // SetPlayerStage.
    PStage PlayerStage() const { return Game::UserHolder::User()->Stage(); }
    // Advances frames of 20 ms until `seconds` of game time have passed.
    void RunFor(double seconds);
    // Steps exactly this many frames of 20 ms: 50 frames make one second. Zero or less does
    // nothing.
    void Frames(int count);
    FakeLesson& Lesson(std::unique_ptr<Game::Tutorial::ITutorial> Game::Tutorial::TutorialLessons::*field);
    // Returns the entries so far and leaves the journal empty, so each check covers only what
    // happened since the last one. The vector object itself stays in place, which keeps the
    // references held by the world and the lessons valid.
    Journal Take() { return std::exchange(journal, {}); }
    Game::Tutorial::TutorialController& Controller() { return Game::Tutorial::TutorialController::Singleton(); }

    // Members are destroyed in reverse order: the folder is declared first and so outlasts the
    // runtime that has its data path inside it, and the journal outlasts the fixture's own pointer
    // to the world.
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Journal journal;
    std::shared_ptr<FakeWorld> world;
};

} // namespace TutorialTest
