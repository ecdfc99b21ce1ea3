/*
 * Runs the two kinds of quest touch targets in a room: quest objects with a single action, and
 * quest givers that report who was touched. For a quest object a touch only raises an event; a
 * caller then runs ActivateAction, which hides the icon and awaits a bark or a cutscene. Both
 * actions end in FinishAction, which marks the object as done and tells the listeners. Because the
 * object can be destroyed while a task is suspended, the coroutines hold a reference to it and
 * test that before they touch members again. Givers forward touches on the character and on its
 * quest icon to one event.
 */
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "Engine/Animation/EasedStream.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Game/GamePlay/Quests/QuestsController.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewModes.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

namespace {

Logger& TouchLog()
{
    static Logger& log = Logger::Create("Game/GamePlay/Quests/QuestTouchObject");
    return log;
}

Logger& GiverLog()
{
    static Logger& log = Logger::Create("Game/GamePlay/Quests/QuestGiverBehaviour");
    return log;
}

// The quests' screen, while the quests controller is the game's own.
Quests::IQuestScreen* QuestScreen()
{
    auto* quests = dynamic_cast<Quests::QuestsController*>(&GameControllers::Quests());
    return quests ? &quests->Screen() : nullptr;
}

} // namespace

// ---- Quest objects ----

void QuestTouchObject::Start()
{
    MapTouchableObject::Start();
    InitTouches();
    InitIcon();
}

// Touches are still reported while the action runs, since only its end sets isActivate;
// ActivateAction itself turns away a second start. The blocked flag is not looked at here.
void QuestTouchObject::InitTouches()
{
    ownTouch = OnTouch().Subscribe([this](Position) {
        if (!isActivate) touchQuestObjectEvent.Raise(*this);
    });
}

void QuestTouchObject::InitIcon()
{
    const std::shared_ptr<const Engine::ObjectTemplate> iconTemplate = Engine::ObjectTemplate::Load(IconTemplate);
    if (!iconTemplate) {
        TouchLog().LogError(
            fmt::format("The quest object {0} has no icon: no template '{1}'", GetGameObject().Name(), IconTemplate));
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        TouchLog().LogError(fmt::format("The quest object {0} has no icon: no main camera", GetGameObject().Name()));
        return;
    }
    Engine::GameObject& made = iconTemplate->Instantiate(&GetTransform());
    Engine::Transform& transform = made.GetTransform();
    // Placed before the look direction is taken, because that is measured from the icon's own
    // world position.
    transform.SetLocalPosition({0.0f, IconHeight, 0.0f});
    // Only the pitch: the icon leans toward the camera and keeps facing along the room.
    const Engine::Vector3 look = transform.Position() - camera->GetTransform().Position();
    const float pitch = Engine::Quaternion::LookRotation(look).EulerAngles().x;
    transform.SetEulerAngles({pitch, 0.0f, 0.0f});
    made.SetActive(false);
    icon = Engine::Ref<Engine::GameObject>(&made);
}

// Animates from the icon's present height, so callers set the starting scale first. The callbacks
// look the icon up anew each time and do nothing once it is gone. Only y is written; x and z keep
// their values.
void QuestTouchObject::AnimateIconY(float to, float speed, bool deactivateAtEnd)
{
    Engine::GameObject* shown = icon.Get();
    if (!shown) return;
    Engine::EasedStreamSettings settings;
    settings.points = {shown->GetTransform().LocalScale().y, to};
    settings.speed = speed;
    settings.clock = &TickableManagerSingleton::Component().GetOrCreateGroup(GlobalTickableGroupIds::UI);
    settings.lifetime = Engine::Ref<Engine::Object>(shown);
    const Engine::Ref<Engine::GameObject> target = icon;
    disposableAnimation = Engine::EasedStream::Create(std::move(settings))
                              .Subscribe(
                                  [target](const float& y) {
                                      if (Engine::GameObject* alive = target.Get()) {
                                          Engine::Vector3 scale = alive->GetTransform().LocalScale();
                                          scale.y = y;
                                          alive->GetTransform().SetLocalScale(scale);
                                      }
                                  },
                                  nullptr,
                                  [target, deactivateAtEnd] {
                                      if (Engine::GameObject* alive = target.Get(); alive && deactivateAtEnd)
                                          alive->SetActive(false);
                                  });
}

void QuestTouchObject::ShowIcon()
{
    Engine::GameObject* shown = icon.Get();
    if (!shown) return;
    // Made active and flattened first, so the icon grows from nothing and is not seen at its old
    // height.
    shown->SetActive(true);
    shown->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    disposableAnimation.Dispose();
    AnimateIconY(1.0f, IconShowSpeed, false);
}

void QuestTouchObject::HideIcon(bool withAnim)
{
    // Stopped before anything else: a show still running would go on stretching the icon after an
    // instant hide.
    disposableAnimation.Dispose();
    Engine::GameObject* shown = icon.Get();
    if (!shown) return;
    if (!withAnim) {
        shown->GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
        return;
    }
    shown->SetActive(true);
    // The shrink starts from full height whatever the icon's height was, so it takes the same time
    // after a half-finished show.
    shown->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    AnimateIconY(0.0f, IconHideSpeed, true);
}

// The caller awaits the whole action. Success is recorded by FinishAction and not here, so an
// action that ended without it, such as a cutscene that did not start, can be activated again.
Engine::Task<void> QuestTouchObject::ActivateAction()
{
    if (isActivate || isRunning) co_return;
    const Engine::Ref<QuestTouchObject> self(this);
    // Set before the first suspension, so a second call made during the wait returns at once.
    isRunning = true;
    HideIcon(true);
    try {
        switch (actionType) {
        case TypeAction::ShowBark: {
            Engine::Task<void> bark = PlayBark(actionKind);
            co_await bark;
            break;
        }
        case TypeAction::PlayCutscene: {
            Engine::Task<void> cutscene = PlayCutscene(actionKind);
            co_await cutscene;
            break;
        }
        default:
            // Reached by a number outside the enum, such as 2 cast to TypeAction.
            throw ArgumentException(fmt::format("Unknown actionType {0}", static_cast<int>(actionType)));
        }
    } catch (...) {
        // The flag is cleared on failure too, or the object could not be activated again; the
        // exception still goes on to the caller.
        if (self) isRunning = false;
        throw;
    }
    if (self) isRunning = false;
}

// A stage's own avatar function decides alone, even when it returns null. Otherwise the player
// must exist and its view must be loaded before there is a transform to give.
Engine::Transform* QuestTouchObject::AvatarTransform() const
{
    if (stage.avatar) return stage.avatar();
    const Map::Player* player = Map::Player::TryGetSinglton();
    if (!player || !player->View() || !player->View()->HasView()) return nullptr;
    return player->View()->Transform();
}

Engine::Task<void> QuestTouchObject::PlayBark(std::string barkKind)
{
    const Engine::Ref<QuestTouchObject> self(this);
    const std::string text = Translator::Singleton().Translate(barkKind);
    // A missing avatar costs only the bubble: the wait below still runs and the action still
    // finishes, so the quest is not held up.
    if (Engine::Transform* avatar = AvatarTransform()) {
        if (stage.speak)
            stage.speak(*avatar, BarkHeight, text, BarkSeconds);
        else
            Elements::ObjectSpeechManager::Singleton().ShowSpeech(avatar, BarkHeight, text, BarkSeconds);
    } else
        TouchLog().LogWarning(
            fmt::format("stop because no avatar to say '{0}' of the quest object {1}", text, GetGameObject().Name()));
    // A bark started at 12.5 seconds ends at 15.5.
    const double until = Engine::Time::SinceStart() + BarkMilliseconds / 1000.0;
    // An object destroyed meanwhile ends the wait; nothing is left to finish then. The wait reads this frame's
    // handle: a handle captured by value would be released twice by the compiler's coroutines.
    const Engine::Ref<QuestTouchObject>* alive = &self;
    auto wait = Engine::WaitUntil([alive, until] { return !*alive || Engine::Time::SinceStart() >= until; });
    co_await wait;
    if (self) FinishAction();
}

Engine::Task<void> QuestTouchObject::PlayCutscene(std::string sceneName)
{
    const Engine::Ref<QuestTouchObject> self(this);
    // Cleared before the cutscene is started, because the stop may come before the start has been
    // awaited; the wait below then ends at once.
    isFinished = false;
    // The overlay goes at the stop even when the object went meanwhile: the overlay is the whole screen's.
    auto onStopped = [self, hideOverlay = stage.hideOverlay](bool) {
        if (hideOverlay)
            hideOverlay();
        else if (Quests::IQuestScreen* screen = QuestScreen())
            screen->HideOverlay();
        if (QuestTouchObject* alive = self.Get()) {
            alive->isFinished = true;
            alive->FinishAction();
        }
    };
    // Each call made before its await: no temporary of the call lives across the suspension.
    std::optional<Engine::Task<bool>> run;
    if (stage.runCutscene)
        run.emplace(stage.runCutscene(sceneName, std::move(onStopped)));
    else if (Quests::IQuestScreen* screen = QuestScreen())
        run.emplace(screen->RunCutscene(sceneName, std::move(onStopped)));
    bool started = false;
    if (run) started = co_await *run;
    // With neither a stage function nor a quest screen, run stays empty and this path is taken
    // too. FinishAction is not called here, so the object does not count as done.
    if (!started) {
        TouchLog().LogError(fmt::format("The cutscene '{0}' of the quest object {1} did not start", sceneName,
                                        self ? std::string(GetGameObject().Name()) : std::string()));
        co_return;
    }
    const Engine::Ref<QuestTouchObject>* alive = &self;
    // The stop callback has already finished the action; this wait only keeps the caller's task
    // open until then, or until the object is gone.
    auto wait = Engine::WaitUntil([alive] { return !*alive || (*alive)->isFinished; });
    co_await wait;
}

// The flag comes before the event, so listeners already see the object as activated.
void QuestTouchObject::FinishAction()
{
    isActivate = true;
    finishTouchActionEvent.Raise(*this);
}

// Progress is not copied: a clone starts not activated and not running, and makes its own icon and
// touch subscription in Start.
Engine::Component* QuestTouchObject::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestTouchObject>();
    CopyTouchableTo(*copy);
    copy->kind = kind;
    copy->actionType = actionType;
    copy->actionKind = actionKind;
    copy->mustTouch = mustTouch;
    copy->blocked = blocked;
    copy->stage = stage;
    return copy;
}

// ---- Quest givers ----

void QuestGiverBehaviour::Start()
{
    InitTouches();
    MapTouchableObject::Start();
}

void QuestGiverBehaviour::InitTouches()
{
    // Emptied first, so that running this again would not report each touch twice.
    disposables.Clear();
    // The giver is read at the time of the touch, so a later SetQuestGiver takes effect.
    disposables.Add(OnTouch().Subscribe([this](Position) { QuestGiverTouch(questGiver); }));
    // The view is read only here, so it must be set before Start. Without a view, quest mode or
    // status, touches on the character itself still work.
    Presentation::Views::QuestMode* mode = questGiverView ? questGiverView->QuestMode() : nullptr;
    if (WorldCanvasCharacterStatus* status = mode ? mode->Status() : nullptr)
        disposables.Add(
            status->OnTouchedQuestIcon().Subscribe([this](const Engine::Unit&) { QuestGiverTouch(questGiver); }));
    else
        GiverLog().LogWarning("The quest giver " + questGiver.kind() + " has no quest icon to touch");
}

Engine::Component* QuestGiverBehaviour::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestGiverBehaviour>();
    CopyTouchableTo(*copy);
    copy->questGiver = questGiver;
    // The clone shares the source's character view, so a touch on that one quest icon reaches both
    // behaviours.
    copy->questGiverView = questGiverView;
    return copy;
}

} // namespace Game::Rooms
