/*
 * Plays a scripted meeting: an enemy is added hidden, a cutscene runs, then the player is pointed
 * at the car and reminded until it is touched. Steps is the main line; RecursiveBark and
 * ShowArrowForCar run detached beside it, each waiting on its own cancellation source linked to
 * the run's token. They check `isFinished` after their delay, so a run that has ended gets no late
 * bubble or arrow. The flags `started`, `blocksSet`, `carSelected` and `speaking` record what is
 * held, and OnDestroy gives back just that.
 */
#include "Game/Tutorial/Lessons/TutorialFirstBattle.h"

#include <utility>

#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Tutorial/Lessons/LessonTargets.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Tutorial {

namespace {

// Ends a wait of its own source; the source goes after the routine it stops has gone on.
void CancelSource(std::unique_ptr<Engine::CancellationTokenSource>& source)
{
    // The member is emptied before Cancel runs, so a routine resumed by it never sees the source
    // being cancelled. An empty source is left alone.
    if (const auto cancelled = std::move(source)) cancelled->Cancel();
}

} // namespace

TutorialFirstBattle::TutorialFirstBattle(std::shared_ptr<Stage> stage)
    : TutorialScript("TutorialFirstBattle"),
      stage(std::move(stage)), enemyBase{"en_bandit_melee", 1,           std::nullopt, 0, std::nullopt,
                                         std::nullopt,      std::nullopt}
{
}

Engine::Task<bool> TutorialFirstBattle::Steps()
{
    // CancelPending leaves this true; without the reset both detached routines would stop at their
    // checks in a new run.
    isFinished = false;
    started = true;
    co_await SetEnemy();
    co_await DoMain();
    co_await DoAfterMain();
    Finish();
    co_return true;
}

void TutorialFirstBattle::OnDestroy()
{
    // Comes first, so that neither detached routine can put up a bubble or a panel after the
    // cleanup below.
    CancelPending();
    carTouch = {};
    if (blocksSet) SetBlocks(false);
    if (carSelected) {
        carSelected = false;
        stage->SetCarSelection(false);
    }
    if (speaking) {
        speaking = false;
        stage->HideAvatarSpeech();
    }
    // Only a lesson that ran holds the overlay: the controller destroys the others too.
    if (std::exchange(started, false)) stage->HidePanel();
}

void TutorialFirstBattle::CancelPending()
{
    // The flags also stop a routine whose delay has already elapsed but which has not yet resumed,
    // where cancelling its source comes too late.
    isShowRecursive = false;
    isFinished = true;
    CancelSource(carCancellation);
    CancelSource(barkCancelation);
}

void TutorialFirstBattle::SetBlocks(bool blocked)
{
    // A state, not a count: DoMain and DoAfterMain both set it, and a single call with false
    // clears it.
    blocksSet = blocked;
    stage->SetCameraBlocked(blocked);
    stage->SetFloorMoveBlocked(blocked);
}

// Gives true when the whole time has passed and false when the wait was cancelled, so callers test
// a result and need no try block.
Engine::Task<bool> TutorialFirstBattle::DelayOwn(std::unique_ptr<Engine::CancellationTokenSource>& source,
                                                 int milliseconds)
{
    CancelSource(source);
    source = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    try {
        Engine::Task<void> delay = Engine::DelayMilliseconds(milliseconds, source->Token());
        co_await delay;
    } catch (const Engine::OperationCanceledException&) {
        // The member is not reset here: when a newer wait replaced this one, it may already hold
        // that wait's source.
        co_return false;
    }
    source.reset();
    co_return true;
}

Engine::Task<void> TutorialFirstBattle::SetEnemy()
{
    stage->BlockTouches();
    enemy = stage->CreateEnemy(enemyBase, EnemyPositionInit);
    Engine::Task<std::shared_ptr<CharacterView>> added =
        Engine::WithCancellation(stage->AddEnemyToRoom(enemy), Token());
    enView = co_await added;
    // The later steps use `enView` without a check, so a missing view ends the lesson here.
    if (!enView) throw NullReferenceException("Not found view of the enemy " + enemyBase.Kind);
    enView->LookTo(EnemyLookHex, false);
    // The enemy is turned while hidden and stays so for 1000 ms, until DoMain activates it.
    enView->Deactivate();
    co_await Delay(HiddenEnemyMilliseconds);
}

Engine::Task<void> TutorialFirstBattle::DoMain()
{
    enView->Activate();
    SetBlocks(true);
    // Cleared before the cutscene starts, because its stop handler may run before the awaited
    // start has returned; the wait at the end then passes at once.
    cutsceneStopped = false;
    stage->BlockTouches();
    const Engine::CancellationToken token = Token();
    // A lesson destroyed meanwhile sets no stage.
    LessonHandler onStopped = [this, token] {
        if (!token.IsCancellationRequested()) OnCutsceneStopped();
    };
    Engine::Task<void> started =
        Engine::WithCancellation(stage->RunCutscene(CutsceneName, std::move(onStopped)), token);
    co_await started;
    stage->RefreshVisibleArrows();
    co_await WaitUntil([this] { return cutsceneStopped; });
}

void TutorialFirstBattle::OnCutsceneStopped()
{
    stage->SetStage(PStage_BanditCutsceneEnd);
    cutsceneStopped = true;
    stage->HidePanel();
    stage->RefreshVisibleArrows();
}

Engine::Task<void> TutorialFirstBattle::DoAfterMain()
{
    SetBlocks(true);
    // The result is not used; the call is here to insist on a car before it is highlighted and
    // listened to.
    Required(stage->Car(), "car of the room");
    carSelected = true;
    stage->SetCarSelection(true);
    stage->AvatarLookTo(Engine::Vector3{300.0f, 4.0f, 100.0f}, false);
    speaking = true;
    stage->ShowAvatarSpeech(stage->Translate(MyCarKey), 2.0f, 3.0f);
    // Cleared before subscribing, so that a touch arriving right away is not lost.
    carTouched = false;
    carTouch = stage->OnTouchCar([this] {
        stage->SetStage(PStage_FirstGlobalMap);
        speaking = false;
        stage->HideAvatarSpeech();
        carTouched = true;
    });
    isShowRecursive = true;
    // Both routines are detached so that a touch ends this step at once, without sitting out their
    // delays of several seconds.
    RecursiveBark().Forget();
    ShowArrowForCar().Forget();
    co_await WaitUntil([this] { return carTouched; });
}

Engine::Task<void> TutorialFirstBattle::RecursiveBark()
{
    // The upper bound is exclusive, so the pause is 4000 to 7999 ms, drawn anew for each round.
    const int delay = stage->RandomRange(BarkMinMilliseconds, BarkMaxMilliseconds);
    Engine::Task<bool> waited = DelayOwn(barkCancelation, delay);
    const bool elapsed = co_await waited;
    if (!elapsed || !isShowRecursive || isFinished) co_return;
    speaking = true;
    stage->ShowAvatarSpeech(stage->Translate(FasterKey), 2.0f, 2.0f);
    // The next round is a new detached coroutine and this one ends. DelayOwn has already reset
    // `barkCancelation`, so the new round finds no wait to cancel.
    RecursiveBark().Forget();
}

Engine::Task<void> TutorialFirstBattle::ShowArrowForCar()
{
    Engine::Task<bool> waited = DelayOwn(carCancellation, CarArrowMilliseconds);
    const bool elapsed = co_await waited;
    if (!elapsed || isFinished) co_return;
    // Touches stay free: only the pointer shows, the screen is not darkened.
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection3D,
                                           Engine::Ref<Engine::Transform>(stage->Car()), TutorialAlignMessage::Top,
                                           200.0f, 45.0f, false));
}

void TutorialFirstBattle::Finish()
{
    // Cleared first, so a later OnDestroy does not hide an overlay this lesson no longer holds.
    started = false;
    CancelPending();
    // Later touches of the same car have nothing to tell the lesson.
    carTouch = {};
    stage->HidePanel();
    SetBlocks(false);
    speaking = false;
    stage->HideAvatarSpeech();
}

} // namespace Game::Tutorial
