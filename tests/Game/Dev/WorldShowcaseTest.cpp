#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/WorldDrawing.h"
#include "Game/Dev/WorldShowcase.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Position;
using Game::Dev::WorldShowcase;

class WorldShowcaseTest : public RuntimeTest {
protected:
    WorldShowcase& Load()
    {
        WorldShowcase::Register(runtime->Scenes());
        runtime->AssetsByAddress().Network().SetBytesPerFrame(1 << 20);
        EXPECT_NE(runtime->Scenes().LoadScene(WorldShowcase::sceneName), nullptr);
        return *Engine::GameObject::Find("Showcase")->GetComponent<WorldShowcase>();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Where a hex centre of the board shows on the screen.
    static Engine::Vector2 OnScreen(Position hex)
    {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(WorldShowcase::HexCenter(hex));
        return {p.x, p.y};
    }
    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(WorldShowcaseTest, TheBoardHexesMapBothWays)
{
    EXPECT_NEAR(WorldShowcase::BoardWidth(), 9.46f, 1e-4f);
    EXPECT_NEAR(WorldShowcase::BoardHeight(), 10.426946f, 1e-4f);
    for (int x = 0; x < WorldShowcase::boardSize; ++x)
        for (int y = 0; y < WorldShowcase::boardSize; ++y)
            EXPECT_EQ(WorldShowcase::HexAt(WorldShowcase::HexCenter({x, y})), (Position{x, y}));
    EXPECT_EQ(WorldShowcase::HexAt({20, 0, 0}), std::nullopt);
}

TEST_F(WorldShowcaseTest, CharactersArriveByAddressBehindTheProgressBar)
{
    WorldShowcase& showcase = Load();
    Frames(3);
    EXPECT_EQ(showcase.GetState(), WorldShowcase::State::Downloading);
    const float filled = Engine::GameObject::Find("Hud/ProgressFill")->GetComponent<Engine::Image>()->FillAmount();
    EXPECT_GT(filled, 0.1f);
    EXPECT_LT(filled, 0.9f);
    // 2.5 MiB of pets and 3 MiB of bandits at 1 MiB a frame, then the instances.
    Frames(5);
    ASSERT_EQ(showcase.GetState(), WorldShowcase::State::Ready) << showcase.StatusText();
    const auto units = showcase.Units();
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[0]->Name(), "un_bear");
    EXPECT_EQ(units[0]->GetTransform().Position(), WorldShowcase::HexCenter({1, 2}));
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount("Characters/en_bandit_bull"), 1);

    Engine::DrawList list;
    Engine::WorldDrawing::AppendFrame(list, *runtime);
    const std::string dump = list.Dump();
    EXPECT_THAT(dump, testing::HasSubstr("section \"Main Camera\" view"));
    EXPECT_THAT(dump, testing::HasSubstr(
                          "glyphs \"Units/en_bandit_bull/Body\" font=\"DejaVu Sans\" size=28 text=\"en_bandit_bull\""));
    EXPECT_THAT(dump, testing::HasSubstr("triangles \"Board/Hex 3:3\" plain tris=12"));
    EXPECT_THAT(dump, testing::HasSubstr("section \"Hud\" overlay"));
}

TEST_F(WorldShowcaseTest, ThePointerHighlightsItsHexAndAClickBurstsThere)
{
    WorldShowcase& showcase = Load();
    Frames(8);
    Engine::Input::Queue().PointerMove(-1, OnScreen({3, 3}));
    Frame();
    EXPECT_EQ(showcase.HoveredHex(), (Position{3, 3}));
    const auto* highlight = Engine::GameObject::Find("Board/Highlight")->GetComponent<Engine::LineRenderer>();
    EXPECT_TRUE(highlight->Enabled());
    Engine::Input::Queue().PointerMove(-1, {5, 5});
    Frame();
    EXPECT_EQ(showcase.HoveredHex(), std::nullopt);
    EXPECT_FALSE(highlight->Enabled());

    Engine::Input::Queue().Tap(-1, OnScreen({4, 2}));
    Frames(6);
    EXPECT_EQ(showcase.BurstCount(), 1);
    Engine::GameObject* burst = Engine::GameObject::Find("hit_burst");
    ASSERT_NE(burst, nullptr);
    EXPECT_GT(burst->GetComponent<Engine::ParticleSystem>()->ParticleCount(), 0);
    EXPECT_EQ(Game::Dev::WorldShowcase::HexAt(burst->GetTransform().Position()), (Position{4, 2}));
    // Once its particles are gone it is given back and destroyed.
    Frames(60);
    EXPECT_EQ(Engine::GameObject::Find("hit_burst"), nullptr);
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount(WorldShowcase::burstAddress), 0);
}

TEST_F(WorldShowcaseTest, OfflineTheDownloadFailsAndAClickTriesAgain)
{
    runtime->AssetsByAddress().Network().SetOffline(true);
    WorldShowcase& showcase = Load();
    Frames(3);
    EXPECT_EQ(showcase.GetState(), WorldShowcase::State::Failed);
    EXPECT_THAT(showcase.StatusText(), testing::HasSubstr("No network"));
    Engine::Input::Queue().Press(Engine::Key::O);
    Frames(2);
    EXPECT_FALSE(runtime->AssetsByAddress().Network().IsOfflineSwitch());
    Engine::Input::Queue().Tap(-1, OnScreen({3, 3}));
    Frames(10);
    EXPECT_EQ(showcase.GetState(), WorldShowcase::State::Ready) << showcase.StatusText();
    EXPECT_EQ(showcase.Units().size(), 5u);
}

} // namespace
} // namespace TestSupport
