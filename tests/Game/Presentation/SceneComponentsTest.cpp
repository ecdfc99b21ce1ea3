/*
 * Exercises three scene components and one value type through their public calls. The double-tap
 * tests click with times of their own and move the time-out separately by ticking the Default
 * group, with both outcomes collected in one event list. The wave tests check the vertex function
 * on plain vectors first, then the component that moves a real curve over frames. Last, a vector
 * with optional fields keeps a left-out coordinate apart from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Presentation/Scene/BezierCurveWave.h"
#include "Game/Presentation/Scene/DoubleTap.h"
#include "Game/Presentation/Scene/SceneMotions.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"

namespace {

using Game::Presentation::DoubleTap;
using Game::Presentation::WaveGen;

class DoubleTapTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        tap = Engine::GameObject::Create("Hero")->AddComponent<DoubleTap>();
        subscriptions.push_back(tap->Failed().Subscribe([this](DoubleTap&) { events.push_back("failed"); }));
        subscriptions.push_back(tap->Completed().Subscribe([this](DoubleTap&) { events.push_back("completed"); }));
    }
    // Moves only the Default group's clock. The times given to Click are separate, so a test can
    // place two clicks apart without letting the time-out run.
    void Tick(float seconds)
    {
        Game::TickableManagerSingleton::Component()
            .GetOrCreateGroup(Game::GlobalTickableGroupIds::Default)
            .SimpleTick(seconds);
    }
    // Empties the list as it returns it, so each check sees only what was reported since the one
    // before.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    DoubleTap* tap = nullptr;
    std::vector<std::string> events;
    // Declared after events and so destroyed before it, while the list the handlers write to still
    // exists.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DoubleTapTest, TwoClicksWithinTheLimitCompleteAndLaterOnesFail)
{
    struct Case {
        double gap;
        const char* reported;
    };
    // The Default group's clock stands still here, so the second click always comes before the time-out.
    for (const Case& c : {Case{0.1, "completed"}, Case{0.2, "completed"}, Case{0.21, "failed"}}) {
        tap->Click(10.0);
        tap->Click(10.0 + c.gap);
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{c.reported}) << c.gap;
        // A whole second brings no further report, so neither outcome leaves a time-out behind. At
        // a gap of 0.21 the late click ends the pair and does not begin a new wait.
        Tick(1.0f);
        EXPECT_TRUE(TakeEvents().empty()) << c.gap;
    }
}

TEST_F(DoubleTapTest, ALoneClickFailsOnceTheLimitHasPassedAndAThirdClickStartsAgain)
{
    tap->Click(1.0);
    Tick(0.1f);
    EXPECT_TRUE(TakeEvents().empty());
    Tick(0.1f);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"failed"});

    tap->Click(2.0);
    tap->Click(2.1);
    // The pair ended at 2.1, so this click is a first one again, though only 0.1 after the last.
    // It fails alone after the 0.2 tick.
    tap->Click(2.2);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"completed"});
    Tick(0.2f);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"failed"});
}

TEST_F(DoubleTapTest, ThePendingTimeOutGoesWithTheComponent)
{
    tap->Click(1.0);
    Engine::Object::DestroyImmediate(&tap->GetGameObject());
    Tick(0.5f);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST(WaveGenTest, OnlyTheHeightsBetweenTheFixedEndsWave)
{
    EXPECT_TRUE(WaveGen::GetNewVertices({}, 0, 0, 0.1f, 1, 1, 1, 3.0).empty());
    const std::vector<Engine::Vector3> ends{{0, 0, 0}, {1, 2, 3}};
    // With 1 and -1 both points of this row count as ends, so their heights stay as given.
    const auto fixed = WaveGen::GetNewVertices(ends, 1, -1, 0.5f, 1, 1, 1, 3.0);
    ASSERT_EQ(fixed.size(), 2u);
    EXPECT_EQ(fixed[0].y, 0.0f);
    EXPECT_EQ(fixed[1].y, 2.0f);

    const std::vector<Engine::Vector3> row{{0.5f, 1, 0}, {1, 1, 1}, {2, 0, 0}};
    // With 0 and 0 the outer points wave too. For the first one, 1 + 0.5 * sin(0.5 + 1 + 0) is
    // about 1.499.
    const auto waved = WaveGen::GetNewVertices(row, 0, 0, 0.5f, 2, 0, 1, 0.0);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& p = row[i];
        EXPECT_FLOAT_EQ(waved[i].x, p.x);
        EXPECT_FLOAT_EQ(waved[i].z, p.z);
        EXPECT_FLOAT_EQ(waved[i].y, p.y + 0.5f * std::sin(p.x + p.y + p.z)) << i;
    }
}

class BezierCurveWaveTest : public TestSupport::RuntimeTest {};

TEST_F(BezierCurveWaveTest, TheEndsOfTheCurveStayAndTheInnerPointsWave)
{
    Engine::GameObject* line = Engine::GameObject::Create("Line");
    line->AddComponent<Engine::RectTransform>();
    auto* curve = line->AddComponent<Engine::BezierCurve>();
    const std::vector<Engine::Vector3> start{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    curve->SetControlPoints(start);
    auto* wave = line->AddComponent<Game::Presentation::BezierCurveWave>();
    wave->noiseStrength = 0;
    wave->scale = 1;
    for (int i = 0; i < 5; ++i) Frame(0.25f);
    const auto now = curve->ControlPointsList();
    EXPECT_EQ(now.front().y, 0.0f);
    EXPECT_EQ(now.back().y, 0.0f);
    EXPECT_NE(now[1].y, 0.0f);
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].x, start[i].x) << i;
}

TEST(Vector3OptionalFieldsTest, EachCoordinateMayBeLeftOut)
{
    const Game::Presentation::Vector3OptionalFields value(1.0f, std::nullopt, 3.0f);
    EXPECT_EQ(value.X, 1.0f);
    EXPECT_FALSE(value.Y.has_value());
    EXPECT_EQ(value.Z, 3.0f);
}

} // namespace
