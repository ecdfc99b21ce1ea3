#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Preview/Dev/CharacterPreviewShowcase.h"
#include "Game/Presentation/Preview/Simple3DView.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Playables::ObjectAnimations;
using Game::Presentation::Preview::Simple3DView;

class CharacterPreviewShowcaseTest : public TestSupport::RuntimeTest {
protected:
    // The shipped characters carry the timelines' and the presentation's components.
    void SetUp() override
    {
        TestSupport::RuntimeTest::SetUp();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Presentation::PresentationTypes::Register(*runtime);
    }
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
};

TEST_F(CharacterPreviewShowcaseTest, AShippedCharacterCyclesAndVPlaysVictory)
{
    Game::Presentation::Preview::Dev::CharacterPreviewShowcase::Register(runtime->Scenes());
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene("Dev/CharacterPreview"), nullptr);
    Frame(1.0f / 60.0f);
    Simple3DView& preview = Simple3DView::Singleton();
    ASSERT_TRUE(preview.HasCharacter());
    ObjectAnimations& character = *preview.Character();
    EXPECT_EQ(character.GetGameObject().Name(), "un_wolf");
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(character.CurrentAnimationName(), "idle_collection_begin");
    std::vector<std::string> played;
    auto started = character.AnimationStarted().Subscribe(
        [&](ObjectAnimations& animations) { played.push_back(animations.CurrentAnimationName()); });
    for (int i = 0; i < 240; ++i) Frame(1.0f / 60.0f);
    Engine::Input::Queue().Press(Engine::Key::V);
    for (int i = 0; i < 120; ++i) Frame(1.0f / 60.0f);
    EXPECT_THAT(played, testing::IsSupersetOf({"idle_collection", "victory"}));
    EXPECT_EQ(Engine::GameObject::Find("Canvas/Caption")->GetComponent<Engine::Text>()->GetText(),
              "V plays \"victory\" (played 1)");
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, ""));
    EXPECT_FALSE(log.Contains(Engine::LogType::Exception, ""));
}

} // namespace
