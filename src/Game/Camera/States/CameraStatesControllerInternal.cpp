/*
 * Keeps a stack of camera poses and runs the transitions between them one at a time. ApplyState
 * builds a transition and either runs it or queues it; Run applies it at once or gives it to the
 * tick group. Both ways end in OnTransitionStopped, which calls the caller's callback, records the
 * pose if asked and starts the next in the queue. Popping shortens the stack at the time of the
 * request, even if the movement itself has to wait. Since callbacks may destroy the controller,
 * the completion path checks that it still exists before touching its members.
 */
#include "Game/Camera/States/CameraStatesControllerInternal.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Camera {

namespace {

Logger& logger()
{
    static Logger& log = Logger::Create("CameraController");
    return log;
}

template <class T>
T Required(T value, const char* name)
{
    if (!value) throw ArgumentNullException(name);
    return value;
}

// The durations that mean "at once": not above zero, about zero, or not a number of seconds at all.
bool IsImmediate(float duration)
{
    // NaN and infinity are caught first, as a transition with either would never reach its end by
    // ticking. The last test also takes in positive values of a few of the smallest float steps.
    return !std::isfinite(duration) || duration <= 0.0f ||
           std::abs(duration) < 8.0f * std::numeric_limits<float>::denorm_min();
}

} // namespace

CameraStatesControllerInternal::CameraStatesControllerInternal(
    Engine::Transform* cameraPivot, Engine::Camera* cameraMain,
    std::shared_ptr<const ICameraStateDataBank> stateDataBank, int tickableGroupId, std::function<float()> globalY,
    std::function<Engine::Vector3()> globalOffset)
    : cameraPivot(Required(cameraPivot, "cameraPivot")), cameraMain(Required(cameraMain, "cameraMain")),
      stateDataBank(Required(std::move(stateDataBank), "stateDataBank")), tickableGroupId(tickableGroupId),
      globalY(Required(std::move(globalY), "globalY")), globalOffset(Required(std::move(globalOffset), "globalOffset"))
{
    // Room for 20 entries up front. Growing past that moves the entries, so a pointer from
    // LastStateOrDefault must not be held across a push.
    states.reserve(20);
}

CameraStatesControllerInternal::~CameraStatesControllerInternal()
{
    *alive = false;
}

void CameraStatesControllerInternal::Init()
{
    if (initCalled) return;
    initCalled = true;
    states.clear();
    const auto defaultState = Required(stateDataBank->DefaultState(), "DefaultState");
    const TransformBaseData& pivot = defaultState->PivotBaseData();
    Engine::Vector3 position = pivot.Position();
    // Only the pivot's height is replaced; its other coordinates, rotation and scale come from the
    // authored state.
    position.y = globalY();
    const StateItem entry(defaultState->FieldOfView(), defaultState->BaseData(),
                          TransformBaseData(position, pivot.Rotation(), pivot.Scale()), this);
    // The zero duration and the push make the default pose the bottom entry before Init returns,
    // provided no transition is under way. The controller itself is the requester of that entry.
    ApplyState(this, entry, 0.0f, true);
}

StateItem CameraStatesControllerInternal::CreateCurrentStateItem(const void* requester) const
{
    if (!requester) throw NullReferenceException("Can't CreateCurrentStateItem : requester is NULL");
    const Engine::Camera* camera = cameraMain.Get();
    if (!camera) throw NullReferenceException("Can't CreateCurrentStateItem : cameraMain is NULL");
    const Engine::Transform* pivot = cameraPivot.Get();
    if (!pivot) throw NullReferenceException("Can't CreateCurrentStateItem : cameraPivot is NULL");
    // Takes off the offset that ApplyProgress adds. A pivot at x 12 under an offset of 10 is
    // stored as 2, and under an offset of 30 it is later placed at 32.
    return StateItem(camera->FieldOfView(), TransformBaseData::GetLocal(camera->GetTransform()),
                     TransformBaseData::GetLocal(*pivot, -globalOffset()), requester);
}

void CameraStatesControllerInternal::PushCurrentState(const void* requester)
{
    states.push_back(CreateCurrentStateItem(requester));
}

void CameraStatesControllerInternal::ApplyState(const void* requester, const StateItem& toState, float duration,
                                                bool push, Engine::Ease ease,
                                                std::optional<StateItem> overrideFromState, bool notChangePivot,
                                                std::function<void()> onStopped)
{
    // Read now and not when the transition starts, so a queued request keeps the pose of this
    // moment.
    StateItem fromState = overrideFromState ? std::move(*overrideFromState) : CreateCurrentStateItem(requester);
    if (notChangePivot) {
        logger().Log(fmt::format("ApplyState -> case notChangePivot, requester={0}, duration={1}, push={2}", requester,
                                 duration, push ? "True" : "False"));
    }
    // Made exactly zero, because Run picks the immediate path by comparing with 0.
    if (IsImmediate(duration)) duration = 0.0f;
    auto item = std::make_shared<ApplyStateTickableItem>(
        [this, stillAlive = std::weak_ptr<bool>(alive)](ApplyStateTickableItem& stopped) {
            // A listener of the camera's change may have destroyed the stack within the transition's last step.
            if (!stillAlive.expired()) OnTransitionStopped(stopped);
        },
        requester, cameraMain.Get(), cameraPivot.Get(), std::move(fromState), toState, duration, ease, push,
        globalOffset, std::move(onStopped));
    // Passes every step on to the controller's own event. The item holds the subscription, so the
    // forwarding ends with it.
    item->Keep(item->OnChangeMainCamera().Subscribe([this] { changeCameraEv.Raise(); }));
    if (curApplyStateTickableItem || completing)
        waitApplyStateTickableItemsQueue.push_back(std::move(item));
    else
        Run(std::move(item));
}

void CameraStatesControllerInternal::Run(std::shared_ptr<ApplyStateTickableItem> item)
{
    // Set before any step is applied, so a request made by a listener of the camera's change joins
    // the queue instead of starting inside this one.
    curApplyStateTickableItem = item;
    if (item->Duration() == 0.0f) {
        item->ApplyProgress(1.0f);
        // Nothing of the controller is used after this call, since the callback it leads to may
        // have destroyed it.
        item->Complete();
        return;
    }
    TickableManagerSingleton::Component().Add(tickableGroupId, *item);
}

void CameraStatesControllerInternal::OnTransitionStopped(ApplyStateTickableItem& item)
{
    const bool push = item.Push();
    const void* requester = item.Requester();
    // Clears the current slot so that the next transition can start, while the local pointer keeps
    // the finished one alive for the rest of this method. During the callback IsRunning is
    // therefore false, and the completing flag is what makes new requests wait.
    const std::shared_ptr<ApplyStateTickableItem> finished = std::move(curApplyStateTickableItem);
    if (auto onStopped = item.TakeOnStopped()) {
        // What the callback asks for waits behind the queue; the callback may also destroy the stack.
        const std::weak_ptr<bool> stillAlive = alive;
        completing = true;
        struct Reset {
            const std::weak_ptr<bool>& alive;
            bool& flag;
            ~Reset()
            {
                // Lowers the flag even if the callback throws, but not once the controller is
                // gone, as the flag is one of its members.
                if (!alive.expired()) flag = false;
            }
        } reset{stillAlive, completing};
        onStopped();
        if (stillAlive.expired()) return;
    }
    // Stores the pose the rig has after the callback, not the requested target. The callback
    // itself still sees the stack without this entry.
    if (push) states.push_back(CreateCurrentStateItem(requester));
    RunNextWaiting();
}

void CameraStatesControllerInternal::RunNextWaiting()
{
    if (curApplyStateTickableItem || waitApplyStateTickableItemsQueue.empty()) return;
    auto next = std::move(waitApplyStateTickableItemsQueue.front());
    waitApplyStateTickableItemsQueue.pop_front();
    // A waiting transition of zero duration completes inside this call and comes back here, so a
    // row of them is worked off in one go, nested call by call.
    Run(std::move(next));
}

void CameraStatesControllerInternal::PopAndApplyState(const void* requester, float duration, Engine::Ease ease,
                                                      std::optional<StateItem> overrideFromState, bool notChangePivot,
                                                      std::function<void()> onStopped)
{
    // The callback is not called in this case.
    if (states.empty()) {
        logger().LogWarning("No states, stop");
        return;
    }
    // With default, A and B on the stack, B goes and A is the target. With the default alone it
    // stays and is applied again.
    if (states.size() > 1) states.pop_back();
    // A copy, because callbacks run during ApplyState may change the stack and move or remove the
    // entry.
    const StateItem target = states.back();
    ApplyState(requester, target, duration, false, ease, std::move(overrideFromState), notChangePivot,
               std::move(onStopped));
}

void CameraStatesControllerInternal::PopAndApplyNotDefaultStates(const void* requester, float duration,
                                                                 Engine::Ease ease, bool notChangePivot,
                                                                 std::function<void()> onStopped)
{
    PopAndApplyState(requester, duration, ease, {}, notChangePivot, std::move(onStopped));
    const int n = static_cast<int>(states.size());
    if (n <= 1) return;
    // With default, A, B and C on the stack, the call above removed C and headed for B. The loop
    // then adds B to A and A to default, leaving only the default.
    for (int i = n - 1; i >= 1; --i) {
        // The start is given explicitly because the rig may not have moved yet: without it each
        // queued leg would begin at the present pose. It is copied before the pop removes the
        // entry.
        const StateItem from = states[static_cast<std::size_t>(i)];
        PopAndApplyState(requester, duration, ease, from, notChangePivot, {});
    }
}

bool CameraStatesControllerInternal::HasStateWithRequester(const void* requester) const
{
    // Looks at stored entries only; a transition that is running or waiting does not count until
    // it has been pushed.
    return std::any_of(states.begin(), states.end(),
                       [requester](const StateItem& state) { return state.Requester() == requester; });
}

} // namespace Game::Camera
