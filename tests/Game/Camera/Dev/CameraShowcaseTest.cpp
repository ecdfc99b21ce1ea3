#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/WorldText.h"
#include "Game/Camera/Dev/CameraShowcase.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Camera/Rig/CameraController.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Camera::Dev::CameraShowcase;

class CameraShowcaseTest : public RuntimeTest {
protected:
    CameraShowcase& Load()
    {
        CameraShowcase::Register(runtime->Scenes());
        EXPECT_NE(runtime->Scenes().LoadScene(std::string(CameraShowcase::sceneName)), nullptr);
        Frame();
        Frame();
        return *Engine::GameObject::Find("Showcase")->GetComponent<CameraShowcase>();
    }
    void TearDown() override
    {
        Game::Camera::HexGridSingleton::SetBoard(nullptr);
        RuntimeTest::TearDown();
    }
    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(CameraShowcaseTest, TheBoardIsOutlinedAndLabelledWithThreeStandInsAndAStatus)
{
    CameraShowcase& showcase = Load();
    Engine::GameObject* board = Engine::GameObject::Find("Board");
    ASSERT_NE(board, nullptr);
    auto* line = board->GetComponent<Engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsActiveAndEnabled());
    EXPECT_EQ(line->PositionCount(), 290);
    Engine::Transform* labels = board->GetTransform().Find("CoordsContainer");
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->ChildCount(), 49u);
    EXPECT_EQ(showcase.StandIns().size(), 3u);
    EXPECT_NE(showcase.StatusText().find("Finger | Default | angle 0.0"), std::string::npos) << showcase.StatusText();
}

} // namespace
} // namespace TestSupport
