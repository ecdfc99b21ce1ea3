/*
 * Presses, lifts and leaves a long-tap element at set times and compares the events it raises with
 * the expected ones, each stamped with the time of the Default tick group. Frames are the one
 * thing that moves that clock, so no test waits for real time. A press raises Started after 0.5 s
 * and Completed after 1 s, or Failed if it ends earlier. Pausing the group, disabling the element
 * and destroying it are covered apart from the table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Gestures/LongTap.h"
#include "Game/Utils/NumberText.h"
#include "Support/EngineTestSupport.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::LongTap;

// A long tap with the default delays; frames of 0.1 s step the Default tick group's clock.
class LongTapTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        tap = Engine::GameObject::Create("Button")->AddComponent<LongTap>();
        // The subscriptions are kept in the fixture so that they last for the whole test.
        subscriptions.push_back(tap->Started().Subscribe([this](LongTap&) { Note("Started"); }));
        subscriptions.push_back(tap->Completed().Subscribe([this](LongTap&) { Note("Completed"); }));
        subscriptions.push_back(tap->Failed().Subscribe(
            [this](LongTap&, const LongTap::FailedEventArgs& e) { Note("Failed " + e.ToString()); }));
    }

    Game::TickableManager::Group& Group()
    {
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(Game::GlobalTickableGroupIds::Default);
    }
    // Stamps the event with the group's own clock, giving lines such as "Started at 0.6".
    void Note(const std::string& what) { events.push_back(what + " at " + Game::NumberText::Format(Group().Now())); }
    // Steps whole frames of 0.1 s until the group's clock reads `seconds`.
    void RunTo(float seconds)
    {
        while (Group().CurrentTime() < static_cast<std::int64_t>(seconds * 1000.0f + 0.5f)) Frame(0.1f);
    }
    void Down()
    {
        Engine::PointerEventData data;
        tap->OnPointerDown(data);
    }
    void Up()
    {
        Engine::PointerEventData data;
        tap->OnPointerUp(data);
    }
    void Exit()
    {
        Engine::PointerEventData data;
        tap->OnPointerExit(data);
    }

    LongTap* tap = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

// Times are in seconds from the start of the script, in the steps, in runTo and at the end of each
// expected line. Steps must be in rising order, since the clock cannot run back.
struct TapCase {
    const char* name;
    // Each step: 'd' down, 'u' up, 'x' exit, at the time beside it.
    std::vector<std::pair<char, float>> steps;
    float runTo;
    std::vector<std::string> expected;
};

class LongTapScriptTest : public LongTapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(LongTapScriptTest, RaisesTheStagesOfThePress)
{
    const TapCase& c = GetParam();
    // Moves the clock off its initial value first, so times counted from zero instead of from the
    // press would show up.
    Frame(0.1f);
    const float start = Group().Now();
    for (const auto& [what, at] : c.steps) {
        RunTo(start + at);
        if (what == 'd') Down();
        if (what == 'u') Up();
        if (what == 'x') Exit();
    }
    RunTo(start + c.runTo);
    std::vector<std::string> expected;
    for (const std::string& line : c.expected) {
        // The time follows the last space; earlier spaces can belong to the event's own text. With
        // a start of 0.1, "Started at 0.5" becomes "Started at " plus 0.6.
        const auto at = line.rfind(' ');
        expected.push_back(line.substr(0, at + 1) + Game::NumberText::Format(start + std::stof(line.substr(at + 1))));
    }
    EXPECT_EQ(events, expected);
    EXPECT_EQ(tap->CurrentPhase(), LongTap::Phase::None);
}

// Lifting after Completed raises nothing more. A second press drops the first without a Failed and
// starts both delays anew: down at 0.3 gives 0.3 + 0.5 = 0.8 and 0.3 + 1 = 1.3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LongTapScriptTest,
    ::testing::Values(
        TapCase{"UpBeforeTheStart", {{'d', 0}, {'u', 0.3f}}, 2, {"Failed [FailedEventArgs: IsStarted=False] at 0.3"}},
        TapCase{"UpAfterTheStart",
                {{'d', 0}, {'u', 0.7f}},
                2,
                {"Started at 0.5", "Failed [FailedEventArgs: IsStarted=True] at 0.7"}},
        TapCase{"HeldToTheEndThenUp", {{'d', 0}, {'u', 1.5f}}, 2, {"Started at 0.5", "Completed at 1"}},
        TapCase{"LeavingCountsAsLifting",
                {{'d', 0}, {'x', 0.6f}, {'u', 0.8f}},
                2,
                {"Started at 0.5", "Failed [FailedEventArgs: IsStarted=True] at 0.6"}},
        TapCase{"UpWithoutDownRaisesNothing", {{'u', 0.2f}, {'x', 0.3f}}, 1, {}},
        // The second finger's press replaces the first: one start, one completion, timed from it.
        TapCase{"ASecondDownRestartsThePress", {{'d', 0}, {'d', 0.3f}}, 2, {"Started at 0.8", "Completed at 1.3"}},
        TapCase{"ADownAfterTheStartRestartsToo",
                {{'d', 0}, {'d', 0.6f}},
                2,
                {"Started at 0.5", "Started at 1.1", "Completed at 1.6"}}),
    NamedCase());

TEST_F(LongTapTest, APausedDefaultGroupHoldsBothTimers)
{
    Frame(0.1f);
    const float down = Group().Now();
    Down();
    Frame(0.1f);
    Frame(0.1f);
    Group().SetIsPaused(true);
    // Two seconds of frames, twice the length of a whole press, would fire both timers if the
    // pause did not hold them.
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    EXPECT_TRUE(events.empty());
    Group().SetIsPaused(false);
    // With the 0.2 s before the pause this makes 1.2 s, enough for the completion at 1 s.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    // On the group's clock the press took just its delays.
    EXPECT_EQ(events, (std::vector<std::string>{"Started at " + Game::NumberText::Format(down + 0.5f),
                                                "Completed at " + Game::NumberText::Format(down + 1.0f)}));
}

// An element that is switched off or destroyed removes its timers and raises no Failed, even if
// Started has already been raised.
TEST_F(LongTapTest, DisablingOrDestroyingTheElementEndsThePressQuietly)
{
    Frame(0.1f);
    Down();
    Frame(0.1f);
    tap->SetEnabled(false);
    tap->SetEnabled(true);
    EXPECT_EQ(Group().PendingTimersCount(), 0);
    for (int i = 0; i < 20; ++i) Frame(0.1f);
    // Enabling does not bring the press back, so this lift has nothing to end.
    Up();
    EXPECT_TRUE(events.empty());

    Down();
    // 0.6 s is past the start at 0.5 and short of the completion, so just one timer is still
    // waiting when the object is destroyed.
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    ASSERT_EQ(events.size(), 1u);
    Engine::Object::Destroy(&tap->GetGameObject());
    Frame(0.1f);
    EXPECT_EQ(Group().PendingTimersCount(), 0);
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
} // namespace TestSupport
