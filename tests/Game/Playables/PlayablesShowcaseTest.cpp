#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/Dev/PlayablesShowcase.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using ::testing::Contains;
using namespace PlayablesTest;

namespace {

class PlayablesShowcaseTest : public PlayablesFixture {
protected:
    void TearDown() override
    {
        PlayablesFixture::TearDown();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // The character stand-in comes from the shipped templates.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

// One lap and a bit: every kind has played, the calls wrote the log and the helper's timeline completed.
TEST_F(PlayablesShowcaseTest, ALapPlaysEveryKindAndTheHelperCompletes)
{
    Game::Playables::Dev::PlayablesShowcase::Register(runtime->Scenes());
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene("Dev/PlayablesShowcase"), nullptr);
    auto* camera = Engine::GameObject::Find("Main Camera")->GetComponent<Engine::Camera>();
    float narrowest = camera->FieldOfView();
    bool markerShown = false;
    for (int i = 0; i < 400; ++i) {
        Frame(1.0f / 60.0f);
        narrowest = std::min(narrowest, camera->FieldOfView());
        if (Engine::GameObject* marker = Engine::GameObject::Find("Marker")) markerShown |= marker->ActiveSelf();
    }
    auto* lines = Engine::GameObject::Find("Canvas/Log")->GetComponent<Game::Playables::Dev::PlayablesShowcaseLog>();
    EXPECT_THAT(lines->Lines(), Contains("lap completed"));
    EXPECT_THAT(lines->Lines(), Contains("turn: completed"));
    EXPECT_EQ(Engine::GameObject::Find("Canvas/HelperPanel/State")->GetComponent<Engine::Text>()->GetText(),
              "Completed");
    EXPECT_LT(narrowest, 40.0f);
    EXPECT_TRUE(markerShown);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());
}

} // namespace
