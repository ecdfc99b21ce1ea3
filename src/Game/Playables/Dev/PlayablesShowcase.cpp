/*
 * Builds a demonstration scene in code and lets the keyboard control it. Build creates the
 * objects, reads the timelines from JSON text, binds their tracks by name and hands the results to
 * one keys component. That component's Start plays the main lap through a tickable item and the
 * helper's timeline through its helper, while its Update turns key presses into pausing, jumping,
 * stopping and replaying. Clips report back by calling "Note", which adds a line to the on-screen
 * log. Track names, exposed names and the method name are plain strings that must agree between
 * the JSON and Build.
 */
#include "Game/Playables/Dev/PlayablesShowcase.h"

#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/ManagedObjectSpeech.h"
#include "Game/Playables/Dev/PlayablesShooter.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Game/UI/Elements/Speech/SpeechLayerBuild.h"

namespace Game::Playables::Dev {

namespace {
// One lap of six seconds. Each track is bound by its name below.
constexpr const char* showcaseTimeline = R"({"kind": "timeline", "name": "Showcase", "tracks": [
  {"type": "CallMethod", "name": "Calls", "clips": [
    {"start": 0, "duration": 0.5, "name": "lap", "asset": {
      "onStarted": {"methodName": "Note", "methodParameters": [{"customValue": "lap starts"}]},
      "onInterrupted": {"methodName": "Note", "methodParameters": [{"customValue": "lap start: interrupted"}]}}},
    {"start": 2, "duration": 2, "name": "turn", "asset": {
      "onStarted": {"methodName": "Note", "methodParameters": [{"customValue": "turn: 350 to 10, the short way"}]},
      "onCompleted": {"methodName": "Note", "methodParameters": [{"customValue": "turn: completed"}]},
      "onInterrupted": {"methodName": "Note", "methodParameters": [{"customValue": "turn: interrupted"}]}}},
    {"start": 5, "duration": 1, "name": "end", "asset": {
      "onCompleted": {"methodName": "Note", "methodParameters": [{"customValue": "lap completed"}]},
      "onInterrupted": {"methodName": "Note", "methodParameters": [{"customValue": "lap end: interrupted"}]}}}]},
  {"type": "ChangeTransform", "name": "Cube", "clips": [
    {"start": 0, "duration": 2, "name": "move", "asset": {"position": {"use": true, "ease": "InOutQuad",
      "from": {"provider": "Value", "value": [-1.5, 0.5, 0]}, "to": {"provider": "Value", "value": [1.5, 0.5, 0]}}}},
    {"start": 2, "duration": 2, "name": "turn", "asset": {"rotation": {"use": true, "changeX": false,
      "changeZ": false, "from": {"provider": "Value", "value": [0, 350, 0]},
      "to": {"provider": "Value", "value": [0, 10, 0]}}}},
    {"start": 4, "duration": 1, "name": "swell", "asset": {"scale": {"use": true, "ease": "OutBack",
      "to": {"provider": "Value", "value": [1.6, 1.6, 1.6]}}}},
    {"start": 5, "duration": 1, "name": "back", "asset": {"scale": {"use": true},
      "position": {"use": true, "to": {"provider": "Value", "value": [-1.5, 0.5, 0]}}}}]},
  {"type": "ReplaceMaterial", "name": "CubeLook", "clips": [
    {"start": 1, "duration": 1.5, "name": "red", "asset": {"exMaterial": {"exposed": "red"}}}]},
  {"type": "Camera", "name": "Camera", "clips": [
    {"start": 3, "duration": 1.5, "name": "zoom", "asset": {"fov": {"use": true, "ease": "InOutSine",
      "from": {"provider": "Self"}, "to": {"provider": "Value", "value": 34}}}},
    {"start": 4.5, "duration": 1.5, "name": "unzoom", "asset": {"fov": {"use": true,
      "from": {"provider": "Self"}, "to": {"provider": "Value", "value": 50}}}}]},
  {"type": "ObjectSpeech", "name": "Speech", "clips": [
    {"start": 0.5, "duration": 2.5, "name": "growl", "asset": {"textType": "RawText", "text": "Grr! Mind the cube!"}}]},
  {"type": "SetActive", "name": "Marker", "clips": [
    {"start": 2, "duration": 2, "name": "marker", "asset": {"onStarted": "Activate", "onCompleted": "Deactivate"}}]},
  {"type": "ParticleSystem", "name": "Burst", "clips": [
    {"start": 4, "duration": 0.4, "name": "burst", "postExtrapolation": "continue", "asset": {}}]},
  {"type": "Animator", "name": "Panel", "clips": [
    {"start": 0, "duration": 6, "name": "slide", "asset": {"actionType": "Play", "stateName": "slide"}}]},
  {"type": "PlayableDirector", "name": "Nested", "clips": [
    {"start": 1, "duration": 3, "name": "bob", "asset": {}}]}]})";

// The nested timeline: a sphere bobbing up and down.
constexpr const char* bobTimeline = R"({"kind": "timeline", "name": "Bob", "tracks": [
  {"type": "ChangeTransform", "name": "Sphere", "clips": [
    {"start": 0, "duration": 1.5, "asset": {"position": {"use": true, "ease": "OutQuad",
      "to": {"provider": "Value", "value": [1.9, 2.2, 1.5]}}}},
    {"start": 1.5, "duration": 1.5, "asset": {"position": {"use": true, "ease": "InQuad",
      "to": {"provider": "Value", "value": [1.9, 0.6, 1.5]}}}}]}]})";

// The panel moves at an even speed from -300 to 300 over one second, so it stands at -150 after
// 0.25 s and at 0 halfway. The state name has to match "stateName" in the lap's Panel track.
constexpr const char* panelController = R"({"layers": [{"default": "slide", "states": [{"name": "slide", "clip": {
  "length": 1, "curves": [{"path": "", "property": "anchoredPosition.x", "keys": [[0, -300], [1, 300]],
  "tangents": "linear"}]}}]}]})";

// A two-second timeline of its own for the helper panel.
constexpr const char* helperTimeline = R"({"kind": "timeline", "name": "HelperShow", "tracks": [
  {"type": "CallMethod", "name": "Calls", "clips": [{"start": 0, "duration": 2, "asset": {
    "onStarted": {"methodName": "Note", "methodParameters": [{"customValue": "helper: playing"}]}}}]}]})";

// Anchors are fractions of the parent, and the zero size delta makes the child fill exactly the
// area between them: {0.6, 0.12} to {0.96, 0.2} covers 36% of the width and 8% of the height.
Engine::GameObject& UiChild(Engine::GameObject& parent, std::string name, Engine::Vector2 min, Engine::Vector2 max)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
    auto* rect = child->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetSizeDelta({0.0f, 0.0f});
    return *child;
}

// Adds the text to the given object and returns it, so the caller can set the content or keep a
// reference. Raycasts are switched off so that labels do not catch pointer input.
Engine::Text& Label(Engine::GameObject& object, float size)
{
    auto* text = object.AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetWordWrapping(true);
    text->SetRaycastTarget(false);
    return *text;
}

// Looks a track up by name and returns the first match, so names should be unique within a
// timeline. A missing name throws, which makes a mistyped binding stop the build instead of
// leaving a track silently unbound. The returned reference points into the timeline, which must
// stay alive while it is used.
Engine::TrackAsset& TrackNamed(const Engine::TimelineAsset& timeline, std::string_view name)
{
    for (Engine::TrackAsset* track : timeline.GetOutputTracks())
        if (track->Name() == name) return *track;
    throw std::out_of_range("the showcase timeline has no track " + std::string(name));
}

std::shared_ptr<Engine::TimelineAsset> ReadTimeline(Engine::Scene& scene, const char* json)
{
    // The parser throws on malformed text, so a broken timeline string shows up while the scene is
    // being built.
    return Engine::TimelineAsset::Read(nlohmann::json::parse(json), std::string(PlayablesShowcase::sceneName),
                                       scene.GetRuntime().Animation().Tracks());
}
} // namespace

// Adds the line, drops the oldest ones until at most maxLines remain, then rebuilds the whole
// text. The lines are kept even when the label no longer exists. This is the method that the
// timelines reach under the name "Note".
void PlayablesShowcaseLog::Note(std::string line)
{
    lines.push_back(std::move(line));
    while (lines.size() > maxLines) lines.pop_front();
    std::string text;
    // A line break goes in front of a line once there is text before it, so "a" and "b" become
    // "a", a break and "b", with no break after the last.
    for (const std::string& each : lines) text.append(text.empty() ? "" : "\n").append(each);
    if (Engine::Text* shown = label.Get()) shown->SetText(text);
}

// The copy gets the label but not the lines, so its log starts empty.
Engine::Component* PlayablesShowcaseLog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PlayablesShowcaseLog>();
    copy->label = label;
    return copy;
}

void PlayablesShowcaseKeys::Start()
{
    // Both steps are guarded: an empty main director creates no item, and Play is called when
    // there is an item to play.
    if (main) item = TickableManager::CreateTickableItem(main, 1.0f, false, nullptr, "PlayablesShowcase");
    if (item) item->Play(1);
    // Both handlers are subscribed before the Play at the end of this block, so the very first
    // start already changes the panel from "Unset" to "Playing".
    if (PlayableDirectorHelper* shown = helper.Get()) {
        // The handlers capture `this`, so the subscriptions are kept in `watch` and dropped in
        // OnDestroy, before the component goes away.
        watch.push_back(shown->Stopped().Subscribe(
            [this](PlayableDirectorHelper&, const PlayableDirectorHelper::StoppedEventArgs& e) {
                // The same event reports both ways of ending, and its flag tells a timeline that
                // ran to its end from one cut short, for instance with X.
                if (Engine::Text* state = helperState.Get()) state->SetText(e.IsCompleted ? "Completed" : "Stopped");
            }));
        watch.push_back(
            shown->Played().Subscribe([this](PlayableDirectorHelper&, const PlayableDirectorHelper::EventArgs&) {
                if (Engine::Text* state = helperState.Get()) state->SetText("Playing");
            }));
        shown->Play();
    }
}

void PlayablesShowcaseKeys::Update()
{
    // Messages are dropped when the log is gone, so the key actions below work without it.
    const auto note = [this](const std::string& line) {
        if (PlayablesShowcaseLog* to = log.Get()) to->Note(line);
    };
    if (Engine::Director* director = main.Get(); director && Engine::Input::GetKeyDown(Engine::Key::P)) {
        // One key does both jobs: the director's own state decides between pausing and resuming,
        // so no separate flag can drift away from it.
        if (director->IsPlaying()) {
            director->Pause();
            note("paused");
        } else {
            director->Resume();
            note("resumed");
        }
    }
    if (Engine::Director* director = main.Get(); director && Engine::Input::GetKeyDown(Engine::Key::J)) {
        // Jumps 2.2 s ahead if that still lands inside the lap, otherwise back to 0.1 s. In the
        // six-second lap a jump from 1.0 s lands on 3.2 s, while one from 4.0 s would reach 6.2 s
        // and goes to 0.1 s instead.
        director->SetTime(director->Time() + 2.2 < director->Duration() ? director->Time() + 2.2 : 0.1);
        // Reads the time back from the director, so the log shows where the jump ended, including
        // after a wrap.
        note(fmt::format("jumped to {:.1f} s", director->Time()));
    }
    if (PlayableDirectorHelper* shown = helper.Get()) {
        // X is tested before R, so pressing both in the same frame stops the helper and then
        // starts it again.
        if (Engine::Input::GetKeyDown(Engine::Key::X)) shown->Stop();
        if (Engine::Input::GetKeyDown(Engine::Key::R)) shown->Play();
    }
}

// Drops the handlers first, so none of them can run on a half-destroyed component, then the item
// that plays the main director. The speech service is reset just when the installed one is still
// the one held here; a service that something else has installed since then is left in place.
void PlayablesShowcaseKeys::OnDestroy()
{
    watch.clear();
    item.reset();
    // The bubbles go with the scene; the stand-in that shows nothing comes back.
    if (speech && &ObjectSpeechServices::Speech() == speech.get()) ObjectSpeechServices::SetSpeech(nullptr);
}

// The speech service is not copied, so destroying a copy cannot uninstall the one the original
// holds. The item and the subscriptions are left out too, as the copy's own Start creates them.
Engine::Component* PlayablesShowcaseKeys::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PlayablesShowcaseKeys>();
    copy->main = main;
    copy->helper = helper;
    copy->helperState = helperState;
    copy->log = log;
    return copy;
}

// Hands the scene manager a function to call for this scene name; no object is created here.
void PlayablesShowcase::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(std::string(sceneName), &PlayablesShowcase::Build);
}

void PlayablesShowcase::Build(Engine::Scene& scene)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    // Makes the method callable by name on the log component. Clips in both the lap and the helper
    // timeline use "Note" as their "methodName", and their tracks are bound to that component
    // below.
    runtime.Calls().For<PlayablesShowcaseLog>().Add("Note", &PlayablesShowcaseLog::Note);
    // The directors come first: they go first when the scene goes, while what their clips call is still there.
    Engine::GameObject& stage = *scene.CreateGameObject("Stage");
    Engine::GameObject& helperStage = *scene.CreateGameObject("HelperStage");

    // The screen: the log, the scrubbed panel, the helper panel and the keys.
    Engine::GameObject& canvas = *scene.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::GameObject& logObject = UiChild(canvas, "Log", {0.04f, 0.66f}, {0.96f, 0.97f});
    auto* log = logObject.AddComponent<PlayablesShowcaseLog>();
    log->label = Engine::Ref<Engine::Text>(&Label(logObject, 30.0f));
    Engine::GameObject& panel = *Engine::GameObject::Create("Panel", canvas.GetTransform());
    auto* panelRect = panel.AddComponent<Engine::RectTransform>();
    // Unlike the children made by UiChild, the panel has a fixed size, because it has to slide and
    // not stretch. Its x of -300 equals the first key of the slide clip, which animates x alone,
    // so the y of -360 set here stays.
    panelRect->SetSizeDelta({220.0f, 80.0f});
    panelRect->SetAnchoredPosition({-300.0f, -360.0f});
    panel.AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(60, 90, 160));
    Label(UiChild(panel, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), 28.0f).SetText("animator clip");
    auto* panelAnimator = panel.AddComponent<Engine::Animator>();
    panelAnimator->SetController(Engine::AnimatorController::Read(nlohmann::json::parse(panelController),
                                                                  "Dev/PlayablesShowcase/Panel", runtime.Animation()));
    Engine::GameObject& helperPanel = UiChild(canvas, "HelperPanel", {0.6f, 0.12f}, {0.96f, 0.2f});
    helperPanel.AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(40, 40, 56));
    Engine::Text& helperState = Label(UiChild(helperPanel, "State", {0.05f, 0.0f}, {0.95f, 1.0f}), 34.0f);
    // Shown until the keys component starts the helper and its events take over this text.
    helperState.SetText("Unset");
    Label(UiChild(canvas, "Help", {0.04f, 0.02f}, {0.96f, 0.1f}), 28.0f)
        .SetText("P pauses and resumes, J jumps ahead, X stops the helper's timeline, R plays it again; 1-6 play the "
                 "effects, C casts a card, V hides or shows projectiles, K stops them all");

    // The world.
    Engine::GameObject& eye = *scene.CreateGameObject("Main Camera");
    eye.GetTransform().SetPosition({0.0f, 6.5f, -10.5f});
    eye.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
    auto* camera = eye.AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    // Equals the target of the lap's "unzoom" clip. The zoom goes from 50 to 34 between 3 and 4.5
    // s and is back at 50 by 6 s, so each lap hands over to the next without a visible step.
    camera->SetFieldOfView(50.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color::FromBytes(24, 30, 44));
    Engine::GameObject& sun = *scene.CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<Engine::Light>();
    Engine::GameObject& floor = *scene.CreateGameObject("Floor");
    auto* floorShape = floor.AddComponent<Engine::ShapeRenderer>();
    floorShape->SetSize({8.0f, 0.05f, 5.0f});
    // The slab is 0.05 thick and centred at -0.03, so its top lies at -0.03 + 0.025 = -0.005, just
    // below zero. Surfaces placed at height zero therefore do not flicker against it.
    floorShape->SetCenter({0.0f, -0.03f, 0.5f});
    floorShape->SetColor(Engine::Color::FromBytes(46, 74, 58));

    Engine::GameObject& cube = *scene.CreateGameObject("Cube");
    // The same point as the "from" of the lap's first move clip and the "to" of its last one, so
    // the cube does not jump when the lap starts or repeats.
    cube.GetTransform().SetPosition({-1.5f, 0.5f, 0.0f});
    // Matches the start of the "turn" clip, which goes from 350 to 10 degrees: 20 degrees forward
    // through 360, not 340 backward.
    cube.GetTransform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    cube.AddComponent<Engine::ShapeRenderer>()->SetColor(Engine::Color::FromBytes(230, 230, 230));
    Engine::GameObject& marker = *scene.CreateGameObject("Marker");
    marker.GetTransform().SetPosition({0.0f, 2.4f, 1.0f});
    auto* markerShape = marker.AddComponent<Engine::ShapeRenderer>();
    markerShape->SetSize({0.4f, 0.4f, 0.4f});
    markerShape->SetColor(Engine::Color::FromBytes(255, 213, 74));
    // Starts hidden because the lap's Marker track switches it on at 2 s and off again at 4 s.
    marker.SetActive(false);
    Engine::GameObject& sphere = *scene.CreateGameObject("Sphere");
    // Also the end point of the bob timeline, which raises the sphere to 2.2 in 1.5 s and lowers
    // it to 0.6 in the next 1.5 s, so it finishes where it began.
    sphere.GetTransform().SetPosition({1.9f, 0.6f, 1.5f});
    auto* sphereShape = sphere.AddComponent<Engine::ShapeRenderer>();
    sphereShape->SetShape(Engine::ShapeRenderer::Shape::Sphere);
    sphereShape->SetSize({0.6f, 0.6f, 0.6f});
    sphereShape->SetColor(Engine::Color::FromBytes(120, 200, 255));

    // A character stand-in with its status anchor, and the bubbles over it.
    Engine::GameObject* standIn = nullptr;
    // The scene does not depend on the character template: if loading gives nothing, a bare object
    // takes its place, and the code below can use standIn without checking it again.
    if (const auto wolf = Engine::ObjectTemplate::Load("Characters/un_wolf")) standIn = &wolf->Instantiate();
    if (!standIn) standIn = scene.CreateGameObject("Stand-in");
    standIn->GetTransform().SetPosition({-1.9f, 0.0f, 2.2f});
    // The template may already carry this component while the bare object does not, hence get or
    // add.
    auto* animations = standIn->GetOrAddComponent<ObjectAnimations>();
    // The bare object has no "status" child; statusTarget then keeps whatever value it has.
    if (Engine::Transform* status = standIn->GetTransform().Find("status"))
        animations->statusTarget = Engine::Ref<Engine::Transform>(status);
    // Its bubbles come from the game's speech manager, over a pool on the screen canvas.
    Elements::SpeechLayerBuild::Build(canvas);
    // The result is passed to the keys component at the end of Build, whose OnDestroy needs it to
    // tell whether this service is still the installed one.
    auto speech = ManagedObjectSpeech::Install();

    Engine::GameObject& burst = *scene.CreateGameObject("Burst");
    burst.GetTransform().SetPosition({1.5f, 1.0f, 0.0f});
    auto* particles = burst.AddComponent<Engine::ParticleSystem>();
    // The same length as the lap's "burst" clip. Looping and playing on awake are off, so that the
    // clip decides when it runs.
    particles->Main().duration = 0.4f;
    particles->Main().loop = false;
    particles->Main().playOnAwake = false;
    // Particles live for 1.2 to 2.2 s, much longer than the 0.4 s clip that starts them, so the
    // clip is set to continue past its end.
    particles->Main().startLifetime = {1.2f, 2.2f};
    particles->Main().startSpeed = {1.0f, 2.5f};
    particles->Main().startSize = {0.05f, 0.09f};
    particles->Main().startColor = Engine::Color::FromBytes(255, 170, 60);
    particles->Main().gravityModifier = 0.15f;
    // A zero rate leaves the single burst below as the source of particles: 40 at once, at time
    // zero.
    particles->Emission().rateOverTime = 0.0f;
    particles->Emission().bursts = {Engine::ParticleSystem::Burst{0.0f, 40, 1, 0.01f}};
    particles->Shape().type = Engine::ParticleSystem::ShapeType::Sphere;
    particles->Shape().radius = 0.3f;
    burst.AddComponent<Engine::ParticleSystemRenderer>();
    burst.SetActive(false);

    // The nested timeline's director, driven only by its clip.
    Engine::GameObject& nested = *scene.CreateGameObject("Nested");
    auto* nestedDirector = nested.AddComponent<Engine::Director>();
    nestedDirector->SetPlayOnAwake(false);
    // Kept in a local so the timeline is alive while TrackNamed's reference into it is used for
    // the binding. At 3 s it is as long as the lap's "bob" clip.
    const auto bob = ReadTimeline(scene, bobTimeline);
    nestedDirector->SetTimeline(bob);
    nestedDirector->SetGenericBinding(TrackNamed(*bob, "Sphere"), &sphere);

    // The lap, looping, off the frame clock: tick group 1 drives it.
    const auto lap = ReadTimeline(scene, showcaseTimeline);
    auto* director = stage.AddComponent<Engine::Director>();
    // The keys component starts this director through its tickable item, so it must not start by
    // itself.
    director->SetPlayOnAwake(false);
    director->SetWrapMode(Engine::DirectorWrapMode::Loop);
    director->SetTimeline(lap);
    // Bindings are keyed by the track itself, not its name, hence the lookups. What is bound
    // depends on the track type: a component for calls, camera, particles and animator, a whole
    // object for transforms, speech and activation.
    director->SetGenericBinding(TrackNamed(*lap, "Calls"), log);
    director->SetGenericBinding(TrackNamed(*lap, "Cube"), &cube);
    // This track drives the renderer of the same cube whose object the track above moves. The two
    // overlap, as the red look from 1 to 2.5 s covers the end of the move and the start of the
    // turn.
    director->SetGenericBinding(TrackNamed(*lap, "CubeLook"), cube.GetComponent<Engine::ShapeRenderer>());
    director->SetGenericBinding(TrackNamed(*lap, "Camera"), camera);
    director->SetGenericBinding(TrackNamed(*lap, "Speech"), standIn);
    director->SetGenericBinding(TrackNamed(*lap, "Marker"), &marker);
    director->SetGenericBinding(TrackNamed(*lap, "Burst"), particles);
    director->SetGenericBinding(TrackNamed(*lap, "Panel"), panelAnimator);
    director->SetGenericBinding(TrackNamed(*lap, "Nested"), nestedDirector);
    auto red = std::make_shared<Engine::Material>();
    red->SetColor(Engine::Color::FromBytes(230, 50, 40));
    // The name must match "exposed" in the CubeLook clip.
    director->SetReferenceAsset("red", red);

    // The helper panel's own short timeline, its completion told apart from an early stop.
    auto* helperDirector = helperStage.AddComponent<Engine::Director>();
    helperDirector->SetPlayOnAwake(false);
    const auto shortShow = ReadTimeline(scene, helperTimeline);
    // Two seconds long and, unlike the lap, not set to loop, so it can reach its end and be
    // reported as completed.
    helperDirector->SetTimeline(shortShow);
    helperDirector->SetGenericBinding(TrackNamed(*shortShow, "Calls"), log);
    // The helper is given no director explicitly; the two share an object, and the director is
    // already on it when the helper is added.
    auto* helper = helperStage.AddComponent<PlayableDirectorHelper>();

    // The shooter puts its label and card slot on the same canvas. The returned component is not
    // needed, because it reads its own keys.
    PlayablesShooter::Build(scene, canvas);

    // Made last, once everything it refers to exists. Its Start begins playback, so the references
    // below must be set before that runs.
    Engine::GameObject& keys = *scene.CreateGameObject("Keys");
    auto* keysComponent = keys.AddComponent<PlayablesShowcaseKeys>();
    keysComponent->main = Engine::Ref<Engine::Director>(director);
    keysComponent->helper = Engine::Ref<PlayableDirectorHelper>(helper);
    keysComponent->helperState = Engine::Ref<Engine::Text>(&helperState);
    keysComponent->log = Engine::Ref<PlayablesShowcaseLog>(log);
    keysComponent->speech = speech;
}

} // namespace Game::Playables::Dev
