#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {
class BoxCollider;
class GameObject;
class Material;
class Scene;
class SceneManager;
class Transform;
} // namespace Engine

// Small components of the developers' test scenes; none of them runs in the game's own scenes.
namespace Game::Tests {

// Loads the lightmap pairs of one room of a test level: "Lightmaps/level1/Room1/Lightmap-<n>_comp_dir" and
// "..._comp_light", n from 0 until the first missing directional map.
class TestLoadRoom final : public Engine::Component {
public:
    // Set in the editor, and not read.
    std::string LightmapDirectory;
    std::vector<Engine::LightmapData> lightmaps;

    void LoadLightmaps();
    void LoadRoom() {}
};

// Gives each delimiter view under its container, in hierarchy order, as many ticks as its index.
class TestProgressbarDelimiters final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> delimitersContainer;

protected:
    void Start() override;
};

// Logs the taps on its object.
class TouchTest final : public Engine::Component, public Engine::IPointerClick {
public:
    Engine::Ref<Engine::GameObject> selectionEffect;
    int hex[2] = {0, 0};

    // The object's collider, found once.
    Engine::BoxCollider* Collider();
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnMouseUpDoor();
    void InitTouches() {}

private:
    Engine::Ref<Engine::BoxCollider> collider;
};

// A note for whoever opens the scene.
class Note final : public Engine::Component {
public:
    std::string title = "Note title";
    std::string note = "Your note here!";
};

// Kept for the scenes that carry it: nothing of its own.
// kept-empty: TestCompression has no behaviour.
class TestCompression final : public Engine::Component {};

// The fog example: every frame the fog material takes the values, which the panel's sliders set.
// kept-name: exampleSceneScript, lower-case on purpose.
class exampleSceneScript final : public Engine::Component {
public:
    struct Row {
        const char* label;
        float& (*value)(exampleSceneScript&);
        float max;
    };
    // The panel's rows, from the top: label, value, the slider's range from 0.
    static const std::vector<Row>& Rows();

    float scale = 0.6f;
    float intensity = 0.8f;
    float alpha = 0.45f;
    float alphasub = 0.05f;
    float pow = 1.2f;
    Engine::Color color{1.0f, 0.95f, 0.9f, 1.0f};
    std::shared_ptr<Engine::Material> fogMaterial;

protected:
    void Start() override;
    void Update() override;

private:
    void BuildPanel();
};

// The developers' scene "Dev/TestScripts": markers of the test helpers, progress bars with 0, 1, 2, ... ticks,
// and the fog example's panel of sliders over a fogged quad.
class TestScriptsScene {
public:
    static constexpr const char* sceneName = "Dev/TestScripts";
    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

} // namespace Game::Tests
