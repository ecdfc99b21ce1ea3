#pragma once

#include <cstddef>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class GameObject;
class Scene;
class SceneManager;
class Transform;
} // namespace Engine

namespace Game::Tutorial {
class TutorialPanel;
}

namespace Game::Dev {

// The developers' scene "Dev/Tutorial": the lessons' overlay over a screen with a button and a HUD band, one step
// each second, round and round: the full-screen blocker, the HUD blocker with a message and the arrow, the
// blackout round the button with the message above it, then below it, then the same hole with touches free.
class TutorialShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/Tutorial";
    static constexpr std::size_t stepCount = 5;

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    std::size_t ShownStep() const { return shown; }

protected:
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    friend class TutorialShowcaseBuilder;

    void Show(std::size_t step);

    Engine::Ref<Tutorial::TutorialPanel> panel;
    Engine::Ref<Engine::Transform> button;
    std::size_t shown = stepCount;
};

} // namespace Game::Dev
