/*
 * Drives a timeline director by hand from a tick group. `Play` links the item, `Start` plays the
 * director and `Tick` advances it until it no longer plays, while `state` goes through StartPlay,
 * WaitPlay and Played to Completed, or to Stopped when a call ends it. Handlers run in the middle
 * of these steps and may end or destroy the item, so the code either raises an event last or
 * checks `alive` before it touches a member again.
 */
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

#include <fmt/format.h>

#include "Engine/Runtime/Time.h"

#include "Game/Extensions/ComponentExtension.h"
#include "Game/Extensions/OtherExtension.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create("DirectorTickableItem");

std::string ObjectText(const Engine::Component* component, std::string_view type)
{
    if (!component) return "null";
    return fmt::format("{0} ({1})", component->Name(), type);
}

// The director, and every director that a control clip of its timeline plays, advance only by hand.
void AdjustDirector(Engine::Director& director)
{
    OtherExtension::AdjustToManualDirector(director);
    if (!director.Timeline()) return;
    // Goes one level deep: the directors named by control clips are switched, but their own
    // timelines are not walked.
    for (Engine::TrackAsset* track : director.Timeline()->GetOutputTracks()) {
        if (!dynamic_cast<Engine::ControlTrack*>(track)) continue;
        for (const auto& clip : track->Clips()) {
            const auto* control = dynamic_cast<const Engine::ControlClipAsset*>(clip->Asset().get());
            if (!control) continue;
            Engine::GameObject* source = control->sourceGameObject.defaultValue.Get();
            if (!source) continue;
            if (auto* nested = source->GetComponent<Engine::Director>())
                OtherExtension::AdjustToManualDirector(*nested);
        }
    }
}
} // namespace

std::string StopedEventArgs::ToString() const
{
    return fmt::format("[StopedEventArgs, Completed={0}]", Completed ? "True" : "False");
}

DirectorTickableItem::DirectorTickableItem(const Engine::Ref<Engine::Director>& playableDirector, float timeScale,
                                           bool isPaused, const Engine::Ref<Engine::Component>& relatedAnimator,
                                           std::string debugInfo)
    : director(playableDirector), relatedAnimator(relatedAnimator), debugInfo(std::move(debugInfo))
{
    Engine::Director* target = director.Get();
    // Thrown before `AdjustDirector`, so a failed construction has switched no director.
    if (!target) throw ArgumentNullException("playableDirector");
    AdjustDirector(*target);
    SetTimeScale(timeScale);
    SetIsPaused(isPaused);
}

// `Tick` and `EnterPlayed` hold their own copies of this shared flag, so they can still read it
// after the item's members are gone.
DirectorTickableItem::~DirectorTickableItem()
{
    *alive = false;
}

void DirectorTickableItem::Play(int tickableGroupId)
{
    TickableManagerSingleton::Component().Add(tickableGroupId, *this);
    state = State::StartPlay;
}

void DirectorTickableItem::Stop()
{
    if (Engine::Director* target = director.Get()) target->Stop();
    Dispose();
    state = State::Stopped;
    // The event gets a local handle because a handler may destroy the item and the `director`
    // member with it. Raising comes last, when the item is already detached and Stopped, so a
    // handler may call `Play` again.
    const Engine::Ref<Engine::Director> sender = director;
    stopped.Raise(sender, StopedEventArgs{false});
}

void DirectorTickableItem::StopWithoutEvents()
{
    if (state == State::Stopped || state == State::Completed) return;
    if (Engine::Director* target = director.Get()) target->Stop();
    Dispose();
    state = State::Stopped;
}

void DirectorTickableItem::Start()
{
    state = State::WaitPlay;
    // A director destroyed before its start completes the item on its first tick.
    Engine::Director* target = director.Get();
    if (!target) return;
    target->Play();
    // A director that does not report playing yet leaves the item in WaitPlay, and `Tick` repeats
    // this check.
    if (target->IsPlaying()) EnterPlayed(*target);
}

void DirectorTickableItem::Tick(float deltaTime)
{
    Engine::Director* target = director.Get();
    if (!target) {
        Complete();
        return;
    }
    if (state == State::WaitPlay) {
        // Not playing here means not started yet, so the item waits instead of completing.
        if (!target->IsPlaying()) return;
        // On false the item may already be destroyed, so no member may be read. On true the same
        // tick goes on to advance by the full `deltaTime`.
        if (!EnterPlayed(*target)) return;
        // A handler may have destroyed the director.
        target = director.Get();
        // The next tick finds the null director at the top and completes the item there.
        if (!target) return;
    }
    // Paused from outside: the item idles until the director plays again.
    if (!target->IsPlaying()) return;
    // A handler inside the advance may drop this item or destroy the director.
    const std::shared_ptr<bool> guard = alive;
    target->Advance(deltaTime);
    // Must come before `director` is read again, as that member is gone if the item was destroyed
    // during the advance.
    if (!*guard) return;
    target = director.Get();
    // Not playing before the advance is taken as a pause, but not playing after it is taken as the
    // end of the timeline.
    if (!target || !target->IsPlaying()) Complete();
}

bool DirectorTickableItem::EnterPlayed(Engine::Director& playing)
{
    // Set before the raise, so that handlers see Played and the check after it can tell whether
    // one of them stopped or replayed the item.
    state = State::Played;
    playing.Evaluate();
    // A timeline that lasts no time ends in the evaluation that starts it; the item would otherwise wait for a
    // director that never plays again.
    const bool endedAtOnce = !playing.IsPlaying() && !playing.Graph();
    const std::shared_ptr<bool> guard = alive;
    const Engine::Ref<Engine::Director> sender = director;
    played.Raise(sender);
    // The flag is tested first, because `state` may be read only while the item exists.
    if (!*guard || state != State::Played) return false;
    if (endedAtOnce) {
        Complete();
        return false;
    }
    return true;
}

void DirectorTickableItem::Complete()
{
    // Leaving the group comes before the event, since `Play` needs a detached item and a handler
    // may start it again at once.
    Dispose();
    state = State::Completed;
    const Engine::Ref<Engine::Director> sender = director;
    stopped.Raise(sender, StopedEventArgs{true});
}

void DirectorTickableItem::CheckOnEmptyForEvents(std::string_view objectName, bool playedFlag, bool pausedFlag,
                                                 bool stoppedFlag) const
{
    // With the name "Door" and the debug text "open", a leftover handler is logged as "Door:open -
    // Played". Handlers are only reported, not removed.
    const std::string prefix = fmt::format("{0}:{1}", objectName, debugInfo);
    if (playedFlag && played.HasHandlers()) logger.LogWarning(prefix + " - Played");
    if (pausedFlag && paused.HasHandlers()) logger.LogWarning(prefix + " - Paused");
    if (stoppedFlag && stopped.HasHandlers()) logger.LogWarning(prefix + " - Stopped");
}

std::string DirectorTickableItem::DebugInfo() const
{
    // This is the director's place in the hierarchy, not the `debugInfo` text given at
    // construction, which `ToString` and the handler warnings print.
    if (!director) return {};
    return ComponentExtension::GetHierarchyString(director);
}

std::string DirectorTickableItem::ToString() const
{
    return fmt::format("[DirectorTickableItem] playableDirector:{0}, IsPaused:{1}, TimeScale:{2}, "
                       "relatedAnimator:{3}, debugInfo:{4}",
                       ObjectText(director.Get(), "Director"), IsPaused() ? "True" : "False", TimeScale(),
                       ObjectText(relatedAnimator.Get(), "Component"), debugInfo);
}

// The scheduler's side of director items, kept with them.
std::unique_ptr<DirectorTickableItem>
TickableManager::CreateTickableItem(const Engine::Ref<Engine::Director>& director, float timeCoef, bool isPaused,
                                    const Engine::Ref<Engine::Component>& relatedAnimator, std::string debugInfo)
{
    return std::make_unique<DirectorTickableItem>(director, timeCoef, isPaused, relatedAnimator, std::move(debugInfo));
}

std::unique_ptr<DirectorTickableItem> TickableManager::Add(int groupId, const Engine::Ref<Engine::Director>& director,
                                                           float timeCoef, bool isPaused,
                                                           const Engine::Ref<Engine::Component>& relatedAnimator,
                                                           std::string debugInfo)
{
    // A missing director is logged and gives null here, where the constructor would throw, so
    // callers must check the result.
    if (!director) {
        Logger::Create("TickableManager")
            .LogError(fmt::format("{0}, null arg {1}, stop, debugInfo:{2}", Engine::Time::FrameCount(), "director",
                                  debugInfo));
        return nullptr;
    }
    auto item = CreateTickableItem(director, timeCoef, isPaused, relatedAnimator, std::move(debugInfo));
    // The group gets a reference to the heap object, which stays valid when the returned pointer
    // is moved. The caller must keep that pointer, since dropping it destroys the item. Unlike
    // `Play`, this does not set StartPlay.
    Add(groupId, *item);
    return item;
}

} // namespace Game
