#include "Game/Tutorial/Lessons/TutorialIntro.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialIntro");
    return logger;
}

} // namespace

TutorialIntro::TutorialIntro(std::shared_ptr<Stage> stage) : TutorialScript("TutorialIntro"), stage(std::move(stage)) {}

Engine::Task<bool> TutorialIntro::Steps()
{
    isFinal = false;
    timeToNextBark = FirstBarkMilliseconds;
    failedObjects.clear();
    activated.clear();
    storyViewShown = false;
    started = true;
    co_await EnterInRoom();
    co_await WaitTouchObject();
    co_await ShowFinalCutscene();
    co_await Finish();
    co_return true;
}

void TutorialIntro::OnDestroy()
{
    Release();
    // Only a lesson that ran holds the overlay: the controller destroys the others too.
    if (std::exchange(started, false)) stage->HidePanel();
}

void TutorialIntro::Release()
{
    if (moveBlocked) {
        moveBlocked = false;
        stage->SetFloorMoveBlocked(false);
    }
    SetFloorBlocked(false);
    CancelBark();
    disposables.clear();
    // The comics' start is announced for as long as the game runs: a handler left behind would swap the avatar
    // again at the next comic.
    startedComics = {};
    for (const TouchObjectRef& object : blockedObjects)
        if (object) object->SetBlocked(false);
    blockedObjects.clear();
}

void TutorialIntro::SetFloorBlocked(bool blocked)
{
    if (floorBlocked == blocked) return;
    floorBlocked = blocked;
    stage->SetFloorBlocked(blocked);
}

Engine::Task<void> TutorialIntro::EnterInRoom()
{
    preparation.emplace(Init());
    co_await PlayCutscene(EnterCutscene);
    stage->SetStage(PStage_IntroCutsceneEnd);
    stage->SetAvatarCustomIdle(OnyraIdle);
}

Engine::Task<void> TutorialIntro::Init()
{
    stage->SetStage(PStage_IntroStart);
    moveBlocked = true;
    stage->SetFloorMoveBlocked(true);
    Engine::Task<std::shared_ptr<CharacterView>> made =
        Engine::WithCancellation(stage->CreatePlayerView(StoryCharacterKind), Token());
    newPlayerView = co_await made;
    if (newPlayerView) {
        stage->AddTutorialCharacter(newPlayerView);
        newPlayerView->PlayIdleAnimation(false);
        newPlayerView->Deactivate();
    } else
        log().LogError(fmt::format("No view of {0} for the avatar: the avatar keeps its own", StoryCharacterKind));
    startedComics = stage->OnStartedComics([this] {
        startedComics = {};
        ChangePlayerView().Forget();
    });
    disposables.push_back(stage->OnCancelMove([this] { OnCancelMovePlayer(); }));
}

Engine::Task<void> TutorialIntro::PlayCutscene(std::string sceneName)
{
    cutsceneFinished = false;
    CancelBark();
    stage->BlockTouches();
    const Engine::CancellationToken token = Token();
    LessonHandler onStopped = [this, token] {
        if (token.IsCancellationRequested()) return;
        cutsceneFinished = true;
        stage->HidePanel();
    };
    Engine::Task<void> started = Engine::WithCancellation(stage->RunCutscene(sceneName, std::move(onStopped)), token);
    co_await started;
    co_await WaitUntil([this] { return cutsceneFinished; });
}

Engine::Task<void> TutorialIntro::ChangePlayerView()
{
    try {
        co_await WaitFrames(ChangeViewFrames);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    ShowStoryView();
}

void TutorialIntro::ShowStoryView()
{
    // Once the table has handed the story view to the avatar, a late swap would switch the avatar itself off.
    if (!newPlayerView || storyViewShown) return;
    storyViewShown = true;
    stage->DeactivateAvatar();
    newPlayerView->Activate();
    newPlayerView->SetCustomIdle(OnyraIdle);
    newPlayerView->PlayIdleAnimation(false);
}

Engine::Task<void> TutorialIntro::WaitTouchObject()
{
    // The view made for the swap must be there before any object can hand it over.
    if (preparation) {
        Engine::Task<void> prepared = std::move(*preparation);
        preparation.reset();
        co_await prepared;
    }
    isShowRecursive = true;
    objects = stage->TouchObjects();
    ShowIcons();
    for (const TouchObjectRef& object : objects) {
        if (!object) continue;
        disposables.push_back(object->OnTouchQuestObject().Subscribe(
            [this](Rooms::QuestTouchObject& touched) { OnTouchObject(touched); }));
        disposables.push_back(
            object->OnFinishAction().Subscribe([this](Rooms::QuestTouchObject& done) { OnFinishAction(done); }));
        // The room would walk the avatar there and start the action a second time.
        if (!object->Blocked()) {
            object->SetBlocked(true);
            blockedObjects.push_back(object);
        }
    }
    RecursiveBark().Forget();
    co_await WaitUntil([this] { return AllTouched(); });
}

bool TutorialIntro::AllTouched() const
{
    return std::all_of(objects.begin(), objects.end(), [this](const TouchObjectRef& object) {
        // An object gone with its room waits for nothing any more.
        if (!object) return true;
        const bool failed = std::find(failedObjects.begin(), failedObjects.end(), object.Get()) != failedObjects.end();
        return !object->MustTouch() || object->IsActivate() || failed;
    });
}

void TutorialIntro::OnTouchObject(Rooms::QuestTouchObject& object)
{
    stage->BlockTouches();
    SetFloorBlocked(true);
    stage->SetStage(PStage_IntroFirstInteractiveObjectClick);
    timeToNextBark = LaterBarkMilliseconds;
    CancelBark();
    if (object.MustTouch()) HideIcons(object.Kind());
    const TouchObjectRef target(&object);
    const Engine::CancellationToken token = Token();
    stage
        ->MoveAvatar(object.HotPoint(),
                     [this, target, token] {
                         if (!target || token.IsCancellationRequested()) return;
                         ActivateObject(target).Forget();
                         stage->AvatarLookTo(target->GetTransform().Position(), false);
                         stage->PlayAvatarAnimation(LookAboutAnimation, true);
                     })
        .Forget();
}

Engine::Task<void> TutorialIntro::ActivateObject(TouchObjectRef object)
{
    // One start per object: a second arrival would find the action running and take it for failed.
    if (std::find(activated.begin(), activated.end(), object.Get()) != activated.end()) co_return;
    activated.push_back(object.Get());
    const Engine::CancellationToken token = Token();
    const std::string name(object->GetGameObject().Name());
    std::string failure;
    try {
        Engine::Task<void> action = Engine::WithCancellation(object->ActivateAction(), token);
        co_await action;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!object || object->IsActivate()) co_return;
    // An action that failed or never finished would leave the input blocked for good.
    log().LogError(fmt::format("The action of the quest object {0} did not finish{1}{2}", name,
                               failure.empty() ? "" : ": ", failure));
    failedObjects.push_back(object.Get());
    isShowRecursive = true;
    stage->HidePanel();
    SetFloorBlocked(false);
}

void TutorialIntro::OnFinishAction(Rooms::QuestTouchObject& object)
{
    isShowRecursive = true;
    if (object.MustTouch()) {
        ShowIcons();
        if (object.Kind() == TableKind && newPlayerView) {
            // A table whose action showed no comic, or ended within the swap's frames, has not swapped the views
            // yet: the avatar would be handed a view that is switched off and cannot play.
            startedComics = {};
            ShowStoryView();
            // The avatar keeps the story character's view for good; its old view waits in the list and goes
            // with it at the end.
            stage->KeepOnlyTutorialCharacter(stage->AvatarView());
            stage->InitAvatar(newPlayerView);
        }
    }
    stage->HidePanel();
    SetFloorBlocked(false);
}

Engine::Task<void> TutorialIntro::RecursiveBark()
{
    if (const auto previous = std::move(cancellation)) previous->Cancel();
    cancellation = Engine::CancellationTokenSource::CreateLinkedTokenSource({Token()});
    if (!isShowRecursive) co_return;
    try {
        Engine::Task<void> delay = Engine::DelayMilliseconds(timeToNextBark, cancellation->Token());
        co_await delay;
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (!isShowRecursive) co_return;
    cancellation.reset();
    stage->ShowAvatarSpeech(stage->Translate(LoopBarkKey), 2.0f, 2.0f);
    RecursiveBark().Forget();
}

void TutorialIntro::CancelBark()
{
    if (const auto cancelled = std::move(cancellation)) cancelled->Cancel();
    isShowRecursive = false;
}

void TutorialIntro::ShowIcons()
{
    if (isFinal) return;
    for (const TouchObjectRef& object : objects)
        if (object && !object->IsActivate()) object->ShowIcon();
}

void TutorialIntro::HideIcons(const std::string& notHideQT)
{
    for (const TouchObjectRef& object : objects)
        if (object && (notHideQT.empty() || object->Kind() != notHideQT)) object->HideIcon(false);
}

void TutorialIntro::OnCancelMovePlayer()
{
    stage->HidePanel();
    SetFloorBlocked(false);
}

Engine::Task<void> TutorialIntro::ShowFinalCutscene()
{
    isShowRecursive = false;
    isFinal = true;
    HideIcons();
    CancelBark();
    stage->BlockTouches();
    Engine::Task<bool> walk = Engine::WithCancellation(stage->MoveAvatar(FinalHex, {}), Token());
    co_await walk;
    stage->AvatarLookTo(FinalLookHex, true);
    stage->HidePanel();
    co_await PlayCutscene(FinalCutscene);
}

Engine::Task<void> TutorialIntro::Finish()
{
    stage->SendStageRequest(PStage_IntroFinish);
    Release();
    started = false;
    stage->ClearTutorialCharacters();
    stage->SetAvatarCustomIdle(DefaultIdle);
    co_await WaitFrames(1);
}

} // namespace Game::Tutorial
