#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"

namespace Game::Camera::Dev {
class CameraShowcase;
}

namespace Game::Cutscenes::Dev {

// The camera showcase's cutscene: C runs it (the camera's state pushed, the first stand-in walks two hexes, the
// timeline waits for a tap on it, the state popped), F plays it from the middle as a test start, which catches up
// with the walk at once. Its line joins the showcase's status.
class CameraShowcaseCutscene final : public Engine::Component {
public:
    static constexpr double WalkEnd = 2.2;
    static constexpr double MidwayTime = 2.3;

    Engine::Ref<Camera::Dev::CameraShowcase> showcase;

    // Adds the component next to the showcase of the scene being built.
    static void Build(Camera::Dev::CameraShowcase& showcase);
    SimpleCutsceneLogic::SimpleCutscene* Cutscene() const { return cutscene.Get(); }
    // Builds the cutscene once the stand-ins are there; false before.
    bool EnsureCutscene();
    void RunFromStart();
    void RunFromMidway();
    std::string StatusText() const;

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Ref<SimpleCutsceneLogic::SimpleCutscene> cutscene;
    std::string lastEnd;
    Engine::Subscription stoppedSubscription;
};

} // namespace Game::Cutscenes::Dev
