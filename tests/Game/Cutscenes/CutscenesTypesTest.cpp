#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Game/Cutscenes/CutscenesTypes.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using Game::Cutscenes::SimpleCutsceneLogic::SimpleCutscene;

class CutscenesTypesTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Cutscenes::RegisterCutscenes(*runtime);
    }
    Engine::GameObject& Build(const std::string& settings)
    {
        const std::string json = R"({"name": "Cutscene", "children": [{"name": "Visuals"}, {"name": "Points"}],
            "components": [{"type": "Director", "settings": {"playOnAwake": false}},
            {"type": "SimpleCutscene", "settings": {)" +
                                 settings + "}}]}";
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        templates.push_back(made);
        return made->Instantiate();
    }
    static constexpr const char* complete = R"("mainPlayable": {"ref": ".", "component": "Director"},
        "visualContainer": {"ref": "Visuals"}, "pointsContainer": {"ref": "Points"})";
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

TEST_F(CutscenesTypesTest, ACutsceneReadsItsDirectorContainersAndStub)
{
    Engine::GameObject& object = Build(
        std::string(complete) + R"(, "simulationTicks": 4, "stub_MyPets": ["pet_a", "pet_b"], "editModeDelay": 1)");
    auto* cutscene = object.GetComponent<SimpleCutscene>();
    ASSERT_NE(cutscene, nullptr);
    EXPECT_NE(cutscene->MainPlayable(), nullptr);
    EXPECT_EQ(cutscene->visualContainer->GetGameObject().Name(), "Visuals");
    EXPECT_EQ(cutscene->SimulationTicks(), 4);
    EXPECT_THAT(cutscene->stub_MyPets, ::testing::ElementsAre("pet_a", "pet_b"));
    EXPECT_FLOAT_EQ(cutscene->editModeDelay, 1.0f);
}

TEST_F(CutscenesTypesTest, BrokenCutscenesFailNamingThePlace)
{
    struct Case {
        std::string settings;
        std::string place;
    };
    const std::vector<Case> cases{
        {R"("visualContainer": {"ref": "Visuals"}, "pointsContainer": {"ref": "Points"})", "mainPlayable"},
        {R"("mainPlayable": {"ref": ".", "component": "Director"}, "pointsContainer": {"ref": "Points"})",
         "visualContainer"},
        {R"("mainPlayable": {"ref": ".", "component": "Director"}, "visualContainer": {"ref": "Visuals"})",
         "pointsContainer"},
        {std::string(complete) + R"(, "simulationTicks": 0)", "simulationTicks"},
        {std::string(complete) + R"(, "editModeDelay": -1)", "editModeDelay"},
        {std::string(complete) + R"(, "stub_MyPets": "pet_a")", "stub_MyPets"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(TestSupport::FailsNaming([&] { Build(c.settings); }, c.place)) << "the failure names " << c.place;
}

} // namespace
