/*
 * Carries a chest from its template to its removal. It is instantiated inactive and given its
 * booster; Display enters it in a shared list of active chests and plays the appearance, after
 * which idle follows. Take sends the drop request, shows the change in resources, hides and
 * destroys the chest, then calls the finish callback. Play and Stop share a counter and a
 * current-animation handle, by which a newer animation ends the wait of an older one. Coroutines
 * hold a Ref to the chest and test it after waiting, since it may be destroyed meanwhile.
 */
#include "Game/Rooms/SceneSingletons.h"
#include "Game/Rooms/Chests/Chest.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Timeline/Director.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/Booster.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserEvents.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms::Chests {

namespace {

using Playables::PlayableDirectorHelper;

const Logger& logger()
{
    static const Logger& instance = Logger::Create("Chest");
    return instance;
}

// The request is taken by value, so the coroutine's own frame keeps it alive during the wait.
Engine::Task<void> SendToServer(std::shared_ptr<IRequest> request)
{
    co_await GameServer::Singleton().SendRequest(std::move(request));
}

std::string Counts()
{
    const User* user = UserHolder::User();
    return fmt::format("User Boosters={0}, User BoardChests={1}, activeChests={2}", user ? user->Boosters().size() : 0,
                       user ? user->BoardChests().size() : 0, Chest::ActiveChests().size());
}

} // namespace

Chest::Resources Chest::PlayerResources()
{
    const User* user = UserHolder::User();
    if (!user) return {};
    // Filled by position: the order must match the fields of Resources, golds, crystals, elixir,
    // energy.
    return {user->CoinsRP().Value(), user->CrystalsRP().Value(), user->ElixirBottle().CurrentValue(),
            user->EnergyCrystalBottle().CurrentValue()};
}

std::vector<Engine::Ref<Chest>>& Chest::activeChests()
{
    static std::vector<Engine::Ref<Chest>> chests;
    // Each access first drops the handles of destroyed chests, so an empty list really means that
    // no chest stands. Since this can erase elements, don't call it while iterating over the list.
    std::erase_if(chests, [](const Engine::Ref<Chest>& chest) { return !chest; });
    return chests;
}

Chest* Chest::InstantiateFromResources(std::shared_ptr<Booster> booster)
{
    if (!booster) throw ArgumentNullException("_booster");
    const std::string path = std::string(ResourcesSubfolder) + "/" + booster->View();
    const auto made = Engine::ObjectTemplate::Load(path);
    if (!made) throw KeyNotFoundException("Not found chest template " + path);
    Engine::GameObject& object = made->Instantiate();
    // Kept inactive until Display switches it on, by which time Init has set the booster.
    object.SetActive(false);
    Chest* chest = object.GetComponent<Chest>();
    if (!chest) throw KeyNotFoundException("The chest template " + path + " has no Chest");
    chest->Init(std::move(booster));
    return chest;
}

void Chest::Init(std::shared_ptr<Booster> _booster)
{
    if (!_booster) throw ArgumentNullException("_booster");
    booster = std::move(_booster);
}

void Chest::Awake()
{
    if (Engine::BoxCollider* touch = collider.Get()) touch->GetGameObject().SetLayer(ColliderLayer);
    // Emptied first, so that running Awake again does not leave each helper with two handlers.
    directorSubscriptions.clear();
    for (const auto& helper : {appearancePlayableDirectorHelper, disappearancePlayableDirectorHelper,
                               idlePlayableDirectorHelper, highlightPlayableDirectorHelper}) {
        PlayableDirectorHelper* alive = helper.Get();
        if (!alive) continue;
        // Animations are to start through Play only, which keeps the current helper and the wait
        // counter in step with them.
        alive->SetPlayOnAwake(false);
        // The handlers capture this, which is why OnDestroy clears the subscriptions. The tickable
        // item made on Played is held in a member until OnStopped resets it.
        directorSubscriptions.push_back(alive->Played().Subscribe(
            [this](PlayableDirectorHelper& played, const PlayableDirectorHelper::EventArgs& args) {
                OnPlayed(played);
                if (args.playableDirector)
                    playableDirectorTickableItem = TickableManagerSingleton::Component().Add(
                        static_cast<int>(GlobalTickableGroupIds::World),
                        Engine::Ref<Engine::Director>(args.playableDirector), 1.0f, false, {}, "Chest");
            }));
        directorSubscriptions.push_back(alive->Stopped().Subscribe(
            [this](PlayableDirectorHelper& stopped, const PlayableDirectorHelper::StoppedEventArgs& args) {
                OnStopped(stopped, args.IsCompleted);
            }));
    }
}

void Chest::OnEnable()
{
    User* user = UserHolder::User();
    if (!user) return;
    // Boosters are matched by the address of their ProtoData, so two Booster objects over the same
    // data count as one. A removal that arrives while a take is running is ignored, as that take
    // already finishes the chest.
    boosterRemoved = user->Events().SubscribeBoosterRemoved([this](const UserEvents&, const BoosterEventArgs& e) {
        // Used up elsewhere: the chest goes without asking the server again.
        if (!isTakeCalled && booster && e.Booster && &e.Booster->ProtoData() == &booster->ProtoData())
            Take(false).Forget();
    });
}

void Chest::OnDisable()
{
    boosterRemoved.Dispose();
    LeaveActive();
}

void Chest::OnDestroy()
{
    // Ends the wait of whatever animation was playing.
    ++waitCurDirectorCorNumber;
    playableDirectorTickableItem.reset();
    directorSubscriptions.clear();
    boosterRemoved.Dispose();
    LeaveActive();
}

// Safe to repeat: Hide, OnDisable and OnDestroy may all call it for one chest, and later calls
// find nothing to erase.
void Chest::LeaveActive()
{
    std::erase_if(activeChests(), [this](const Engine::Ref<Chest>& chest) { return chest.Get() == this; });
}

void Chest::Display(std::function<void()> onFinished)
{
    onFinishedCallback = std::move(onFinished);
    GetGameObject().SetActive(true);
    auto& chests = activeChests();
    // Displaying a chest that is already listed must not enter it twice.
    if (std::ranges::none_of(chests, [this](const Engine::Ref<Chest>& chest) { return chest.Get() == this; }))
        chests.emplace_back(this);
    const Engine::Camera* eye = Engine::Camera::Main();
    const float yaw = eye ? eye->GetTransform().EulerAngles().y : 0.0f;
    // Only the camera's yaw is used, so its pitch does not tilt the chest. With a yaw of 30 and
    // the default deltaRotation of 225 the chest is turned to 255 degrees.
    GetTransform().SetEulerAngles(Engine::Vector3{0.0f, yaw, 0.0f} + deltaRotation);
    GetTransform().SetLocalScale({1, 1, 1});
    Engine::Vector3 offset;
    if (IsInScenes<Camera::CameraControllerSingleton>())
        offset = Camera::CameraControllerSingleton::Component().GlobalOffset;
    const float height = collider ? collider->GetBounds().Size().y : 0.0f;
    // Raised by half the collider's height: a collider 2 units high gives y = 1, and no collider
    // gives y = 0.
    GetTransform().SetPosition({offset.x, height * 0.5f, offset.z});
    if (Engine::Transform* view = viewContainer.Get()) view->SetLocalScale({0, 0, 0});
    Play(appearancePlayableDirectorHelper).Forget();
}

Engine::Task<void> Chest::Take(bool isSendRequest)
{
    // A second tap while the first take runs would ask the server twice for the same chest.
    if (isTakeCalled) co_return;
    // Set before the first wait, so a second call cannot get past the check above.
    isTakeCalled = true;
    Engine::Ref<Chest> self(this);
    logger().Log(fmt::format("Take, begin, isSendRequest={0}, {1}", isSendRequest, Counts()));
    // Copied to a local because the member is emptied, and the chest destroyed, before the
    // callback is due.
    std::function<void()> finished = onFinishedCallback;
    const float height = collider ? collider->GetBounds().Size().y : 0.0f;
    // The snapshot precedes the request, so the later difference shows what changed during it.
    // Without a request nothing is awaited between the two snapshots, and no gains are shown.
    const Resources before = PlayerResources();
    if (isSendRequest) {
        std::exception_ptr failure;
        try {
            // Made before the wait: the compiler mishandles temporaries of a choice inside an awaited expression.
            std::function<Engine::Task<void>(std::shared_ptr<IRequest>)> request = SendToServer;
            // Held in the coroutine's frame, the copy outlives the chest if that is destroyed
            // during the wait.
            if (send) request = send;
            std::string kind;
            if (booster) kind = booster->Kind();
            auto drop = std::make_shared<DropBoosterRequest>(std::move(kind));
            co_await request(std::move(drop));
        } catch (...) {
            failure = std::current_exception();
        }
        // The flag is cleared before rethrowing, and through the handle, as the chest may be gone
        // by now.
        if (failure) {
            // The chest stays: a tap or the booster used up elsewhere takes it again.
            if (Chest* alive = self.Get()) alive->isTakeCalled = false;
            std::rethrow_exception(failure);
        }
    }
    // A chest destroyed during the request ends the take quietly: no texts and no finish callback.
    if (!self) co_return;
    booster.reset();
    onFinishedCallback = {};
    ShowGains(before, PlayerResources(), height);
    co_await Hide(false);
    if (Chest* alive = self.Get()) Engine::Object::Destroy(&alive->GetGameObject());
    // From here on only locals and static functions are used, because the chest has been given up
    // for destruction.
    logger().Log(fmt::format("Take, end, isSendRequest={0}, {1}", isSendRequest, Counts()));
    // Must come after Hide, which takes the chest off the active list: BoardChests::ShowNext,
    // called from here, would otherwise find it still standing and show nothing new.
    if (finished) finished();
}

void Chest::ShowGains(const Resources& before, const Resources& after, float height)
{
    const Translator& translator = Translator::Singleton();
    const std::tuple<const char*, int, int> changes[] = {{"golds", before.golds, after.golds},
                                                         {"crystals", before.crystals, after.crystals},
                                                         {"elixir", before.elixir, after.elixir},
                                                         {"energy", before.energy, after.energy}};
    // Unchanged resources are skipped. Golds going from 250 to 300 show the signed number for 50
    // and the translated "golds"; a decrease is shown too, as a negative number.
    for (const auto& [key, was, now] : changes)
        if (now != was)
            ShowText(GlobalUIConstants::GetColoredSignedNumber(now - was) + " " + translator.Translate(key), height);
}

Engine::Task<void> Chest::PlayHighlightForActiveChest()
{
    const auto& chests = activeChests();
    // The list is in order of display, so the chest displayed longest ago is the one highlighted.
    Chest* chest = chests.empty() ? nullptr : chests.front().Get();
    if (!chest) {
        logger().LogError("stop because null activeChest");
        co_return;
    }
    chest->ShowText(HighlightText, chest->collider ? chest->collider->GetBounds().Size().y : 0.0f);
    co_await chest->Play(chest->highlightPlayableDirectorHelper);
}

Engine::Task<void> Chest::Hide(bool immediately)
{
    Engine::Ref<Chest> self(this);
    // Matters for the immediate case, which does not reach Play and its own call to Stop.
    Stop();
    if (!immediately) co_await Play(disappearancePlayableDirectorHelper);
    if (Chest* alive = self.Get()) {
        alive->GetGameObject().SetActive(false);
        alive->LeaveActive();
    }
}

void Chest::ShowText(std::string text, float height)
{
    if (IsDestroyed()) {
        logger().LogError(fmt::format("stop, IsDestroyed, this={0}", Name()));
        return;
    }
    // The message may ask for its position after the chest is gone, so the callbacks hold a handle
    // instead of this.
    Engine::Ref<Chest> self(this);
    UIModeHooks::FlyingMessages().DisplayMessage(
        {.tickableGroupId = static_cast<int>(GlobalTickableGroupIds::UI),
         .target = this,
         .targetPosition =
             [self, height] {
                 const Chest* alive = self.Get();
                 const Engine::Camera* eye = Engine::Camera::Main();
                 if (!alive || !eye) return Engine::Vector2{};
                 const Engine::Vector3 at =
                     eye->WorldToViewportPoint(alive->GetTransform().Position() + Engine::Vector3{0.0f, height, 0.0f});
                 return Engine::Vector2{at.x, at.y};
             },
         .isTargetAvailable = [self] { return static_cast<bool>(self); },
         .text = std::move(text),
         .skin = nullptr,
         .emitterSettings = nullptr});
}

void Chest::Stop()
{
    // Makes the number held by a waiting Play stale, so its loop ends at its next check.
    ++waitCurDirectorCorNumber;
    if (PlayableDirectorHelper* current = currentPlayableDirectorHelper.Get()) {
        // Cleared before stopping, so a handler run by Stop no longer finds this animation as the
        // current one.
        currentPlayableDirectorHelper.Reset();
        current->Stop();
    }
    currentPlayableDirectorHelper.Reset();
}

Engine::Task<void> Chest::Play(Engine::Ref<PlayableDirectorHelper> helper)
{
    Stop();
    PlayableDirectorHelper* playing = helper.Get();
    // An unset helper ends the call at once, with the previous animation already stopped; Hide
    // then simply goes on to deactivate the chest.
    if (!playing) co_return;
    Engine::Ref<Chest> self(this);
    currentPlayableDirectorHelper = helper;
    playing->Play();
    const int number = ++waitCurDirectorCorNumber;
    // Checked here frame by frame rather than by a predicate holding the handles: the compiler releases handles
    // captured by a lambda handed to a wait twice, which frees the chest under its object.
    for (;;) {
        const Chest* alive = self.Get();
        const PlayableDirectorHelper* animation = helper.Get();
        // The number is needed besides the helper comparison: replaying the same helper leaves the
        // current handle equal, and only the number tells the two runs apart.
        if (!alive || !animation || alive->waitCurDirectorCorNumber != number ||
            alive->currentPlayableDirectorHelper.Get() != animation ||
            animation->State() != PlayableDirectorHelper::StateType::Played)
            co_return;
        co_await Engine::NextFrame();
    }
}

void Chest::OnPlayed(PlayableDirectorHelper&) {}

void Chest::OnStopped(PlayableDirectorHelper& helper, bool isCompleted)
{
    playableDirectorTickableItem.reset();
    // An interrupted animation starts nothing. If a cut-off appearance went on to idle, idle would
    // compete with the disappearance that Hide is about to play.
    if (!isCompleted) return;
    if (&helper == appearancePlayableDirectorHelper.Get() || &helper == highlightPlayableDirectorHelper.Get()) {
        Play(idlePlayableDirectorHelper).Forget();
        return;
    }
    // These two end the chain: after disappearance the chest is leaving, and a completed idle is
    // not restarted from here.
    if (&helper == disappearancePlayableDirectorHelper.Get() || &helper == idlePlayableDirectorHelper.Get()) return;
    logger().LogError(fmt::format("unexpected PlayableDirectorHelper={0}", helper.Name()));
}

void Chest::OnPointerClick(Engine::PointerEventData&)
{
    // Repeated taps need no check here, since Take returns at once while an earlier one is
    // running.
    Take(true).Forget();
}

Engine::Component* Chest::CopyTo(Engine::GameObject& target) const
{
    // Copies the configuration only. The booster, take flag, current animation and subscriptions
    // start fresh, so a clone needs its own Init. The copied handles still point at the source's
    // objects until RemapReferences runs.
    auto* copy = target.AddComponent<Chest>();
    copy->viewContainer = viewContainer;
    copy->debugView = debugView;
    copy->collider = collider;
    copy->deltaRotation = deltaRotation;
    copy->send = send;
    copy->appearancePlayableDirectorHelper = appearancePlayableDirectorHelper;
    copy->disappearancePlayableDirectorHelper = disappearancePlayableDirectorHelper;
    copy->idlePlayableDirectorHelper = idlePlayableDirectorHelper;
    copy->highlightPlayableDirectorHelper = highlightPlayableDirectorHelper;
    return copy;
}

void Chest::RemapReferences(const Engine::CloneMap& map)
{
    // Every handle copied in CopyTo needs a line here, or the clone would go on driving the
    // source's objects; a new Ref field belongs in both methods. deltaRotation and send are not
    // handles and need no remapping.
    viewContainer = map.Remap(viewContainer);
    debugView = map.Remap(debugView);
    collider = map.Remap(collider);
    appearancePlayableDirectorHelper = map.Remap(appearancePlayableDirectorHelper);
    disappearancePlayableDirectorHelper = map.Remap(disappearancePlayableDirectorHelper);
    idlePlayableDirectorHelper = map.Remap(idlePlayableDirectorHelper);
    highlightPlayableDirectorHelper = map.Remap(highlightPlayableDirectorHelper);
}

} // namespace Game::Rooms::Chests
