/*
 * Carries out the small test components and builds the "Dev/TestScripts" scene that shows some of
 * them. The builder sets up the light, camera, fogged quad, markers and canvas, then adds two
 * scripts that act on their own start: one hands tick counts to the bars, the other builds its
 * slider panel. From then on data flows from a slider into a field of the fog script, and from the
 * field into the fog material on the next update. The lightmap loader and the tap logger take no
 * part in that scene.
 */
#include "Game/Presentation/Dev/Tests/SmallTestScripts.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/World/Light.h"
#include "Engine/World/Primitives.h"
#include "Game/Presentation/Dev/Tests/MyScript.h"
#include "Game/Presentation/Dev/Tests/TestHelpers.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace {

Logger& ScriptsLogger()
{
    return Logger::Create("TestScripts");
}

constexpr const char* lightmapsFolder = "Lightmaps/level1/";
constexpr const char* lightmapsRoom = "Room1";

// Looks the path up before loading, so a file that is not there gives null. LoadLightmaps relies
// on that null to find the end of its numbered series.
std::shared_ptr<const Engine::Texture> LoadIfThere(const std::string& path)
{
    if (!Engine::Resources::Locate(path, "")) return nullptr;
    return Engine::Texture2D::FromResource(path);
}

// A box `width` by `height` whose top-left corner is `x`, `y` pixels from the canvas's top-left corner.
Engine::RectTransform& FromTopLeft(Engine::GameObject& object, float x, float y, float width, float height)
{
    auto* rect = object.GetOrAddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({width, height});
    // The pivot is the centre, so half the size is added to reach it, and y is negated because the
    // anchor is the top edge. A box at 200, 25 of 100 by 30 gets the position 250, -40.
    rect->SetAnchoredPosition({x + width / 2.0f, -y - height / 2.0f});
    return *rect;
}

} // namespace

// Clears the list first, so a repeated call replaces the pairs instead of adding to them. The
// directional map alone decides where the series ends: with maps 0 and 1 present, the lookup of 2
// stops the loop with two pairs. A gap in the numbers hides whatever follows it, while a missing
// light map just leaves a null beside its directional map.
void TestLoadRoom::LoadLightmaps()
{
    lightmaps.clear();
    for (int n = 0;; ++n) {
        const std::string room = std::string(lightmapsFolder) + lightmapsRoom + "/";
        const std::string directional = room + fmt::format("Lightmap-{0}_comp_dir.png", n);
        ScriptsLogger().Log("Directory = " + directional);
        auto dir = LoadIfThere(directional);
        if (!dir) break;
        lightmaps.push_back({LoadIfThere(room + fmt::format("Lightmap-{0}_comp_light.png", n)), std::move(dir)});
    }
}

void TestProgressbarDelimiters::Start()
{
    Engine::Transform* container = delimitersContainer.Get();
    // Without a container the bars keep the ticks they were built with.
    if (!container) return;
    int index = 0;
    // The index grows by one per view found, so the counts follow the order of the search:
    // inserting a bar in the middle shifts the counts of the bars after it.
    for (auto* view : container->GetGameObject().GetComponentsInChildren<Elements::ProgressbarDelimiters>(true))
        view->Refresh(Elements::ProgressbarDelimiters::Model{index++});
}

// The search is repeated as long as the reference is empty, so a collider added after the first
// call is still found. Returns null when the object has none.
Engine::BoxCollider* TouchTest::Collider()
{
    if (!collider) collider = Engine::Ref<Engine::BoxCollider>(GetGameObject().GetComponent<Engine::BoxCollider>());
    return collider.Get();
}

void TouchTest::OnPointerClick(Engine::PointerEventData& data)
{
    (void)data;
    ScriptsLogger().Log("OnPoinerClick");
}

void TouchTest::OnMouseUpDoor()
{
    ScriptsLogger().Log("Touch onject");
}

// Each row reaches its field through a lambda without captures, stored as a plain function
// pointer. The table therefore belongs to no instance and is built once for all of them. The same
// accessor gives the slider its start value and later takes its changes. A new row for a plain
// number also needs its own line in Update, or its slider moves without any effect on the fog.
const std::vector<exampleSceneScript::Row>& exampleSceneScript::Rows()
{
    static const std::vector<Row> rows{
        {"Scale", [](exampleSceneScript& s) -> float& { return s.scale; }, 5.0f},
        {"Intensity", [](exampleSceneScript& s) -> float& { return s.intensity; }, 1.0f},
        {"Alpha", [](exampleSceneScript& s) -> float& { return s.alpha; }, 2.5f},
        {"AlphaSub", [](exampleSceneScript& s) -> float& { return s.alphasub; }, 1.0f},
        {"Pow", [](exampleSceneScript& s) -> float& { return s.pow; }, 4.0f},
        {"Red", [](exampleSceneScript& s) -> float& { return s.color.r; }, 1.0f},
        {"Green", [](exampleSceneScript& s) -> float& { return s.color.g; }, 1.0f},
        {"Blue", [](exampleSceneScript& s) -> float& { return s.color.b; }, 1.0f},
    };
    return rows;
}

void exampleSceneScript::Start()
{
    BuildPanel();
}

// Copies the fields whether or not they changed, so a value set by other code reaches the material
// in the same way as a slider's. The property names have to match those of the material's shader.
// Without a material nothing is written, though the sliders still change the fields.
void exampleSceneScript::Update()
{
    Engine::Material* fog = fogMaterial.get();
    if (!fog) return;
    fog->SetFloat("_Scale", scale);
    fog->SetFloat("_Intensity", intensity);
    fog->SetFloat("_Alpha", alpha);
    fog->SetFloat("_AlphaSub", alphasub);
    fog->SetFloat("_Pow", pow);
    // The rows cover red, green and blue, so the sliders leave the colour's alpha at its starting
    // 1.
    fog->SetColor("_Color", color);
}

// The panel is retained widgets standing where an on-screen GUI would draw them each frame: a canvas of screen
// pixels, a label at x 25 and a slider at x 200 per row, 25 pixels apart from y 25.
void exampleSceneScript::BuildPanel()
{
    // Parented to the script's own transform, so the panel belongs to the object that carries the
    // script.
    Engine::GameObject& panel = *Engine::GameObject::Create("FogPanel", GetTransform());
    panel.AddComponent<Engine::RectTransform>();
    panel.AddComponent<Engine::Canvas>()->SetSortingOrder(100);
    panel.AddComponent<Engine::CanvasRaycaster>();
    // The listeners hold this reference instead of a bare `this` and look it up at call time, so a
    // slider event that comes after the script is gone changes nothing.
    const Engine::Ref<exampleSceneScript> self(this);
    float y = 25.0f;
    for (const Row& row : Rows()) {
        Engine::GameObject& label = *Engine::GameObject::Create(row.label, panel.GetTransform());
        FromTopLeft(label, 25.0f, y, 100.0f, 30.0f);
        auto* text = label.AddComponent<Engine::Text>();
        text->SetFontSize(18.0f);
        text->SetText(row.label);

        Engine::GameObject& bar = *Engine::GameObject::Create(std::string(row.label) + "Slider", panel.GetTransform());
        FromTopLeft(bar, 200.0f, y, 100.0f, 30.0f);
        bar.AddComponent<Engine::Image>()->SetColor({0.2f, 0.2f, 0.2f, 0.8f});
        auto* slider = bar.AddComponent<Engine::Slider>();
        Engine::GameObject& fill = *Engine::GameObject::Create("Fill", bar.GetTransform());
        auto* fillRect = fill.AddComponent<Engine::RectTransform>();
        // Anchors from corner to corner with no extra size make the fill cover the whole bar
        // before the slider takes charge of it.
        fillRect->SetAnchorMin({0.0f, 0.0f});
        fillRect->SetAnchorMax({1.0f, 1.0f});
        fillRect->SetSizeDelta({0.0f, 0.0f});
        fill.AddComponent<Engine::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1.0f});
        slider->SetFillRect(fill.GetComponent<Engine::RectTransform>());
        // The range goes in before the value, so that a start such as pow's 1.2 is set against the
        // row's own maximum of 4. The value is set silently because it was just read from the
        // field it would be written to.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(row.max);
        slider->SetValueWithoutNotify(row.value(*this));
        // The accessor is captured by value: it is a small pointer, and the listener then does not
        // depend on the loop's `row`.
        slider->OnValueChanged().AddListener([self, value = row.value](float v) {
            if (exampleSceneScript* alive = self.Get()) value(*alive) = v;
        });
        // Boxes are 30 high but 25 apart, so neighbours overlap by 5 pixels. The eighth row starts
        // at y 200 and ends at 230.
        y += 25.0f;
    }
}

namespace {

// Five bars, each with ten ticks to give; the test script hands them 0, 1, 2, 3 and 4.
void BuildDelimiterBars(Engine::GameObject& root)
{
    Engine::GameObject& bars = *Engine::GameObject::Create("Delimiters", root.GetTransform());
    FromTopLeft(bars, 60.0f, 1300.0f, 960.0f, 500.0f);
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject& bar = *Engine::GameObject::Create(fmt::format("Bar{0}", i), bars.GetTransform());
        // Bars are placed relative to their parent at y 0, 100, 200, 300 and 400, so the last one
        // ends at 440, within the parent's height of 500.
        FromTopLeft(bar, 0.0f, 100.0f * static_cast<float>(i), 960.0f, 40.0f);
        bar.AddComponent<Engine::Image>()->SetColor(*Engine::Color::FromHex("#3D6E9C"));
        auto* ticks = bar.AddComponent<Engine::HorizontalLayout>();
        // The layout neither sets nor stretches the width of its children, so the ticks keep their
        // own 4 pixels and gather in the middle of the bar.
        ticks->SetChildControlWidth(false);
        ticks->SetChildForceExpandWidth(false);
        ticks->SetChildAlignment(Engine::LayoutAlignment::MiddleCenter);
        for (int t = 0; t < 10; ++t) {
            Engine::GameObject& tick = *Engine::GameObject::Create(fmt::format("Tick{0}", t), bar.GetTransform());
            tick.AddComponent<Engine::RectTransform>()->SetSizeDelta({4.0f, 36.0f});
            tick.AddComponent<Engine::Image>()->SetColor(*Engine::Color::FromHex("#F5C542"));
        }
        bar.AddComponent<Elements::ProgressbarDelimiters>()->delimitersContainer =
            Engine::Ref<Engine::HorizontalOrVerticalLayout>(ticks);
    }
    // The script sits on the root and is pointed at the bars' parent. It is added after the loop,
    // so the bars exist by the time it searches for them.
    root.AddComponent<TestProgressbarDelimiters>()->delimitersContainer =
        Engine::Ref<Engine::Transform>(&bars.GetTransform());
}

} // namespace

void TestScriptsScene::Register(Engine::SceneManager& scenes)
{
    scenes.RegisterBuilder(sceneName, &TestScriptsScene::Build);
}

void TestScriptsScene::Build(Engine::Scene& scene)
{
    UiBuild::EventSystem(scene);
    Engine::GameObject* sun = Engine::GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Engine::Light>();
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(*Engine::Color::FromHex("#1B2430"));
    eye->GetTransform().SetPosition({0.0f, 4.0f, -9.0f});
    eye->GetTransform().SetEulerAngles({12.0f, 0.0f, 0.0f});

    // The fogged quad in the middle, the markers of the helpers on a line in front of it.
    Engine::GameObject& fogged = Engine::Primitives::Create(Engine::PrimitiveType::Quad, "Fog");
    fogged.GetTransform().SetPosition({0.0f, 3.0f, 3.0f});
    fogged.GetTransform().SetLocalScale({7.0f, 1.4f, 1.0f});
    auto* renderer = fogged.GetComponent<Engine::Renderer>();
    // Quad and fog script share this one material object, which is how slider changes show on the
    // quad. If it cannot be loaded, the quad keeps the material it was created with and the
    // script's update does nothing.
    std::shared_ptr<Engine::Material> fog = Engine::Resources::Load<Engine::Material>("Materials/Fog");
    if (fog && renderer) renderer->SetSharedMaterial(fog);

    Engine::GameObject* markers = Engine::GameObject::Create("Markers");
    TestHelpers helpers(*markers);
    const Engine::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0.92f, 0.016f, 1}};
    Engine::Transform& line = helpers.ObjectsContainer(MyScript::MarkersContainerName, false);
    // The markers stand at x -2.4, -0.8, 0.8 and 2.4, even around the centre, with sizes growing
    // from 0.5 to 0.95.
    for (int i = 0; i < 4; ++i)
        helpers.CreateNewMarker({-2.4f + 1.6f * static_cast<float>(i), 1.8f, 0.0f}, &line, fmt::format("marker{0}", i),
                                0.5f + 0.15f * static_cast<float>(i), colors[i]);

    Engine::GameObject& ui = UiBuild::RootCanvas(scene, "TestScriptsUi");
    BuildDelimiterBars(ui);
    Engine::GameObject* script = Engine::GameObject::Create("FogExample");
    script->AddComponent<exampleSceneScript>()->fogMaterial = fog;
    script->AddComponent<Note>()->note = "The sliders set the fog material's values every frame.";
}

} // namespace Game::Tests
