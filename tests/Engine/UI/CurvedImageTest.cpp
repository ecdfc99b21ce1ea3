/*
 * Checks that a curve is laid along the upper edge of a target rectangle and bowed in its middle.
 * The fixture puts the target and the curve side by side under one parent, and the tests move or
 * remove them, call Refresh and read the control points back.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"

namespace {

// A filler of 100 by 200 under a gauge, and a curve beside it in the gauge's space.
class CurvedImageTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run before any object is created below.
        RuntimeTest::SetUp();
        Engine::GameObject* gauge = Engine::GameObject::Create("Gauge");
        gauge->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 200});
        Engine::GameObject* fill = Engine::GameObject::Create("Filler", gauge->GetTransform());
        filler = fill->AddComponent<Engine::RectTransform>();
        filler->SetSizeDelta({100, 200});
        Engine::GameObject* surface = Engine::GameObject::Create("Surface", gauge->GetTransform());
        surface->AddComponent<Engine::RectTransform>();
        curve = surface->AddComponent<Engine::BezierCurve>();
        image = surface->AddComponent<Engine::CurvedImage>();
        image->curve = Engine::Ref<Engine::BezierCurve>(curve);
        image->target = Engine::Ref<Engine::RectTransform>(filler);
        image->SetBend(6.0f);
    }
    // Takes the height of the edge. The ends lie on it and the two inner points are 6 higher,
    // which is the bend set above.
    void ExpectPoints(float y)
    {
        const auto& p = curve->ControlPoints();
        // The 100 units of width are centred on zero and split in thirds: -50, about -16.67, about
        // 16.67 and 50.
        const float xs[] = {-50.0f, -50.0f + 100.0f / 3.0f, -50.0f + 200.0f / 3.0f, 50.0f};
        const float ys[] = {y, y + 6.0f, y + 6.0f, y};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(p[i].x, xs[i], 1e-3f) << i;
            EXPECT_NEAR(p[i].y, ys[i], 1e-3f) << i;
        }
    }

    Engine::RectTransform* filler = nullptr;
    Engine::BezierCurve* curve = nullptr;
    Engine::CurvedImage* image = nullptr;
};

TEST_F(CurvedImageTest, TheRibbonLiesAlongTheTargetsUpperEdgeBowedInTheMiddleAndFollowsItsSlide)
{
    image->Refresh();
    // The filler is 200 high and centred on its parent, so its upper edge is at 100.
    ExpectPoints(100.0f);

    filler->SetAnchoredPosition({0, -150});
    // Moving the target does not touch the curve by itself; the points stay until the next
    // Refresh.
    ExpectPoints(100.0f);
    image->Refresh();
    // The edge moved along with the filler: 100 - 150 = -50.
    ExpectPoints(-50.0f);
}

TEST_F(CurvedImageTest, WithoutACurveOrATargetARefreshChangesNothing)
{
    // A copy, so a change made by Refresh would show up in the comparison.
    const auto before = curve->ControlPoints();
    image->target = {};
    image->Refresh();
    EXPECT_EQ(curve->ControlPoints(), before);
    // With the target already cleared, both references are now empty, and Refresh must still
    // return quietly.
    image->curve = {};
    EXPECT_NO_THROW(image->Refresh());
}

} // namespace
