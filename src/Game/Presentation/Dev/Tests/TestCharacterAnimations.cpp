/*
 * Runs a developer scene for trying out animations: the user picks a player and a target, walks
 * the player over the floor, plays animations by button and changes time speed, camera mode,
 * highlights and status bars. Start launches a coroutine in three steps that prepares the
 * subsystems, loads names and binds the UI. From then on the work is done in callbacks, which
 * reach the scene through a Ref and do nothing once it is gone. Choosing a player selects the
 * matching adapter, turns it to the target and rebuilds the animation buttons. OnDestroy cancels
 * the lifetime token and drops the subscriptions, statuses and player.
 */
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"

#include <fmt/format.h>

#include "Engine/Debug/DebugConsole.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridObjectsAligner.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Game/Camera/Rig/CameraControllerSingleton.h"
#include "Game/Camera/Rig/TapSurface.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Global/ExtraChecker.h"
#include "Game/Global/ExtraConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Effects/RaceEffect.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimationsParts.h"
#include "Game/Presentation/Messages/FlyingMessagesManager.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"
#include "Game/Presentation/Status/WorldCanvasCharacterStatusPool.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"
#include "Game/UI/Tutorial/Comics.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {

using Detail::Constant;
using Detail::Log;
using Detail::NameOf;

// The flying messages of the scene are grouped under this key.
constexpr char messagesKey[] = "TestCharacterAnimations";

// The objects under test now: a child destroyed this frame is gone already.
std::vector<Engine::GameObject*> LiveChildren(const Engine::Transform* container)
{
    // The container's order is kept, and the targets dropdown depends on it, because it maps an
    // option back to an object by position in this list.
    std::vector<Engine::GameObject*> children;
    if (!container) return children;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::GameObject& child = container->GetChild(i)->GetGameObject();
        if (!child.IsDestroyed()) children.push_back(&child);
    }
    return children;
}

// Turns the object towards the point without tilting it. A point at the same place, or straight
// above or below, gives no direction and leaves the rotation as it was.
void FaceFlat(Engine::Transform& transform, Engine::Vector3 point)
{
    Engine::Vector3 flat = point - transform.Position();
    flat.y = 0.0f;
    if (flat.SqrMagnitude() > 1e-8f) transform.SetRotation(Engine::Quaternion::LookRotation(flat));
}

} // namespace

TestCharacterAnimations::TestCharacterAnimations() = default;
TestCharacterAnimations::~TestCharacterAnimations() = default;

const std::vector<std::string>& TestCharacterAnimations::SpeechTexts()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // samples grow from a few digits to a long sentence.
    static const std::vector<std::string> texts{
        "123", "123 456 789", "Мой автомобиль находится в соседнем дворе",
        "Мой автомобиль находится в соседнем дворе и я не знаю что с ним делать",
        "Мой автомобиль находится в соседнем дворе и я не знаю что с ним делать и это печально, так что забирай его "
        "себе"};
    return texts;
}

void TestCharacterAnimations::Awake()
{
    ShowLoading("Awake begin...");
    if (Engine::Transform* container = onyraCardDropdownsContainer.Get())
        for (Engine::Dropdown* dropdown : container->GetGameObject().GetComponentsInChildren<Engine::Dropdown>(true))
            onyraCardDropdowns.emplace_back(dropdown);
    ShowLoading("Awake end");
}

void TestCharacterAnimations::Start()
{
    // Nobody awaits the routine, so a failure would have no one to report to; that is why its
    // steps catch and log their own exceptions.
    StartRoutine().Forget();
}

// Switches the label on as well as setting its text. StartRoutine hides it at its very end, so a
// step that fails leaves the last text on screen.
void TestCharacterAnimations::ShowLoading(const std::string& text)
{
    if (Engine::Text* label = loadingText.Get()) {
        label->GetGameObject().SetActive(true);
        label->SetText(text);
    }
}

// The three steps are split at the two waits. The scene can be destroyed during a wait, so the
// token and the Ref are checked before a member is touched again. A failed step is logged and the
// later ones do not run, so started becomes true only when all three went through.
Engine::Task<> TestCharacterAnimations::StartRoutine()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    // Kept in the coroutine's own frame, so it can still be asked after the scene and its lifetime
    // member are gone.
    const Engine::CancellationToken token = lifetime.Token();
    try {
        ShowLoading("Start begin...");
        OtherExtension::InitSystem();
        Logger::Init();
        // The battle overlay's texts are translated; a scene started on its own has no language yet.
        if (Translator::Singleton().Lang().empty()) Translator::Singleton().Init(Translator::LangRU);
        // The main UI is optional here: it is initialised if a component is registered or one is
        // found in the scenes, disabled ones included, and skipped otherwise.
        if (MainUISingleton::HasComponent() ||
            !Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<MainUI>().empty())
            MainUISingleton::Component().Init();
        // Copied to a local so that the callback below holds the function itself and not this. The
        // data initialisation is not awaited and may finish after the scene has been destroyed.
        const FloorShadowsInit shadows = initFloorShadows;
        ExtraConfig::Singleton()
            .InitData([shadows] {
                Log().Log("ExtraConfig inited, init ShadowsFloorSystem...");
                if (shadows) shadows();
                Log().Log("ExtraConfig inited, init ShadowsFloorSystem end");
            })
            .Forget();
        InitObjects();
        RebuildTargetsDropdown();
        ApplyCameraState();
        BindButtons();
        // Giving this optional a value switches on the periodic refresh in Update; OnDestroy
        // empties it to switch the refresh off.
        timeTextLeft = 0.0f;
        RefreshTimeText();
        timeTextLeft = TimeTextPeriod;
        // The container and both markers are switched on whatever the toggle says;
        // RefreshHighlights settles which markers stay visible in the third step.
        if (Engine::GameObject* highlights = highlightsContainer.Get()) highlights->SetActive(true);
        if (Engine::Transform* highlight = playerHighlight.Get()) highlight->GetGameObject().SetActive(true);
        if (Engine::Transform* highlight = targetHighlight.Get()) highlight->GetGameObject().SetActive(true);
        co_await LoadEffectNames();
    } catch (const std::exception& error) {
        Log().LogError(std::string("Start, the first step failed: ") + error.what());
        co_return;
    }
    if (token.IsCancellationRequested() || !self.Get()) co_return;
    try {
        co_await LoadOnyraCardNames();
    } catch (const std::exception& error) {
        Log().LogError(std::string("Start, the second step failed: ") + error.what());
        co_return;
    }
    TestCharacterAnimations* alive = self.Get();
    if (token.IsCancellationRequested() || !alive) co_return;
    try {
        // The returned handle is kept because OnDestroy needs it to take the listener off the
        // toggle again.
        if (Engine::Toggle* toggle = alive->showHighlightsToggle.Get())
            alive->highlightsToggleListener = toggle->OnValueChanged().AddListener([self](bool) {
                if (TestCharacterAnimations* scene = self.Get()) scene->RefreshHighlights();
            });
        alive->RefreshHighlights();
        // A button that is not set in the scene is skipped. The raw pointer alive serves only
        // during binding; the stored callback captures self and looks the scene up at each click.
        const auto bind = [alive, self](const Engine::Ref<Engine::Button>& button, auto action) {
            if (Engine::Button* shown = button.Get())
                alive->subscriptions.push_back(shown->AddListener([self, action] {
                    if (TestCharacterAnimations* scene = self.Get()) action(*scene);
                }));
        };
        // These buttons react only after both loads have ended, while the ones from BindButtons
        // already work from the first step on.
        bind(alive->showSpeechButton, [](TestCharacterAnimations& scene) { scene.ShowSpeechButton_Clicked(); });
        bind(alive->cameraPrevModeButton, [](TestCharacterAnimations& scene) {
            if (!Camera::CameraControllerSingleton::HasSingleton()) return;
            Camera::CameraControllerSingleton::Component().ApplyCameraState(-1);
            scene.RefreshCameraModeText();
        });
        bind(alive->cameraNextModeButton, [](TestCharacterAnimations& scene) {
            if (!Camera::CameraControllerSingleton::HasSingleton()) return;
            Camera::CameraControllerSingleton::Component().ApplyCameraState(+1);
            scene.RefreshCameraModeText();
        });
        ExtraChecker::CheckExtra();
        alive->ShowLoading("Start end");
        if (Engine::Text* label = alive->loadingText.Get()) label->GetGameObject().SetActive(false);
        alive->started = true;
    } catch (const std::exception& error) {
        Log().LogError(std::string("Start, the third step failed: ") + error.what());
    }
}

void TestCharacterAnimations::Update()
{
    // Counts down in unscaled time and starts a full period again after each refresh. The refresh
    // also brings in a coefficient that was changed elsewhere than through this scene's buttons.
    if (timeTextLeft) {
        *timeTextLeft -= Engine::Time::UnscaledDeltaTime();
        if (*timeTextLeft <= 0.0f) {
            RefreshTimeText();
            *timeTextLeft = TimeTextPeriod;
        }
    }
    // A drag whose end never came (the pointer lifted elsewhere, the floor switched off) gives the UI back.
    if (dragging && !Engine::Input::GetMouseButton() && Engine::Input::TouchCount() == 0) {
        Log().LogWarning("the floor drag was lost without its end, the UI is shown again");
        // An empty event is enough, because the handler does not read its argument.
        Floor_EndDrag({});
    }
    // The markers follow their objects every frame, since a walk moves the player between two
    // selections. Whether a marker is active at all is decided in RefreshHighlights.
    if (Engine::Toggle* toggle = showHighlightsToggle.Get(); toggle && toggle->IsOn()) {
        if (Engine::Transform* highlight = playerHighlight.Get(); highlight && currentPlayer)
            if (Engine::Transform* player = currentPlayer->Transform()) highlight->SetPosition(player->Position());
        if (Engine::Transform* highlight = targetHighlight.Get())
            if (Engine::GameObject* target = currentTarget.Get())
                highlight->SetPosition(target->GetTransform().Position());
    }
}

void TestCharacterAnimations::OnDestroy()
{
    // Comes first, so that a load or a playback loop resuming from now on finds the token
    // cancelled and leaves without touching the members released below.
    lifetime.Cancel();
    // During a drag the panel has alpha 0. Ending the drag here gives it back its alpha, as no
    // later Update will do it.
    if (dragging) Floor_EndDrag({});
    subscriptions.clear();
    buttonSubscriptions.clear();
    // The dropdown and toggle listeners are not held in the subscription lists, so clearing those
    // does not reach them; they are removed by their own handles.
    if (Engine::Dropdown* dropdown = targetsDropdown.Get(); dropdown && targetsDropdownListener)
        dropdown->OnValueChanged().RemoveListener(*targetsDropdownListener);
    if (Engine::Toggle* toggle = showHighlightsToggle.Get(); toggle && highlightsToggleListener)
        toggle->OnValueChanged().RemoveListener(*highlightsToggleListener);
    timeTextLeft.reset();
    simulators.clear();
    // If this was the last owner, the adapter's destructor stops a walk in progress. A looping
    // Play may hold a second owner until its coroutine lets go.
    currentPlayer.reset();
    ReleaseStatuses();
}

// Adds a new component to the target and hands it the floor shadow callback. Selection,
// subscriptions and timers are not carried over by this method, as they belong to the running
// scene of the original.
Engine::Component* TestCharacterAnimations::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TestCharacterAnimations>();
    copy->initFloorShadows = initFloorShadows;
    return copy;
}

// ---- objects and floor ----

void TestCharacterAnimations::InitObjects()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    for (Engine::GameObject* child : LiveChildren(objectsContainer.Get())) {
        // A pointer finds an object by its collider; a character template brings none of its own.
        if (!child->GetComponent<Engine::BoxCollider>()) {
            // A box 2 high centred at height 1 reaches from 0 to 2, so it stands on the object's
            // origin instead of lying half below it.
            auto* collider = child->AddComponent<Engine::BoxCollider>();
            collider->SetSize({1.0f, 2.0f, 1.0f});
            collider->SetCenter({0.0f, 1.0f, 0.0f});
        }
        auto* clicks = child->GetOrAddComponent<Engine::ObservablePointerClickTrigger>();
        // The subscription lives until OnDestroy and may outlast the object, so the callback holds
        // a Ref and checks it before use.
        const Engine::Ref<Engine::GameObject> object(child);
        subscriptions.push_back(
            clicks->OnPointerClickAsObservable().Subscribe([self, object](const Engine::PointerEventData& data) {
                TestCharacterAnimations* scene = self.Get();
                Engine::GameObject* clicked = object.Get();
                if (scene && clicked) scene->Object_Clicked(*clicked, data);
            }));
        Log().Log("Inited object:" + std::string(child->Name()));
    }
    if (Engine::GameObject* ground = floor.Get()) {
        ground->SetLayer(FloorLayerIndex);
        auto& surface = *ground->GetOrAddComponent<Camera::TapSurface>();
        // Turns a member handler into a callback that first looks the scene up, so the four
        // surface events below share one check.
        const auto relay = [self](void (TestCharacterAnimations::*handler)(const Engine::PointerEventData&)) {
            return [self, handler](const Engine::PointerEventData& data) {
                if (TestCharacterAnimations* scene = self.Get()) (scene->*handler)(data);
            };
        };
        subscriptions.push_back(surface.PointerClick().Subscribe(relay(&TestCharacterAnimations::Floor_Clicked)));
        subscriptions.push_back(surface.BeginDrag().Subscribe(relay(&TestCharacterAnimations::Floor_BeginDrag)));
        subscriptions.push_back(surface.Drag().Subscribe(relay(&TestCharacterAnimations::Floor_Drag)));
        subscriptions.push_back(surface.EndDrag().Subscribe(relay(&TestCharacterAnimations::Floor_EndDrag)));
    }
    Log().Log("InitObjects end");
}

void TestCharacterAnimations::Object_Clicked(Engine::GameObject& child, const Engine::PointerEventData& data)
{
    Log().Log(fmt::format("Click on {0}, button:{1}", child.Name(), data.pointerId));
    // Left chooses who acts, right chooses whom it acts on. A click with another pointer id is
    // logged and changes nothing.
    if (data.pointerId == LeftButton)
        SetCurrentPlayer(child);
    else if (data.pointerId == RightButton)
        SetCurrentTarget(&child);
}

void TestCharacterAnimations::Floor_Clicked(const Engine::PointerEventData& data)
{
    // Without a chosen player there is nobody to send, so the click is dropped.
    if (!currentPlayer) return;
    Engine::Vector3 point = data.pointerCurrentRaycast.worldPosition;
    if (Camera::HexGrid* grid = Camera::HexGridSingleton::Board()) {
        // The hit goes to the grid's local space, from there to a hex, and back to the world as
        // the point the grid gives for that hex. Two clicks inside one hex therefore lead to the
        // same place, also when the grid is moved or rotated. Without a board the raw hit is used.
        const Engine::Vector3 local = grid->GetTransform().InverseTransformPoint(point);
        point = grid->GetTransform().TransformPoint(grid->HexToLocalPoint(grid->HexFromLocalPoint(local)));
    }
    // The result is not needed, so the task is let go. For a character, a further click ends this
    // walk inside Move before starting the next.
    currentPlayer->Move(point).Forget();
}

void TestCharacterAnimations::Floor_BeginDrag(const Engine::PointerEventData&)
{
    // The flag lets Update and OnDestroy finish a drag whose end event never arrives. The panel is
    // hidden by alpha and not deactivated, so its objects stay active.
    dragging = true;
    if (Engine::CanvasGroup* group = uiPanel.Get()) group->SetAlpha(0.0f);
}

void TestCharacterAnimations::Floor_Drag(const Engine::PointerEventData& data)
{
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    Engine::Transform& eye = camera->GetTransform();
    Engine::Vector3 position = eye.Position();
    // Subtracting moves the camera against the pointer, so the ground seems to follow the finger.
    // Vertical screen motion goes to z and the height stays: with a factor f, a delta of (10, -5)
    // shifts x by -10f and z by +5f.
    position.x -= CameraDragFactor * data.delta.x;
    position.z -= CameraDragFactor * data.delta.y;
    eye.SetPosition(position);
}

void TestCharacterAnimations::Floor_EndDrag(const Engine::PointerEventData&)
{
    dragging = false;
    if (Engine::CanvasGroup* group = uiPanel.Get()) group->SetAlpha(1.0f);
}

// ---- selection ----

bool TestCharacterAnimations::SetCurrentPlayer(Engine::GameObject& object)
{
    // ObjectAnimations is tried first, so an object with both components is treated as a
    // character. An object with neither leaves the earlier selection untouched and returns false.
    std::shared_ptr<IPlayer> player;
    if (auto* animations = object.GetComponent<Playables::ObjectAnimations>())
        player = std::make_shared<ObjectAnimationsPlayer>(animations);
    else if (auto* effect = object.GetComponent<Playables::RaceEffect>())
        player = std::make_shared<RaceEffectPlayer>(effect);
    if (!player) {
        Log().LogError("Not found IPlayer, tr:" + std::string(object.Name()));
        return false;
    }
    // Must be set before Look and RebuildButtons, because both read it. Replacing the earlier
    // adapter can destroy it, and that ends a walk it was on.
    currentPlayer = std::move(player);
    currentPlayerObject = Engine::Ref<Engine::GameObject>(&object);
    Look();
    RebuildButtons();
    if (Engine::Text* text = currentPlayerText.Get()) text->SetText("cur: " + std::string(object.Name()));
    return true;
}

// Reached from a right click and from the dropdown alike, so it brings the dropdown into line with
// the new target. Null is allowed and clears the target.
void TestCharacterAnimations::SetCurrentTarget(Engine::GameObject* object)
{
    currentTarget = Engine::Ref<Engine::GameObject>(object);
    Look();
    if (Engine::Dropdown* dropdown = targetsDropdown.Get()) {
        // The first option is the "none" entry, so child i sits at option i + 1: the third live
        // child has i = 2 and is option 3. An object not in the list leaves the dropdown on
        // "none".
        int index = NoneDropdownIndex;
        const std::vector<Engine::GameObject*> children = LiveChildren(objectsContainer.Get());
        for (std::size_t i = 0; object && i < children.size(); ++i)
            if (children[i] == object) index = static_cast<int>(i) + 1;
        // Set silently, because a notification would run TargetsDropdown_OnValueChanged, which
        // calls this method again.
        dropdown->SetValueWithoutNotify(index);
    }
}

void TestCharacterAnimations::TargetsDropdown_OnValueChanged(int value)
{
    Engine::GameObject* target = nullptr;
    if (value != NoneDropdownIndex) {
        const std::vector<Engine::GameObject*> children = LiveChildren(objectsContainer.Get());
        const int index = value - 1;
        // The children are read anew and may be fewer than when the options were built. With 3
        // objects left, option 4 gives index 3, which is out of range, so the target is cleared
        // and a warning is logged.
        if (index >= 0 && index < static_cast<int>(children.size()))
            target = children[static_cast<std::size_t>(index)];
        else
            Log().LogWarning(
                fmt::format("TargetsDropdown: no object at index {0} (of {1}), no target", value, children.size()));
    }
    SetCurrentTarget(target);
    Log().Log(fmt::format("TargetsDropdown_OnValueChanged end, val:{0}, currentTarget:{1}", value, NameOf(target)));
}

void TestCharacterAnimations::RebuildTargetsDropdown()
{
    Engine::Dropdown* dropdown = targetsDropdown.Get();
    if (!dropdown) return;
    // The former listener goes first; otherwise a second rebuild would have each change handled
    // twice.
    if (targetsDropdownListener) dropdown->OnValueChanged().RemoveListener(*targetsDropdownListener);
    const Engine::Ref<TestCharacterAnimations> self(this);
    targetsDropdownListener = dropdown->OnValueChanged().AddListener([self](int value) {
        if (TestCharacterAnimations* scene = self.Get()) scene->TargetsDropdown_OnValueChanged(value);
    });
    std::vector<std::string> options{NoneOption};
    for (Engine::GameObject* child : LiveChildren(objectsContainer.Get()))
        options.push_back(std::string(child->Name()));
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // The value is set silently and the handler is then called directly, so it runs once even if
    // the dropdown already stood on "none", and currentTarget is reset in step with the new list.
    dropdown->SetValueWithoutNotify(NoneDropdownIndex);
    TargetsDropdown_OnValueChanged(NoneDropdownIndex);
}

// Only the player turns; the target keeps its rotation. The highlights are refreshed even when one
// of the two is missing, so callers need not do it themselves after a change of selection.
void TestCharacterAnimations::Look()
{
    if (currentPlayer && currentTarget)
        if (Engine::Transform* player = currentPlayer->Transform())
            FaceFlat(*player, currentTarget->GetTransform().Position());
    RefreshHighlights();
}

void TestCharacterAnimations::RefreshHighlights()
{
    const Engine::Toggle* toggle = showHighlightsToggle.Get();
    // A missing toggle counts as off, which hides both markers. A marker that is switched on is
    // also placed right here, so it does not show at its old position until the next Update.
    const bool on = toggle && toggle->IsOn();
    if (Engine::Transform* highlight = playerHighlight.Get()) {
        highlight->GetGameObject().SetActive(on && currentPlayer != nullptr);
        if (on && currentPlayer)
            if (Engine::Transform* player = currentPlayer->Transform()) highlight->SetPosition(player->Position());
    }
    if (Engine::Transform* highlight = targetHighlight.Get()) {
        Engine::GameObject* target = currentTarget.Get();
        highlight->GetGameObject().SetActive(on && target != nullptr);
        if (on && target) highlight->SetPosition(target->GetTransform().Position());
    }
}

// ---- animation buttons and play ----

bool TestCharacterAnimations::IsLoopOn() const
{
    // The loop toggle is found by its place: it has to be the first child of the buttons
    // container. RebuildButtons respects this by starting its clean-up at child 1.
    Engine::Transform* container = buttonsContainer.Get();
    if (!container || container->ChildCount() == 0) return false;
    const auto* toggle = container->GetChild(0)->GetGameObject().GetComponent<Engine::Toggle>();
    return toggle && toggle->IsOn();
}

void TestCharacterAnimations::RebuildButtons()
{
    Engine::Transform* container = buttonsContainer.Get();
    Engine::GameObject* prototype = buttonPrototype.Get();
    if (!container || !prototype) return;
    // The old listeners go before their buttons, which linger until the end of the frame and must
    // not start an animation of the former player.
    buttonSubscriptions.clear();
    for (std::size_t i = 1; i < container->ChildCount(); ++i) {
        Engine::GameObject& child = container->GetChild(i)->GetGameObject();
        // The prototype may sit in this same container and has to survive, as the new buttons are
        // cloned from it.
        if (&child == prototype || child.IsDestroyed()) continue;
        // Off at once: the object itself goes only at the end of the frame.
        child.SetActive(false);
        Engine::Object::Destroy(&child);
    }
    // Active while the copies are made and off again after the last one, so the template itself
    // does not show up among the buttons.
    prototype->SetActive(true);
    const Engine::Ref<TestCharacterAnimations> self(this);
    // The action receives the scene as an argument instead of capturing it, so it runs only after
    // the Ref has been checked. Its button's subscription goes to a list of its own, which the
    // next rebuild can clear without touching the other listeners.
    const auto add = [&](const std::string& label, std::function<void(TestCharacterAnimations&)> action) {
        Engine::GameObject& button = Engine::ObjectCloner::Clone(*prototype, container);
        button.SetName(label);
        if (auto* text = button.GetComponentInChildren<Engine::Text>()) text->SetText(label);
        if (auto* clickable = button.GetComponent<Engine::Button>())
            buttonSubscriptions.push_back(clickable->AddListener([self, action] {
                if (TestCharacterAnimations* scene = self.Get()) action(*scene);
            }));
    };
    // A player without animations still gets the two simulation buttons below.
    if (currentPlayer)
        for (const std::string& name : currentPlayer->AnimationNames())
            add(name, [name](TestCharacterAnimations& scene) { scene.Play(name).Forget(); });
    add(SimulateAttackLabel, [](TestCharacterAnimations& scene) { scene.SimulateAttack(0); });
    add(SimulateTiredAttackLabel, [](TestCharacterAnimations& scene) { scene.SimulateTiredAttack(0); });
    prototype->SetActive(false);
}

// Plays once, or repeats if the loop toggle is on. The toggle is read only at the start, so
// switching it off later does not end a running loop. That ends when the scene or player is gone,
// the token is cancelled, or PlayAsync returns false or throws. The name is taken by value because
// the coroutine can outlive the caller's string.
Engine::Task<> TestCharacterAnimations::Play(std::string animationName)
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    const Engine::CancellationToken token = lifetime.Token();
    Engine::GameObject* target = currentTarget.Get();
    Log().Log(fmt::format("Play {0}->{1}, currentTarget:{2}", NameOf(currentPlayerObject.Get()), animationName,
                          NameOf(target)));
    if (!currentPlayer) co_return;
    // Built once before the loop, so the repetitions keep aiming at the target chosen at the
    // start, even if the selection changes meanwhile. Without a target the args stay at their
    // defaults.
    std::shared_ptr<Playables::ShootArgs> shoot =
        target ? CreateShootArgs(target->GetTransform(), {&target->GetTransform()})
               : std::make_shared<Playables::ShootArgs>();
    const auto args = std::make_shared<const Playables::AnimationPlayerArgs>(std::move(shoot));
    if (!IsLoopOn()) {
        currentPlayer->Play(animationName, args);
        co_return;
    }
    try {
        for (;;) {
            // Each repetition plays on whatever is the player at that moment.
            TestCharacterAnimations* scene = self.Get();
            if (!scene || token.IsCancellationRequested() || !scene->currentPlayer) co_return;
            // This shared copy keeps the adapter alive during the wait, even if another player is
            // selected and the member lets go of it.
            const std::shared_ptr<IPlayer> player = scene->currentPlayer;
            const bool played = co_await player->PlayAsync(animationName, args, token);
            if (!played) co_return;
        }
    } catch (const std::exception& error) {
        Log().LogError("Play in a loop failed, animation:" + animationName + ", " + error.what());
    }
}

// ---- buttons: stop, align, statuses, time ----

void TestCharacterAnimations::BindButtons()
{
    const Engine::Ref<TestCharacterAnimations> self(this);
    // The action is a plain function pointer, so the lambdas below cannot capture anything and
    // have to work through the scene they are given.
    const auto bind = [this, self](const Engine::Ref<Engine::Button>& button,
                                   void (*action)(TestCharacterAnimations&)) {
        if (Engine::Button* shown = button.Get())
            subscriptions.push_back(shown->AddListener([self, action] {
                if (TestCharacterAnimations* scene = self.Get()) action(*scene);
            }));
    };
    bind(stopButton, [](TestCharacterAnimations& scene) {
        if (scene.currentPlayer) scene.currentPlayer->Stop();
    });
    bind(alignButton, [](TestCharacterAnimations& scene) {
        if (Camera::HexGridObjectsAligner* aligner = scene.objectsAligner.Get()) aligner->Align();
    });
    bind(releaseStatusesButton, [](TestCharacterAnimations& scene) { scene.ReleaseStatuses(); });
    bind(showStatusesButton, [](TestCharacterAnimations& scene) { scene.ShowStatuses(); });
    bind(decTimeButton, [](TestCharacterAnimations& scene) { scene.MultiplyTimeCoef(0.5f); });
    bind(incTimeButton, [](TestCharacterAnimations& scene) { scene.MultiplyTimeCoef(2.0f); });
    bind(pauseButton, [](TestCharacterAnimations& scene) { scene.SwitchPause(); });
}

void TestCharacterAnimations::MultiplyTimeCoef(float factor)
{
    TickableManager& manager = TickableManagerSingleton::Component();
    manager.SetGlobalTimeCoef(manager.GlobalTimeCoef() * factor);
    RefreshTimeText();
}

// Flips a flag and leaves the coefficient alone, so the speed set before the pause still holds
// afterwards and the time label needs no refresh.
void TestCharacterAnimations::SwitchPause()
{
    TickableManager& manager = TickableManagerSingleton::Component();
    manager.SetGlobalPaused(!manager.IsGlobalPaused());
}

void TestCharacterAnimations::RefreshTimeText()
{
    if (Engine::Text* text = timeText.Get())
        text->SetText(fmt::format("global time coef: {0}", TickableManagerSingleton::Component().GlobalTimeCoef()));
}

void TestCharacterAnimations::ApplyCameraState()
{
    // The test scene may run without a camera controller; the camera is then left as it is.
    if (!Camera::CameraControllerSingleton::HasSingleton() && !Camera::CameraControllerSingleton::HasComponent())
        return;
    Camera::CameraController& controller = Camera::CameraControllerSingleton::Component();
    const auto& bank = controller.StateDataBank();
    if (!bank) {
        Log().LogError("the camera controller has no state bank");
        return;
    }
    // The battle state is preferred, and the bank's default steps in when there is none.
    std::shared_ptr<const Camera::ICameraStateData> state = bank->BattleState();
    if (!state) {
        Log().LogError("null state, try use default...");
        state = bank->DefaultState();
    }
    controller.ApplyCameraState(state);
    RefreshCameraModeText();
}

void TestCharacterAnimations::RefreshCameraModeText()
{
    if (Engine::Text* text = cameraCurModeText.Get(); text && Camera::CameraControllerSingleton::HasSingleton())
        text->SetText(Camera::CameraControllerSingleton::Component().GetCameraCurModeText());
}

void TestCharacterAnimations::ReleaseStatuses()
{
    // The pool may be gone already when this is called from OnDestroy. The statuses are then
    // cleared but not handed back.
    const bool hasPool = Presentation::WorldCanvasCharacterStatusPoolSingleton::HasComponent();
    for (const Engine::Ref<WorldCanvasCharacterStatus>& status : statuses) {
        if (!status) continue;
        status->Clear();
        if (hasPool) Presentation::WorldCanvasCharacterStatusPoolSingleton::Component().Release(status);
    }
    // Emptied so that a second call cannot release the same status to the pool again.
    statuses.clear();
}

void TestCharacterAnimations::ShowStatuses()
{
    // Earlier statuses go back first, so repeated presses do not pile up bars over the same
    // characters.
    ReleaseStatuses();
    Engine::Transform* container = objectsContainer.Get();
    if (!container) return;
    Engine::Camera* camera = Engine::Camera::Main();
    const auto& skins = CharacterProgressbarsSettings::Singleton();
    for (Playables::ObjectAnimations* animations :
         container->GetGameObject().GetComponentsInChildren<Playables::ObjectAnimations>(true)) {
        Engine::Transform* anchor = animations->statusTarget.Get();
        if (!anchor || !camera) {
            // An object without an anchor is skipped and the others still get their bars. A
            // missing main camera skips them all, with one log entry for each.
            Log().LogError("ShowStatus: No StatusTarget, stop, objectAnimations=" +
                           std::string(animations->GetGameObject().Name()));
            continue;
        }
        using Bar = Elements::CharacterProgressbar::Model;
        // The bars show fixed sample numbers, not the character's own state. The health skin is
        // drawn at random for each object, with about even odds, so the player and enemy looks can
        // both turn up in one call.
        Bar health(Constant<int>(800), Constant<int>(100), 1000, GameConfig::HealthSingleBarSize(), true,
                   Engine::Random::Value() < 0.5f ? skins.PlayerHealthProgressbarSkin()
                                                  : skins.EnemyHealthProgressbarSkin());
        Bar endurance(Constant<int>(800), Constant<int>(0), 1000, GameConfig::EnduranceSingleBarSize(), false,
                      skins.EnduranceProgressbarSkin());
        Bar mana(Constant<int>(80), Constant<int>(0), 100, GameConfig::ManaSingleBarSize(), false,
                 skins.ManaProgressbarSkin());
        Engine::Ref<WorldCanvasCharacterStatus> status =
            Presentation::WorldCanvasCharacterStatusPoolSingleton::Component().Get();
        if (!status) continue;
        // Remembered before Init, so ReleaseStatuses can still hand it back if Init or Display
        // throws.
        statuses.push_back(status);
        status->Init(WorldCanvasCharacterStatus::Model(std::move(health), std::move(endurance), std::move(mana), false),
                     std::make_shared<const WorldCanvasCharacterStatus::AlignerArgs>(
                         anchor, Engine::Vector3{0.0f, animations->statusTargetOffsetY, 0.0f}, camera),
                     1.0f);
        status->Display();
    }
}

// ---- speech, messages, comics, console ----

void TestCharacterAnimations::ShowSpeechButton_Clicked()
{
    Engine::GameObject* target = currentTarget.Get();
    if (!target) {
        Log().Log("stop because no target");
        DisplayMessage("stop because no target");
        return;
    }
    auto* animations = target->GetComponent<Playables::ObjectAnimations>();
    // Speech hangs on the character's status anchor if it has one, and otherwise on the object's
    // own transform. An object without ObjectAnimations also gets an offset of 0.
    Engine::Transform* anchor =
        animations && animations->statusTarget ? animations->statusTarget.Get() : &target->GetTransform();
    const float offset = animations ? animations->statusTargetOffsetY : 0.0f;
    const std::vector<std::string>& texts = SpeechTexts();
    // Relies on the integer Range leaving out its upper bound: with five texts the index runs from
    // 0 to 4.
    const std::string& text = texts[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(texts.size())))];
    Elements::ObjectSpeechManager::Singleton().ShowSpeech(anchor, offset, text, SpeechSeconds);
}

void TestCharacterAnimations::DisplayMessage(const std::string& text)
{
    Presentation::Messages::FlyingMessagesManager::Singleton().DisplaySimpleFlyingMessage(text, messagesKey);
}

void TestCharacterAnimations::RunComics(const std::string& name)
{
    // The callback holds its own copy of the name, as it may run after this method has returned
    // and the caller's string is gone.
    Tutorial::Comics::RunNew(name, [name] { Log().Log("empty completed callback, name='" + name + "'"); });
}

void TestCharacterAnimations::DisplayConsole()
{
    Log().Log("DisplayConsole");
    Engine::Runtime& runtime = Engine::Runtime::Current();
    // Disabled consoles are searched too, so an existing one is shown again and a new one is built
    // only if none is found. If this object belongs to no scene, nothing is built.
    auto consoles = runtime.Scenes().FindObjectsOfTypeIncludingDisabled<Engine::DebugConsole>();
    if (!consoles.empty()) {
        consoles.front()->Show();
        return;
    }
    if (Engine::Scene* scene = GetGameObject().GetScene()) Engine::DebugConsole::Build(*scene).Show();
}

// Acts through the current player's Stop alone and leaves the simulators collection as it is.
void TestCharacterAnimations::StopSimulations()
{
    if (currentPlayer) currentPlayer->Stop();
}

} // namespace Game::Tests
