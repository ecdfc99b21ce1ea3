#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Subsystems/Tickable/TickableManager.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine

namespace Game::Presentation {

// Keeps a status panel at an offset above its target and turned as the camera is, each tick of the World group
// (or, in the special mode, whenever a stream publishes where the target is). Idle without arguments, armed
// after `Init`, aligning after `Display`; `Hide` goes back to armed, `Clear` to idle.
class WorldCanvasStatusAligner final : public Engine::Component {
public:
    // Follow the positions a stream publishes instead of reading the target every tick.
    struct SpecialMode {
        // An empty stream fails with an argument-null error naming "targetObservable".
        explicit SpecialMode(Engine::Observable<Engine::Vector3> targetObservable);
        Engine::Observable<Engine::Vector3> TargetObservable;
    };

    class InitArgs {
    public:
        // A missing target or camera fails with an argument-null error naming it.
        InitArgs(Engine::Transform* target, Engine::Vector3 offset, Engine::Camera* camera,
                 std::optional<SpecialMode> specialMode = std::nullopt);
        Engine::Ref<Engine::Transform> Target;
        Engine::Vector3 Offset;
        Engine::Ref<Engine::Camera> Camera;
        std::optional<SpecialMode> Mode;
    };

    WorldCanvasStatusAligner();
    ~WorldCanvasStatusAligner() override;

    void Init(std::shared_ptr<const InitArgs> args);
    // Starts aligning (again: the running alignment ends first) and places the panel at once.
    void Display();
    void Hide();
    void Clear();
    // New arguments without restarting the alignment.
    void UpdateArgs(std::shared_ptr<const InitArgs> args) { SetInitArgs(std::move(args)); }
    // The panel at the position plus the offset, turned as the camera is.
    void Refresh(Engine::Vector3 position);

    bool IsAligning() const { return item != nullptr || !following.IsEmpty(); }
    const Engine::Ref<Engine::Transform>& Target() const { return target; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    class TickableItem;

    void SetInitArgs(std::shared_ptr<const InitArgs> args);
    void EndAlignment();
    void SeeThroughCamera();

    Engine::Ref<Engine::Transform> target;
    Engine::Vector3 offset{};
    Engine::Ref<Engine::Camera> camera;
    std::unique_ptr<TickableItem> item;
    Engine::Subscription following;
    std::shared_ptr<const InitArgs> initArgs;
};

} // namespace Game::Presentation
