/*
 * Checks how a model's renderers change look and how fog settings are read from JSON. The look
 * tests run on a fixture with a two-renderer model: each ApplyEffect returns a handle, Dispose on
 * that handle ends the look, and Shown reduces what the renderers carry to one name to compare.
 * They cover overlapping looks, the outline colour, a look with no material and handles ended
 * twice or too late. The fog tests need no runtime and go straight from JSON text to the values
 * read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Material.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Presentation/Looks/FogStateData.h"
#include "Game/Presentation/Looks/ShaderEffects.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Game::Subsystems::ShaderEffects;

std::shared_ptr<Engine::Material> Named(const char* name)
{
    auto material = std::make_shared<Engine::Material>();
    material->SetName(name);
    return material;
}

// A model of two renderers with a default look and the looks "stone" and "ghost".
class ShaderEffectsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject* model = Engine::GameObject::Create("Model");
        for (const char* part : {"Body", "Head"}) {
            auto* renderer =
                Engine::GameObject::Create(part, model->GetTransform())->AddComponent<Engine::ShapeRenderer>();
            renderers.push_back(renderer);
        }
        // The component is added with its fields unset, so the renderers, the default and the
        // looks are filled in first and Restore is called last.
        effects = model->AddComponent<ShaderEffects>();
        for (auto* renderer : renderers) effects->renderers.emplace_back(renderer);
        effects->defaultMaterial = Named("default");
        effects->materials = {{"stone", Named("stone")}, {"ghost", Named("ghost")}};
        effects->Restore();
    }
    // The look every renderer shows, or "mixed".
    std::string Shown() const
    {
        std::string shown;
        for (auto* renderer : renderers) {
            // A renderer without a material counts as "none", so a bare model can be told from one
            // showing the default. A name such as "stone (Instance)" is cut at the suffix to
            // "stone"; without the suffix, find returns npos and the whole name is kept.
            const std::string name = renderer->SharedMaterial() ? renderer->SharedMaterial()->Name() : "none";
            // A renderer that made its own copy for the outline shows "<look> (Instance)".
            const std::string look = name.substr(0, name.find(" (Instance)"));
            if (!shown.empty() && shown != look) return "mixed";
            shown = look;
        }
        return shown;
    }

    // Plain pointers into the model, which owns its components; neither these nor effects are used
    // once a test has destroyed the model.
    std::vector<Engine::ShapeRenderer*> renderers;
    ShaderEffects* effects = nullptr;
};

TEST_F(ShaderEffectsTest, TheLatestLiveLookShowsWhicheverOrderTheyEnd)
{
    struct Case {
        const char* name;
        bool firstEndsFirst;
        const char* afterOneEnds;
    };
    // Ending stone first leaves ghost on show, as ghost is the later look; ending ghost first
    // falls back to stone, which is still live. Both orders finish at the default, so the second
    // round starts from the same state as the first.
    for (const Case& c : {Case{"in order", true, "ghost"}, Case{"reversed", false, "stone"}}) {
        auto stone = effects->ApplyEffect("stone");
        EXPECT_EQ(Shown(), "stone") << c.name;
        auto ghost = effects->ApplyEffect("ghost");
        EXPECT_EQ(Shown(), "ghost") << c.name;
        (c.firstEndsFirst ? stone : ghost)->Dispose();
        EXPECT_EQ(Shown(), c.afterOneEnds) << c.name;
        (c.firstEndsFirst ? ghost : stone)->Dispose();
        EXPECT_EQ(Shown(), "default") << c.name;
        EXPECT_EQ(effects->CurrentEffect(), "") << c.name;
    }
}

TEST_F(ShaderEffectsTest, TheOutlineColourSurvivesEveryChangeOfLook)
{
    effects->SetOulineColor(Engine::Color::Red());
    // Fetches the material anew at each call, because a change of look may give the renderer
    // another one and a kept pointer would go on reading the old.
    auto outline = [&] { return renderers[1]->SharedMaterial()->GetColor(ShaderEffects::OutlineColorProperty); };
    EXPECT_EQ(outline(), Engine::Color::Red());
    auto stone = effects->ApplyEffect("stone");
    EXPECT_EQ(outline(), Engine::Color::Red());
    effects->Restore();
    EXPECT_EQ(outline(), Engine::Color::Red());
    // The shared looks themselves are never written.
    EXPECT_NE(effects->materials[0].Material->GetColor(ShaderEffects::OutlineColorProperty), Engine::Color::Red());
}

TEST_F(ShaderEffectsTest, ALookWithoutAMaterialLeavesTheRenderersBare)
{
    // "frozen" is not in the fixture's list, yet ApplyEffect still returns a handle that has to be
    // ended to bring the default back.
    auto unknown = effects->ApplyEffect("frozen");
    EXPECT_EQ(Shown(), "none");
    unknown->Dispose();
    EXPECT_EQ(Shown(), "default");
}

TEST_F(ShaderEffectsTest, ASecondOrLateEndIsANoteAndChangesNothing)
{
    TestSupport::LogCapture logs;
    auto stone = effects->ApplyEffect("stone");
    auto ghost = effects->ApplyEffect("ghost");
    ghost->Dispose();
    EXPECT_NO_THROW(ghost->Dispose());
    EXPECT_EQ(Shown(), "stone");
    // Only stone is still counted, so the second Dispose of ghost did not take another look's
    // entry with it.
    EXPECT_EQ(effects->LiveSubscriptions(), 1u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "the look ghost was ended already"));

    // The stone handle now outlives its model. Only the handle and the log are used from here on,
    // since effects points into the destroyed object.
    Engine::Object::DestroyImmediate(&effects->GetGameObject());
    EXPECT_NO_THROW(stone->Dispose());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "the model of the look stone is gone"));
}

TEST(FogStateDataTest, ANewFogIsExponentialAndAReadOneTakesItsValues)
{
    Game::ScriptableFogStateData fog;
    EXPECT_EQ(fog.Mode(), Engine::FogMode::Exponential);
    fog.Deserialize(nlohmann::json::parse(
        R"({"color": [10, 20, 30, 255], "mode": "linear", "density": 0.5, "linearStart": 4, "linearEnd": 40})"));
    // Reading through a copy covers both Deserialize and InitFromData; linear differs from the
    // exponential default, so a mode lost in either step would show.
    Game::ScriptableFogStateData copy;
    copy.InitFromData(fog);
    EXPECT_EQ(copy.Mode(), Engine::FogMode::Linear);
    EXPECT_EQ(copy.Color().g, 20);
    EXPECT_FLOAT_EQ(copy.Density(), 0.5f);
    EXPECT_FLOAT_EQ(copy.LinearStart(), 4.0f);
    EXPECT_FLOAT_EQ(copy.LinearEnd(), 40.0f);
}

TEST(FogStateDataTest, ValuesOfTheWrongKindAreRefused)
{
    // In turn: an unknown mode, a colour of three channels, a channel above 255, text for a
    // number, a number beyond the range of float (about 3.4e38) and an array in place of an
    // object. Each text is valid JSON, so the exception has to come from Deserialize and not from
    // the parser.
    for (const char* text : {R"({"mode": "thick"})", R"({"color": [1, 2, 3]})", R"({"color": [1, 2, 3, 300]})",
                             R"({"density": "a lot"})", R"({"linearEnd": 1e60})", "[]"}) {
        Game::ScriptableFogStateData fog;
        EXPECT_THROW(fog.Deserialize(nlohmann::json::parse(text)), Game::ArgumentException) << text;
    }
}

} // namespace
