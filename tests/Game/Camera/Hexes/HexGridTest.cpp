/*
 * Checks the geometry of a hex board: the sizes derived from its settings, the measures of the
 * whole board, and the conversions between points and hex positions. The settings tests work on
 * plain values, while the others put a board component on a game object, because they also need a
 * transform or a collider. Most expected numbers belong to one 7 by 7 flat board centred on its
 * local origin. Which conversions speak in world space and which in local space shows once the
 * board is moved away from zero.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridObjectsAligner.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Game::Position;
using Game::Camera::HexGrid;
using Game::Camera::HexGridKind;
using Game::Camera::HexGridMath;
using Game::Camera::HexGridSettings;

// The location builder's board: 0.86, flat, sub-grid scale 3, 7 by 7.
HexGridSettings LocationSettings(HexGridKind kind = HexGridKind::Flat)
{
    return {0.86f, kind, 3};
}

TEST(HexGridSettingsTest, FlatAndPointyHexesDeriveTheirSizes)
{
    const HexGridSettings flat = LocationSettings();
    // A flat hex is twice its size wide, 2 * 0.86 = 1.72, and the square root of three times its
    // size high, about 1.49. A pointy hex swaps the two.
    EXPECT_FLOAT_EQ(flat.HexWidth(), 1.72f);
    EXPECT_FLOAT_EQ(flat.HexHeight(), 1.4895637f);
    EXPECT_FLOAT_EQ(flat.HexHalfHeight(), 0.74478185f);
    EXPECT_FLOAT_EQ(flat.HexQuarterHeight(), 0.37239093f);
    EXPECT_FLOAT_EQ(flat.HexHalfWidth(), 0.86f);
    EXPECT_FLOAT_EQ(flat.HexQuarterWidth(), 0.43f);
    // With a sub-grid scale of 3 this equals the hex height over nine, 1.4895637 / 9.
    EXPECT_FLOAT_EQ(flat.SubGridHexSize(), 0.16550709f);

    const HexGridSettings pointy = LocationSettings(HexGridKind::Pointly);
    EXPECT_FLOAT_EQ(pointy.HexWidth(), 1.4895637f);
    EXPECT_FLOAT_EQ(pointy.HexHeight(), 1.72f);
    EXPECT_EQ(pointy.SubGridHexSize(), 0.0f) << "a pointy board has no sub-grid";
    // Pointy rows overlap by a quarter hex: five rows add 1.29 each and the last one leaves 0.43
    // over, 6.88 in total.
    EXPECT_FLOAT_EQ(HexGridMath(pointy, 5, 7).BoardHeight(), 0.43f + 0.43f * 3 * 5);
}

TEST(HexGridSettingsTest, SizesAndCountsABoardCannotHaveAreRefused)
{
    // NaN needs its own case, since it compares false with everything and would pass a plain "not
    // greater than zero is refused" test written as size <= 0.
    for (float size : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(HexGridSettings(size, HexGridKind::Flat, 3), Game::ArgumentOutOfRangeException) << size;
    EXPECT_THROW(HexGridMath(LocationSettings(), -1, 7), Game::ArgumentOutOfRangeException);
    EXPECT_THROW(HexGridMath(LocationSettings(), 7, -1), Game::ArgumentOutOfRangeException);
}

class HexGridTest : public RuntimeTest {
protected:
    // The settings and counts go in before the object is activated, because the board computes its
    // measures once and keeps them until it is forced to compute again.
    HexGrid& MakeBoard(Engine::Vector3 at = {})
    {
        Engine::GameObject* object = Engine::GameObject::Create("Board");
        object->SetActive(false);
        object->GetTransform().SetPosition(at);
        object->AddComponent<Engine::BoxCollider>();
        auto* grid = object->AddComponent<HexGrid>();
        grid->SetHexGridSettings(LocationSettings());
        grid->SetRows(7);
        grid->SetColumns(7);
        object->SetActive(true);
        return *grid;
    }
};

TEST_F(HexGridTest, TheLocationBoardMeasuresAndCoversItselfWithAThinCollider)
{
    HexGrid& grid = MakeBoard();
    // Flat columns overlap by a quarter hex, so the width is 0.43 + 7 * 1.29 = 9.46. Rows do not
    // overlap, so the height is 7 * 1.4895637.
    EXPECT_FLOAT_EQ(grid.BoardWidth(), 9.46f);
    EXPECT_FLOAT_EQ(grid.BoardHeight(), 10.426946f);
    EXPECT_FLOAT_EQ(grid.BoardHalfWidth(), 4.73f);
    EXPECT_FLOAT_EQ(grid.BoardHalfHeight(), 5.213473f);
    const Engine::Vector3 size = grid.GetComponent<Engine::BoxCollider>()->Size();
    EXPECT_FLOAT_EQ(size.x, 9.46f);
    EXPECT_FLOAT_EQ(size.y, 0.01f);
    EXPECT_FLOAT_EQ(size.z, 10.426946f);

    // Changing the row count alone leaves the stored measures stale. A caller that resizes a live
    // board must follow up with Initialize(true).
    grid.SetRows(3);
    grid.Initialize(false);
    EXPECT_FLOAT_EQ(grid.BoardHeight(), 10.426946f) << "computed once until forced";
    grid.Initialize(true);
    EXPECT_FLOAT_EQ(grid.BoardHeight(), 1.4895637f * 3);
}

TEST_F(HexGridTest, TheEarlierBoardComponentMeasuresAlike)
{
    Engine::GameObject* object = Engine::GameObject::Create("Old");
    object->SetActive(false);
    auto* old = object->AddComponent<Game::Camera::HexGrid_Old>();
    old->SetHexGridSettings(LocationSettings());
    old->SetRows(7);
    old->SetColumns(7);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(old->BoardWidth(), 9.46f);
    EXPECT_FLOAT_EQ(old->BoardHeight(), 10.426946f);
    // Going to a point and back must give the same position, which ties the two conversions of
    // this component to each other.
    EXPECT_EQ(old->HexFromLocalPoint(old->HexToLocalPoint({2, 5})), Position(2, 5));
}

// The round trip runs over all 49 positions, so both even and odd columns are covered, as well as
// the rows and columns at the rim.
TEST_F(HexGridTest, EveryHexOfTheBoardComesBackFromItsCentre)
{
    HexGrid& grid = MakeBoard();
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            EXPECT_EQ(grid.HexFromLocalPoint(grid.HexToLocalPoint({x, y})), Position(x, y)) << x << ":" << y;
}

TEST_F(HexGridTest, TheSubGridStartsOneCellBelowTheBoardCorner)
{
    HexGrid& grid = MakeBoard();
    // The corner lies half the board's width and height from the centre, at (-4.73, -5.213473). It
    // maps to (0, 1) and not (0, 0), and the inverse has to undo the same shift.
    const Engine::Vector2 corner = grid.PointToSubGridPoint({-4.73f, 0.0f, -5.213473f});
    EXPECT_NEAR(corner.x, 0.0f, 1e-4);
    EXPECT_NEAR(corner.y, 1.0f, 1e-4);
    const Engine::Vector3 back = grid.SubGridPointToPoint({0.0f, 1.0f});
    EXPECT_NEAR(back.x, -4.73f, 1e-4);
    EXPECT_NEAR(back.z, -5.213473f, 1e-4);
}

TEST_F(HexGridTest, ABoardWithoutASubGridRefusesSubGridPoints)
{
    HexGrid& grid = MakeBoard();
    grid.SetHexGridSettings({0.86f, HexGridKind::Flat, 0});
    // The board is already initialized by MakeBoard, so the scale of zero has to be forced in.
    grid.Initialize(true);
    EXPECT_THROW((void)grid.PointToSubGridPoint({}), Game::InvalidOperationException);
    EXPECT_THROW((void)grid.SubGridPointToPoint({}), Game::InvalidOperationException);
}

TEST_F(HexGridTest, AMovedBoardReadsWorldPointsButAnswersLocalCentres)
{
    HexGrid& grid = MakeBoard({10.0f, 0.0f, 0.0f});
    // HexFromPoint takes a world point, so x = 10 on a board standing at x = 10 is the same place
    // as the local origin.
    const Position centre = grid.HexFromPoint({10.0f, 0.0f, 0.0f});
    EXPECT_EQ(centre, grid.HexFromLocalPoint({})) << "the hex at the board's centre";
    const Engine::Vector3 local = grid.HexToPoint(centre);
    EXPECT_NEAR(local.x, 0.0f, 0.86f) << "within a hex of the local origin, not near x = 10";
    // The tolerance is just above half the hex height, 0.7448, so the test also holds when the
    // origin lies on an edge of the hex.
    EXPECT_NEAR(local.z, 0.0f, 0.75f);
    const Engine::Vector3 board = grid.BoardPointToPoint({0.0f, 0.0f});
    EXPECT_NEAR(board.x, 10.0f - 4.73f, 1e-4) << "board points are world points";
}

TEST_F(HexGridTest, TheAlignerPutsChildrenOnTheCentresOfAMovedBoard)
{
    HexGrid& grid = MakeBoard({10.0f, 0.0f, 0.0f});
    Game::Camera::HexGridSingleton::SetBoard(&grid);
    Engine::GameObject* row = Engine::GameObject::Create("Row");
    auto* aligner = row->AddComponent<Game::Camera::HexGridObjectsAligner>();
    Engine::GameObject* child = Engine::GameObject::Create("Child", row->GetTransform());
    // The child starts 0.3 and 0.2 away from the board's centre, so Align has to move it to pass.
    child->GetTransform().SetPosition({10.3f, 0.0f, 0.2f});
    aligner->Align();
    // HexToPoint answers in the board's local space, so its result goes through the board's
    // transform before it is compared with a world position.
    const Engine::Vector3 expected = grid.GetTransform().TransformPoint(grid.HexToPoint(grid.HexFromLocalPoint({})));
    EXPECT_NEAR(child->GetTransform().Position().x, expected.x, 1e-4);
    EXPECT_NEAR(child->GetTransform().Position().z, expected.z, 1e-4);
    // The board is taken out of the singleton so that later tests do not find this one's.
    Game::Camera::HexGridSingleton::SetBoard(nullptr);
}

} // namespace
} // namespace TestSupport
