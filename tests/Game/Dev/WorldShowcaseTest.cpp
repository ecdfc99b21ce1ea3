/*
 * Drives the world showcase scene through its download, its ready state and its failure, and
 * checks the board geometry, the camera framing, the status text and the pointer. Load prepares
 * the runtime and opens the scene; Frames then lets simulated downloads and queued input advance,
 * so the frame counts in the tests are part of what they assert. OnScreen turns a board hex into
 * the pixel where a pointer event has to land, which ties the input tests to the same camera and
 * hex mapping that the other tests check.
 */
#include <gmock/gmock.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/ParticleSystem.h"
#include "Engine/World/WorldDrawing.h"
#include "Game/Dev/WorldShowcase.h"
#include "Game/Main/GameTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Position;
using Game::Dev::WorldShowcase;

// Its resources root is a member, so it is in place before SetUp and the test body run, and is
// released together with the fixture.
class WorldShowcaseTest : public RuntimeTest {
protected:
    // The characters are the game's shipped templates, made of the game's components.
    WorldShowcase& Load()
    {
        // Types and scene are registered before the scene that needs them is loaded. The network
        // is held to 1 << 20 = 1,048,576 bytes a frame beforehand, so that a download spans a
        // predictable number of frames.
        Game::GameTypes::Register(*runtime);
        WorldShowcase::Register(runtime->Scenes());
        runtime->AssetsByAddress().Network().SetBytesPerFrame(1 << 20);
        // ASSERT macros work only in functions returning void, hence EXPECT here. The returned
        // reference belongs to the scene just loaded, so after a new MakeRuntime this has to be
        // called again.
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
    // Each hex must survive the trip to its world centre and back. HexAt gives an optional, and x
    // = 20 lies off a board only 9.46 wide, so it must come back empty.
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
    // Three frames can bring at most 3 of the 5.5 MiB, about 0.55 of the whole. The wide bounds
    // show that the bar is under way without fixing its exact value.
    const float filled = Engine::GameObject::Find("Hud/ProgressFill")->GetComponent<Engine::Image>()->FillAmount();
    EXPECT_GT(filled, 0.1f);
    EXPECT_LT(filled, 0.9f);
    // 2.5 MiB of pets and 3 MiB of bandits at 1 MiB a frame, then the instances.
    Frames(5);
    ASSERT_EQ(showcase.GetState(), WorldShowcase::State::Ready) << showcase.StatusText();
    const auto units = showcase.Units();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[0]->Name(), "un_bear");
    EXPECT_EQ(units[0]->GetTransform().Position(), WorldShowcase::HexCenter({1, 2}));
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount("Characters/en_bandit_bull"), 1);

    Engine::DrawList list;
    Engine::WorldDrawing::AppendFrame(list, *runtime);
    // The expected pieces are literal text of the dump, so a change to its format or to the object
    // paths shows up here too.
    const std::string dump = list.Dump();
    EXPECT_THAT(dump, testing::HasSubstr("section \"Main Camera\" view"));
    EXPECT_THAT(dump,
                testing::HasSubstr(
                    "glyphs \"Units/en_bandit_bull/Model/Body\" font=\"DejaVu Sans\" size=28 text=\"en_bandit_bull\""));
    EXPECT_THAT(dump, testing::HasSubstr("triangles \"Board/Hex 3:3\" plain tris=12"));
    EXPECT_THAT(dump, testing::HasSubstr("section \"Hud\" overlay"));
}

// On a portrait or a landscape screen the whole board and what stands on it show, and the board fills most of
// the screen's narrower side; the status sits in a panel across the screen and wraps between words only.
TEST_F(WorldShowcaseTest, TheCameraFramesTheBoardAndTheStatusWrapsBetweenWords)
{
    struct Case {
        const char* name;
        int width, height;
    };
    // The resolution is static and outlives the test. Restoring it in a destructor also covers an
    // early return from a failed ASSERT.
    struct ScreenBack {
        ~ScreenBack() { Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight); }
    } screenBack;
    for (const Case& c : {Case{"portrait", 1080, 1920}, Case{"landscape", 1920, 1080}}) {
        // The size is set before the runtime and scene are made, so the scene starts out on the
        // screen under test. A fresh runtime for each case also repeats the download, hence the
        // eight frames again.
        Engine::Screen::SetResolution(c.width, c.height);
        MakeRuntime();
        WorldShowcase& showcase = Load();
        Frames(8);
        ASSERT_EQ(showcase.GetState(), WorldShowcase::State::Ready) << c.name;
        // Half sizes, since the board is checked from -w to w and from -d to d. Together with
        // heights 0 and 2.2 this gives the eight corners of a box around the board and what stands
        // on it.
        const float w = WorldShowcase::BoardWidth() * 0.5f;
        const float d = WorldShowcase::BoardHeight() * 0.5f;
        Engine::Vector2 min{1e9f, 1e9f};
        Engine::Vector2 max{-1e9f, -1e9f};
        for (const float x : {-w, w})
            for (const float y : {0.0f, 2.2f})
                for (const float z : {-d, d}) {
                    const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint({x, y, z});
                    EXPECT_GT(p.z, 0.0f) << c.name;
                    EXPECT_TRUE(p.x >= 0 && p.x <= static_cast<float>(c.width) && p.y >= 0 &&
                                p.y <= static_cast<float>(c.height))
                        << c.name << " (" << x << ", " << y << ", " << z << ") shows at " << p.x << ", " << p.y;
                    // Only the four floor corners measure how much the board fills. Comparing
                    // floats exactly works because y is taken straight from the literal 0.0f.
                    if (y == 0.0f) {
                        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
                        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
                    }
                }
        // Portrait measures the width and landscape the height. Both are 1080 pixels here, so the
        // board must span more than 648 of them.
        const float filled = c.width < c.height ? (max.x - min.x) / static_cast<float>(c.width)
                                                : (max.y - min.y) / static_cast<float>(c.height);
        EXPECT_GT(filled, 0.6f) << c.name;

        const auto* status = Engine::GameObject::Find("Hud/StatusPanel/Status")->GetComponent<Engine::Text>();
        ASSERT_NE(status, nullptr);
        EXPECT_GT(status->GetComponent<Engine::RectTransform>()->GetRect().width, 800.0f) << c.name;
        const Engine::TextLayoutResult& laid = status->TextInfo();
        ASSERT_GE(laid.lines.size(), 1u);
        // Starts at the second line, since the first has no character before it. Each later line
        // must follow directly after a space.
        for (std::size_t line = 1; line < laid.lines.size(); ++line)
            EXPECT_EQ(laid.characters.at(laid.lines[line].firstCharacter - 1).character, U' ')
                << c.name << ": line " << line << " starts inside a word";
    }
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
    // A point in the screen's corner, off the board: the hovered hex must be cleared and the
    // highlight switched off, not left on the last hex.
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
    // Comparing hexes instead of positions accepts any spot within the clicked hex.
    EXPECT_EQ(Game::Dev::WorldShowcase::HexAt(burst->GetTransform().Position()), (Position{4, 2}));
    // Once its particles are gone it is given back and destroyed.
    Frames(60);
    EXPECT_EQ(Engine::GameObject::Find("hit_burst"), nullptr);
    EXPECT_EQ(runtime->AssetsByAddress().ReferenceCount(WorldShowcase::burstAddress), 0);
}

TEST_F(WorldShowcaseTest, OfflineTheDownloadFailsAndAClickTriesAgain)
{
    // Switched off before Load so that the very first download attempt already fails.
    runtime->AssetsByAddress().Network().SetOffline(true);
    WorldShowcase& showcase = Load();
    Frames(3);
    EXPECT_EQ(showcase.GetState(), WorldShowcase::State::Failed);
    EXPECT_THAT(showcase.StatusText(), testing::HasSubstr("No network"));
    // The key only turns the network back on; the click afterwards starts the new attempt. Ten
    // frames leave room for the 5.5 MiB, which need at least six.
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
