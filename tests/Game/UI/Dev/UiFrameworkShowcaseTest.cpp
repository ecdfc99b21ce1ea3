/*
 * Lets the UI framework showcase run by itself and checks it at fixed times: a message box working
 * through its queue, and rounds of flying messages. RunTo takes a time since the start, not a
 * duration, so a call with an earlier time would run no frames. The second test reads one
 * description twice, with its markup and stripped of it.
 */
#include <gmock/gmock.h>

#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Text.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/UiFrameworkShowcase.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Dev::UiFrameworkShowcase;

class UiFrameworkShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        UiFrameworkShowcase::Register(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadScene(UiFrameworkShowcase::sceneName));
        Frame(0.0f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // Frames of 1/60 s up to `seconds` since the start.
    void RunTo(double seconds)
    {
        while (Engine::Time::SinceStart() + 1e-9 < seconds) Frame(1.0f / 60);
    }
    Game::SceneSimpleInfoWindow& Box() { return Game::SimpleInfoWindowSingleton::Component(); }
    // The views are looked up by name, FlyingMessage0 upwards, one for each message text; a view
    // that is missing or inactive adds nothing.
    int InFlight()
    {
        int count = 0;
        for (std::size_t i = 0; i < UiFrameworkShowcase::MessageTexts().size(); ++i) {
            Engine::GameObject* view = Engine::GameObject::Find("FlyingMessage" + std::to_string(i));
            count += view && view->ActiveSelf();
        }
        return count;
    }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(UiFrameworkShowcaseTest, ItsFirstSecondsShowTheQueuedMessagesInTurnAndMessagesInFlight)
{
    LogCapture log;
    RunTo(0.5);
    ASSERT_TRUE(Box().IsActiveSelfGO());
    EXPECT_EQ(Box().CurrentModel()->Title, "Кристаллы");
    // The message on display is not counted: one shown and three waiting make the four titles this
    // test meets.
    EXPECT_EQ(Box().WaitingCount(), 3u);
    RunTo(1.2);
    EXPECT_EQ(Box().CurrentModel()->Title, "Рейтинг арены");
    EXPECT_EQ(Box().GetParts().numberTypeText_Default->GetText(), "250");
    RunTo(2.0);
    EXPECT_EQ(Box().CurrentModel()->Title, "Подарок");
    EXPECT_TRUE(Box().GetParts().congratulationContent->ActiveSelf());
    EXPECT_EQ(InFlight(), 7) << "the second round is mid-flight";
    // The gift's sender is another player: the name shows with its tags as written.
    EXPECT_EQ(Engine::TextMarkup::Strip(Box().CurrentCommonElements()->MessageText()->GetText()),
              "Подарок от <b>xX_Slayer_Xx</b>!");
    RunTo(3.0);
    EXPECT_EQ(Box().CurrentModel()->Title, "<color=red>Ошибка</color>");
    EXPECT_TRUE(Box().IsOnlyYesEnabled());
    EXPECT_EQ(Box().WaitingCount(), 0u);
    // The second round was in flight at 2 s; by 3 s a third has been counted.
    EXPECT_EQ(Engine::GameObject::Find("UiFramework")->GetComponent<UiFrameworkShowcase>()->MessageRounds(), 3);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

TEST_F(UiFrameworkShowcaseTest, TheDescriptionColoursItsNames)
{
    Engine::GameObject* text = Engine::GameObject::Find("Text");
    ASSERT_NE(text, nullptr);
    const std::string description = text->GetComponent<Engine::Text>()->GetText();
    // The raw string must hold colour tags; without this check the stripped comparison would also
    // pass on plain text.
    EXPECT_THAT(description, testing::HasSubstr("<#"));
    EXPECT_EQ(Engine::TextMarkup::Strip(description), "ПЁС применяет Укус: 18 урона и шанс 25% оглушить цель.");
}

} // namespace
} // namespace TestSupport
