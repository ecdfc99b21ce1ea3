/*
 * Wraps a director so that listeners learn whether a stop came at the end of the timeline or
 * before it. TryInitDirector prepares the director on first use, whichever method comes first; the
 * calls that act on the director go through it, and do nothing or return a neutral value when it
 * yields null. While the component is enabled, the director's events drive the state, and the
 * completion clip's callback sets the flag that the next stop reads and clears.
 */
#include "Game/Playables/Helper/PlayableDirectorHelper.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Extensions/ComponentExtension.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& HelperLogger()
{
    static Logger& logger = Logger::Create("PlayableDirectorHelper");
    return logger;
}
} // namespace

Engine::Director* PlayableDirectorHelper::TryInitDirector()
{
    if (Engine::Director* ready = director.Get()) return ready;
    Engine::Director* found = GetGameObject().GetComponent<Engine::Director>();
    if (!found || !found->Timeline()) {
        // The warning is given once, but the search is repeated on each call, so a director or
        // timeline added later is still picked up.
        if (!missingTold) {
            missingTold = true;
            HelperLogger().LogWarning(fmt::format("stop because null {0}, hierarchy:[{1}]",
                                                  found ? "timeline" : "PlayableDirector",
                                                  ComponentExtension::GetHierarchyString(this)));
        }
        return nullptr;
    }
    director = Engine::Ref<Engine::Director>(found);
    if (ApplicationExtension::IsPlayMode()) {
        // The authored timeline stays as it is: the completion clip goes on a copy.
        const bool wasPlaying = found->IsPlaying();
        // Kept from the first preparation: if the director is lost and found anew, the clip goes
        // on a fresh clone of this, not on a timeline that already has one.
        if (!authored) authored = found->Timeline();
        auto copy = authored->Clone();
        copy->SetName(authored->Name() + " (playmode)");
        auto& track = copy->CreateTrack<CallActionTrack>("CallActionTrack (playmode)");
        Engine::Ref<PlayableDirectorHelper> self(this);
        Engine::TimelineClip& clip = CallActionClip::Create(track, completionClipDuration, {}, {}, [self] {
            if (auto* alive = self.Get()) alive->OnCompletedCallback();
        });
        // A timeline of 5 seconds gets the clip from 4.9 to 5.0, so its length does not change.
        clip.SetStart(copy->Duration() - clip.Duration());
        found->SetTimeline(std::move(copy));
        // Changing the timeline stops a director that played on awake; it plays on with the copy.
        if (wasPlaying) found->Play();
    }
    // The first state is read from the director itself, because OnEnable subscribes only after
    // this call and would not hear a start made before.
    if (stateType == StateType::Unset) {
        stateType = found->IsPlaying() ? StateType::Played : StateType::Paused;
        isCompleted = false;
    }
    return found;
}

void PlayableDirectorHelper::Play()
{
    if (Engine::Director* ready = TryInitDirector()) ready->Play();
}

void PlayableDirectorHelper::Stop()
{
    if (Engine::Director* ready = TryInitDirector()) ready->Stop();
}

bool PlayableDirectorHelper::PlayOnAwake()
{
    Engine::Director* ready = TryInitDirector();
    return ready && ready->PlayOnAwake();
}

void PlayableDirectorHelper::SetPlayOnAwake(bool value)
{
    if (Engine::Director* ready = TryInitDirector()) ready->SetPlayOnAwake(value);
}

Engine::DirectorWrapMode PlayableDirectorHelper::ExtrapolationMode()
{
    Engine::Director* ready = TryInitDirector();
    return ready ? ready->WrapMode() : Engine::DirectorWrapMode::None;
}

void PlayableDirectorHelper::SetExtrapolationMode(Engine::DirectorWrapMode value)
{
    if (Engine::Director* ready = TryInitDirector()) ready->SetWrapMode(value);
}

double PlayableDirectorHelper::Duration()
{
    Engine::Director* ready = TryInitDirector();
    return ready ? ready->Duration() : 0.0;
}

void PlayableDirectorHelper::OnEnable()
{
    Engine::Director* ready = TryInitDirector();
    if (!ready) return;
    subscriptions.push_back(ready->Played().Subscribe([this](Engine::Director&) { Director_Played(); }));
    subscriptions.push_back(ready->Paused().Subscribe([this](Engine::Director&) { Director_Paused(); }));
    subscriptions.push_back(ready->Stopped().Subscribe([this](Engine::Director&) { Director_Stopped(); }));
}

void PlayableDirectorHelper::OnDisable()
{
    subscriptions.clear();
}

void PlayableDirectorHelper::Director_Played()
{
    isCompleted = false;
    stateType = StateType::Played;
    played.Raise(*this, EventArgs{this, director.Get()});
}

void PlayableDirectorHelper::Director_Paused()
{
    stateType = StateType::Paused;
    isCompleted = false;
}

void PlayableDirectorHelper::Director_Stopped()
{
    // The flag is taken and cleared and the state set before the raise, so a listener that calls
    // Play again does not have its new state overwritten afterwards.
    const bool completed = isCompleted;
    isCompleted = false;
    stateType = completed ? StateType::Completed : StateType::Stopped;
    StoppedEventArgs e;
    e.playableDirectorHelper = this;
    e.playableDirector = director.Get();
    e.IsCompleted = completed;
    stopped.Raise(*this, e);
}

Engine::Component* PlayableDirectorHelper::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PlayableDirectorHelper>();
    // Without this the copy would take whatever timeline its director holds as the authored one,
    // possibly one that already has a completion clip.
    copy->authored = authored;
    return copy;
}

} // namespace Game::Playables
