/*
 * Turns a row of points into observables that move along them over time. The factories work out a
 * timed path once, and each subscription gets its own run over a copy of it, starting from the
 * first point. The run is shared between the runtime's animation system, which steps it, and the
 * subscription, which can dispose it. Each step takes the elapsed time from the given clock, or
 * else from summed frame times, and sends one value. A run that reaches its end sends the last
 * point and completes; one that is disposed or loses its lifetime object or clock stops without
 * completing.
 */
#include "Engine/Animation/EasedStream.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/IDisposable.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/Scene.h"

namespace Engine {

namespace {
// A `t` outside 0 to 1 goes past the ends rather than being clamped.
float Mix(float a, float b, float t)
{
    return a * (1.0f - t) + b * t;
}
Vector3 Mix(Vector3 a, Vector3 b, float t)
{
    return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)};
}
float Distance(float a, float b)
{
    return std::abs(b - a);
}
float Distance(Vector3 a, Vector3 b)
{
    return Vector3::Distance(a, b);
}

// A component leads to its object's scene, a game object to its own. Casting null gives null, so
// without an object, or with one outside a scene, the active runtime is used.
Runtime& RuntimeFor(const Ref<Object>& lifetime)
{
    Object* object = lifetime.Get();
    const GameObject* holder = nullptr;
    if (auto* component = dynamic_cast<Component*>(object))
        holder = &component->GetGameObject();
    else
        holder = dynamic_cast<GameObject*>(object);
    if (holder && holder->GetScene()) return holder->GetScene()->GetRuntime();
    return Runtime::Active();
}

// There is one point more than there are legs: leg `i` runs from point `i` to point `i + 1`.
template <class T>
struct Path {
    std::vector<T> points;
    // The length of each leg in seconds of a pass.
    std::vector<float> legs;
    float pass = 0.0f;
    Ease ease = Ease::Linear;
    // Zero or less repeats without end.
    int repeat = 1;

    // Finds the leg by taking off the legs already passed: with legs of 1 and 3 seconds, time 2 is
    // 1 second into the second leg, so `t` is 1/3. The easing starts anew on each leg. The last
    // leg takes whatever time remains, so rounding cannot run past the points.
    T At(float passTime) const
    {
        for (std::size_t i = 0; i < legs.size(); ++i) {
            if (passTime < legs[i] || i + 1 == legs.size()) {
                // A leg of no length counts as finished, which also avoids a division by zero.
                const float t = legs[i] > 0.0f ? std::min(passTime / legs[i], 1.0f) : 1.0f;
                return Mix(points[i], points[i + 1], t >= 1.0f ? 1.0f : EvaluateEase(ease, t));
            }
            passTime -= legs[i];
        }
        return points.back();
    }
};

// A positive speed wins over a duration when both are given.
template <class T>
Path<T> MakePath(std::vector<T> points, float duration, float speed, Ease ease, int repeat)
{
    if (points.size() < 2) throw std::invalid_argument("EasedStream: a stream needs two points at least");
    // Written as negated comparisons so that NaN is rejected too.
    if (!(duration > 0.0f) && !(speed > 0.0f))
        throw std::invalid_argument("EasedStream: give a positive duration or a positive speed");
    Path<T> path;
    path.ease = ease;
    path.repeat = repeat;
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Legs hold distances at first; the loop below turns them into seconds.
        path.legs.push_back(Distance(points[i], points[i + 1]));
        total += path.legs.back();
    }
    // At a speed each leg takes its distance over the speed; in a duration the legs share it by distance (evenly
    // when the points do not move).
    for (float& leg : path.legs) {
        // Points 0, 1 and 4 give distances 1 and 3: at speed 1 the legs take 1 and 3 seconds, in a
        // duration of 2 they take 0.5 and 1.5.
        if (speed > 0.0f)
            leg /= speed;
        else
            leg = total > 0.0f ? duration * leg / total : duration / static_cast<float>(path.legs.size());
    }
    for (float leg : path.legs) path.pass += leg;
    path.points = std::move(points);
    return path;
}

// One subscription's run, stepped by the animation phase until it ends or is disposed.
template <class T>
class StreamRun final : public AnimationSystem::FrameRun, public IDisposable {
public:
    // `tracksLifetime` reads the member, as the parameter has been moved from by then; this needs
    // `lifetime` to be declared before it.
    StreamRun(Path<T> path, std::shared_ptr<IObserver<T>> observer, const IEaseScheduler* clock, Ref<Object> lifetime)
        : path(std::move(path)), observer(std::move(observer)), clock(clock), lifetime(std::move(lifetime)),
          tracksLifetime(this->lifetime.IsAssigned())
    {
        if (clock) {
            clockLife = clock->Lifetime();
            // A clock that hands out no lifetime is not watched, so its owner must keep it alive
            // as long as the run.
            tracksClock = !clockLife.expired();
            start = clock->Now();
        }
    }

    // Lets go of the observer at once; the run itself reports its end at its next step. Calling it
    // again does no harm.
    void Dispose() override
    {
        disposed = true;
        observer.reset();
    }

    bool Step(float deltaTime) override
    {
        if (disposed) return false;
        // Comes before the clock is read, since the plain pointer may dangle once its lifetime has
        // expired.
        if ((tracksLifetime && !lifetime) || (tracksClock && clockLife.expired())) {
            Dispose();
            return false;
        }
        float elapsed;
        if (clock) {
            elapsed = clock->Now() - start;
        } else {
            frameTime += std::max(deltaTime, 0.0f);
            elapsed = frameTime;
        }
        const bool endless = path.repeat <= 0;
        const float total = path.pass * static_cast<float>(path.repeat);
        // Held: a value's handler may dispose this run.
        const std::shared_ptr<IObserver<T>> to = observer;
        // A finite run whose pass takes no time has a total of 0 and ends at its first step. The
        // negation also ends a run whose elapsed time is NaN.
        if (!endless && !(elapsed < total)) {
            to->OnNext(path.points.back());
            if (!disposed) to->OnCompleted();
            Dispose();
            return false;
        }
        // With a pass of 2 seconds and 3 repeats, 5 seconds elapsed is 1 second into the third
        // pass, and 6 ends the run above. A clock that went back before the start counts as 0. The
        // zero check keeps an endless run over unmoving points from computing fmod by 0, which is
        // NaN.
        const float passTime = path.pass > 0.0f ? std::fmod(std::max(elapsed, 0.0f), path.pass) : 0.0f;
        to->OnNext(path.At(passTime));
        return !disposed;
    }

private:
    Path<T> path;
    std::shared_ptr<IObserver<T>> observer;
    const IEaseScheduler* clock;
    std::weak_ptr<const void> clockLife;
    bool tracksClock = false;
    Ref<Object> lifetime;
    bool tracksLifetime;
    float start = 0.0f;
    float frameTime = 0.0f;
    bool disposed = false;
};

template <class T>
class EasedObservable final : public Detail::SharedObservable<T> {
public:
    EasedObservable(Path<T> path, const IEaseScheduler* clock, Ref<Object> lifetime)
        : path(std::move(path)), clock(clock), lifetime(std::move(lifetime))
    {
    }

protected:
    // The runtime is chosen at subscription, by where the lifetime object is then.
    Subscription SubscribeCore(std::shared_ptr<IObserver<T>> observer) const override
    {
        auto run = std::make_shared<StreamRun<T>>(path, std::move(observer), clock, lifetime);
        RuntimeFor(lifetime).Animation().Add(run);
        return Subscription(run);
    }

private:
    Path<T> path;
    // Not owned, and used as soon as a subscription is made, so it must still be alive then.
    const IEaseScheduler* clock;
    Ref<Object> lifetime;
};
} // namespace

// Bad points or timing throw here, not at subscription.
Observable<float> EasedStream::Create(EasedStreamSettings settings)
{
    auto path = MakePath(std::move(settings.points), settings.duration, settings.speed, settings.ease, settings.repeat);
    return std::make_shared<EasedObservable<float>>(std::move(path), settings.clock, std::move(settings.lifetime))
        ->AsObservable();
}

Observable<float> EasedStream::FromTo(float from, float to, float duration, Ease ease, const IEaseScheduler* clock)
{
    EasedStreamSettings settings;
    settings.points = {from, to};
    settings.duration = duration;
    settings.ease = ease;
    settings.clock = clock;
    return Create(std::move(settings));
}

// The time follows from the distance: from 0 to 10 at speed 4 a pass takes 2.5 seconds.
Observable<float> EasedStream::AtSpeed(float from, float to, float speed, Ease ease, const IEaseScheduler* clock)
{
    EasedStreamSettings settings;
    settings.points = {from, to};
    settings.speed = speed;
    settings.ease = ease;
    settings.clock = clock;
    return Create(std::move(settings));
}

Observable<Vector3> EasedStream::FromTo(Vector3 from, Vector3 to, float duration, Ease ease,
                                        const IEaseScheduler* clock, Ref<Object> lifetime)
{
    // Speed 0 selects the timing by duration, which must therefore be positive.
    auto path = MakePath<Vector3>({from, to}, duration, 0.0f, ease, 1);
    return std::make_shared<EasedObservable<Vector3>>(std::move(path), clock, std::move(lifetime))->AsObservable();
}

} // namespace Engine
