/*
 * Builds a demonstration scene wholly in code: a figure walks a looping square under one timeline,
 * which starts a second, nested timeline in its middle, while key presses drive a panel through an
 * ordinary animator controller. Build makes the objects and ties them together; the small
 * components and clip behaviours then run on their own. Messages from timeline clips, from the
 * walk's clip events and from the pause key end up in one shared ShowcaseLog, which rewrites its
 * text label on each added line. Build has to make the log, the texts and the animators first,
 * because the walker, the directors and the key handler are given references to them.
 */
#include "Game/Dev/TimelineShowcase.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Timeline/TimelineGraph.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/Light.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldText.h"

namespace Game::Dev {

namespace {
using Engine::AnimatedProperty;
using Engine::AnimationClip;
using Engine::AnimationCurve;

const char* CauseText(Engine::FrameData::Cause cause)
{
    // The switch has no default, so a compiler that warns about unhandled enumerators will point
    // here when a cause is added.
    switch (cause) {
    case Engine::FrameData::Cause::ClipEnd:
        return "end";
    case Engine::FrameData::Cause::ClipLeft:
        return "left";
    case Engine::FrameData::Cause::DirectorPaused:
        return "paused";
    case Engine::FrameData::Cause::DirectorStopped:
        return "stopped";
    case Engine::FrameData::Cause::Evaluation:
        break;
    }
    // Reached for Evaluation and for a value outside the enumeration; the log then shows "pause
    // ()".
    return "";
}

// Writes a clip's callbacks to the log its track is bound to.
class LogBehaviour final : public Engine::PlayableBehaviour {
public:
    LogBehaviour(std::string label, Engine::Ref<ShowcaseLog> log) : label(std::move(label)), log(std::move(log)) {}

    void OnBehaviourPlay(Engine::TimelineNode&, const Engine::FrameData&) override { Write("play"); }
    void OnBehaviourPause(Engine::TimelineNode&, const Engine::FrameData& frame) override
    {
        // A clip labelled "flourish" that runs to its end is logged as "flourish: pause (end)".
        Write(std::string("pause (") + CauseText(frame.cause) + ")");
    }

private:
    void Write(const std::string& what)
    {
        // The reference is resolved at each write, so a behaviour without a log still plays and
        // its lines are dropped.
        if (ShowcaseLog* to = log.Get()) to->Add(label + ": " + what);
    }

    std::string label;
    Engine::Ref<ShowcaseLog> log;
};

// A track may be bound to the log component itself or to a game object that carries one. A null
// binding fails both casts and gives nullptr, as does an object without a log.
ShowcaseLog* LogOf(Engine::Object* binding)
{
    if (auto* log = dynamic_cast<ShowcaseLog*>(binding)) return log;
    if (auto* object = dynamic_cast<Engine::GameObject*>(binding)) return object->GetComponent<ShowcaseLog>();
    return nullptr;
}

// A label filling the part of its parent between the two anchors, wrapped at spaces.
Engine::Text& Label(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, float size,
                    Engine::VerticalTextAlignment vertical)
{
    // The object must already have a RectTransform, since the result is used unchecked; Child adds
    // one.
    auto* rect = object.GetComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // The anchors already span the wanted part, so a size delta of zero makes the rectangle
    // exactly that part.
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* text = object.AddComponent<Engine::Text>();
    text->SetFontSize(size);
    text->SetVerticalAlignment(vertical);
    text->SetWordWrapping(true);
    text->SetRaycastTarget(false);
    return *text;
}

// Adds the RectTransform at once, because Label and the panel setup fetch it from the new object
// without a check.
Engine::GameObject& Child(Engine::GameObject& parent, std::string name)
{
    Engine::GameObject* child = Engine::GameObject::Create(std::move(name), parent.GetTransform());
    child->AddComponent<Engine::RectTransform>();
    return *child;
}

std::shared_ptr<AnimationClip> Clip(std::string name, float length)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    return clip;
}

// The panel's states: hidden (the default), show (0.3 s, then shown), shown, hide (0.3 s, then hidden).
std::shared_ptr<Engine::AnimatorController> PanelController()
{
    // The empty path addresses the animator's own object, so the CanvasGroup must sit beside the
    // Animator, as it does on the panel in Build. Equal start and end values make a pose that is
    // held.
    auto pose = [](std::string name, float alpha0, float alpha1, float scale0, float scale1, float length) {
        auto clip = Clip(std::move(name), length);
        clip->AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0, alpha0, length, alpha1));
        clip->AddCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::EaseInOut(0, scale0, length, scale1));
        clip->AddCurve("", AnimatedProperty::LocalScaleY, AnimationCurve::EaseInOut(0, scale0, length, scale1));
        return clip;
    };
    auto controller = std::make_shared<Engine::AnimatorController>();
    Engine::AnimatorController::Layer& layer = controller->AddLayer("Base");
    controller->AddState(layer, "hidden", pose("hidden", 0, 0, 0.9f, 0.9f, 0.1f), false);
    // "show" ends at alpha 1 and scale 1, where "shown" holds, and "hide" starts from those values
    // and ends at alpha 0 and scale 0.9, where "hidden" holds. Keep the ends matched, or the panel
    // jumps when one state follows another.
    controller->AddState(layer, "show", pose("show", 0, 1, 0.9f, 1, 0.3f), false);
    controller->AddState(layer, "shown", pose("shown", 1, 1, 1, 1, 0.1f), false);
    controller->AddState(layer, "hide", pose("hide", 1, 0, 1, 0.9f, 0.3f), false);
    // The names must match the states added above. "shown" and "hidden" get no successor, so the
    // panel rests there until a key plays another state.
    controller->SetNext(layer, "show", "shown");
    controller->SetNext(layer, "hide", "hidden");
    return controller;
}

// Round a square of side 3 in 4 s.
std::shared_ptr<AnimationClip> WalkClip()
{
    auto clip = Clip("walk", 4.0f);
    AnimationCurve x;
    AnimationCurve z;
    // The fifth point repeats the first, so the looping walk closes without a jump.
    const float xs[] = {0, 3, 3, 0, 0};
    const float zs[] = {0, 0, 3, 3, 0};
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i);
        // The keys are one second apart, so the difference between neighbouring points is also the
        // slope. Each key takes the slope of the side it ends and of the side it starts, which
        // gives a steady pace and sharp turns. At i = 1, x arrives with slope 3 and leaves with 0,
        // while z arrives with 0 and leaves with 3.
        const float dx = i < 4 ? xs[i + 1] - xs[i] : 0.0f;
        const float dz = i < 4 ? zs[i + 1] - zs[i] : 0.0f;
        const float px = i > 0 ? xs[i] - xs[i - 1] : 0.0f;
        const float pz = i > 0 ? zs[i] - zs[i - 1] : 0.0f;
        x.AddKey(Engine::Keyframe{t, xs[i], px, dx});
        z.AddKey(Engine::Keyframe{t, zs[i], pz, dz});
    }
    clip->AddCurve("", AnimatedProperty::LocalPositionX, x);
    clip->AddCurve("", AnimatedProperty::LocalPositionZ, z);
    // A clip event at each corner it turns.
    for (int corner = 1; corner <= 3; ++corner)
        clip->AddEvent({static_cast<float>(corner), std::string(ShowcaseWalker::cornerMethod),
                        Engine::CallValue(static_cast<double>(corner))});
    return clip;
}

// A turn and a swell of the marker in 2 s.
std::shared_ptr<AnimationClip> FlourishClip()
{
    auto clip = Clip("flourish", 2.0f);
    // The turn goes at a steady 175 degrees a second.
    clip->AddCurve("", AnimatedProperty::LocalRotationY, AnimationCurve::Linear(0, 0, 2, 350));
    // Flat tangents at the three keys ease the scale from 1 to 1.5 at one second and back to 1.
    // Sharing the curve among the three axes keeps the marker's proportions.
    AnimationCurve swell({{0, 1, 0, 0}, {1, 1.5f, 0, 0}, {2, 1, 0, 0}});
    clip->AddCurve("", AnimatedProperty::LocalScaleX, swell);
    clip->AddCurve("", AnimatedProperty::LocalScaleY, swell);
    clip->AddCurve("", AnimatedProperty::LocalScaleZ, swell);
    return clip;
}

Engine::TimelineClip& AddLog(LogTrack& track, std::string label, double start, double end)
{
    auto asset = std::make_shared<LogClipAsset>();
    // Copied, not moved, because the label is needed again for the display name below.
    asset->label = label;
    Engine::TimelineClip& clip = track.CreateClip(std::move(asset));
    clip.SetStart(start);
    clip.SetDuration(end - start);
    clip.SetDisplayName(std::move(label));
    return clip;
}
} // namespace

void ShowcaseLog::Add(std::string line)
{
    // Lines are gathered even while there is no label to show them; they appear with the next line
    // added after one is set.
    lines.push_back(std::move(line));
    while (lines.size() > maxLines) lines.pop_front();
    if (Engine::Text* text = label.Get()) {
        std::string shown;
        // The line break goes in front of a line only once some text is there, so "a" and "b"
        // become "a\nb" with no break at either end.
        for (const std::string& each : lines) shown += (shown.empty() ? "" : "\n") + each;
        text->SetText(std::move(shown));
    }
}

// The copy takes the label reference but not the gathered lines.
Engine::Component* ShowcaseLog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShowcaseLog>();
    copy->label = label;
    return copy;
}

// Called by name from the clip events that WalkClip places at 1, 2 and 3 seconds, with the corner
// number as argument.
void ShowcaseWalker::Corner(int corner)
{
    if (ShowcaseLog* to = log.Get()) to->Add("walk: corner " + std::to_string(corner));
}

void ShowcaseWalker::LateUpdate()
{
    const Engine::Animator* animator = GetComponent<Engine::Animator>();
    Engine::Text* text = state.Get();
    if (!animator || !text) return;
    const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Normalized time is a fraction of the clip, so it is multiplied by the length to give
    // seconds: 0.25 of the 4 s walk reads "at 1.00 s of 4 s". An empty state name is taken as no
    // clip playing.
    text->SetText(info.name.empty() ? "walker: standing"
                                    : fmt::format("walker: clip \"{}\" at {:.2f} s of {:.0f} s", info.name,
                                                  info.normalizedTime * info.length, info.length));
}

Engine::Component* ShowcaseWalker::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShowcaseWalker>();
    copy->log = log;
    copy->state = state;
    return copy;
}

void ShowcaseKeys::Update()
{
    auto note = [this](const std::string& line) {
        if (ShowcaseLog* to = log.Get()) to->Add(line);
    };
    // The panel and the walk are handled separately, so either works when the other reference is
    // empty. If S and H go down in the same frame, "hide" is requested last.
    if (Engine::Animator* animator = panel.Get()) {
        if (Engine::Input::GetKeyDown(Engine::Key::S)) animator->Play("show");
        if (Engine::Input::GetKeyDown(Engine::Key::H)) animator->Play("hide");
    }
    if (Engine::Director* director = walk.Get(); director && Engine::Input::GetKeyDown(Engine::Key::P)) {
        // The director's own state decides between pausing and resuming, so no separate flag has
        // to be kept in step with it.
        if (director->IsPlaying()) {
            director->Pause();
            note("walk: paused");
        } else {
            director->Resume();
            note("walk: resumed");
        }
    }
}

Engine::Component* ShowcaseKeys::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShowcaseKeys>();
    copy->panel = panel;
    copy->walk = walk;
    copy->log = log;
    return copy;
}

Engine::TimelineNode* LogClipAsset::CreatePlayable(Engine::TimelineGraph& graph, Engine::GameObject& owner,
                                                   const Engine::TimelineClip& clip)
{
    (void)owner;
    // The binding belongs to the track and is looked up on the graph's owner, so the same asset
    // can write to different logs under different directors. A clip outside a track gets a null
    // log and stays silent.
    ShowcaseLog* log = clip.ParentTrack() ? LogOf(graph.Owner().GetGenericBinding(*clip.ParentTrack())) : nullptr;
    // The node's length is in the clip's own time: a clip lasting 2 s at time scale 2 covers 4 s
    // of it.
    return graph.CreateNode(std::make_shared<LogBehaviour>(label, Engine::Ref<ShowcaseLog>(log)),
                            clip.Duration() * clip.TimeScale());
}

void TimelineShowcase::Register(Engine::SceneManager& scenes)
{
    // Only hands over the builder under the scene's name; no object is made until Build is called
    // with a scene.
    scenes.RegisterBuilder(std::string(sceneName), &TimelineShowcase::Build);
}

void TimelineShowcase::Build(Engine::Scene& scene)
{
    // The walk's clip events carry only a method name, so Corner has to be registered under the
    // same constant that WalkClip uses.
    scene.GetRuntime().Calls().For<ShowcaseWalker>().Add(std::string(ShowcaseWalker::cornerMethod),
                                                         &ShowcaseWalker::Corner);

    // The panel, the log and the help on a canvas.
    Engine::GameObject& canvas = *scene.CreateGameObject("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::GameObject& panel = Child(canvas, "Panel");
    panel.GetComponent<Engine::RectTransform>()->SetSizeDelta({600.0f, 400.0f});
    // Matches the alpha of the "hidden" pose, so the panel is invisible even before its animator
    // has written a value.
    panel.AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    panel.AddComponent<Engine::Image>()->SetColor(Engine::Color::FromBytes(40, 60, 120));
    auto* panelAnimator = panel.AddComponent<Engine::Animator>();
    panelAnimator->SetController(PanelController());
    Engine::GameObject& logObject = Child(canvas, "Log");
    auto* log = logObject.AddComponent<ShowcaseLog>();
    log->label = Engine::Ref<Engine::Text>(
        &Label(logObject, {0.05f, 0.6f}, {0.95f, 0.97f}, 30.0f, Engine::VerticalTextAlignment::Top));
    Engine::GameObject& stateObject = Child(canvas, "State");
    Engine::Text& stateText =
        Label(stateObject, {0.05f, 0.1f}, {0.95f, 0.14f}, 34.0f, Engine::VerticalTextAlignment::Middle);
    Engine::GameObject& help = Child(canvas, "Help");
    Label(help, {0.05f, 0.03f}, {0.95f, 0.09f}, 30.0f, Engine::VerticalTextAlignment::Middle)
        .SetText("S shows the panel, H hides it, P pauses and resumes the walk");

    // The world: a camera over the square the stand-in walks round, its path on a floor.
    Engine::GameObject& eye = *scene.CreateGameObject("Main Camera");
    eye.GetTransform().SetPosition({1.5f, 8.5f, -5.0f});
    // Centred on the square in x. Pitched down 52 degrees from a height of 8.5, the view meets the
    // floor about 6.6 ahead, near z = 1.6, close to the square's centre at 1.5.
    eye.GetTransform().SetEulerAngles({52.0f, 0.0f, 0.0f});
    auto* camera = eye.AddComponent<Engine::Camera>();
    camera->SetMainCamera(true);
    camera->SetFieldOfView(50.0f);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color::FromBytes(27, 36, 48));
    Engine::GameObject& sun = *scene.CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<Engine::Light>();
    Engine::GameObject& floor = *scene.CreateGameObject("Floor");
    auto* floorShape = floor.AddComponent<Engine::ShapeRenderer>();
    floorShape->SetSize({5.0f, 0.05f, 5.0f});
    // The floor reaches from -1 to 4 in x and z, one unit beyond the square. Its top lies at
    // -0.005, below the path at 0.01, so the two surfaces do not coincide and flicker.
    floorShape->SetCenter({1.5f, -0.03f, 1.5f});
    floorShape->SetColor(Engine::Color::FromBytes(46, 74, 58));
    auto* path = Engine::GameObject::Create("Path", floor.GetTransform())->AddComponent<Engine::LineRenderer>();
    // These corners repeat the points in WalkClip and must change with them. Four are enough, as
    // the loop setting draws the last side.
    path->SetPositions({{0.0f, 0.01f, 0.0f}, {3.0f, 0.01f, 0.0f}, {3.0f, 0.01f, 3.0f}, {0.0f, 0.01f, 3.0f}});
    path->SetLoop(true);
    path->SetWidth(0.04f);
    path->SetStartColor(Engine::Color::FromBytes(159, 184, 168));
    path->SetEndColor(Engine::Color::FromBytes(159, 184, 168));

    // The stand-in and its marker, moved by animators that only timelines drive.
    Engine::GameObject& standIn = *scene.CreateGameObject("StandIn");
    standIn.AddComponent<Engine::Animator>();
    auto* figure = standIn.AddComponent<Engine::ShapeRenderer>();
    figure->SetShape(Engine::ShapeRenderer::Shape::Capsule);
    figure->SetSize({0.6f, 1.2f, 0.6f});
    // Half the height of 1.2, so the figure stands on y = 0 and the walk needs to animate only x
    // and z.
    figure->SetCenter({0.0f, 0.6f, 0.0f});
    figure->SetColor(Engine::Color::FromBytes(60, 120, 216));
    // Has to share the object with the Animator, which LateUpdate looks up on its own object.
    auto* walker = standIn.AddComponent<ShowcaseWalker>();
    walker->log = log;
    walker->state = Engine::Ref<Engine::Text>(&stateText);
    Engine::GameObject& marker = *Engine::GameObject::Create("Marker", standIn.GetTransform());
    marker.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    auto* markerShape = marker.AddComponent<Engine::ShapeRenderer>();
    markerShape->SetSize({0.35f, 0.35f, 0.35f});
    markerShape->SetColor(Engine::Color::FromBytes(255, 213, 74));
    auto* markerAnimator = marker.AddComponent<Engine::Animator>();

    // The nested timeline: the marker's flourish, logged.
    auto flourishTimeline = std::make_shared<Engine::TimelineAsset>();
    flourishTimeline->SetName("Flourish");
    auto& spin = flourishTimeline->CreateTrack<Engine::AnimationTrack>("Spin");
    spin.CreateClip(FlourishClip());
    auto& flourishLog = flourishTimeline->CreateTrack<LogTrack>("Log");
    AddLog(flourishLog, "flourish", 0.0, 2.0);
    Engine::GameObject& flourish = *scene.CreateGameObject("Flourish");
    auto* flourishDirector = flourish.AddComponent<Engine::Director>();
    flourishDirector->SetPlayOnAwake(false);
    // With manual updating and no play on awake, this director does not advance by itself; the
    // control clip of the walk drives it.
    flourishDirector->SetTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
    flourishDirector->SetTimeline(flourishTimeline);
    // Bindings are keyed by track, so the track references must come from the timeline set on this
    // same director.
    flourishDirector->SetGenericBinding(spin, markerAnimator);
    flourishDirector->SetGenericBinding(flourishLog, log);
    // Seen only while the control clip keeps its object active.
    flourish.GetTransform().SetPosition({1.5f, 0.4f, -0.9f});
    auto* flourishText = flourish.AddComponent<Engine::WorldText>();
    flourishText->SetText("control clip: flourish");
    flourishText->SetCharacterSize(0.22f);
    flourishText->SetColor(Engine::Color::FromBytes(255, 213, 74));
    flourish.SetActive(false);

    // The walk: the path, the flourish in its middle, marks at its start, middle and end; looping.
    auto walkTimeline = std::make_shared<Engine::TimelineAsset>();
    walkTimeline->SetName("Walk");
    auto& body = walkTimeline->CreateTrack<Engine::AnimationTrack>("Body");
    body.CreateClip(WalkClip());
    auto& controls = walkTimeline->CreateTrack<Engine::ControlTrack>("Controls");
    Engine::TimelineClip& control = controls.CreateDefaultClip();
    control.SetStart(1.0);
    // Covers 1 s to 3 s of the 4 s walk, as long as the flourish itself, so the nested timeline
    // runs through once per round.
    control.SetDuration(2.0);
    // The asset holds just a name for its target; the walk's director resolves it through
    // SetReferenceValue below, so both strings must be the same. The cast relies on a control
    // track's default clip having a ControlClipAsset.
    static_cast<Engine::ControlClipAsset&>(*control.Asset()).sourceGameObject.exposedName = "flourish";
    auto& marks = walkTimeline->CreateTrack<LogTrack>("Marks");
    AddLog(marks, "start", 0.0, 0.5);
    AddLog(marks, "middle", 1.5, 2.5);
    // Ends at 4 s together with the walk clip, where the timeline wraps to its start.
    AddLog(marks, "end", 3.5, 4.0);
    Engine::GameObject& walk = *scene.CreateGameObject("Walk");
    auto* walkDirector = walk.AddComponent<Engine::Director>();
    walkDirector->SetWrapMode(Engine::DirectorWrapMode::Loop);
    walkDirector->SetTimeline(walkTimeline);
    walkDirector->SetGenericBinding(body, standIn.GetComponent<Engine::Animator>());
    // The same log as the nested timeline's, so the messages of both appear in one sequence.
    walkDirector->SetGenericBinding(marks, log);
    walkDirector->SetReferenceValue("flourish", &flourish);

    Engine::GameObject& keys = *scene.CreateGameObject("Keys");
    auto* keysComponent = keys.AddComponent<ShowcaseKeys>();
    // Comes last because the panel's animator, the walk's director and the log must exist before
    // they can be handed over.
    keysComponent->panel = panelAnimator;
    keysComponent->walk = walkDirector;
    keysComponent->log = log;
}

} // namespace Game::Dev
