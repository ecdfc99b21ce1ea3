#pragma once

#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Game::Playables {

// What shots of stub arguments fly at outside a battle (test scenes, previews): the singleton's children.
class TargetStubSingleton final : public MonoSingleton<TargetStubSingleton> {
public:
    // The children in order; a singleton without any first gets a cube at local (-4, 0, 0).
    std::vector<Engine::Transform*> Targets();
    // A target not in `excluded`, picked at random; any target when all are excluded; null without targets.
    // Excluded handles of destroyed targets exclude nothing.
    Engine::Transform* GetRandomTarget(const std::vector<Engine::Ref<Engine::Transform>>& excluded);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
};

} // namespace Game::Playables
