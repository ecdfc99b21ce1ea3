#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Main/MainScene.h"
#include "Game/UI/Elements/Speech/CharacterSpeechPanel.h"
#include "Game/UI/Elements/Speech/ObjectSpeechManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

using MainUISpeechTest = TestSupport::RuntimeTest;

// The barks of the rooms and the lessons go through the speech manager: the main UI carries it with its bubbles,
// under everything else of it, or every bark is an error and nothing shows.
TEST_F(MainUISpeechTest, TheMainUIsBubblesShowABarkUnderEverythingElse)
{
    TestSupport::LogCapture log;
    Game::MainScene::BuildMainUI(*runtime->Scenes().ActiveScene());
    Engine::GameObject& speaker = *runtime->Scenes().ActiveScene()->CreateGameObject("Speaker");

    Game::Elements::ObjectSpeechManager::Singleton().ShowSpeech(&speaker.GetTransform(), 2.0f, "Здесь что-то есть.");

    const Game::Elements::CharacterSpeechPanel* bubble =
        Game::Elements::ObjectSpeechManager::Singleton().SpeechOf(&speaker.GetTransform());
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->text);
    EXPECT_EQ(bubble->text->GetText(), "Здесь что-то есть.");
    EXPECT_EQ(bubble->GetTransform().Parent(), &Engine::GameObject::Find("MainUI/Speech/Bubbles")->GetTransform());
    EXPECT_EQ(Engine::GameObject::Find("MainUI/Speech")->GetTransform().GetSiblingIndex(), 0u)
        << "under the HUD and the dialogs";
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "characterSpeechPanelPool"));
}

} // namespace
