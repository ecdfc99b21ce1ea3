#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Preview/PreviewCharacters.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::Presentation::Preview {
class Simple3DView;
}

namespace Game::Presentation::Preview::Dev {

// The developers' scene "Dev/CharacterPreview": the one-character preview with its camera drawing to the screen,
// showing a shipped character through its cycle (its begin, three collection idles, the collection action); V
// plays "victory" and goes back to the cycle.
class CharacterPreviewShowcase {
public:
    static constexpr std::string_view sceneName = "Dev/CharacterPreview";
    static constexpr const char* kind = "un_wolf";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

// The shipped character templates; one without an animation component gets one of a few plain moves (a sway, a
// grow, a turn, a jump), so that the cycle shows on any of them. Given back models are destroyed.
class ShowcaseCharacters final : public IPreviewCharacters {
public:
    Engine::Task<Model> TryGet(const std::string& kind) override;
    Engine::Task<Model> Get(const std::string& kind) override;
    void Release(const Model& model) override;

private:
    static Model Make(const std::string& kind);
};

// Shows the character at start; V plays "victory".
class CharacterPreviewKeys final : public Engine::Component {
public:
    Engine::Ref<Simple3DView> preview;
    Engine::Ref<Engine::Text> caption;

protected:
    void Start() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    int victories = 0;
};

} // namespace Game::Presentation::Preview::Dev
