#pragma once

#include <string>
#include <string_view>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"

namespace Engine {
class Scene;
class SceneManager;
} // namespace Engine

namespace Game::BattleTools {

class DebugTeamsSelectionDialog;

// The team composer on its own, for trying its columns and its file: the composer shown at the start over the
// design data; start, simulate and load dump only log what they would hand over ("Composed start: 2 vs 3,
// cards 1") and show the composer again, so a composition is edited, stored and read back without a battle.
class TeamComposerShowcase final : public Engine::Component {
public:
    Engine::Ref<DebugTeamsSelectionDialog> dialog;

    const std::string& LastHandOver() const { return lastHandOver; }
    void ShowComposer();

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::string lastHandOver;
};

// The scene "Dev/TeamComposer": the composer over the whole screen canvas.
class TeamComposerScene {
public:
    static constexpr std::string_view sceneName = "Dev/TeamComposer";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

} // namespace Game::BattleTools
