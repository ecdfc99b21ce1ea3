/*
 * Plays an object's life-cycle clip and, between two of the clip's events, moves the object from
 * one point to another along curves. ShowAndPlayLifeCycle stores the position getters and curve
 * indexes, then starts the animator; from there the clip drives everything by calling the
 * registered Call_ methods by name. Call_StartMove measures the flight from the clip's own event
 * times and subscribes a stream that sets the position at each step. StopMove is the one way to
 * end a flight, and it also puts the animator's speed back to normal. The charge and reward
 * variants set up their visuals first and then hand over to the base form.
 */
#include "Game/UI/Elements/Flights/FlyingObject.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/EasedStream.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Math/Random.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

Logger& logger = Logger::Create("FlyingObject");

// The fallback stands in for a missing curve: 0 for the sideways offset, the plain linear progress
// for the vertical one, which together give a straight line.
float Evaluate(const std::optional<Engine::AnimationCurve>& curve, float k, float fallback)
{
    return curve ? curve->Evaluate(k) : fallback;
}

} // namespace

// The strings must equal the method names in the clip's events. GetEventTime also searches for the
// first two, so renaming one means changing the clip, this list and StartMove together.
void FlyingObject::Awake()
{
    // Registering again keeps the first registration, so every flying object may ask.
    Engine::Runtime::Current()
        .Calls()
        .For<FlyingObject>()
        .Add("Call_StartMove", &FlyingObject::Call_StartMove)
        .Add("Call_FinishMove", &FlyingObject::Call_FinishMove)
        .Add("Call_FinishLifeCycle", &FlyingObject::Call_FinishLifeCycle);
}

void FlyingObject::ShowAndPlayLifeCycle(PositionGetter fromGetter, PositionGetter toGetter, std::optional<int> xIndex,
                                        std::optional<int> yIndex)
{
    // An object can be shown again in mid-flight. The old stream reads `from` and `to` at every
    // step, so it has to end before they are replaced, or it would carry on towards the new
    // target.
    StopMove();
    from = std::move(fromGetter);
    to = std::move(toGetter);
    xCustomAnimationCurveIndex = xIndex;
    yCustomAnimationCurveIndex = yIndex;
    // The position is set before activation, so the object doesn't become active where its last
    // flight left it.
    if (from) GetGameObject().GetTransform().SetPosition(from());
    GetGameObject().SetActive(true);
    if (Engine::Animator* playing = animator.Get()) playing->Play(LifeCycleState, 0, 0.0f);
    // Raised last, when the object is already placed, active and playing, so a handler sees the
    // finished set-up.
    lifeCycleStarted.Raise(FlyingObjectEventArgs{this});
}

// Showing the object again doesn't drop its subscribers; whoever reuses it for another purpose
// calls this first, or earlier handlers are raised as well.
void FlyingObject::ClearEvents()
{
    lifeCycleStarted.Clear();
    lifeCycleFinished.Clear();
    moveFinished.Clear();
}

void FlyingObject::Call_StartMove()
{
    StartMove();
}

void FlyingObject::Call_FinishMove()
{
    // Stops before raising, so that a flight started by a handler isn't ended by this call. The
    // position stays where the last step put it.
    StopMove();
    moveFinished.Raise(FlyingObjectEventArgs{this});
}

void FlyingObject::Call_FinishLifeCycle()
{
    StopMove();
    // Hidden before the event is raised, which lets a handler show the same object again at once;
    // in the opposite order this line would hide it.
    GetGameObject().SetActive(false);
    lifeCycleFinished.Raise(FlyingObjectEventArgs{this});
}

// The pointer leads into the caller's vector and holds only while that vector is unchanged.
const Engine::AnimationCurve*
FlyingObject::GetAnimationCurve(const std::vector<Engine::AnimationCurve>& animationCurves,
                                std::optional<int> customAnimationCurveIndex)
{
    if (animationCurves.empty()) return nullptr;
    const int last = static_cast<int>(animationCurves.size()) - 1;
    const int index = customAnimationCurveIndex ? *customAnimationCurveIndex : Engine::Random::Range(0, last + 1);
    // With three curves, index 7 gives the curve at 2 and index -1 the one at 0. The clamp covers
    // the random pick too.
    return &animationCurves[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// Looks in the clip now playing on layer 0, so the result depends on when it is called; StartMove
// runs from an event of that clip. A missing animator or clip gives none without a log entry, as
// the caller reports the failure.
std::optional<FlyingObject::EventTime> FlyingObject::GetEventTime(const std::string& functionName) const
{
    const Engine::Animator* playing = animator.Get();
    const Engine::AnimationClip* clip = playing ? playing->CurrentClip(0) : nullptr;
    if (!clip) return std::nullopt;
    const Engine::AnimationClip::Event* found = nullptr;
    int count = 0;
    for (const auto& event : clip->Events()) {
        if (event.method != functionName) continue;
        found = &event;
        ++count;
    }
    // Zero events leave nothing to time by and two would be ambiguous, so both are refused.
    if (count != 1) {
        logger.LogError(
            fmt::format("The clip '{0}' has {1} events '{2}' where one is needed", clip->Name(), count, functionName));
        return std::nullopt;
    }
    // An event at 0.5 s in a 2 s clip gives 0.5 seconds and 0.25 normalized. A clip of zero length
    // gives 0 instead of a division by zero.
    return EventTime{found->time, clip->Length() > 0.0f ? found->time / clip->Length() : 0.0f};
}

void FlyingObject::StartMove()
{
    // Ends any flight under way and resets the speed, so that a repeated start event doesn't leave
    // two streams moving one object.
    StopMove();
    Engine::Transform& transform = GetGameObject().GetTransform();
    const Engine::Vector3 start = from ? from() : transform.Position();
    const Engine::Vector3 target = to ? to() : transform.Position();
    const auto tStart = GetEventTime("Call_StartMove");
    const auto tFinish = GetEventTime("Call_FinishMove");
    const float span = tStart && tFinish ? tFinish->seconds - tStart->seconds : 0.0f;
    // A flight the clip cannot time lands at once; the clip still plays its life cycle to the end.
    if (!(span > 0.0f)) {
        logger.LogError(fmt::format("Cannot time the flight of {0}, it lands at once", GetGameObject().Name()));
        transform.SetPosition(target);
        return;
    }
    const float dy = target.y - start.y;
    float duration = span;
    if (useYSpeed) {
        if (!(ySpeed > 0.0f)) {
            // The order of the branches keeps `duration` above zero, which both divisions by it
            // rely on: a bad speed or a level flight (dy of 0) leaves it at the clip's span.
            logger.LogError(
                fmt::format("A flight speed is above 0, not {0}: the flight takes the clip's time", ySpeed));
        } else if (dy != 0.0f) {
            // A target below flies as far as one above.
            duration = std::fabs(dy) / ySpeed;
        }
    }
    // Stretches or squeezes the clip to the flight. With events 1 s apart, a height difference of
    // -400 and a speed of 200, the flight takes 2 s and the animator runs at 0.5, so the finish
    // event arrives after those 2 s.
    if (Engine::Animator* playing = animator.Get()) playing->SetSpeed(span / duration);

    const Engine::AnimationCurve* pickedX = GetAnimationCurve(xAnimationCurves, xCustomAnimationCurveIndex);
    const Engine::AnimationCurve* pickedY = GetAnimationCurve(yAnimationCurves, yCustomAnimationCurveIndex);
    if (!pickedX || !pickedY)
        logger.LogError(fmt::format("{0} has no {1} curves: it flies straight", GetGameObject().Name(),
                                    pickedX ? "vertical" : "sideways"));
    // The stream gets its own copies, because the picked pointers would dangle if the curve
    // vectors changed during the flight.
    std::optional<Engine::AnimationCurve> curX;
    std::optional<Engine::AnimationCurve> curY;
    if (pickedX) curX = *pickedX;
    if (pickedY) curY = *pickedY;

    Engine::EasedStreamSettings settings;
    // Running linearly from 0 to `duration` over `duration` seconds makes the emitted value the
    // elapsed time; the shape of the flight comes from the curves alone.
    settings.points = {0.0f, duration};
    settings.duration = duration;
    settings.ease = Engine::Ease::Linear;
    settings.lifetime = Engine::Ref<Engine::Object>(this);
    Engine::Ref<FlyingObject> self(this);
    moveDisposable = Engine::EasedStream::Create(std::move(settings))
                         .Subscribe([self, duration, curX = std::move(curX), curY = std::move(curY)](const float& t) {
                             // The lambda holds a Ref and not `this`, and checks it at each step
                             // because the object may be destroyed while the stream runs.
                             FlyingObject* alive = self.Get();
                             if (!alive) return;
                             const float k = t / duration;
                             const Engine::Vector3 a = alive->from ? alive->from() : Engine::Vector3{};
                             const Engine::Vector3 b = alive->to ? alive->to() : a;
                             // Only the straight line uses the clamped progress. The curves get
                             // the raw `k`.
                             const float clamped = std::clamp(k, 0.0f, 1.0f);
                             const Engine::Vector3 line = a + (b - a) * clamped;
                             // The sideways curve adds to the line, while the vertical one
                             // replaces its progress. From (0, 0) to (100, 200) at k = 0.5, with
                             // curve values 0.3 and 0.8 and a factor of 10, the point is (50 + 3,
                             // 160). A vertical value above 1 overshoots the target.
                             const Engine::Vector3 at{line.x + Evaluate(curX, k, 0.0f) * alive->xCurveFactor,
                                                      a.y + (b.y - a.y) * Evaluate(curY, k, clamped), line.z};
                             alive->GetGameObject().GetTransform().SetPosition(at);
                         });
}

void FlyingObject::StopMove()
{
    moveDisposable.Dispose();
    // Without this the rest of the clip, and the next showing, would keep the speed fitted to the
    // flight.
    if (Engine::Animator* playing = animator.Get()) playing->SetSpeed(1.0f);
}

// Copies only the settings. Getters, curve indexes, the running stream and event subscribers stay
// behind, so a copy starts idle and unobserved. A setting added to the class has to be added here,
// or copies lose it.
void FlyingObject::CopyFlyingTo(FlyingObject& copy) const
{
    copy.animator = animator;
    copy.xCurveFactor = xCurveFactor;
    copy.xAnimationCurves = xAnimationCurves;
    copy.yAnimationCurves = yAnimationCurves;
    copy.useYSpeed = useYSpeed;
    copy.ySpeed = ySpeed;
}

Engine::Component* FlyingObject::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FlyingObject>();
    CopyFlyingTo(*copy);
    return copy;
}

void FlyingObject::RemapReferences(const Engine::CloneMap& map)
{
    // CopyFlyingTo leaves the copy pointing at the source's animator; this swaps in what the clone
    // map holds for it.
    animator = map.Remap(animator);
}

void FlyingCharge::ShowAndPlayLifeCycle(PositionGetter fromGetter, PositionGetter toGetter, int chargeIndex,
                                        DeathEffectsType deathEffectsType)
{
    // Even indexes use the up state and odd ones the down state. Comparing with 0 rather than 1
    // also counts negative odd numbers as odd, since -1 % 2 is -1.
    const bool down = chargeIndex % 2 != 0;
    for (const ParticleSystemSetting& setting : particleSystemSettings)
        if (Engine::ParticleSystemRenderer* renderer = setting.ParticleSystemRenderer().Get())
            renderer->SetFlip((down ? setting.DownStateSetting() : setting.UpStateSetting()).Flip());
    const auto show = [](const Engine::Ref<Engine::Transform>& effect, bool shown) {
        if (Engine::Transform* alive = effect.Get()) alive->GetGameObject().SetActive(shown);
    };
    // At most one container is shown; Unset and None hide all three. Each is set on every call, so
    // no colour is left over from an earlier flight.
    show(turquoise_deathEffectsContainer, deathEffectsType == DeathEffectsType::Turquoise);
    show(purple_deathEffectsContainer, deathEffectsType == DeathEffectsType::Purple);
    show(gold_deathEffectsContainer, deathEffectsType == DeathEffectsType::Gold);
    // The qualified name is essential: a virtual call with these arguments would land in the
    // override below, which throws.
    FlyingObject::ShowAndPlayLifeCycle(std::move(fromGetter), std::move(toGetter), std::nullopt, std::nullopt);
}

void FlyingCharge::ShowAndPlayLifeCycle(PositionGetter, PositionGetter, std::optional<int>, std::optional<int>)
{
    // Reached through a FlyingObject reference, this form has no charge index or effect type to
    // set the visuals by.
    throw NotSupportedException("A flying charge picks its curves itself");
}

// Each subclass overrides this to add a component of its own type; the base version would produce
// a plain FlyingObject.
Engine::Component* FlyingCharge::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FlyingCharge>();
    CopyFlyingTo(*copy);
    copy->particleSystemSettings = particleSystemSettings;
    copy->deathEffectsContainer = deathEffectsContainer;
    copy->turquoise_deathEffectsContainer = turquoise_deathEffectsContainer;
    copy->purple_deathEffectsContainer = purple_deathEffectsContainer;
    copy->gold_deathEffectsContainer = gold_deathEffectsContainer;
    return copy;
}

void FlyingCharge::RemapReferences(const Engine::CloneMap& map)
{
    // The base call handles the animator. Every Ref copied in CopyTo needs its line here, or the
    // copy would go on driving the source's objects.
    FlyingObject::RemapReferences(map);
    for (ParticleSystemSetting& setting : particleSystemSettings)
        setting.particleSystemRenderer = map.Remap(setting.particleSystemRenderer);
    deathEffectsContainer = map.Remap(deathEffectsContainer);
    turquoise_deathEffectsContainer = map.Remap(turquoise_deathEffectsContainer);
    purple_deathEffectsContainer = map.Remap(purple_deathEffectsContainer);
    gold_deathEffectsContainer = map.Remap(gold_deathEffectsContainer);
}

void FlyingReward::ShowAndPlayLifeCycle(PositionGetter fromGetter, PositionGetter toGetter, int index,
                                        std::string iconName, Engine::Vector2 iconSizeDelta)
{
    // The load may finish after the flight has begun; the size below is applied at once and
    // doesn't wait for the sprite.
    request.Load(std::move(iconName), icon);
    if (Engine::Image* image = icon.Get())
        if (auto* rect = image->GetGameObject().GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta(iconSizeDelta);
    // The same index is clamped separately for each axis: index 4 with five sideways and three
    // vertical curves picks 4 and 2.
    FlyingObject::ShowAndPlayLifeCycle(std::move(fromGetter), std::move(toGetter), index, index);
}

void FlyingReward::ShowAndPlayLifeCycle(PositionGetter, PositionGetter, std::optional<int>, std::optional<int>)
{
    throw NotSupportedException("A flying reward picks its curves by its index");
}

Engine::Component* FlyingReward::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<FlyingReward>();
    CopyFlyingTo(*copy);
    // `request` can't be copied, so the copy has its own, with nothing under way.
    copy->icon = icon;
    return copy;
}

void FlyingReward::RemapReferences(const Engine::CloneMap& map)
{
    FlyingObject::RemapReferences(map);
    icon = map.Remap(icon);
}

} // namespace Game::Elements
