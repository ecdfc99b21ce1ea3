/*
 * Tests clips that call methods by name on the object bound to their track. The fixture registers
 * the probe's methods with the runtime, and the JSON of each clip names a method and gives its
 * parameters as text. While the director runs, the texts are converted to the parameter types and
 * the probe records the calls that reach it. Calls that can't be made must leave the probe
 * untouched and show up in the log instead.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Tween/Ease.h"
#include "Game/Playables/Clips/CallMethod.h"
#include "PlayablesFixture.h"

using ::testing::ElementsAre;
using namespace PlayablesTest;

namespace {

// Writes every call it gets.
class CallProbe final : public Engine::Component {
public:
    void Say(std::string text) { calls.push_back("Say " + text); }
    void Wait(int seconds) { calls.push_back("Wait " + std::to_string(seconds)); }
    // Writing the ease by name and the bool as a word shows what the JSON texts were converted to.
    void Blend(Engine::Ease ease, bool on) { calls.push_back(fmt::format("Blend {} {}", Engine::EaseName(ease), on)); }
    void Scale(float factor) { calls.push_back(fmt::format("Scale {:.2f}", factor)); }
    std::vector<std::string> calls;
};

class CallMethodClipTest : public PlayablesFixture {
protected:
    void SetUp() override
    {
        // Must come first, since it makes the runtime that the registration below needs. Only
        // names added here can be called: "Dance" is left out, and a test relies on that.
        PlayablesFixture::SetUp();
        runtime->Calls()
            .For<CallProbe>()
            .Add("Say", &CallProbe::Say)
            .Add("Wait", &CallProbe::Wait)
            .Add("Blend", &CallProbe::Blend)
            .Add("Scale", &CallProbe::Scale);
        probe = Engine::GameObject::Create("Probe")->AddComponent<CallProbe>();
    }
    // The track is bound to the probe, and the director comes back already playing.
    Engine::Director& Play(const std::string& clipsJson) { return PlayTrack("CallMethod", clipsJson, probe, 5.0); }
    CallProbe* probe = nullptr;
};

TEST_F(CallMethodClipTest, TheStartAndTheCompletionOrTheInterruptionCallTheirMethods)
{
    Engine::Director& director = Play(R"([{"start": 0, "duration": 1, "asset": {
        "onStarted": {"methodName": "Say", "methodParameters": [{"customValue": "hello"}]},
        "onCompleted": {"methodName": "Say", "methodParameters": [{"customValue": "done"}]},
        "onInterrupted": {"methodName": "Say", "methodParameters": [{"customValue": "cut"}]}}},
        {"start": 2, "duration": 1, "asset": {
        "onStarted": {"methodName": "Blend", "methodParameters": [{"customValue": "OutQuad"}, {"customValue":
            "true"}, {"customValue": "ignored"}]},
        "onInterrupted": {"methodName": "Say", "methodParameters": [{"customValue": "cut"}]}}}])");
    Run(director, 1.5, 0.5f);
    // Goes from 1.5 s to 2.5 s, into the second clip. The jump to 4 s then leaves that clip
    // without reaching its end, so onInterrupted is called. Blend's third parameter is surplus and
    // is dropped.
    director.Advance(1.0f);
    director.SetTime(4.0);
    director.Advance(0.0f);
    EXPECT_THAT(probe->calls, ElementsAre("Say hello", "Say done", "Blend OutQuad true", "Say cut"));
}

struct DurationCase {
    double duration;
    const char* expected;
};

class ClipDurationCases : public CallMethodClipTest, public ::testing::WithParamInterface<DurationCase> {};

// The clip's duration into an integer rounds half to even; into a float it is itself.
TEST_P(ClipDurationCases, TheClipsDurationIsConvertedToTheParameter)
{
    // The braces of the JSON are doubled because fmt reads single ones as places for values.
    Engine::Director& director = Play(fmt::format(R"([{{"start": 0, "duration": {}, "asset": {{"onStarted":
        {{"methodName": "Wait", "methodParameters": [{{"valueType": "ClipDuration"}}]}}}}}}])",
                                                  GetParam().duration));
    director.Advance(0.1f);
    EXPECT_THAT(probe->calls, ElementsAre(GetParam().expected));
}

// 2.5 and 3.5 together pin the rule down: rounding halves up would give 3 and 4, cutting off the
// fraction 2 and 3.
INSTANTIATE_TEST_SUITE_P(Conversions, ClipDurationCases,
                         ::testing::Values(DurationCase{2.5, "Wait 2"}, DurationCase{3.5, "Wait 4"},
                                           DurationCase{1.4, "Wait 1"}, DurationCase{0.5, "Wait 0"}));

TEST_F(CallMethodClipTest, MissingPiecesAreToldAndCallNothing)
{
    TestSupport::LogCapture log;
    // One error per clip: an unregistered name, an empty name, a text that is no number, and a
    // missing argument. A failed clip does not keep the later ones from being tried.
    Engine::Director& director = Play(R"([
        {"start": 0, "duration": 1, "asset": {"onStarted": {"methodName": "Dance"}}},
        {"start": 1, "duration": 1, "asset": {"onStarted": {"methodName": ""}}},
        {"start": 2, "duration": 1, "asset": {"onStarted": {"methodName": "Scale",
            "methodParameters": [{"customValue": "big"}]}}},
        {"start": 3, "duration": 1, "asset": {"onStarted": {"methodName": "Scale"}}}])");
    Run(director, 5.0, 0.5f);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Failed Invoke methodInfo, MethodName:Dance, Component:Probe"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null methodName, stop, Component:Probe"));
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 4u);
}

TEST_F(CallMethodClipTest, AnItemNotForPreviewsIsOnlyToldOutsidePlayMode)
{
    Engine::RuntimeSettings preview;
    preview.playMode = false;
    // The new runtime has none of SetUp's registrations, so the method is registered and the probe
    // made again.
    Remake(preview);
    runtime->Calls().For<CallProbe>().Add("Say", &CallProbe::Say);
    probe = Engine::GameObject::Create("Probe")->AddComponent<CallProbe>();
    TestSupport::LogCapture log;
    Engine::Director& director = Play(R"([{"start": 0, "duration": 1, "asset": {"onStarted": {"methodName": "Say",
        "methodParameters": [{"customValue": "x"}], "runInEditorMode": false}}}])");
    director.Advance(0.5f);
    EXPECT_TRUE(probe->calls.empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Run method 'Say' of object 'Probe'"));
}

TEST(MethodParameterTest, ChangeTellsWhetherAnythingChangedAndResizeKeepsTheOrder)
{
    Game::Playables::MethodParameter parameter;
    EXPECT_FALSE(parameter.Change(Game::Playables::ParameterValueType::Custom, ""));
    EXPECT_TRUE(parameter.Change(Game::Playables::ParameterValueType::Custom, "a"));
    // Only the type differs here, and that alone counts as a change.
    EXPECT_TRUE(parameter.Change(Game::Playables::ParameterValueType::ClipDuration, "a"));
    Game::Playables::CallMethodClipItem item{"Say", {parameter}, true};
    // Growing from 1 to 3 keeps the first parameter in place. The added ones start as Custom and
    // do not copy the first one's ClipDuration.
    item.TryResizeMethodParameters(3);
    ASSERT_EQ(item.methodParameters.size(), 3u);
    EXPECT_EQ(item.methodParameters[0].customValue, "a");
    EXPECT_EQ(item.methodParameters[2].valueType, Game::Playables::ParameterValueType::Custom);
}

} // namespace
