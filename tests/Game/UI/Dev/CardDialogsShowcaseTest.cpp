/*
 * Loads the card dialogs showcase scene from the shipped resources, lets it run for a while, then
 * clicks its buttons and reads the dialogs back from the object tree by path. The fixture
 * registers the scene before loading it and runs one zero-length frame; after that the test itself
 * moves time forward. The user and the singletons outlive the runtime, so the fixture clears them
 * by hand.
 */
#include <gtest/gtest.h>

#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/CardDialogsShowcase.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

class CardDialogsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Dev::CardDialogsShowcase::Register(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadScene(Game::Dev::CardDialogsShowcase::sceneName));
        Frame(0.0f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::UserHolder::ResetUser();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // A path that finds nothing gives a placeholder, so a failed comparison shows that the object
    // was absent and not just its text. The object found must carry a Text.
    static std::string TextAt(const char* path)
    {
        auto* object = Engine::GameObject::Find(path);
        return object ? object->GetComponent<Engine::Text>()->GetText() : std::string("<none>");
    }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(CardDialogsShowcaseTest, TheSkillDialogOpensOnTheShippedContentAndTheButtonsOpenTheOthers)
{
    // Thirty frames of 1/30 s, about one second, for the first dialog to open without a click.
    for (int i = 0; i < 30; ++i) Frame(1.0f / 30);
    auto* skill = Engine::GameObject::Find("CardDialogs/Dialogs/SkillDialog");
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->ActiveSelf());
    // The first shipped special card with its shipped name and description.
    EXPECT_EQ(TextAt("CardDialogs/Dialogs/SkillDialog/Panel/Title"), "Первая помощь");
    EXPECT_NE(TextAt("CardDialogs/Dialogs/SkillDialog/Panel/Description").find("Особая карта"), std::string::npos);

    Engine::GameObject::Find("CardDialogs/Buttons/Ability")->GetComponent<Engine::Button>()->Click();
    Frame(1.0f / 30);
    auto* ability = Engine::GameObject::Find("CardDialogs/Dialogs/AbilityInfoDialog");
    ASSERT_NE(ability, nullptr);
    EXPECT_TRUE(ability->ActiveSelf());
    // GetText returns the string with its markup, so the colour tag itself can be searched for.
    EXPECT_NE(TextAt("CardDialogs/Dialogs/AbilityInfoDialog/Panel/Characteristics").find("<color=white>"),
              std::string::npos);

    Engine::GameObject::Find("CardDialogs/Buttons/Stars")->GetComponent<Engine::Button>()->Click();
    Frame(1.0f / 30);
    EXPECT_TRUE(Engine::GameObject::Find("CardDialogs/Dialogs/CharacterStatsInfoDialog")->ActiveSelf());
    EXPECT_EQ(TextAt("CardDialogs/Dialogs/CharacterStatsInfoDialog/Panel/UpgradePanel/UpgradeButton/Text"), "Улучшить");
}

} // namespace
} // namespace TestSupport
