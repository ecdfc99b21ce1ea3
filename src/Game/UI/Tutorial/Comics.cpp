/*
 * Plays an animated comic over the main UI and cleans up after it. RunNew creates the comic from
 * its template, subscribes to its end, puts the tutorial panel away, announces the start and runs
 * the animation. From there calls by name drive it: a pause call freezes the animator on the frame
 * of its event, a resume call lets it go on, and the completed call raises the event whose handler
 * destroys the comic, runs the callback and brings the panel back.
 */
#include "Game/UI/Tutorial/Comics.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Tutorial {

namespace {

constexpr std::string_view MainState = "main";
// PlayFromCurEv searches the clip's events by this name, so it must equal the name under which
// RegisterCalls binds the pause call.
constexpr std::string_view PauseCall = "Call_PauseAnimator";

// Tries the comics container, then the main canvas, then the main UI's own transform. The result
// is null only when there is no main UI at all, even a disabled one.
Engine::Transform* ComicsContainer()
{
    auto roots = Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<MainUI>();
    if (roots.empty()) return nullptr;
    const MainUI::Parts& parts = roots.front()->GetParts();
    if (Engine::Transform* container = parts.comicsContainer.Get()) return container;
    // A main UI built without its own comics layer shows them over the main canvas.
    if (Engine::Canvas* canvas = parts.mainCanvas.Get()) return &canvas->GetTransform();
    return &roots.front()->GetTransform();
}

} // namespace

ComicsEventArgs::ComicsEventArgs(Comics* sender) : sender(sender)
{
    if (!sender) throw ArgumentNullException("sender");
}

Engine::Event<Comics&, const ComicsEventArgs&>& Comics::StartedComics()
{
    // One event shared by all comics, created on first use, so subscribing does not depend on the
    // order in which static objects are initialised.
    static Engine::Event<Comics&, const ComicsEventArgs&> started;
    return started;
}

Comics& Comics::RunNew(const std::string& name, std::function<void()> completedCallback)
{
    const std::string path = "Comics/" + name;
    const std::shared_ptr<const Engine::ObjectTemplate> prefab = Engine::ObjectTemplate::Load(path);
    if (!prefab) throw std::runtime_error("null comicsPrefab, path='" + path + "'");
    Engine::GameObject& instance = prefab->Instantiate(ComicsContainer());
    Comics* comics = instance.GetComponent<Comics>();
    if (!comics) {
        // The instance is already in the scene at this point and has to be removed before the
        // throw, or it would stay on the screen with nothing to end it.
        Engine::Object::Destroy(&instance);
        throw std::runtime_error("the comic at path='" + path + "' has no Comics component");
    }
    // The handler owns its subscription: it ends it before the comic goes, and the callback runs once.
    auto subscription = std::make_shared<Engine::Subscription>();
    *subscription = comics->Completed().Subscribe(
        [subscription, callback = std::move(completedCallback)](Comics& sender, const ComicsEventArgs&) {
            // Holds the subscription object alive while it is being disposed, even if that
            // releases the handler's own copy.
            const auto keep = subscription;
            keep->Dispose();
            Engine::Object::Destroy(&sender.GetGameObject());
            if (callback) callback();
            // Has an effect only if ForceHide stored a model; a panel that was not active then
            // stays as it is.
            if (TutorialPanel* panel = TutorialPanel::Find()) panel->ReturnLastModel();
        });
    if (TutorialPanel* panel = TutorialPanel::Find()) panel->ForceHide();
    if (StartedComics().HasHandlers()) StartedComics().Raise(*comics, ComicsEventArgs(comics));
    // Comes last because it evaluates the animation at once: the end handler is subscribed and the
    // panel hidden by then.
    comics->Run();
    return *comics;
}

// Awake repeats this for each comic, so adding the same names again has to be harmless.
void Comics::RegisterCalls(Engine::Runtime& runtime)
{
    runtime.Calls()
        .For<Comics>()
        .Add("Call_PauseAnimator", &Comics::Call_PauseAnimator)
        .Add("Call_ResumeAnimator", &Comics::Call_ResumeAnimator)
        .Add("Call_Completed", &Comics::Call_Completed);
}

void Comics::Awake()
{
    // A comic made in code, without its template's types, still answers its clip's events.
    RegisterCalls(Engine::Runtime::Current());
}

void Comics::Run()
{
    Engine::Animator* anim = animator.Get();
    if (!anim) return;
    anim->Play(MainState, 0, 0.0f);
    // A zero step evaluates the first frame now without moving time on.
    anim->Update(0.0f);
}

void Comics::Call_PauseAnimator(int stateType)
{
    // PlayFromCurEv jumps to the event's own time and may meet it again, so a repeat of the
    // current pause is ignored. Consecutive pauses therefore need different numbers, and -1, the
    // starting value, cannot be used as one.
    if (stateType == stateOnPause) return;
    // Must be set before pausing, because PlayFromCurEv finds the event by this number.
    stateOnPause = stateType;
    PauseAnimator(true);
}

void Comics::Call_ResumeAnimator()
{
    // The pause number is kept, so the event just left does not stop the comic again.
    if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(1.0f);
}

void Comics::Call_Completed()
{
    OnCompleted(ComicsEventArgs(this));
}

void Comics::PauseAnimator(bool pause)
{
    // Jumps before the speed drops to 0. If the jump throws, the speed is left unchanged.
    if (pause) PlayFromCurEv();
    if (Engine::Animator* anim = animator.Get()) anim->SetSpeed(pause ? 0.0f : 1.0f);
}

void Comics::PlayFromCurEv()
{
    Engine::Animator* anim = animator.Get();
    if (!anim) return;
    const Engine::AnimationClip* clip = anim->CurrentClip(0);
    // A missing clip gives an empty list, so the size test below fails first and the clip's length
    // is not read through null.
    const std::vector<float> times = clip ? clip->EventTimes(PauseCall, stateOnPause) : std::vector<float>{};
    // Without exactly one event of this pause the comic cannot hold its frame; it must not stop on a wrong one.
    if (times.size() != 1 || clip->Length() <= 0.0f)
        throw std::logic_error(fmt::format("the comic '{0}' needs exactly one pause event {1}, has {2}",
                                           GetGameObject().Name(), stateOnPause, times.size()));
    // The position is a fraction of the clip: an event at 1.5 s in a clip of 6 s gives 0.25. This
    // undoes any overshoot of the frame that fired the event.
    anim->Play(MainState, 0, times.front() / clip->Length());
}

void Comics::OnCompleted(const ComicsEventArgs& e)
{
    if (completed.HasHandlers()) completed.Raise(*this, e);
}

// Only the template's data is copied. Subscribers and the current pause belong to one running
// comic, so the copy starts without them.
Engine::Component* Comics::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Comics>();
    copy->animator = animator;
    copy->state = state;
    return copy;
}

void Comics::RemapReferences(const Engine::CloneMap& map)
{
    // After CopyTo the reference still names the source's animator; this turns it to the clone's
    // own.
    animator = map.Remap(animator);
}

} // namespace Game::Tutorial
