#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tween/Ease.h"
#include "Game/Camera/States/ApplyStateTickableItem.h"
#include "Game/Camera/States/CameraStateData.h"
#include "Game/Camera/States/StateItem.h"

namespace Game::Camera {

// The camera rig's stack of states, each remembering who put it there, and the eased transitions between them.
// Transitions run one at a time on a tick group; requests made meanwhile wait their turn, each starting from the
// pose the rig had when it was requested (unless told otherwise). The bottom entry is the default pose.
class CameraStatesControllerInternal {
public:
    static constexpr int DefaultStateIndex = 0;

    // All six are required (ArgumentNullException naming the missing one).
    CameraStatesControllerInternal(Engine::Transform* cameraPivot, Engine::Camera* cameraMain,
                                   std::shared_ptr<const ICameraStateDataBank> stateDataBank, int tickableGroupId,
                                   std::function<float()> globalY, std::function<Engine::Vector3()> globalOffset);
    ~CameraStatesControllerInternal();
    CameraStatesControllerInternal(const CameraStatesControllerInternal&) = delete;
    CameraStatesControllerInternal& operator=(const CameraStatesControllerInternal&) = delete;

    // Snaps the rig to the bank's default state (at the board's height) and keeps it as the bottom entry; once.
    void Init();

    // A duration that is not positive and finite applies the state within the call.
    void ApplyState(const void* requester, const StateItem& toState, float duration, bool push,
                    Engine::Ease ease = Engine::Ease::Linear, std::optional<StateItem> overrideFromState = {},
                    bool notChangePivot = false, std::function<void()> onStopped = {});
    void PushCurrentState(const void* requester);
    // Removes the top entry (never the last one) and goes to the one below; any requester may pop any entry.
    void PopAndApplyState(const void* requester, float duration, Engine::Ease ease = Engine::Ease::Linear,
                          std::optional<StateItem> overrideFromState = {}, bool notChangePivot = false,
                          std::function<void()> onStopped = {});
    // Removes every entry above the default at once and passes through each of them on the way down; the
    // callback belongs to the first transition.
    void PopAndApplyNotDefaultStates(const void* requester, float duration, Engine::Ease ease = Engine::Ease::Linear,
                                     bool notChangePivot = false, std::function<void()> onStopped = {});

    bool HasStateWithRequester(const void* requester) const;
    const StateItem* LastStateOrDefault() const { return states.empty() ? nullptr : &states.back(); }
    const std::vector<StateItem>& States() const { return states; }
    bool IsRunning() const { return curApplyStateTickableItem != nullptr; }
    static bool IsDefaultState(int index) { return index == DefaultStateIndex; }
    int WaitingCount() const { return static_cast<int>(waitApplyStateTickableItemsQueue.size()); }
    // After every step of every transition.
    Engine::Event<>& OnChangeCamera() { return changeCameraEv; }

    // The current pose for a requester, the pivot's position relative to the current room.
    StateItem CreateCurrentStateItem(const void* requester) const;

private:
    void Run(std::shared_ptr<ApplyStateTickableItem> item);
    void OnTransitionStopped(ApplyStateTickableItem& item);
    void RunNextWaiting();

    Engine::Ref<Engine::Transform> cameraPivot;
    Engine::Ref<Engine::Camera> cameraMain;
    std::shared_ptr<const ICameraStateDataBank> stateDataBank;
    int tickableGroupId;
    std::function<float()> globalY;
    std::function<Engine::Vector3()> globalOffset;
    std::vector<StateItem> states;
    std::shared_ptr<ApplyStateTickableItem> curApplyStateTickableItem;
    std::deque<std::shared_ptr<ApplyStateTickableItem>> waitApplyStateTickableItemsQueue;
    // Set while a finished transition's callback runs: what it asks for waits behind the queue.
    bool completing = false;
    bool initCalled = false;
    Engine::Event<> changeCameraEv;
    // Lets a completion see that a callback destroyed the stack.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Game::Camera
