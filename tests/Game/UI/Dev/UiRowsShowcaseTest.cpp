/*
 * Loads the UI rows showcase scene and checks the texts of its widgets, then clicks two of its
 * buttons to open a hint and run a curtain. Objects are reached by path below the UiRows root, and
 * each test loads the scene itself after the fixture has registered it.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/UiRowsShowcase.h"
#include "Game/UI/Widgets/Curtain/ChangeScreenUI.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::UiRowsShowcase;

class UiRowsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        UiRowsShowcase::Register(runtime->Scenes());
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // Returning a reference leaves no room for null, so a missing root or child throws instead;
    // GoogleTest reports that as a failure of the test, with the path in its message.
    static Engine::GameObject& At(const char* path)
    {
        Engine::GameObject* root = Engine::GameObject::Find("UiRows");
        Engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
        if (!found) throw std::runtime_error(std::string("no ") + path);
        return found->GetGameObject();
    }
    static std::string TextAt(const char* path) { return At(path).GetComponent<Engine::Text>()->GetText(); }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(UiRowsShowcaseTest, ItShowsEveryWidgetWithItsTexts)
{
    LogCapture log;
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiRowsShowcase::sceneName));
    for (int i = 0; i < 5; ++i) Frame(0.05f);
    EXPECT_EQ(TextAt("Tabs/Container/Pets/Title"), "Стражи");
    EXPECT_EQ(TextAt("DailyTask/InProgress/Title"), "Проведите боёв на арене: 5");
    // The nickname contains tags of its own; the escaped form is expected, so they are shown as
    // letters rather than applied.
    EXPECT_EQ(TextAt("ArenaRow/Nickname"), Engine::Text::Escape("<color=red><b>Boss</b></color>"));
    EXPECT_EQ(TextAt("StatsNext/Rows/Application/Value1"), "-5");
    EXPECT_EQ(TextAt("Setting/Caption"), "подтверждать покупки");
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty()) << log.Messages(Engine::LogType::Exception).front();
}

TEST_F(UiRowsShowcaseTest, ItsButtonsOpenTheHintAndRunTheCurtain)
{
    ASSERT_TRUE(runtime->Scenes().LoadScene(UiRowsShowcase::sceneName));
    Frame(0.05f);
    At("HintButton").GetComponent<Engine::Button>()->Click();
    // No frame runs between the click and this check, so the handler must open the hint at once.
    EXPECT_TRUE(At("Hint").ActiveSelf());
    EXPECT_EQ(TextAt("Hint/Box/Default/Name"), "Кристаллы");
    At("CurtainButton").GetComponent<Engine::Button>()->Click();
    EXPECT_TRUE(At("Curtain").ActiveSelf());
    // 40 x 0.05 s = 2 s, within which the curtain must finish and switch itself off.
    for (int i = 0; i < 40; ++i) Frame(0.05f);
    EXPECT_FALSE(At("Curtain").ActiveSelf());
}

} // namespace
} // namespace TestSupport
