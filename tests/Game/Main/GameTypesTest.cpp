/*
 * Checks that registering the game's types on a runtime lets object templates name the game's
 * components and fill their settings. Each test hands JSON text to the fixture, which parses it
 * into a description, wraps that in a template and instantiates it. The results are then judged
 * either on the live components or by the message of the exception. Registration happens in the
 * fixture's setup, before a test can build anything.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Main/GameTypes.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Presentation/Scene/DoubleTap.h"
#include "Support/EngineTestSupport.h"

namespace {

class GameTypesTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::GameTypes::Register(*runtime);
    }
    Engine::GameObject& Build(const std::string& json)
    {
        // The list keeps a reference to each template until the fixture goes, because the caller
        // gets only the built object. Bad JSON or bad settings throw out of here, which the
        // failure test relies on.
        kept.push_back(std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json))));
        return kept.back()->Instantiate();
    }
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
};

TEST_F(GameTypesTest, TheBattlePresentationsComponentsAreKnownToTemplates)
{
    for (const char* type :
         {"ShaderEffects", "DoubleTap", "Rotate", "WaveGen", "BezierCurveWave", "WorldCanvasStatusAligner",
          "CharacterStatus", "WorldCanvasCharacterStatus", "AnimatorHelper", "CharacterViewDebug", "BezierCurve",
          "ObservablePointerClickTrigger", "ObjectAnimations", "BoxCollider"})
        EXPECT_TRUE(runtime->Types().Contains(type)) << type;
}

TEST_F(GameTypesTest, ACharactersLooksComeFromItsTemplate)
{
    Engine::GameObject& model = Build(R"({"name": "Model", "components": [
        {"type": "ShaderEffects", "settings": {
            "renderers": [{"ref": "Body", "component": "ShapeRenderer"}],
            "defaultMaterial": {"color": "#FFFFFF"},
            "materials": [{"name": "frozen", "material": {"color": "#80C0FF"}}]}},
        {"type": "DoubleTap", "settings": {"timeLimit": 0.3}}],
        "children": [{"name": "Body", "components": [{"type": "ShapeRenderer"}]}]})");
    auto* looks = model.GetComponent<Game::Subsystems::ShaderEffects>();
    ASSERT_NE(looks, nullptr);
    ASSERT_EQ(looks->renderers.size(), 1u);
    ASSERT_EQ(looks->materials.size(), 1u);
    // The effect lasts as long as the subscription. Applying "frozen" puts the first material on
    // Body's renderer, and disposing puts the default material back.
    auto subscription = looks->ApplyEffect("frozen");
    EXPECT_EQ(looks->renderers[0]->SharedMaterial(), looks->materials[0].Material);
    subscription->Dispose();
    EXPECT_EQ(looks->renderers[0]->SharedMaterial(), looks->defaultMaterial);
    EXPECT_FLOAT_EQ(model.GetComponent<Game::Presentation::DoubleTap>()->timeLimit, 0.3f);
}

TEST_F(GameTypesTest, BadLookAndTapSettingsFailNamingTheirPlace)
{
    struct Case {
        const char* components;
        const char* place;
    };
    // Each entry breaks one setting and gives the path the message must contain: a list index such
    // as renderers[0], a field within an entry, an unknown key, or a value out of range such as a
    // time limit of 0.
    for (const Case& c : std::vector<Case>{
             {R"({"type": "ShaderEffects", "settings": {"renderers": [{"ref": "Body"}]}})", "renderers[0]"},
             {R"({"type": "ShaderEffects", "settings": {"materials": [{"material": {}}]}})", "materials[0].name"},
             {R"({"type": "ShaderEffects", "settings": {"materials": [{"name": "x"}]}})", "materials[0].material"},
             {R"({"type": "ShaderEffects", "settings": {"look": 1}})", "look"},
             {R"({"type": "DoubleTap", "settings": {"timeLimit": 0}})", "timeLimit"}}) {
        try {
            // Body has no components here, so the first case's reference finds the child but no
            // renderer on it.
            Build(std::string(R"({"name": "Model", "components": [)") + c.components +
                  R"(], "children": [{"name": "Body"}]})");
            // Reached only when the template accepted the settings. The failure is recorded
            // without ending the loop, so the remaining cases still run.
            ADD_FAILURE() << c.components << " was taken";
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.place)) << e.what();
        }
    }
}

} // namespace
