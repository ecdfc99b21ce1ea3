/*
 * Runs cutscenes made from addressable templates and tells the caller when each has stopped. A
 * request made during a dialog or a battle waits in a queue that dialog refreshes empty one entry
 * at a time; otherwise the template is loaded, bound to the characters on the scene and run. Each
 * run has a record, kept in a list from just before the cutscene runs until it stops or its object
 * is destroyed. After that the camera goes back to its default state, and then the caller's
 * callback is called. Work that outlasts the controller notices through the expired `alive` token
 * and does nothing more.
 */
#include "Game/Rooms/QuestScreen/CutscenesController.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Addressables/Addressables.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Camera/Assets/AddressablesLoader.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/States/CameraStatesControllerInternal.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/GamePlay/Rooms/Model/Room.h"
#include "Game/GamePlay/Rooms/RoomsController.h"
#include "Game/Model/Characters/Character.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/Map/Player.h"
#include "Game/Rooms/QuestScreen/RoomScene.h"
#include "Game/Rooms/Views/RoomView.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Quests {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("CutscenesController");
    return instance;
}

// A question nobody supplied counts as answered with no, so a scene without these callbacks never
// delays a cutscene.
bool Ask(const std::function<bool()>& question)
{
    return question && question();
}

} // namespace

// One run of a cutscene. `component` reads null once the cutscene is destroyed, which is how
// EndDestroyed notices it; the raw `cutscene` pointer may dangle by then, so OnStopped just
// compares it to take it off the running list.
struct CutscenesController::Record {
    std::string name;
    Cutscenes::ICutscene* cutscene = nullptr;
    Engine::Ref<Cutscenes::SimpleCutsceneLogic::SimpleCutscene> component;
    Engine::Ref<Engine::GameObject> instance;
    StoppedCallback onStopped;
    Engine::Subscription started;
    Engine::Subscription stopped;
    bool finished = false;
};

CutscenesController::Scene CutscenesController::GameScene()
{
    Scene scene;
    scene.instantiate = [](std::string address) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
        return AddressablesLoader::InstantiateAsync(std::move(address));
    };
    scene.release = [](Engine::GameObject& instance) { Engine::Addressables::ReleaseInstance(&instance); };
    scene.hasDisplayedDialogs = [] { return DialogsManager::Singleton().HasDisplayedDialogs(); };
    scene.isBattleRunning = [] {
        // Any other implementation of the rooms interface fails the cast and counts as having no
        // battle.
        const auto* rooms = dynamic_cast<const Rooms::RoomsController*>(&GameControllers::Rooms());
        return rooms && rooms->IsBattleRunning();
    };
    scene.fireDialogsRefreshed = [] { DialogsManager::Singleton().FireDialogsRefreshed(); };
    scene.resetCamera = [](const void* requester, std::function<void()> done) {
        // False tells OnStopped that `done` was not taken and will not be called from here; on
        // true the camera has taken it over.
        if (!Camera::CameraControllerSingleton::HasSingleton()) return false;
        Camera::CameraControllerSingleton::Component().StatesController().PopAndApplyNotDefaultStates(
            requester, CameraReturnSeconds, Engine::Ease::Linear, false, std::move(done));
        return true;
    };
    // The parent of the avatar's animated object, null when there is no avatar or it has no
    // animations yet.
    scene.objectsParentOnCompleted = []() -> Engine::Transform* {
        const Rooms::Map::Player* player = Rooms::Map::Player::TryGetSinglton();
        Playables::ObjectAnimations* animations = player ? player->ObjectAnimations() : nullptr;
        return animations ? animations->GetGameObject().GetTransform().Parent() : nullptr;
    };
    return scene;
}

Engine::Task<void> CutscenesController::Run(std::string name, StoppedCallback onStopped)
{
    // Run is no coroutine, so the error is put into the task: the caller meets it when awaiting,
    // as with the errors thrown in Start.
    if (name.empty()) return Engine::Task<void>::FromException(std::make_exception_ptr(ArgumentNullException("name")));
    const bool dialogs = Ask(scene.hasDisplayedDialogs);
    const bool battle = Ask(scene.isBattleRunning);
    if (dialogs || battle) {
        logger().LogWarning(fmt::format("add cutscene to {0}, name='{1}', DialogsManager.HasDisplayedDialogs()={2}, "
                                        "RoomsController.IsBattleRunning={3}",
                                        "lateRuns", name, dialogs, battle));
        // The task returned for a queued cutscene is already complete, so awaiting it does not
        // mean that the cutscene ran; `onStopped` is the signal to rely on. The late run goes
        // through Run again and so repeats both checks.
        lateRuns.push_back([name, onStopped] { CutscenesController::Singleton().Run(name, onStopped).Forget(); });
        return Engine::Task<void>::CompletedTask();
    }
    return Start(alive, std::move(name), std::move(onStopped));
}

// Loads the template, checks it, records the run and starts it. The controller may be cleared
// during the wait, so the code after it touches the singleton only once `alive` is known to hold.
// The returned task ends when the cutscene has been started, not when it has stopped.
Engine::Task<void> CutscenesController::Start(std::weak_ptr<int> alive, std::string name, StoppedCallback onStopped)
{
    const std::string address = AddressPrefix + name;
    Engine::Ref<Engine::GameObject> instance;
    {
        // This reference is confined to the block because it must not be used after the wait, when
        // the controller it belongs to may be gone.
        Scene& scene = Singleton().scene;
        if (scene.instantiate) {
            try {
                instance = co_await scene.instantiate(address);
            } catch (const std::exception& e) {
                // A failed load leaves `instance` null: the check below then throws, unless the
                // controller has gone meanwhile, in which case the task ends quietly.
                logger().LogError(fmt::format("The template at '{0}' could not be made: {1}", address, e.what()));
            }
        }
    }
    if (alive.expired()) {
        // The controller went (a soft restart) while the template loaded: nobody runs this any more.
        if (Engine::GameObject* made = instance.Get()) Engine::GameObject::Destroy(made);
        co_return;
    }
    CutscenesController& self = Singleton();
    if (!instance) throw NullReferenceException("null cutscenePrefab, path='" + address + "'");
    auto* cutscene = instance->GetComponent<Cutscenes::SimpleCutsceneLogic::SimpleCutscene>();
    if (!cutscene) {
        // The instance has no record yet, so nobody else would release it once this throws.
        if (self.scene.release) self.scene.release(*instance);
        throw NullReferenceException("null cutscene on cutscenePrefab, path='" + address + "'");
    }
    auto record = std::make_shared<Record>();
    record->name = name;
    record->cutscene = cutscene;
    record->component = Engine::Ref<Cutscenes::SimpleCutsceneLogic::SimpleCutscene>(cutscene);
    record->instance = instance;
    record->onStopped = std::move(onStopped);
    // The handlers hold the record weakly: the record owns their subscriptions, and a strong
    // reference would close a circle that keeps both alive. Inside a handler `held` keeps the
    // record alive while OnStopped takes it off the list.
    std::weak_ptr<Record> weak = record;
    record->started = cutscene->Started().Subscribe([weak](Cutscenes::ICutscene&) {
        if (auto held = weak.lock()) {
            held->started.Dispose();
            Singleton().OnStarted(held);
        }
    });
    record->stopped =
        cutscene->Stopped().Subscribe([weak](Cutscenes::ICutscene&, const Cutscenes::StoppedEventArgs& e) {
            if (auto held = weak.lock()) {
                held->stopped.Dispose();
                Singleton().OnStopped(held, e, true);
            }
        });
    // The record must be listed and the frame watch running before Run is called, because the
    // cutscene may start, or even stop, within that call. After Start returns, this list is what
    // keeps the record alive for the handlers.
    self.records.push_back(record);
    self.WatchFrames();
    Engine::Transform* parent = self.scene.objectsParentOnCompleted ? self.scene.objectsParentOnCompleted() : nullptr;
    cutscene->Run(std::make_shared<Cutscenes::SimpleCutsceneLogic::RunArgs>(parent, self.GetCharacters()));
}

void CutscenesController::OnStarted(const std::shared_ptr<Record>& record)
{
    logger().Log("Cutscene_Started");
    // Listed before the refresh is fired, so that whoever answers it by reading the running
    // cutscenes finds this one among them.
    runningCutscenes.push_back(record->cutscene);
    if (scene.fireDialogsRefreshed) scene.fireDialogsRefreshed();
}

void CutscenesController::OnStopped(const std::shared_ptr<Record>& record, const Cutscenes::StoppedEventArgs& e,
                                    bool release)
{
    // Both the Stopped event and EndDestroyed lead here; the flag makes sure that the caller hears
    // once.
    if (record->finished) return;
    record->finished = true;
    logger().Log("Cutscene_Stopped");
    std::erase(runningCutscenes, record->cutscene);
    std::erase(records, record);
    // The started subscription can still be live here, when the cutscene ended before it ever
    // reported a start.
    record->started.Dispose();
    record->stopped.Dispose();
    // The frame watch is needed just while there are records; the next Start calls WatchFrames
    // again.
    if (records.empty()) frames.Dispose();
    if (release && scene.release)
        if (Engine::GameObject* instance = record->instance.Get()) scene.release(*instance);
    // The camera may call this back later, when the record is off the list, so the strong capture
    // keeps `onStopped` until then. If the controller was cleared in between, the caller is not
    // told.
    auto done = [record, e, weak = std::weak_ptr<int>(alive)] {
        if (weak.expired()) return;
        CutscenesController& self = Singleton();
        if (self.scene.fireDialogsRefreshed) self.scene.fireDialogsRefreshed();
        if (record->onStopped) record->onStopped(e);
    };
    // Without a camera rig nothing would ever call back: the caller hears at once.
    if (!scene.resetCamera || !scene.resetCamera(this, done)) done();
}

void CutscenesController::WatchFrames()
{
    // One subscription serves all the records, however many cutscenes run at once.
    if (frames.IsEmpty()) frames = Engine::Runtime::Current().Updated().Subscribe([this] { EndDestroyed(); });
}

void CutscenesController::EndDestroyed()
{
    // A cutscene destroyed while it runs tells nobody: it ends here, not completed, with nothing left to release.
    std::vector<std::shared_ptr<Record>> gone;
    // The ended records are collected first because OnStopped erases from `records`, which would
    // break a loop over it. The copies in `gone` also keep each record alive during its call.
    for (const std::shared_ptr<Record>& record : records)
        if (!record->component) gone.push_back(record);
    for (const std::shared_ptr<Record>& record : gone) {
        logger().LogWarning(
            fmt::format("Cutscene {0} was destroyed while it ran: it counts as stopped, not completed", record->name));
        OnStopped(record, Cutscenes::StoppedEventArgs(false), false);
    }
}

void CutscenesController::Initialize()
{
    dialogsRefreshedDisposable =
        DialogsManager::Singleton().DialogsRefreshed().Subscribe([this](const Engine::Unit&) { OnDialogsRefreshed(); });
}

void CutscenesController::OnDialogsRefreshed()
{
    // One queued cutscene is run at each refresh without a dialog: with three waiting, it takes
    // three such refreshes to get through them.
    if (Ask(scene.hasDisplayedDialogs) || lateRuns.empty()) return;
    // The entry leaves the queue before it runs, since Run may put the cutscene back at the end
    // while a battle goes on.
    std::function<void()> run = std::move(lateRuns.front());
    lateRuns.pop_front();
    logger().Log("late run cutscene...");
    run();
}

CutscenesController::ObjectAnimationsBinding CutscenesController::BindingOf(Playables::ObjectAnimations& animations)
{
    return {std::string(animations.GetGameObject().Name()), Engine::Ref<Playables::ObjectAnimations>(&animations),
            false};
}

// Turns the cast into bindings named after the characters' objects. A missing character is left
// out and the cutscene still runs. With the avatar, no tutorial characters, two givers of whom one
// has no view, and three enemies in view, it returns five bindings and logs one warning.
std::vector<CutscenesController::ObjectAnimationsBinding> CutscenesController::Bind(const Cast& cast)
{
    std::vector<ObjectAnimationsBinding> bindings;
    if (cast.player)
        bindings.push_back(BindingOf(*cast.player));
    else
        logger().LogWarning("The cutscene binds no player: the avatar has no animations");
    for (Playables::ObjectAnimations* character : cast.tutorialCharacters)
        if (character) bindings.push_back(BindingOf(*character));
    if (!cast.hasRoomView) {
        logger().LogWarning("The cutscene binds no giver and no enemy: no room is shown");
        return bindings;
    }
    for (const auto& [kind, animations] : cast.givers) {
        if (animations)
            bindings.push_back(BindingOf(*animations));
        else
            logger().LogWarning(fmt::format("The cutscene binds no quest giver {0}: it has no view in the room", kind));
    }
    for (const auto& [id, animations] : cast.enemies) {
        if (animations)
            bindings.push_back(BindingOf(*animations));
        else
            logger().LogWarning(fmt::format("The cutscene binds no enemy {0}: it has no view in the room", id));
    }
    return bindings;
}

// Collects whoever is on the scene now. Givers and enemies without a view stay in the cast with
// null animations, so that Bind can name them in its warnings. The cast holds plain pointers and
// should be used at once, as GetCharacters does; the bindings hold references.
CutscenesController::Cast CutscenesController::ReadCast() const
{
    Cast cast;
    if (const Rooms::Map::Player* player = Rooms::Map::Player::TryGetSinglton())
        cast.player = player->ObjectAnimations();
    if (scene.tutorialCharacters) cast.tutorialCharacters = scene.tutorialCharacters();
    Rooms::Map::MainMap* map = RoomScene::MainMap();
    Rooms::Views::RoomView* view = map ? map->CurrentView() : nullptr;
    const std::shared_ptr<Rooms::Room> room = map ? map->GetCurrentRoom() : nullptr;
    // Both are needed: the room tells who belongs there, the view has their animations.
    cast.hasRoomView = view && room;
    if (!cast.hasRoomView) return cast;
    for (const PQuestGiver& giver : room->QuestGivers()) {
        const std::shared_ptr<Presentation::Views::CharacterView> giverView = view->GetQuestGiverView(giver.kind());
        cast.givers.emplace_back(giver.kind(), giverView ? giverView->Animations() : nullptr);
    }
    Presentation::Views::CharacterViewsContainer* container = view->CharacterViewsContainer();
    for (const std::shared_ptr<Character>& enemy : room->EnemyTeamAsCharacters()) {
        // An empty place in the enemy team is no missing enemy, so it gets no entry and no
        // warning.
        if (!enemy) continue;
        std::shared_ptr<Presentation::Views::CharacterView> enemyView;
        if (container) container->TryGetCharacterView(enemy->ID(), enemyView);
        cast.enemies.emplace_back(enemy->ID(), enemyView ? enemyView->Animations() : nullptr);
    }
    return cast;
}

std::vector<CutscenesController::ObjectAnimationsBinding> CutscenesController::GetCharacters() const
{
    return Bind(ReadCast());
}

// Drops every run without calling its `onStopped`. With the records gone the cutscenes' handlers
// find nothing to lock, and resetting `alive` stops templates still loading and camera callbacks
// still due. The base call comes last, after the last use of the members.
void CutscenesController::ClearSingleton()
{
    dialogsRefreshedDisposable.Dispose();
    frames.Dispose();
    records.clear();
    lateRuns.clear();
    runningCutscenes.clear();
    alive.reset();
    ObjectSingleton<CutscenesController>::ClearSingleton();
}

} // namespace Game::Quests
