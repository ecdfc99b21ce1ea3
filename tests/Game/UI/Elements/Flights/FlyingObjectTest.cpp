/*
 * Runs flying objects through a small hand-written animator clip whose events start the move,
 * finish it and end the life cycle. Make builds an object, gives it that controller and records
 * its notifications; Run then steps frames of 0.05 s until the end is reported, sampling the
 * animator's speed during the flight. The tests use the recorded order, frame numbers, speeds and
 * positions to check timing, following a moving target, and recovery from unusable input. The
 * charge and reward variants and the mapping of ease kinds are covered at the end.
 */
#include <gmock/gmock.h>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/World/ParticleSystem.h"
#include "Game/UI/Elements/Flights/EaseAnimatorMapper.h"
#include "Game/UI/Elements/Flights/FlyingObject.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Vector3;
using Game::Elements::FlyingCharge;
using Game::Elements::FlyingObject;
using Game::Elements::FlyingReward;
using ::testing::HasSubstr;

// The horizontal curve is zero throughout, so xCurveFactor adds no sideways offset, and the
// vertical one is linear. The icon is wired to the child image that the reward fills in.
constexpr const char* rewardJson = R"({"name": "Flying", "components": [{"type": "RectTransform"}, {"type": "Animator"},
    {"type": "FlyingReward", "settings": {"animator": {"ref": ".", "component": "Animator"},
        "icon": {"ref": "Icon", "component": "Image"}, "xCurveFactor": 10,
        "xAnimationCurves": [{"keys": [[0, 0], [1, 0]]}], "yAnimationCurves": [{"keys": [[0, 0], [1, 1]], "tangents": "linear"}]}}],
  "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

// Same curves as for the reward, but the Icon child is not referenced by the component.
constexpr const char* objectJson = R"({"name": "Flying", "components": [{"type": "RectTransform"}, {"type": "Animator"},
    {"type": "FlyingObject", "settings": {"animator": {"ref": ".", "component": "Animator"}, "xCurveFactor": 10,
        "xAnimationCurves": [{"keys": [[0, 0], [1, 0]]}], "yAnimationCurves": [{"keys": [[0, 0], [1, 1]], "tangents": "linear"}]}}],
  "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";

// "life_cycle": the flight from 0.21 s to 0.71 s, the end at 0.91 s (times between frames of 0.05 s).
std::string Controller(const char* events = R"({"time": 0.21, "method": "Call_StartMove"},
    {"time": 0.71, "method": "Call_FinishMove"}, {"time": 0.91, "method": "Call_FinishLifeCycle"})")
{
    // The default state has no events, so nothing starts flying until the life_cycle state is
    // played. The events are spliced in as text, which lets a case supply a clip with missing,
    // doubled or swapped events.
    return std::string(R"({"layers": [{"default": "idle", "states": [{"name": "idle", "clip": {"length": 1}},
        {"name": "life_cycle", "clip": {"name": "life_cycle", "length": 1, "events": [)") +
           events + "]}}]}]}";
}

class FlyingObjectTest : public ElementsTest {
protected:
    // The controller is set in code because each case may bring its own. One frame runs before the
    // handlers are attached, so only notifications from the later flight are recorded.
    template <class T = FlyingObject>
    T& Make(const std::string& controller = Controller(), const char* json = objectJson)
    {
        T& flying = *Build(json).GetComponent<T>();
        flying.animator->SetController(
            Engine::AnimatorController::Read(nlohmann::json::parse(controller), "Flights/Probe", runtime->Animation()));
        Frame();
        handlers.push_back(flying.LifeCycleStarted().Subscribe([this](const auto&) { events.push_back("started"); }));
        // Reads the frame counter when the move ends, not when the handler is attached, so the
        // text carries the frame of Run in which it happened.
        handlers.push_back(flying.MoveFinished().Subscribe(
            [this](const auto&) { events.push_back("moved at " + std::to_string(frame)); }));
        handlers.push_back(flying.LifeCycleFinished().Subscribe([this](const auto&) { events.push_back("finished"); }));
        return flying;
    }
    // Frames of 0.05 s until the life cycle ends (at most `limit`), noting the animator's speed while flying.
    void Run(FlyingObject& flying, int limit = 200)
    {
        // The loop ends at once if the last recorded event is already "finished", so a second run
        // in the same test needs events cleared first. The limit keeps a life cycle that never
        // ends from hanging the test.
        for (frame = 1; frame <= limit && (events.empty() || events.back() != "finished"); ++frame) {
            Frame(0.05f);
            // Sampled after the step and only in flight, because the speed goes back to 1 when the
            // flight is over.
            if (flying.IsMoving()) speeds.push_back(flying.animator->Speed());
        }
    }
    static Vector3 At(const FlyingObject& flying) { return flying.GetGameObject().GetTransform().Position(); }

    // Kept for the whole test so that the subscriptions last as long as the recording.
    std::vector<Engine::Subscription> handlers;
    std::vector<std::string> events;
    std::vector<float> speeds;
    int frame = 0;
};

// Frame 5 is at 0.25 s, the first past the start event at 0.21 s, and frame 15 is at 0.75 s, the
// first past the finish event at 0.71 s. That is where "moved at 15" comes from.
TEST_F(FlyingObjectTest, WithoutASpeedTheFlightTakesTheClipsSpanAtSpeedOne)
{
    auto& flying = Make();
    flying.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [] { return Vector3{100, 400, 0}; }, 0, 0);
    EXPECT_TRUE(flying.GetGameObject().ActiveSelf());
    Run(flying);
    // The flight starts in the frame that passes 0.21 s and ends in the one that passes 0.71 s.
    EXPECT_THAT(events, ::testing::ElementsAre("started", "moved at 15", "finished"));
    ASSERT_FALSE(speeds.empty());
    for (float speed : speeds) EXPECT_FLOAT_EQ(speed, 1.0f);
    EXPECT_FALSE(flying.GetGameObject().ActiveSelf());
}

// A height of 400 at a speed of 200 takes 2 s, while the clip has 0.5 s between its two events, so
// the animator must run at 0.5 / 2 = 0.25. The 1.84 s left after frame 5 need 36.8 frames, rounded
// up to 37, which gives frame 42.
TEST_F(FlyingObjectTest, WithASpeedTheFlightTakesTheHeightOverTheSpeedAndTheClipWaitsForIt)
{
    auto& flying = Make();
    flying.useYSpeed = true;
    flying.ySpeed = 200.0f;
    flying.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [] { return Vector3{0, 400, 0}; }, 0, 0);
    Run(flying);
    ASSERT_FALSE(speeds.empty());
    EXPECT_FLOAT_EQ(speeds.front(), 0.25f) << "a span of 0.5 s stretched over 2 s";
    // The start is seen at 0.25 s, 0.04 s of clip past its event; the 0.46 s left of the span take 1.84 s.
    EXPECT_THAT(events, ::testing::ElementsAre("started", "moved at 42", "finished"));
    // The slowed speed must not outlast the flight, or the rest of the clip and later animations
    // would run at a quarter of their pace.
    EXPECT_FLOAT_EQ(flying.animator->Speed(), 1.0f);
}

TEST_F(FlyingObjectTest, EachStepReadsTheStartAndTheTargetAgain)
{
    auto& flying = Make();
    Vector3 target{100, 400, 0};
    flying.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [&] { return target; }, 0, 0);
    // Eight frames reach 0.40 s, well inside the flight, which began at 0.25 s.
    Frames(8, 0.05f);
    ASSERT_TRUE(flying.IsMoving());
    // With a straight vertical curve and no sideways offset the object is on the line to the target.
    const auto onTheLine = [&](Vector3 at) { return std::fabs(at.x - target.x * at.y / target.y) < 0.01f; };
    EXPECT_TRUE(onTheLine(At(flying)));
    // The origin also lies on the line, so without this an object that has not moved would pass
    // the check above.
    EXPECT_GT(At(flying).y, 0.0f);
    // Halfway up, at y = 200, the line to the old target has x = 50 and the line to this one x =
    // -150, so a target read only once would be clearly off.
    target = {-300, 400, 0};
    Frame(0.05f);
    EXPECT_TRUE(onTheLine(At(flying))) << "the moved target is followed";
    // These bring the total to 15 frames, or 0.75 s, just past the finish event at 0.71 s.
    Frames(6, 0.05f);
    EXPECT_EQ(At(flying), target) << "the flight lands on the target where it is now";
}

// The two curves are constant at 1 and 2, so the value shows which one was chosen: 5 is clamped to
// the last and -3 to the first. Without an index the choice is random, so the test can only ask
// that each of 20 picks is a curve. An empty list gives null even with an index.
TEST_F(FlyingObjectTest, CurveIndexesAreClampedAndNoneIsAPickAtRandom)
{
    std::vector<Engine::AnimationCurve> curves{Engine::AnimationCurve::Constant(0, 1, 1),
                                               Engine::AnimationCurve::Constant(0, 1, 2)};
    const std::pair<std::optional<int>, float> cases[] = {{0, 1}, {1, 2}, {5, 2}, {-3, 1}};
    for (const auto& [index, value] : cases)
        EXPECT_EQ(FlyingObject::GetAnimationCurve(curves, index)->Evaluate(0.5f), value);
    for (int i = 0; i < 20; ++i) EXPECT_NE(FlyingObject::GetAnimationCurve(curves, std::nullopt), nullptr);
    EXPECT_EQ(FlyingObject::GetAnimationCurve({}, 0), nullptr);
}

// Whoever waits for the end of a flight would wait forever if bad input stopped it, so each case
// must still finish, land on its target and keep the animator's speed finite and positive.
TEST_F(FlyingObjectTest, AFlightThatCannotBeTimedOrShapedStillEndsItsLifeCycle)
{
    struct Case {
        const char* name;
        std::string controller;
        bool useYSpeed;
        float ySpeed;
        Vector3 target;
        bool curves;
        bool error;
    };
    const Vector3 up{0, 400, 0};
    // The first three clips have no usable span between start and finish. With a speed set, a
    // height of 0 would mean a flight of 0 s and a division by zero, and a target 400 below at 800
    // must take 0.5 s, not -0.5 s. A missing height or a target below is ordinary input and logs
    // nothing, while broken clips, a speed of 0 and missing curves each log an error.
    const Case cases[] = {
        {"NoFinishEvent", Controller(R"({"time": 0.21, "method": "Call_StartMove"},
            {"time": 0.91, "method": "Call_FinishLifeCycle"})"),
         false, 0, up, true, true},
        {"TwoStartEvents", Controller(R"({"time": 0.21, "method": "Call_StartMove"},
            {"time": 0.31, "method": "Call_StartMove"}, {"time": 0.71, "method": "Call_FinishMove"},
            {"time": 0.91, "method": "Call_FinishLifeCycle"})"),
         false, 0, up, true, true},
        {"FinishBeforeStart", Controller(R"({"time": 0.21, "method": "Call_FinishMove"},
            {"time": 0.41, "method": "Call_StartMove"}, {"time": 0.91, "method": "Call_FinishLifeCycle"})"),
         false, 0, up, true, true},
        {"NoHeightWithoutSpeed", Controller(), false, 0, Vector3{300, 0, 0}, true, false},
        {"NoHeightWithSpeed", Controller(), true, 200, Vector3{300, 0, 0}, true, false},
        {"NoSpeed", Controller(), true, 0, up, true, true},
        {"ATargetBelow", Controller(), true, 800, Vector3{0, -400, 0}, true, false},
        {"NoCurves", Controller(), false, 0, up, false, true},
    };
    for (const Case& c : cases) {
        // Both lists are shared by the fixture. A "finished" left over from the previous case
        // would make Run return without stepping a frame.
        events.clear();
        speeds.clear();
        auto& flying = Make(c.controller);
        flying.useYSpeed = c.useYSpeed;
        flying.ySpeed = c.ySpeed;
        if (!c.curves) {
            flying.xAnimationCurves.clear();
            flying.yAnimationCurves.clear();
        }
        // Created after Make, so only what is logged while playing counts, not messages from
        // building the object or reading the controller.
        LogCapture log;
        flying.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [&] { return c.target; }, 0, 0);
        Run(flying, 100);
        EXPECT_FALSE(events.empty()) << c.name;
        // Guards back(), which must not be called on an empty vector; the expectation before it
        // does not stop the test.
        if (!events.empty()) {
            EXPECT_EQ(events.back(), "finished") << c.name;
        }
        // A flight too short to be seen moving leaves no samples and passes here; the final
        // position below still covers it.
        for (float speed : speeds) EXPECT_TRUE(std::isfinite(speed) && speed > 0.0f) << c.name;
        EXPECT_EQ(!log.Messages(Engine::LogType::Error).empty(), c.error) << c.name;
        EXPECT_EQ(At(flying), c.target) << c.name;
    }
}

// Six frames reach 0.30 s, so both flights have started at 0.25 s when they are cut off. Disabling
// must end the flight within the call itself, since no frame runs before IsMoving and the speed
// are checked.
TEST_F(FlyingObjectTest, AFlightEndsWhenItsObjectIsDisabledOrDestroyed)
{
    auto& flying = Make();
    flying.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [] { return Vector3{0, 400, 0}; }, 0, 0);
    Frames(6, 0.05f);
    ASSERT_TRUE(flying.IsMoving());
    flying.GetGameObject().SetActive(false);
    EXPECT_FALSE(flying.IsMoving());
    EXPECT_FLOAT_EQ(flying.animator->Speed(), 1.0f);

    auto& second = Make();
    second.ShowAndPlayLifeCycle([] { return Vector3{0, 0, 0}; }, [] { return Vector3{0, 400, 0}; }, 0, 0);
    Frames(6, 0.05f);
    ASSERT_TRUE(second.IsMoving());
    Engine::Object::Destroy(&second.GetGameObject());
    // There is nothing left to inspect after the destruction; these frames only give a leftover
    // update the chance to touch the dead object.
    Frames(3, 0.05f);
}

// The two flip settings differ only in y, 0 for up and 1 for down, so that single number tells
// which state was applied. The three effects are children of one container, each referenced on its
// own.
constexpr const char* chargeJson = R"({"name": "Charge", "components": [{"type": "RectTransform"}, {"type": "Animator"},
    {"type": "FlyingCharge", "settings": {"animator": {"ref": ".", "component": "Animator"},
        "xAnimationCurves": [{"keys": [[0, 0], [1, 0]]}], "yAnimationCurves": [{"keys": [[0, 0], [1, 1]]}],
        "particleSystemSettings": [{"particleSystemRenderer": {"ref": "Sparks", "component": "ParticleSystemRenderer"},
            "upStateSetting": {"flip": [0, 0, 0]}, "downStateSetting": {"flip": [0, 1, 0]}}],
        "deathEffectsContainer": {"ref": "Effects"}, "turquoise_deathEffectsContainer": {"ref": "Effects/Turquoise"},
        "purple_deathEffectsContainer": {"ref": "Effects/Purple"}, "gold_deathEffectsContainer": {"ref": "Effects/Gold"}}}],
  "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]},
    {"name": "Effects", "children": [{"name": "Turquoise"}, {"name": "Purple"}, {"name": "Gold"}]}]})";

TEST_F(FlyingObjectTest, AChargeFlipsLikeItsPipAndShowsOneEndEffect)
{
    using Type = FlyingCharge::DeathEffectsType;
    auto& charge = Make<FlyingCharge>(Controller(), chargeJson);
    // Even indexes take the up setting and odd ones the down setting: 0 and 2 give a flip of 0, 1
    // and 3 give 1. The last case, None, follows one that showed an effect, so it also proves that
    // the old effect is switched off.
    const std::tuple<int, Type, float, const char*> cases[] = {{0, Type::Gold, 0, "Effects/Gold"},
                                                               {1, Type::Purple, 1, "Effects/Purple"},
                                                               {3, Type::Turquoise, 1, "Effects/Turquoise"},
                                                               {2, Type::None, 0, nullptr}};
    for (const auto& [index, type, flipY, shown] : cases) {
        charge.ShowAndPlayLifeCycle([] { return Vector3{}; }, [] { return Vector3{0, 100, 0}; }, index, type);
        EXPECT_EQ(Part(charge, "Sparks").GetComponent<Engine::ParticleSystemRenderer>()->Flip().y, flipY) << index;
        // The shown pointer is tested for null before a string is made from it, which the None
        // case needs.
        for (const char* effect : {"Effects/Turquoise", "Effects/Purple", "Effects/Gold"})
            EXPECT_EQ(Part(charge, effect).ActiveSelf(), shown && std::string(shown) == effect) << index << effect;
    }
    // Through the base reference the general overload is called, which lacks the effect type a
    // charge needs; it must throw, not fly without one.
    FlyingObject& asBase = charge;
    EXPECT_THROW(asBase.ShowAndPlayLifeCycle([] { return Vector3{}; }, [] { return Vector3{}; }, 0, 0),
                 Game::NotSupportedException);
}

TEST_F(FlyingObjectTest, ARewardShowsItsIconAtItsSize)
{
    auto& reward = Make<FlyingReward>(Controller(), rewardJson);
    reward.ShowAndPlayLifeCycle([] { return Vector3{}; },
                                [] {
                                    return Vector3{0, 100, 0};
                                },
                                0, "second.icons.ui", Engine::Vector2{30, 20});
    // The icon is checked after two frames rather than straight after the call, leaving time for
    // the sprite to load.
    Frames(2);
    EXPECT_EQ(Shown(*reward.icon), "second.icons.ui");
    EXPECT_EQ(Part(reward, "Icon").GetComponent<Engine::RectTransform>()->SizeDelta(), (Engine::Vector2{30, 20}));
    FlyingObject& asBase = reward;
    EXPECT_THROW(asBase.ShowAndPlayLifeCycle([] { return Vector3{}; }, [] { return Vector3{}; }, 0, 0),
                 Game::NotSupportedException);
}

// Uses no fixture, since the mapping needs neither a runtime nor objects. With a duration of 2, an
// update of 0.5 is a quarter of the way, so the value must equal the engine's curve at 0.25; once
// the duration is passed, the second result reports the end.
TEST(EaseAnimatorMapperTest, TheGamesKindsMapByNameAndOthersRunLinearly)
{
    using Game::Elements::Ease;
    using Game::Elements::EaseAnimatorMapper;
    const std::tuple<Ease, Engine::Ease> cases[] = {
        {Ease::Linear, Engine::Ease::Linear},       {Ease::InSine, Engine::Ease::InSine},
        {Ease::OutSine, Engine::Ease::OutSine},     {Ease::InOutSine, Engine::Ease::InOutSine},
        {Ease::InQuad, Engine::Ease::InQuad},       {Ease::OutQuad, Engine::Ease::OutQuad},
        {Ease::InOutQuad, Engine::Ease::InOutQuad}, {Ease::InCubic, Engine::Ease::InCubic},
        {Ease::OutCubic, Engine::Ease::OutCubic},   {Ease::InOutCubic, Engine::Ease::InOutCubic}};
    for (const auto& [ease, engine] : cases) {
        auto animator = EaseAnimatorMapper::Map(ease, 2.0f);
        EXPECT_FLOAT_EQ(animator->Update(0.5f).first, Engine::EvaluateEase(engine, 0.25f)) << static_cast<int>(ease);
        EXPECT_TRUE(animator->Update(2.5f).second);
    }
    LogCapture log;
    auto outBack = EaseAnimatorMapper::Map(Ease::OutBack, 0.5f);
    // Linear gives 0.25 / 0.5 = 0.5 here, whereas a real OutBack curve would already be above 1,
    // so the value proves the fallback.
    EXPECT_FLOAT_EQ(outBack->Update(0.25f).first, 0.5f);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ::testing::Contains(HasSubstr("unexpected ease=OutBack, duration=0.5")));
}

} // namespace
} // namespace TestSupport
