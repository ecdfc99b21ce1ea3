#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/World/WorldText.h"
#include "Game/Cutscenes/CutscenesTypes.h"
#include "Game/Cutscenes/SimpleCutscene/SimpleCutscene.h"
#include "Game/Cutscenes/Texts/TranslatedWorldText.h"
#include "Game/Global/Translator.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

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

// A world text that names a key shows the language table's text, also after another language is loaded; a key
// the table lacks shows the translator's visible placeholder.
TEST_F(CutscenesTypesTest, ATranslatedWorldTextShowsItsKeysTextInTheLoadedLanguage)
{
    TestSupport::TempFolder content;
    TestSupport::WriteFile(content.Path() / "Localization" / "LangRU.json", R"({"title": "Письмо"})");
    TestSupport::WriteFile(content.Path() / "Localization" / "LangEN.json", R"({"title": "A letter"})");
    TestSupport::ScopedResourcesRoot root{content.Path()};
    Game::Translator& translator = Game::Translator::Singleton();
    translator.ClearAll();
    translator.Init("RU");
    const auto made = [&](const std::string& key) -> Engine::WorldText& {
        auto description = Engine::ObjectDescription::Parse(nlohmann::json::parse(
            R"({"name": "Title", "components": [{"type": "WorldText", "settings": {"text": "raw"}},
                {"type": "TranslatedWorldText", "settings": {"key": ")" +
            key + R"("}}]})"));
        templates.push_back(std::make_shared<Engine::ObjectTemplate>("test", std::move(description)));
        return *templates.back()->Instantiate().GetComponent<Engine::WorldText>();
    };
    Engine::WorldText& title = made("title");
    Engine::WorldText& missing = made("no_such_key");
    EXPECT_EQ(title.Text(), "Письмо");
    EXPECT_EQ(missing.Text(), "#no_such_key");
    translator.Init("EN");
    EXPECT_EQ(title.Text(), "A letter");
    translator.ClearAll();
    EXPECT_TRUE(TestSupport::FailsNaming([&] { made(""); }, "key"));
}

// The story cutscenes the game ships speak the player's language: every title names a key of the shipped table.
TEST_F(CutscenesTypesTest, TheShippedCutscenesTitlesAreInTheShippedLanguageTable)
{
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    Game::Translator& translator = Game::Translator::Singleton();
    translator.ClearAll();
    translator.Init("RU");
    for (const char* name :
         {"IntroEnterInRoomCutscene", "IntroTableCutscene", "IntroFinalCutscene", "MeetingWithBanditCutscene"}) {
        SCOPED_TRACE(name);
        const auto cutscene = Engine::ObjectTemplate::Load(std::string("Cutscenes/") + name);
        ASSERT_NE(cutscene, nullptr);
        Engine::GameObject& object = cutscene->Instantiate();
        const std::vector<Engine::WorldText*> texts = object.GetComponentsInChildren<Engine::WorldText>(true);
        ASSERT_FALSE(texts.empty());
        for (const Engine::WorldText* text : texts) {
            const auto* translated = text->GetComponent<Game::Cutscenes::TranslatedWorldText>();
            ASSERT_NE(translated, nullptr) << text->Text() << ": words of one language";
            EXPECT_TRUE(translator.ExistKey(translated->Key())) << translated->Key();
            EXPECT_EQ(text->Text(), translator.Translate(translated->Key()));
        }
    }
    translator.ClearAll();
}

} // namespace
