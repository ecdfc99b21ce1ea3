#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Timeline/Director.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class Transform;
}

namespace Game::Playables {

// A 3D effect of a race made of named timelines (idle, transform, ...): one plays at a time, by its director
// object's name, on the World tick group, and the effect can glide in a straight line between two places on that
// group's clock. Switching the effect's object off stops both.
class RaceEffect final : public Engine::Component {
public:
    static constexpr int TickableGroupId = 1;

    // The names of the timelines, in the order they were collected.
    std::vector<std::string> AnimationNames() const;
    // Stops the current timeline, then plays the first whose name is `name`; an unknown name logs the error and
    // plays nothing.
    void PlayAnimation(const std::string& name);
    void StopAnimation();
    // Glides from `from`'s position to `to`'s, both read now, over `duration` seconds; replaces a glide under way,
    // whose `onComplete` then never runs. A glide of no length lands at once and completes.
    void StartMove(const Engine::Transform& from, const Engine::Transform& to, float duration,
                   std::function<void()> onComplete);
    void StopMove();
    void StopAll();
    void Destroy();

    Engine::Director* CurrentTimeline() const { return currentTimeline.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::vector<Engine::Ref<Engine::Director>> timelineDirectors;
    Engine::Ref<Engine::Director> currentTimeline;
    std::unique_ptr<DirectorTickableItem> currentTimelineTickableItem;
    Engine::Subscription moveDisposable;
};

} // namespace Game::Playables
