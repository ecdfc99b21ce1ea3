#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Game/Net/Controllers/ITutorialController.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Tutorial/ITutorialLessonHost.h"
#include "Game/Tutorial/TutorialCharacterViews.h"
#include "Game/Tutorial/TutorialLessons.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

class ITutorialWorld;

// The one object that decides which lesson runs: it keeps the cached stage above the player's, runs the lesson
// the stage calls for whenever the game changes, raises the stage when a lesson succeeds and tells the server;
// the explicit starters begin the lessons the stage alone does not begin; and it speaks the barks of the bark
// location. `Init` installs it behind `GameControllers::Tutorial()`.
class TutorialController final : public ObjectSingleton<TutorialController>,
                                 public ITutorialController,
                                 public ITutorialLessonHost,
                                 public std::enable_shared_from_this<TutorialController> {
public:
    static constexpr std::string_view QuestForUpgrade = "QCity1_Q1_3";
    static constexpr std::string_view IntroLocation = "intro_location";
    static constexpr std::string_view TutorialLocation = "city1_loc1";
    static constexpr std::string_view BarkLocation = "city1_loc3_1";

    TutorialController();
    ~TutorialController() override;

    // Makes the fifteen lessons (a second call destroys the running ones first), subscribes, and installs the
    // controller behind `GameControllers::Tutorial()`.
    void Init();
    // The start-up's step: `Init`, then stage 50; a player still in the intro goes to the intro's map, and the
    // cutscenes bind the characters the lessons place.
    void StartGame();
    // What the start-up's step gives the game beside the stage: the global map's pass and stage changes, and the
    // cutscenes' binding of the characters the lessons place.
    void ServeWorld();
    // What the controller asks of the game's screens; the real one unless a test gives its own.
    void SetWorld(std::shared_ptr<ITutorialWorld> world);
    ITutorialWorld& World() const { return *world; }

    // ITutorialController, ITutorialLessonHost
    PStage CurrentStage() override;
    void SetStage(PStage newStage) override;
    bool IsRun() const override { return isRun; }
    Engine::Task<void> Run() override;
    Engine::Task<void> RunHealTutorial() override;
    Engine::Task<void> RunShopTutorial() override;
    Engine::Task<void> RunUpgradeTutorial() override;
    Engine::Task<void> RunGoToLocationFormQuest() override;
    Engine::Task<void> RunBattleDeckTutorial() override;
    Engine::Task<void> RunPoliceOrdersTutorial() override;
    Engine::Task<void> RunArenaTutorial() override;
    Engine::Task<void> RunPatrolTutorial() override;
    Engine::Task<void> TryRunPatrolSupplyTutorial() override;
    Engine::Task<void> TryRunPatrolBossTutorial() override;
    Engine::Task<void> TryRunOnyraCardTutorial(std::string currentMap, BattleLogic::Battle& battle) override;
    void TryStartTutorial(PTutorialKind tutorialKind) override;
    Engine::Task<void> ShowBarkLoc3(bool isEnterInLocation = false) override;
    void CancelRecursiveBark() override;
    void AddCharacter(std::shared_ptr<Presentation::Views::CharacterView> view) override;
    void ClearCharacters() override;
    CharacterViewList& CharacterViews() override { return characters.Views(); }

    PStage UserStage() const;
    bool IsFinished() const;
    void InitSubscribes();
    void InitBarksSubscribes();
    void InitShopSubscribes();
    void Finish();
    // A room map made after the controller subscribed: the controller listens to it instead, and a patrol lesson a
    // quest started while the game loaded stays due for the first screen's pass.
    void ListenToNewRoomMap();
    Engine::Task<void> RecursiveBark(std::string kind);
    void SetCurrentBarkRoom(const std::string& roomKind);
    static int GetCurrentRoomIndex(std::string_view roomKind);

    void ClearSingleton() override;

    // The furthest room of the bark location reached in this visit.
    std::string CurrentBarkRoom;

    // For the tests and the debug panel: the lessons as made by `Init`, and the flags the dispatcher reads.
    TutorialLessons& Lessons() { return lessons; }
    bool IsSubscribed() const { return isSubscribed; }
    bool IsPatrolTutorial() const { return isPatrolTutorial; }
    bool IsPatrolSupplyTutorial() const { return isPatrolSupplyTutorial; }
    bool IsPatrolBoss() const { return isPatrolBoss; }
    bool IsBattleRoom() const { return isBattleRoom; }
    bool IsLoseBattle() const { return isLoseBattle; }
    bool IsShowRecursive() const { return isShowRecursive; }

    static constexpr int timeToNextBark = 3000;
    static constexpr float timeShowBark = 4.0f;

private:
    // One lesson of a row: awaited, and on a throw logged, destroyed and released (false then).
    Engine::Task<bool> RunLesson(ITutorial& lesson, std::string_view name, bool* requestFlag);
    Engine::Task<void> Dispatch(bool boosterPending);
    Engine::Task<void> CompleteIntro();
    Engine::Task<void> AwaitPass();
    void DestroyLessons();
    bool NoDialog() const;
    bool NoDialogNoCutscene() const;
    // The game shows its first screen, a location or the global map: the quests start their lessons while the
    // game still loads, and a lesson that travels must not race the first screen.
    bool IsScreenShown() const;
    Engine::CancellationToken Lifetime() const { return lifetime->Token(); }

    Logger logger{"TutorialController"};
    std::shared_ptr<ITutorialWorld> world;
    bool isRun = false;
    bool isSubscribed = false;
    TutorialLessons lessons;
    Engine::CompositeDisposable disposables;
    Engine::CompositeDisposable shopDisposables;
    Engine::CompositeDisposable barksDisposables;
    Engine::Subscription levelupHidden;
    std::optional<PStage> _currentStage;
    bool isRunBattle = false;
    bool isBattleRoom = false;
    bool isLoseBattle = false;
    bool isPatrolTutorial = false;
    bool isPatrolSupplyTutorial = false;
    bool isPatrolBoss = false;
    bool isShowRecursive = false;
    std::unique_ptr<Engine::CancellationTokenSource> cancellation;
    std::unique_ptr<Engine::CancellationTokenSource> delayCancellation;
    TutorialCharacterViews characters;
    // Cancelled by `ClearSingleton`: a cleared controller's routines end without reaching any singleton.
    std::unique_ptr<Engine::CancellationTokenSource> lifetime;
    bool cleared = false;
    // Counts `CancelRecursiveBark` calls: the minimap pointer shows only when no cancel came meanwhile.
    std::uint64_t barkCancels = 0;
};

} // namespace Game::Tutorial
