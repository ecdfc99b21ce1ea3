/*
 * Fast-forwards a cutscene from time 0 to a given time by driving its clips directly. Clips move
 * from a waiting list to a running list and then out, being started, ticked and ended on the way.
 * Time advances in variable steps, taken from the running clips' durations and the next clip
 * start, and halts at the earliest end among the running clips. While this goes on,
 * isSimulationRunning is set, which OnStarted looks at.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Game/Cutscenes/Abstract/Cutscene.h"
#include "Game/Playables/Base/PlayableTypes.h"
#include "Game/Utils/Logger.h"

namespace Game::Cutscenes {

namespace {

using Playables::IBaseClip;
using Clips = std::vector<IBaseClip*>;

constexpr double maxTime = std::numeric_limits<double>::max();

// The tolerance is the smallest normal double, so this is equality in practice. It works as a loop
// exit because Simulate clamps the time to the exact bound.
bool Same(double a, double b)
{
    return std::abs(a - b) < std::numeric_limits<double>::min();
}

bool OnLifecycle(const IBaseClip& clip)
{
    return clip.TrackName() == CutsceneBase::LifecycleTrack;
}

void Erase(Clips& list, IBaseClip* clip)
{
    if (auto it = std::find(list.begin(), list.end(), clip); it != list.end()) list.erase(it);
}

// Starts the clips of `list` due at `curTime` (those with a behaviour); they leave `list` and `secondList`.
void TryStart(double curTime, Clips& list, Clips* secondList, Clips& running)
{
    // Collected first and moved afterwards, since erasing from `list` inside the loop over it
    // would invalidate the iteration. Clips without a behaviour stay in `list`.
    Clips taken;
    for (IBaseClip* clip : list)
        if (CutsceneBase::IsCanStartClip(curTime, *clip) && clip->HasBehaviour()) taken.push_back(clip);
    for (IBaseClip* clip : taken) {
        // A behaviour already playing is the playback's: the fast-forward never ticks or ends it.
        Playables::IBaseBehaviour* behaviour = clip->Behaviour();
        const bool began = behaviour && behaviour->SimulateStart();
        // A clip whose SimulateStart returns false still leaves the lists but is neither ticked
        // nor ended here. Lifecycle clips are kept running regardless.
        if (began || OnLifecycle(*clip)) running.push_back(clip);
        Erase(list, clip);
        if (secondList) Erase(*secondList, clip);
    }
}

// Passes on the progress within the clip, both ends included: a clip from 2 to 6 gets 0.25 at time
// 3 and 1 at time 6.
void TryTick(double curTime, const Clips& running)
{
    for (IBaseClip* clip : running)
        if (CutsceneBase::IsCurTimeInsideClip(curTime, *clip) && clip->HasBehaviour())
            if (Playables::IBaseBehaviour* behaviour = clip->Behaviour())
                behaviour->SimulateTick(static_cast<float>((curTime - clip->StartTime()) / clip->ClipDuration()));
}

void TryEnd(double curTime, Clips& running)
{
    Clips ended;
    for (IBaseClip* clip : running)
        if (CutsceneBase::IsCanEndClip(curTime, *clip) && clip->HasBehaviour()) {
            if (Playables::IBaseBehaviour* behaviour = clip->Behaviour()) behaviour->SimulateEnd();
            ended.push_back(clip);
        }
    for (IBaseClip* clip : ended) Erase(running, clip);
}

// Picks the waiting clips that start between the earliest start of the running clips and toTime.
// With running starts 2 and 5 and toTime 8, a clip at 6 is picked and one at 9 is not. Lifecycle
// clips do not count for the lower bound, which is 0 when nothing else runs.
Clips GetSkippedWaitingClips(const Clips& running, const Clips& waiting, double toTime)
{
    double minStart = maxTime;
    for (const IBaseClip* clip : running)
        if (!OnLifecycle(*clip)) minStart = std::min(minStart, clip->StartTime());
    if (minStart == maxTime) minStart = 0.0;
    Clips skipped;
    for (IBaseClip* clip : waiting)
        if (clip->StartTime() >= minStart && clip->StartTime() <= toTime) skipped.push_back(clip);
    return skipped;
}

// The time left until the next start, or maxTime for an empty list, so that an empty list never
// decides the step.
double MinStart(const Clips& list, double curTime)
{
    double found = maxTime;
    for (const IBaseClip* clip : list) found = std::min(found, clip->StartTime() - curTime);
    return found;
}

// Clears the flag on every way out of the fast-forward, a failure included.
struct SimulationFlag {
    explicit SimulationFlag(bool& flag) : flag(flag) { flag = true; }
    ~SimulationFlag() { flag = false; }
    // A copy would clear the flag on its own destruction, while the fast-forward is still going.
    SimulationFlag(const SimulationFlag&) = delete;
    SimulationFlag& operator=(const SimulationFlag&) = delete;
    bool& flag;
};

} // namespace

// Looks at the start only, so a clip that is already over at curTime qualifies too.
bool CutsceneBase::IsCanStartClip(double curTime, const IBaseClip& clip)
{
    return curTime >= clip.StartTime();
}

bool CutsceneBase::IsCanEndClip(double curTime, const IBaseClip& clip)
{
    return curTime >= clip.EndTime();
}

bool CutsceneBase::IsCurTimeInsideClip(double curTime, const IBaseClip& clip)
{
    return clip.StartTime() <= curTime && curTime <= clip.EndTime();
}

void CutsceneBase::TryRemoveBadClipsFromAllClips(Clips& allClips, const Clips& badClips)
{
    for (IBaseClip* bad : badClips) {
        auto it = std::find(allClips.begin(), allClips.end(), bad);
        const bool removed = it != allClips.end();
        if (removed) allClips.erase(it);
        Log().LogError(
            fmt::format("{0}={1}, {2}={3}", "badClipRemoved", removed, "badClip",
                        fmt::format("[s:{0}, e:{1}, track:{2}]", bad->StartTime(), bad->EndTime(), bad->TrackName())));
    }
}

// Each outer round picks the next halt, and the inner loop steps up to it. With clips A 0 to 4 and
// B 2 to 6 and toTime 5, the first round halts at 4, starting B at 2 and ending A at 4. The second
// halts at 5, where B stands at progress 0.75 and gets no SimulateEnd.
void CutsceneBase::Simulate(double toTime)
{
    if (IsRealMode()) {
        Log().LogError(fmt::format("Cannot Simulate for {0}={1}, {2}={3}, stop", "IsRealMode", true, "toTime", toTime));
        return;
    }
    SimulationFlag flag(isSimulationRunning);
    Clips waiting;
    if (Engine::Director* director = mainPlayable.Get(); director && director->Timeline())
        for (Engine::TrackAsset* track : director->Timeline()->GetOutputTracks())
            if (auto* baseTrack = dynamic_cast<Playables::IBaseTrack*>(track))
                for (IBaseClip* clip : baseTrack->GetClips())
                    if (clip) waiting.push_back(clip);
    Clips bad;
    // Clips without duration have to go: TryTick divides by the duration, and the step derived
    // from it would be 0.
    for (IBaseClip* clip : waiting)
        if (std::abs(clip->ClipDuration()) < std::numeric_limits<double>::min()) bad.push_back(clip);
    TryRemoveBadClipsFromAllClips(waiting, bad);
    // Stable, so clips with the same start keep the order of their tracks.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const IBaseClip* a, const IBaseClip* b) { return a->StartTime() < b->StartTime(); });

    Clips running;
    double t = 0.0;
    int ticks = 0;
    while (t <= toTime) {
        ++ticks;
        TryStart(t, waiting, nullptr, running);
        Clips skipped = GetSkippedWaitingClips(running, waiting, toTime);
        double end = maxTime;
        for (const IBaseClip* clip : running) end = std::min(end, clip->EndTime());
        // The loop condition guarantees that toTime is not negative here, which keeps the clamp
        // bounds in order. With nothing running, the halt is toTime.
        end = std::clamp(end, 0.0, toTime);
        if (!(end > 0.0)) {
            Log().LogError(fmt::format("bad {0}={1}, {2}={3}, {4}={5}, {6}={7}", "minEndTime", end, "curTime", t,
                                       "toTime", toTime, "ticks", ticks));
            // The time cannot move on from here: the fast-forward ends instead of repeating this step.
            break;
        }
        for (;;) {
            // Start, tick, end is the order within a step: a clip starting now gets its tick at 0,
            // and one ending now gets its tick at 1 before SimulateEnd. Started clips leave
            // `waiting` too, so the next round cannot start them again.
            TryStart(t, skipped, &waiting, running);
            TryTick(t, running);
            TryEnd(t, running);
            if (Same(t, end)) break;
            // At most one simulationTicks-th of the shortest running clip; lifecycle clips do not
            // affect it.
            double min1 = maxTime;
            for (const IBaseClip* clip : running)
                if (!OnLifecycle(*clip)) min1 = std::min(min1, clip->ClipDuration() / simulationTicks);
            const double min2 = MinStart(skipped, t);
            const double min3 = MinStart(waiting, t);
            const double step = std::min({min1, min2, min3});
            // A step of 0 or less would never reach the halt, and maxTime means that neither a
            // running clip nor a coming start supplies one.
            if (step <= 0.0 || step == maxTime)
                throw InvalidOperationException(
                    fmt::format("bad deltaTime={0}, min1={1}, min2={2}, min3={3}", step, min1, min2, min3));
            t = std::clamp(t + step, 0.0, end);
        }
        // Needed because the loop condition still holds at t equal to toTime and would begin
        // another round.
        if (Same(t, toTime)) break;
    }
}

} // namespace Game::Cutscenes
