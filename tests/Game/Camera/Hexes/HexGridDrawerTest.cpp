/*
 * Checks the outline and the coordinate labels that a hex board draws for itself. A helper builds
 * a board with a chosen shape and size, lets one frame pass, and hands back the drawer, whose line
 * and label container the tests then look up on the same object. Expected point counts are written
 * out as sums over columns, so they show how the polyline is put together. The last test follows
 * the line and labels through disabling, enabling and clearing.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/World/LineRenderer.h"
#include "Engine/World/WorldText.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridDrawer.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::Camera::HexGrid;
using Game::Camera::HexGridDrawer;
using Game::Camera::HexGridKind;

class HexGridDrawerTest : public RuntimeTest {
protected:
    HexGridDrawer& MakeBoard(HexGridKind kind, int rows, int columns, bool labels)
    {
        Engine::GameObject* object = Engine::GameObject::Create("Board");
        // The board is filled in while inactive, so that it comes up with its final kind, size and
        // template already set.
        object->SetActive(false);
        auto* grid = object->AddComponent<HexGrid>();
        grid->SetHexGridSettings({0.86f, kind, 3});
        grid->SetRows(rows);
        grid->SetColumns(columns);
        Engine::GameObject* label = Engine::GameObject::Create("Label", object->GetTransform());
        label->AddComponent<Engine::WorldText>();
        auto* drawer = object->AddComponent<HexGridDrawer>();
        drawer->coordTemplate = Engine::Ref<Engine::GameObject>(label);
        drawer->drawCooridinates = labels;
        object->SetActive(true);
        Frame();
        return *drawer;
    }

    static Engine::LineRenderer* Line(const HexGridDrawer& drawer)
    {
        return drawer.GetComponent<Engine::LineRenderer>();
    }
    // The container is looked up by name, so null means that no child carries that name at this
    // moment.
    static Engine::Transform* Labels(const HexGridDrawer& drawer)
    {
        return drawer.GetTransform().Find(HexGridDrawer::CoordsContainerName);
    }
};

TEST_F(HexGridDrawerTest, AFlatSevenBySevenBoardIsOnePolylineOfTwoHundredNinetyPointsWithItsLabels)
{
    HexGridDrawer& drawer = MakeBoard(HexGridKind::Flat, 7, 7, true);
    ASSERT_NE(Line(drawer), nullptr);
    // The four even columns have seven hexes and the three odd ones six. With six points per hex
    // and two joints per column that is 4 * 44 + 3 * 38 = 290.
    EXPECT_EQ(Line(drawer)->PositionCount(), 4 * (6 * 7 + 2) + 3 * (6 * 6 + 2));
    EXPECT_FALSE(Line(drawer)->UseWorldSpace());
    EXPECT_FALSE(Line(drawer)->Loop());
    EXPECT_EQ(Line(drawer)->StartColor(), (Engine::Color{1, 0, 0, 1}));
    Engine::Transform* labels = Labels(drawer);
    ASSERT_NE(labels, nullptr);
    // Labels cover the full 7 by 7 index range, 49 of them, although the outline counts 46 hexes.
    ASSERT_EQ(labels->ChildCount(), 49u);
    EXPECT_EQ(labels->GetChild(0)->GetGameObject().GetComponent<Engine::WorldText>()->Text(), "[0:0]");
    EXPECT_EQ(labels->GetChild(48)->GetGameObject().GetComponent<Engine::WorldText>()->Text(), "[6:6]");
    EXPECT_FALSE(drawer.coordTemplate->ActiveSelf()) << "the template stays off";
}

TEST_F(HexGridDrawerTest, PointyColumnsDrawTwoRowsPerCell)
{
    HexGridDrawer& drawer = MakeBoard(HexGridKind::Pointly, 5, 2, false);
    EXPECT_EQ(drawer.PrimitivePoints(), 8);
    // Five rows need three cells of two rows, so a column takes 1 + 8 * 3 = 25 points and two
    // columns take 50.
    EXPECT_EQ(Line(drawer)->PositionCount(), 2 * (1 + 8 * 3));
    EXPECT_EQ(Labels(drawer), nullptr) << "no labels asked for, no container";
}

TEST_F(HexGridDrawerTest, PointCountsAreNeverNegative)
{
    HexGridDrawer& drawer = MakeBoard(HexGridKind::Flat, 0, 3, false);
    EXPECT_EQ(Line(drawer)->PositionCount(), 3 * 2) << "only the column joints";
    // Negative rows count as none, leaving two joints for each of three columns. Negative columns
    // leave nothing at all.
    EXPECT_EQ(drawer.PointsCount(true, -4, 3), 6);
    EXPECT_EQ(drawer.PointsCount(false, 5, -1), 0);
}

TEST_F(HexGridDrawerTest, DisablingInPlayHidesTheOutlineAndEnablingDoesNotRedraw)
{
    HexGridDrawer& drawer = MakeBoard(HexGridKind::Flat, 7, 7, true);
    drawer.SetEnabled(false);
    EXPECT_FALSE(Line(drawer)->Enabled());
    EXPECT_EQ(Labels(drawer), nullptr) << "renamed at once, gone at the end of the frame";
    drawer.SetEnabled(true);
    Frame();
    EXPECT_FALSE(Line(drawer)->Enabled());
    drawer.Clear();
    EXPECT_EQ(Line(drawer), nullptr);
}

} // namespace
} // namespace TestSupport
