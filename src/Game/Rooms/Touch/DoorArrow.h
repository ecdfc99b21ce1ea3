#pragma once

#include <string>
#include <string_view>

#include "Engine/Math/Color32.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Game::Rooms {

// The arrow over a door that fills while a drag holds the view toward it. Found by its door below the door's
// object; the room view and the room map drive what it shows.
class DoorArrow : public Engine::Component {
public:
    static constexpr std::string_view IdleName = "idle";
    static constexpr std::string_view TransitionName = "transition";
    static constexpr std::string_view BackTransitionName = "back_transition";
    static constexpr std::string_view IdleActiveName = "idle_active";

    void Idle() { PlayAnimation(IdleName, 1.0f); }
    void IdleActive() { PlayAnimation(IdleActiveName, 1.0f); }
    void Transition(float speed) { PlayAnimation(TransitionName, speed); }
    void BackTransition(float speed) { PlayAnimation(BackTransitionName, speed); }
    // The ends of the two transitions, bound on the arrow's animation.
    void EndTransition() { IdleActive(); }
    void EndBackTransition() { Idle(); }
    // Nothing at all while the animator's object is inactive: the state played is not even remembered.
    void PlayAnimation(std::string_view animName, float speed);
    // The transition held still at that fraction of its length.
    void SetFrameAnimation(float pct);
    bool IsIdle() const { return currentState == IdleName; }
    const std::string& CurrentState() const { return currentState; }
    void SetEnable(bool isEnable);
    // The colour's red, green and blue; the image keeps its own alpha.
    static void SetColor(Engine::Image& img, Engine::Color32 color);

    Engine::Color32 disableColor{146, 180, 204, 255};
    Engine::Color32 enableColor{255, 255, 255, 255};
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> DownArrow;
    Engine::Ref<Engine::Image> UpArrow;
    Engine::Ref<Engine::Image> UpArrowFiller;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Taken from the arrow's object on first use; null when it has none.
    Engine::Animator* Animator();

    Engine::Ref<Engine::Animator> animator;
    std::string currentState;
};

} // namespace Game::Rooms
