#pragma once

#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Animator;
}

namespace Game::Playables {

// Plays animator states by name: a target that authored events call.
class AnimatorHelper final : public Engine::Component {
public:
    // The one given, else the animator of this object, found once.
    Engine::Animator* Animator();
    void SetAnimator(Engine::Animator* value);
    // Plays the state at once; nothing without an animator.
    void Play(std::string_view stateName);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Game::Playables
