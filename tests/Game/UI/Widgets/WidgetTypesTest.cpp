/*
 * Builds a widget from a JSON template and checks that its references are filled from the named
 * children, or that a left-out reference fails with its place in the message. The fixture
 * registers the widget types with the runtime, and Build parses, wraps and instantiates the
 * description in one step.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UI/Widgets/WidgetTypes.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

class WidgetTypesTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Widgets::WidgetTypes::Register(runtime->Types());
    }
    Engine::GameObject& Build(const std::string& json)
    {
        // The template is kept in the fixture, so it lives on after Build returns the instance;
        // another Build replaces it.
        made = std::make_shared<Engine::ObjectTemplate>("test",
                                                        Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        return made->Instantiate();
    }
    std::shared_ptr<Engine::ObjectTemplate> made;
};

// The %s stands among the widget's settings, so a fragment put there has to end with its own
// comma, and an empty one still leaves valid JSON.
constexpr const char* petTile = R"({"name": "Pet", "components": [{"type": "RectTransform"},
    {"type": "ArenaEnemyUserPet", "settings": {"avatar": {"ref": "Avatar", "component": "Image"}, %s
        "starsText": {"ref": "Stars", "component": "Text"}}}],
  "children": [{"name": "Avatar", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Level", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
               {"name": "Stars", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

std::string PetTile(const std::string& level)
{
    std::string json = petTile;
    // Replaces the two characters of the placeholder.
    json.replace(json.find("%s"), 2, level);
    return json;
}

TEST_F(WidgetTypesTest, ATemplateGivesAWidgetItsParts)
{
    auto* pet = Build(PetTile(R"("levelText": {"ref": "Level", "component": "Text"},)"))
                    .GetComponent<Game::Widgets::ArenaEnemyUserPet>();
    ASSERT_NE(pet, nullptr);
    pet->Display(Game::Widgets::ArenaEnemyUserPet::Model("un_fox", 4, 2));
    // The level 4 given to the model has to arrive in the child named Level, which shows that the
    // reference was resolved to the right text.
    EXPECT_EQ(pet->levelText->GetText(), "4");
}

TEST_F(WidgetTypesTest, ATemplateLackingAReferenceFailsNamingItsPlace)
{
    try {
        // The Level child is still in the template; what is missing is the setting that points to
        // it, and the error must name that setting.
        Build(PetTile(""));
        FAIL() << "loaded";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("settings.levelText"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace TestSupport
