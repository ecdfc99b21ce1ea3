#pragma once

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Elements {
class CardView;
}

namespace Game::DebugPanel {

class DebugMainPanel;
class DebugPetSlotPanel;

namespace Dev {

// The developer panel on a fresh local player that is never saved: the frame meter and the stage overlay on, a
// locked pet tile with its cheat panel, and a short script that plays what a developer does first: Ctrl+D at
// 0.3 s (the Admin tab), "abc" read as a number at 0.6 s (a red flash), the error-style box of test 13 at 1.2 s.
// The tile's cheat panel is opened at 0.4 s and offers "Unlock". Needs a development build (every device a debug
// device): the scene makes the run one.
class DebugPanelShowcase final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/DebugPanel";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);

    Engine::Ref<DebugMainPanel> panel;
    Engine::Ref<Elements::CardView> tile;

protected:
    void Start() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    DebugPetSlotPanel* TilePanel() const;

    double started = 0.0;
    int step = 0;
};

} // namespace Dev
} // namespace Game::DebugPanel
