/*
 * Chooses and runs one tutorial lesson at a time, from a cached stage and from request flags for
 * the patrol lessons. A pass goes through `Run`, which guards against a second pass, then
 * `Dispatch`, which picks a lesson, then `RunLesson`, which turns a throw into a plain false.
 * Passes come from world events subscribed in `InitSubscribes` and from the explicit starters,
 * which first raise a stage or set a flag. `Finish` drops the event subscriptions, so the starters
 * subscribe again before their pass. A second, independent flow repeats spoken barks in the bark
 * location and yields to lessons, dialogs and room changes. `Init` must come before the first
 * pass, and `ClearSingleton` ends both flows for good.
 */
#include "Game/Tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Tasks/FrameDelay.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Tutorial/ITutorialWorld.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Tutorial/TutorialWorld.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Tutorial {

namespace {

// Stages at which no lesson is due. They are matched exactly against the user's stage, not as
// bounds, so a stage just above one of them counts as unfinished again.
constexpr std::array<PStage, 8> FinishingStages = {
    PStage_FinishGlobalMap,    PStage_FinishHeal,         PStage_FinishUpgrade,           PStage_BattleDeckFinish,
    PStage_PoliceOrdersFinish, PStage_FinishShopTutorial, PStage_FinishOnyraCardTutorial, PStage_FinishArena};

// These four are compared with the room kinds the world reports. `GetCurrentRoomIndex` gives them
// their order along the location.
constexpr std::string_view Room1 = "loc3_1room1";
constexpr std::string_view Room2 = "loc3_1room2";
constexpr std::string_view Room3 = "loc3_1room3";
constexpr std::string_view Room4 = "loc3_1room4";
// Appended to a room kind to form a translation key: "loc3_1room2" becomes
// "loc3_1room2_bark_tutorial".
constexpr std::string_view BarkSuffix = "_bark_tutorial";
constexpr int ProcessedQuestState = 2;
// As GlobalConst names them; its header and the player model's cannot meet in one unit.
constexpr std::string_view ShowPatrolSupplyTutorialKey = "user.show_supply_tutorial";
// Both keys are only read here: a true value keeps the matching `TryRun...` starter from asking
// for its lesson.
constexpr std::string_view ShowPatrolBossTutorialKey = "user.show_patrol_boss_tutorial";

// Both ends are included, so callers pass the finishing stage minus one as `high` to leave the
// finished stage out of the lesson's range.
bool InRange(PStage stage, int low, int high)
{
    return stage >= low && stage <= high;
}

// Cancels a source taken out of its field first, so a routine it resumes may set the field anew.
void CancelAndDrop(std::unique_ptr<Engine::CancellationTokenSource>& source)
{
    if (!source) return;
    std::unique_ptr<Engine::CancellationTokenSource> taken = std::move(source);
    taken->Cancel();
}

} // namespace

// Makes no lessons and no subscriptions. `Init` does that, because it needs `shared_from_this`,
// which works only once a `shared_ptr` owns the controller.
TutorialController::TutorialController()
    : world(std::make_shared<TutorialWorld>()), lifetime(std::make_unique<Engine::CancellationTokenSource>())
{
}

TutorialController::~TutorialController()
{
    // Reaches waits on the lifetime token when the controller is dropped without a
    // `ClearSingleton` call.
    lifetime->Cancel();
}

// Swaps the pointer only: subscriptions and callbacks already registered stay with the previous
// world, so a replacement belongs before `Init` and `ServeWorld`. Null is refused because the
// other methods use `world` without a check.
void TutorialController::SetWorld(std::shared_ptr<ITutorialWorld> newWorld)
{
    if (!newWorld) throw ArgumentNullException("world");
    world = std::move(newWorld);
}

void TutorialController::Init()
{
    // A second start (the debug panel's) must not leave the old lessons running on a screen the new ones drive.
    DestroyLessons();
    lessons = MakeTutorialLessons(*this);
    InitSubscribes();
    GameControllers::SetTutorial(shared_from_this());
}

void TutorialController::StartGame()
{
    Init();
    // Without a user the lessons and subscriptions still exist, but the stage cannot be raised:
    // `SetStage` throws when there is no user.
    if (!UserHolder::User()) return;
    SetStage(PStage_EndFinishStaffPhase);
    if (UserStage() < PStage_IntroFinish) world->SetMapLevel(std::string(IntroLocation));
    ServeWorld();
}

void TutorialController::ServeWorld()
{
    // The global map's start is one of the passes' moments, and its visit raises a stage; the map outlives no
    // controller, so a cleared one is simply not reached.
    const std::weak_ptr<TutorialController> weak = weak_from_this();
    world->ServeGlobalMap(
        [weak] {
            if (const auto controller = weak.lock()) controller->Run().Forget();
        },
        [weak](PStage stage) {
            if (const auto controller = weak.lock()) controller->SetStage(stage);
        });
    // The list is read at each call of the callback, so characters added after the binding are
    // found too. Null views and views without animations are left out, and a controller already
    // gone gives an empty list.
    world->BindTutorialCharacters([self = weak_from_this()] {
        std::vector<Playables::ObjectAnimations*> animations;
        if (const auto controller = self.lock())
            for (const auto& view : controller->CharacterViews())
                if (view && view->Animations()) animations.push_back(view->Animations());
        return animations;
    });
}

// Calls `Destroy` but leaves the objects in `lessons`, so a null test on them does not tell
// whether they were destroyed. The null check here serves the first `Init`, when the fields are
// still empty.
void TutorialController::DestroyLessons()
{
    for (ITutorial* lesson :
         {lessons.tutorialIntro.get(), lessons.firstTutorial.get(), lessons.firstBattle.get(),
          lessons.firstGlobalMap.get(), lessons.firstHeal.get(), lessons.firstUpgrade.get(), lessons.tutorialShop.get(),
          lessons.tutorialBattleDeck.get(), lessons.tutorialPoliceOrders.get(), lessons.tutorialOnyraCard.get(),
          lessons.tutorialGoToLocation.get(), lessons.tutorialArena.get(), lessons.tutorialPatrolStart.get(),
          lessons.tutorialPatrolFirstSupply.get(), lessons.tutorialPatrolBoss.get()})
        if (lesson) lesson->Destroy();
}

// With no user this reports `PStage_Init`, so callers can compare stages without a null check.
PStage TutorialController::UserStage() const
{
    const User* user = UserHolder::User();
    return user ? user->Stage() : PStage_Init;
}

// Reads the user's stage once and then answers from the cache. A later change of the user's stage
// that bypasses `SetStage` is not seen here.
PStage TutorialController::CurrentStage()
{
    if (!_currentStage) {
        // For example, a user stored at `PStage_FinishGlobalMap - 1` starts the session at
        // `PStage_IntroFinish`, while one at `PStage_FinishGlobalMap` keeps that stage. The cache
        // can therefore lie below the user's stage.
        const PStage stage = UserStage();
        // The first location's lessons replay from their start after a restart.
        _currentStage = InRange(stage, PStage_IntroFinish, PStage_FinishGlobalMap - 1) ? PStage_IntroFinish : stage;
    }
    return *_currentStage;
}

void TutorialController::SetStage(PStage newStage)
{
    User* user = UserHolder::User();
    if (!user)
        throw NullReferenceException(
            fmt::format("Can't set stage {0} user is null", ProtoEntitiesExtensions::EnumName(newStage)));
    // Cache and user are raised separately because they can differ. During a replay of the first
    // lessons the cache climbs again while the user's higher stage stays as it is and nothing is
    // sent. Neither value is ever lowered here.
    if (CurrentStage() < newStage) _currentStage = newStage;
    if (user->Stage() >= newStage) return;
    user->SetStage(newStage);
    world->SendStage(newStage);
}

bool TutorialController::IsFinished() const
{
    // A requested patrol lesson does not depend on the stage, so it must get its pass even when
    // the user rests at a finishing stage.
    if (isPatrolTutorial || isPatrolSupplyTutorial || isPatrolBoss) return false;
    return std::ranges::find(FinishingStages, UserStage()) != FinishingStages.end();
}

bool TutorialController::NoDialog() const
{
    return !world->HasDisplayedDialogs();
}

bool TutorialController::NoDialogNoCutscene() const
{
    return !world->HasDisplayedDialogs() && !world->HasRunningCutscene();
}

bool TutorialController::IsScreenShown() const
{
    return world->IsMainMapActive() || world->IsGlobalMapSceneLoaded();
}

Engine::Task<void> TutorialController::Run()
{
    // Keeps the controller alive across the awaits below, since many callers forget the returned
    // task.
    const auto self = shared_from_this();
    // Before `Init` there are no lessons to choose from.
    if (cleared || !lessons.tutorialIntro || !world->IsDefaultGameMode()) co_return;
    if (IsFinished()) {
        Finish();
        co_return;
    }
    // Events keep arriving while a lesson is on screen, and many of them ask for a pass. Without
    // this check a second lesson could start over the first.
    if (isRun) co_return;
    isRun = true;
    // Sampled before the lesson runs, so `Dispatch` decides on the state at the start of the pass.
    const bool boosterPending = world->IsBoosterPending();
    co_await Dispatch(boosterPending);
    if (cleared) co_return;
    // Still under `isRun`, so a pass that opening the booster sets off at once cannot start a
    // lesson.
    world->TryOpenUserBooster();
    isRun = false;
}

// Gives true only for a lesson that completed on a live controller, so callers may raise the stage
// on true without checking `cleared` again. A lesson that stopped early and one that threw both
// give false.
Engine::Task<bool> TutorialController::RunLesson(ITutorial& lesson, std::string_view name, bool* requestFlag)
{
    std::exception_ptr failure;
    try {
        const bool completed = co_await lesson.Run();
        co_return completed && !cleared;
    } catch (...) {
        failure = std::current_exception();
    }
    // Clearing the controller already destroyed the lessons, so an exception that surfaces
    // afterwards is dropped without a log entry and the world is not touched.
    if (cleared) co_return false;
    // A failed lesson must not leave the screen blocked and the dispatcher stopped for the rest of the session.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        logger.LogError(fmt::format("tutorial {0} failed and was stopped: {1}", name, e.what()));
    } catch (...) {
        logger.LogError(fmt::format("tutorial {0} failed and was stopped", name));
    }
    lesson.Destroy();
    world->ReleaseAfterFailedLesson();
    // A flag left set would keep `IsFinished` false and make the next pass start the same failing
    // lesson. Lessons chosen by stage pass null here: their stage is unchanged, so a later pass
    // can try them again.
    if (requestFlag) *requestFlag = false;
    co_return false;
}

// Patrol requests come first (boss, supply, start), then the rows by stage. A row that is entered
// ends the pass even if its screen conditions fail, so a blocked lesson is never replaced by a
// later one.
Engine::Task<void> TutorialController::Dispatch(bool boosterPending)
{
    if (isPatrolBoss) {
        // The flag stays set when the screen is busy, so a later event's pass offers the lesson
        // again.
        if (!NoDialogNoCutscene()) co_return;
        const bool completed = co_await RunLesson(*lessons.tutorialPatrolBoss, "tutorialPatrolBoss", &isPatrolBoss);
        if (completed) {
            isPatrolBoss = false;
            isRun = false;
            Finish();
        }
        co_return;
    }
    // Stricter than the boss check above: the supply and start lessons also wait for the arena and
    // any running battle to end.
    const bool patrolScreenFree = NoDialogNoCutscene() && !world->IsArena() && !world->IsBattleRunning();
    if (isPatrolSupplyTutorial) {
        if (!patrolScreenFree) co_return;
        const bool completed = co_await RunLesson(*lessons.tutorialPatrolFirstSupply, "tutorialPatrolFirstSupply",
                                                  &isPatrolSupplyTutorial);
        if (completed) {
            isPatrolSupplyTutorial = false;
            isRun = false;
            Finish();
        } else {
            // It found no chest where the player is now: the next room with chests asks again.
            isPatrolSupplyTutorial = false;
        }
        co_return;
    }
    if (isPatrolTutorial) {
        if (!patrolScreenFree || !IsScreenShown()) co_return;
        // If the lesson returns false without throwing, `isPatrolTutorial` stays set and the next
        // pass tries again. After a throw, `RunLesson` has already lowered it.
        const bool completed =
            co_await RunLesson(*lessons.tutorialPatrolStart, "tutorialPatrolStart", &isPatrolTutorial);
        if (completed) {
            isPatrolTutorial = false;
            isRun = false;
            Finish();
        }
        co_return;
    }
    // The rows below test this one snapshot, so a stage raised by a finished lesson does not fall
    // through into the next row. The next lesson needs a new pass.
    const PStage stage = CurrentStage();
    if (stage < PStage_IntroFinish) {
        if (!world->IsMainMapActive()) co_return;
        SetStage(PStage_IntroStart);
        const bool completed = co_await RunLesson(*lessons.tutorialIntro, "tutorialIntro", nullptr);
        if (completed) co_await CompleteIntro();
        co_return;
    }
    if (stage == PStage_IntroFinish) {
        if (!NoDialog() || world->IsQuestsDialogActive()) co_return;
        const bool completed = co_await RunLesson(*lessons.firstTutorial, "firstTutorial", nullptr);
        // No stage is raised in this row. As long as the cache stays at `PStage_IntroFinish`,
        // another pass runs `firstTutorial` again.
        if (completed) world->RefreshHud();
        co_return;
    }
    if (stage == PStage_TutorialMoveEnd) {
        const bool completed = co_await RunLesson(*lessons.firstBattle, "firstBattle", nullptr);
        if (completed) {
            SetStage(PStage_FirstGlobalMap);
            world->RefreshHud();
        }
        co_return;
    }
    if (stage == PStage_FirstGlobalMap) {
        if (!world->IsGlobalMapSceneLoaded()) co_return;
        const bool completed = co_await RunLesson(*lessons.firstGlobalMap, "firstGlobalMap", nullptr);
        if (completed) {
            SetStage(PStage_FinishGlobalMap);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_StartGoToLocationFromQuest, PStage_FinishGoToLocationFromQuest - 1)) {
        if (boosterPending || !NoDialogNoCutscene()) co_return;
        const bool completed = co_await RunLesson(*lessons.tutorialGoToLocation, "tutorialGoToLocation", nullptr);
        if (completed) {
            SetStage(PStage_FinishGoToLocationFromQuest);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_FirstHeal, PStage_FinishHeal - 1)) {
        if (world->HasRunningCutscene()) {
            logger.LogError("ignore heal tutorial because HasRunningCutscene");
            co_return;
        }
        if (!NoDialog()) co_return;
        const bool completed = co_await RunLesson(*lessons.firstHeal, "firstHeal", nullptr);
        if (completed) {
            SetStage(PStage_FinishHeal);
            world->RefreshHud();
            // Both flags are lowered before the bark is asked for: `ShowBarkLoc3` gives up while
            // `isRun` is set, and while `isBattleRoom` is set it neither advances the bark room
            // nor speaks in the third and fourth rooms.
            isBattleRoom = false;
            isRun = false;
            ShowBarkLoc3(false).Forget();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_FirstUpgrade, PStage_FinishUpgrade - 1)) {
        if (boosterPending || !NoDialog()) co_return;
        const bool completed = co_await RunLesson(*lessons.firstUpgrade, "firstUpgrade", nullptr);
        if (completed) {
            SetStage(PStage_FinishUpgrade);
            world->RefreshHud();
            Finish();
            // `Finish` clears these only from `PStage_FinishShopTutorial` on, so this row does it
            // itself.
            shopDisposables.Clear();
        }
        co_return;
    }
    if (InRange(stage, PStage_ShopTutorial, PStage_FinishShopTutorial - 1)) {
        if (boosterPending || !NoDialog()) co_return;
        world->RefreshHud();
        const bool completed = co_await RunLesson(*lessons.tutorialShop, "tutorialShop", nullptr);
        if (completed) {
            SetStage(PStage_FinishShopTutorial);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_BattleDeckStart, PStage_BattleDeckFinish - 1)) {
        // Comes before the checks so that a level-up dialog it opens blocks this pass. The
        // `levelupHidden` subscription asks for another pass once that dialog is gone.
        world->TryShowLevelup();
        if (!NoDialog() || boosterPending || world->IsLevelupDialogActive() || !world->IsMainMapActive()) co_return;
        world->RefreshHud();
        const bool completed = co_await RunLesson(*lessons.tutorialBattleDeck, "tutorialBattleDeck", nullptr);
        if (completed) {
            SetStage(PStage_BattleDeckFinish);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_PoliceOrdersStart, PStage_PoliceOrdersFinish - 1)) {
        if (boosterPending || !NoDialog()) co_return;
        world->RefreshHud();
        const bool completed = co_await RunLesson(*lessons.tutorialPoliceOrders, "tutorialPoliceOrders", nullptr);
        if (completed) {
            SetStage(PStage_PoliceOrdersFinish);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_OpenQuestOnyraCards, PStage_FinishOnyraCardTutorial - 1)) {
        // `isRunBattle` is set only while `TryRunOnyraCardTutorial` awaits its pass, so a pass
        // from a room or dialog event outside that time cannot start the lesson without its
        // battle.
        if (!world->IsActiveQuest(std::string(OnyraCardTutorialQuest)) || boosterPending || !NoDialog() || !isRunBattle)
            co_return;
        world->RefreshHud();
        const bool completed = co_await RunLesson(*lessons.tutorialOnyraCard, "tutorialOnyraCard", nullptr);
        if (completed) {
            SetStage(PStage_FinishOnyraCardTutorial);
            world->RefreshHud();
            Finish();
        }
        co_return;
    }
    if (InRange(stage, PStage_StartArena, PStage_FinishArena - 1) && !world->ExistLevelToShow()) {
        if (boosterPending || !NoDialog() || !IsScreenShown()) co_return;
        world->RefreshHud();
        const bool completed = co_await RunLesson(*lessons.tutorialArena, "tutorialArena", nullptr);
        if (completed) {
            SetStage(PStage_FinishArena);
            world->RefreshHud();
            Finish();
        }
    }
}

// Moves the player from the intro to the tutorial location. The map level is set before the old
// map is unloaded and the new load starts, and `cleared` is checked after the curtain and the
// unload because the world is used again right after them.
Engine::Task<void> TutorialController::CompleteIntro()
{
    SetStage(PStage_IntroFinish);
    world->RefreshHud();
    world->SetMapLevel(std::string(TutorialLocation));
    co_await world->ShowCurtain();
    if (cleared) co_return;
    co_await world->UnloadMap();
    if (cleared) co_return;
    // Needs no `cleared` check after it: cancelling the lifetime makes the delay throw, so the
    // lines below are not reached.
    co_await Engine::DelayMilliseconds(1000, Lifetime());
    // Lowered before the load starts, because the map's events ask for passes and `firstTutorial`
    // could not start while `isRun` is set.
    isRun = false;
    world->StartLoadMap();
}

// `Finish` may have dropped the subscriptions after the previous lesson. Renewing them before the
// pass lets a lesson blocked now, by a dialog for instance, be tried again on the next event.
Engine::Task<void> TutorialController::AwaitPass()
{
    world->RefreshHud();
    InitSubscribes();
    co_await Run();
}

Engine::Task<void> TutorialController::RunHealTutorial()
{
    const auto self = shared_from_this();
    // Too early: the global map lesson is not finished. There is no upper check, because
    // `SetStage` does nothing for a player who is already further on and the pass then goes by the
    // present stage.
    if (CurrentStage() <= PStage_FinishGlobalMap - 1) co_return;
    SetStage(PStage_FirstHeal);
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunShopTutorial()
{
    const auto self = shared_from_this();
    SetStage(PStage_ShopTutorial);
    // `SetStage` only raises, so a different stage here means the player is already past the
    // start. With the cache at `PStage_FinishShopTutorial`, for example, nothing changes and the
    // method returns. The police orders and arena starters use the same test.
    if (CurrentStage() != PStage_ShopTutorial) co_return;
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunUpgradeTutorial()
{
    const auto self = shared_from_this();
    if (world->QuestState(std::string(QuestForUpgrade)) != ProcessedQuestState) co_return;
    SetStage(PStage_FirstUpgrade);
    co_await AwaitPass();
}

// Writes the cache directly instead of calling `SetStage`, so neither the user nor the server
// learns of the start. The stage they get is the finishing one, when the lesson completes.
Engine::Task<void> TutorialController::RunGoToLocationFormQuest()
{
    const auto self = shared_from_this();
    if (world->QuestState(std::string(GoToLocationFromQuestQName)) != ProcessedQuestState) co_return;
    // Only the cache, and never back over a finished lesson: the stages after it are the player's progress.
    if (CurrentStage() < PStage_FinishGoToLocationFromQuest) _currentStage = PStage_StartGoToLocationFromQuest;
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunBattleDeckTutorial()
{
    const auto self = shared_from_this();
    world->TryShowLevelup();
    // Raised only from exactly `PStage_FinishUpgrade`, so a player at an earlier stage is not
    // carried over the lessons in between. The shop, police orders and arena starters do raise
    // from any lower stage.
    if (CurrentStage() == PStage_FinishUpgrade) SetStage(PStage_BattleDeckStart);
    if (CurrentStage() != PStage_BattleDeckStart) co_return;
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunPoliceOrdersTutorial()
{
    const auto self = shared_from_this();
    SetStage(PStage_PoliceOrdersStart);
    if (CurrentStage() != PStage_PoliceOrdersStart) co_return;
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunArenaTutorial()
{
    const auto self = shared_from_this();
    SetStage(PStage_StartArena);
    if (CurrentStage() != PStage_StartArena) co_return;
    co_await AwaitPass();
}

Engine::Task<void> TutorialController::RunPatrolTutorial()
{
    const auto self = shared_from_this();
    world->RefreshHud();
    InitSubscribes();
    // The request is a flag, not a stage, so it survives a pass that finds the screen busy or not
    // yet shown, and the subscriptions just renewed can retry it.
    isPatrolTutorial = true;
    co_await Run();
}

Engine::Task<void> TutorialController::TryRunPatrolSupplyTutorial()
{
    const auto self = shared_from_this();
    User* user = UserHolder::User();
    if (!user || !world->IsPatrol() || !world->CurrentRoomHasPatrolChests() ||
        user->GetParamBool(std::string(ShowPatrolSupplyTutorialKey), false))
        co_return;
    world->RefreshHud();
    InitSubscribes();
    isPatrolSupplyTutorial = true;
    co_await Run();
}

Engine::Task<void> TutorialController::TryRunPatrolBossTutorial()
{
    const auto self = shared_from_this();
    User* user = UserHolder::User();
    if (!user || !world->IsPatrol() || !world->IsCurrentRoomPatrolBoss() ||
        user->GetParamBool(std::string(ShowPatrolBossTutorialKey), false))
        co_return;
    world->RefreshHud();
    InitSubscribes();
    isPatrolBoss = true;
    co_await Run();
}

// The lesson gets the battle as a raw pointer, so `battle` must outlive the returned task. The
// pointer and `isRunBattle` are both taken back once the pass ends, whether or not the lesson ran.
Engine::Task<void> TutorialController::TryRunOnyraCardTutorial(std::string currentMap, BattleLogic::Battle& battle)
{
    (void)currentMap;
    const auto self = shared_from_this();
    if (!world->IsActiveQuest(std::string(OnyraCardTutorialQuest))) co_return;
    // Goes by the user's stage and only within this lesson's range, so a battle fought earlier in
    // the game does not jump the stage forward.
    if (InRange(UserStage(), PStage_OpenQuestOnyraCards, PStage_FinishOnyraCardTutorial - 1))
        SetStage(PStage_StartOnyraCardTutorial);
    isRunBattle = true;
    // Looked up at each start: the field may hold another lesson (a test's).
    if (auto* onyraCard = dynamic_cast<TutorialOnyraCard*>(lessons.tutorialOnyraCard.get()))
        onyraCard->SetBattle(&battle);
    co_await AwaitPass();
    isRunBattle = false;
    // The battle is the rooms controller's: the lesson keeps it no longer than this start.
    if (auto* onyraCard = dynamic_cast<TutorialOnyraCard*>(lessons.tutorialOnyraCard.get()))
        onyraCard->SetBattle(nullptr);
}

// Starts the lesson without waiting for it. Kinds without a case are logged and change nothing.
void TutorialController::TryStartTutorial(PTutorialKind tutorialKind)
{
    switch (tutorialKind) {
    case PTutorialKind_BattleDeck:
        RunBattleDeckTutorial().Forget();
        return;
    case PTutorialKind_PoliceOrders:
        RunPoliceOrdersTutorial().Forget();
        return;
    case PTutorialKind_Arena:
        RunArenaTutorial().Forget();
        return;
    case PTutorialKind_Patrol:
        RunPatrolTutorial().Forget();
        return;
    default:
        logger.LogWarning(
            fmt::format("Try start Unknown tutorial {0} ", ProtoEntitiesExtensions::EnumName(tutorialKind)));
    }
}

// Safe to call repeatedly: the shop and bark subscriptions are replaced each time, while the pass
// subscriptions are added once until `Finish` or `ClearSingleton` lowers `isSubscribed`. Without
// that flag each starter would multiply the passes per event. The callbacks hold a bare `this`, so
// the subscriptions must not outlive the controller.
void TutorialController::InitSubscribes()
{
    shopDisposables.Clear();
    InitBarksSubscribes();
    if (isSubscribed) return;
    isSubscribed = true;
    disposables.Add(world->OnDialogsRefreshed([this] { Run().Forget(); }));
    disposables.Add(world->OnEnterInRoom([this](bool) { Run().Forget(); }));
    disposables.Add(world->OnLoadMap([this] { Run().Forget(); }));
    levelupHidden = world->OnLevelupHidden([this] { Run().Forget(); });
}

void TutorialController::InitBarksSubscribes()
{
    barksDisposables.Clear();
    barksDisposables.Add(world->OnEnterInRoom([this](bool isEnterInLocation) {
        if (!isRun) ShowBarkLoc3(isEnterInLocation).Forget();
    }));
    // `isBattleRoom` is recorded on leaving, so it is already known when the enter event asks for
    // the new room's bark.
    barksDisposables.Add(world->OnStartMoveToRoom([this](bool isBattle) {
        isBattleRoom = isBattle;
        CancelRecursiveBark();
        world->HideMinimapPointer();
    }));
    barksDisposables.Add(world->OnFinishBattle([this](const ITutorialWorld::FinishedBattle& battle) {
        // A lost battle silences `ShowBarkLoc3` only at `PStage_FinishGoToLocationFromQuest`.
        // Results other than a win or a loss change nothing.
        if (battle.Result == BattleLogic::BattleResult::Loose) isLoseBattle = true;
        if (battle.Result != BattleLogic::BattleResult::Win) return;
        // A won battle ends the silence a lost one brought.
        isLoseBattle = false;
        SetCurrentBarkRoom(battle.RoomKind);
        isBattleRoom = false;
        ShowBarkLoc3(false).Forget();
    }));
    barksDisposables.Add(world->OnDialogsRefreshed([this] {
        if (world->HasDisplayedDialogs())
            CancelRecursiveBark();
        else
            ShowBarkLoc3(false).Forget();
    }));
}

void TutorialController::InitShopSubscribes()
{
    shopDisposables.Clear();
}

// Stops listening for passes but touches neither the lessons nor `isRun`. Of the patrol requests
// only `isPatrolTutorial` is lowered; the supply and boss flags are left to their own rows.
void TutorialController::Finish()
{
    disposables.Clear();
    levelupHidden.Dispose();
    const PStage stage = CurrentStage();
    if (stage > PStage_FinishShopTutorial - 1) shopDisposables.Clear();
    // Barks stay subscribed up to and including `PStage_FirstUpgrade`, the same limit at which
    // `ShowBarkLoc3` falls silent.
    if (stage > PStage_FirstUpgrade) barksDisposables.Clear();
    isPatrolTutorial = false;
    isSubscribed = false;
}

void TutorialController::ListenToNewRoomMap()
{
    // Saved because `Finish` lowers it. `Finish` is still needed, since it also lowers
    // `isSubscribed`, without which `InitSubscribes` would skip the pass events.
    const bool patrolDue = isPatrolTutorial;
    Finish();
    isPatrolTutorial = patrolDue;
    InitSubscribes();
}

Engine::Task<void> TutorialController::ShowBarkLoc3(bool isEnterInLocation)
{
    const auto self = shared_from_this();
    if (cleared || CurrentStage() == PStage_FirstHeal) co_return;
    // A new visit starts from no room. This happens before the silence checks, so the old visit's
    // progress is forgotten even when nothing is spoken now.
    if (isEnterInLocation) CurrentBarkRoom.clear();
    const PStage stage = CurrentStage();
    if (isRun || world->CurrentMap() != BarkLocation || world->HasDisplayedDialogs() ||
        (isLoseBattle && stage == PStage_FinishGoToLocationFromQuest) || stage > PStage_FirstUpgrade)
        co_return;
    const std::string kind = world->CurrentRoomKind();
    // Outside a room view there is no room to speak of.
    if (kind.empty()) co_return;
    // A room with a battle ahead does not count as reached on entry; the win handler in
    // `InitBarksSubscribes` advances it instead.
    if (!isBattleRoom) SetCurrentBarkRoom(kind);
    // A newer call replaces one still in its one-second wait, so a burst of events ends in a
    // single bark.
    CancelAndDrop(delayCancellation);
    if (kind == Room3 && (isBattleRoom || stage == PStage_FinishGoToLocationFromQuest)) co_return;
    if (kind == Room4 && isBattleRoom) co_return;
    delayCancellation = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken delayToken = delayCancellation->Token();
    try {
        co_await Engine::DelayMilliseconds(1000, delayToken);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    delayCancellation.reset();
    isShowRecursive = true;
    if (CurrentBarkRoom != Room4) {
        // `kind` dates from before the wait. A player who went back from the third room to the
        // second has `CurrentBarkRoom` at the third, so the second stays silent. Once the fourth
        // room is reached, its bark is spoken whichever room the player is in.
        if (CurrentBarkRoom == kind) RecursiveBark(kind + std::string(BarkSuffix)).Forget();
        co_return;
    }
    RecursiveBark(std::string(Room4) + std::string(BarkSuffix)).Forget();
    // The wait below runs on the lifetime token, which `CancelRecursiveBark` does not cancel.
    // Comparing the counter afterwards is how such a cancel is noticed.
    const std::uint64_t cancelsBefore = barkCancels;
    try {
        co_await Engine::DelayMilliseconds(2000, Lifetime());
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    // Barks cancelled meanwhile (the player moved on, a dialog came) or a lesson on screen: no pointer over it.
    if (barkCancels != cancelsBefore || isRun) co_return;
    if (world->CurrentMap() == BarkLocation && !world->HasDisplayedDialogs()) world->PointAtMinimap();
}

// Moves forward only. An unknown kind and the empty start value both have index -1, so an unknown
// room is never stored.
void TutorialController::SetCurrentBarkRoom(const std::string& roomKind)
{
    if (GetCurrentRoomIndex(roomKind) > GetCurrentRoomIndex(CurrentBarkRoom)) CurrentBarkRoom = roomKind;
}

int TutorialController::GetCurrentRoomIndex(std::string_view roomKind)
{
    if (roomKind == Room1) return 0;
    if (roomKind == Room2) return 1;
    if (roomKind == Room3) return 2;
    if (roomKind == Room4) return 3;
    return -1;
}

// Speaks one bark, waits, then starts itself again with the same key. `kind` is taken by value
// because it must survive the wait.
Engine::Task<void> TutorialController::RecursiveBark(std::string kind)
{
    const auto self = shared_from_this();
    // Ends a chain already waiting, so two barks never repeat side by side.
    CancelAndDrop(cancellation);
    cancellation = std::make_unique<Engine::CancellationTokenSource>();
    if (cleared || !isShowRecursive || world->HasDisplayedDialogs()) co_return;
    world->ShowBark(world->Translate(kind), 2.0f, timeShowBark);
    const Engine::CancellationToken token = cancellation->Token();
    try {
        // 3000 ms plus 4.0 s turned into 4000 ms gives 7000 ms from one bark to the next, so the
        // pause begins after the speech time.
        co_await Engine::DelayMilliseconds(timeToNextBark + static_cast<std::int64_t>(timeShowBark * 1000.0f), token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (!isShowRecursive) co_return;
    // Dropped before the next step, whose opening `CancelAndDrop` then finds nothing to cancel.
    cancellation.reset();
    RecursiveBark(std::move(kind)).Forget();
}

void TutorialController::CancelRecursiveBark()
{
    // Counted even when no bark is active, since a `ShowBarkLoc3` waiting to point at the minimap
    // compares this number.
    ++barkCancels;
    if (cleared) return;
    if (isShowRecursive) world->HideMinimapPointer();
    world->HideAllSpeeches();
    // Lowered before the cancels, so a routine they resume already finds the repetition switched
    // off.
    isShowRecursive = false;
    CancelAndDrop(cancellation);
    CancelAndDrop(delayCancellation);
}

void TutorialController::AddCharacter(std::shared_ptr<Presentation::Views::CharacterView> view)
{
    characters.Add(std::move(view));
}

void TutorialController::ClearCharacters()
{
    characters.Clear();
}

// The order matters: `cleared` is set first so that routines resumed by the cancels below stop at
// their checks, and the subscriptions go before the lessons are destroyed so that no event asks
// for a pass in between.
void TutorialController::ClearSingleton()
{
    cleared = true;
    // The bark, minimap and completion waits end here, before anything they would reach is gone.
    lifetime->Cancel();
    ClearCharacters();
    isShowRecursive = false;
    CancelAndDrop(delayCancellation);
    CancelAndDrop(cancellation);
    disposables.Clear();
    shopDisposables.Clear();
    barksDisposables.Clear();
    levelupHidden.Dispose();
    isSubscribed = false;
    DestroyLessons();
    isPatrolBoss = false;
    isPatrolTutorial = false;
    isPatrolSupplyTutorial = false;
    // Another controller may have been installed since, so the entry is emptied only if it still
    // refers to this one.
    if (GameControllers* controllers = GameControllers::TryGetSinglton();
        controllers && &GameControllers::Tutorial() == this)
        GameControllers::SetTutorial(nullptr);
    ObjectSingleton<TutorialController>::ClearSingleton();
}

} // namespace Game::Tutorial
