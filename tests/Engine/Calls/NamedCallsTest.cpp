/*
 * Exercises calling methods by name with loosely typed arguments, both directly and through call
 * lists read from scene settings. The fixture registers the methods of two recording components,
 * and what a call did is read back from the strings it left in said. The first two tests invoke on
 * a component and look at conversion, refusal and lookup. The last two load scenes from JSON text,
 * so the same calls are bound while a scene loads and either run later or make the load fail with
 * a message that says where.
 */
#include <gmock/gmock.h>

#include "Engine/Calls/CallList.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/Scenes/SceneManager.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Angry is 7 and not 1, so "mood 7" can only come from the value registered for the name, not from
// its position in the list.
enum class Mood { Calm = 0, Angry = 7 };

class Speaker : public Engine::Component {
public:
    // Holds one entry per call in call order, which lets a test check both the converted value and
    // the sequence.
    std::vector<std::string> said;

    void SayInt(int value) { said.push_back("int " + std::to_string(value)); }
    void SayFloat(float value) { said.push_back("float " + std::to_string(value)); }
    void SayFlag(bool value) { said.push_back(value ? "flag true" : "flag false"); }
    void SayText(const std::string& value) { said.push_back("text " + value); }
    void SayMood(Mood value) { said.push_back("mood " + std::to_string(static_cast<int>(value))); }
    // std::to_string promotes the std::uint8_t to int, so 255 is recorded as digits and not as a
    // character. A double is printed with six decimals: 0.5 becomes "0.500000".
    void SayTwo(std::uint8_t a, double b) { said.push_back("two " + std::to_string(a) + " " + std::to_string(b)); }
    void Hello() { said.push_back("hello"); }
    void HelloAgain() { said.push_back("hello again"); }
};

// Hello hides the base method and is not virtual. Which of the two runs is therefore decided by
// the member pointer that was registered, and "loud hello" shows that the entry of LoudSpeaker was
// taken.
class LoudSpeaker final : public Speaker {
public:
    void Hello() { said.push_back("loud hello"); }
};

class NamedCallsTest : public RuntimeTest {
protected:
    // The base SetUp has to run first because the next line already uses runtime.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::NamedCalls& calls = runtime->Calls();
        calls.RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
        calls.For<Speaker>()
            .Add("SayInt", &Speaker::SayInt)
            .Add("SayFloat", &Speaker::SayFloat)
            .Add("SayFlag", &Speaker::SayFlag)
            .Add("SayText", &Speaker::SayText)
            .Add("SayMood", &Speaker::SayMood)
            .Add("SayTwo", &Speaker::SayTwo)
            .Add("Hello", &Speaker::Hello)
            // The first method of a name wins.
            .Add("Hello", &Speaker::HelloAgain);
        // Only Hello is registered for LoudSpeaker. SayInt and SayTwo are left out so that a call
        // to them has to be found through Speaker.
        calls.For<LoudSpeaker>().Add("Hello", &LoudSpeaker::Hello);
        speaker = Engine::GameObject::Create("Speaker")->AddComponent<Speaker>();
    }

    // Folds the three possible results into one string for the table below: the error message with
    // a prefix, the last recorded entry, or "nothing" when the call succeeded but no method
    // recorded anything.
    std::string Call(const std::string& method, std::vector<Engine::CallValue> args)
    {
        // Without this, an entry of an earlier case could be taken for the result of this one.
        speaker->said.clear();
        const Engine::CallOutcome outcome = runtime->Calls().Invoke(*speaker, method, args);
        if (!outcome.Succeeded()) return "error: " + outcome.message;
        return speaker->said.empty() ? "nothing" : speaker->said.back();
    }

    Speaker* speaker = nullptr;
};

TEST_F(NamedCallsTest, ArgumentsAreConvertedToTheParametersOrRefused)
{
    using V = Engine::CallValue;
    struct Case {
        const char* method;
        std::vector<V> args;
        const char* expected;
    };
    // Numbers are rounded with ties going to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. Text is stricter, so "2.5" is refused for an int although the number 2.5 is
    // accepted; blanks around the digits and a leading plus are allowed. Range is checked against
    // the parameter's own type, which is why 256 fails for std::uint8_t. Surplus arguments are
    // ignored, while too few are an error.
    const std::vector<Case> cases = {
        {"SayInt", {V{std::string(" -42 ")}}, "int -42"},
        {"SayInt", {V{std::string("+5")}}, "int 5"},
        {"SayInt", {V{2.5}}, "int 2"},
        {"SayInt", {V{3.5}}, "int 4"},
        {"SayInt", {V{-2.5}}, "int -2"},
        {"SayInt", {V{true}}, "int 1"},
        {"SayFloat", {V{std::string("2.5e1")}}, "float 25.000000"},
        {"SayFloat", {V{2.5}}, "float 2.500000"},
        {"SayFlag", {V{std::string("True")}}, "flag true"},
        {"SayFlag", {V{std::string("false")}}, "flag false"},
        {"SayFlag", {V{0.0}}, "flag false"},
        {"SayText", {V{std::string("as is ")}}, "text as is "},
        {"SayText", {V{2.5}}, "text 2.5"},
        {"SayMood", {V{std::string("Angry")}}, "mood 7"},
        {"SayTwo", {V{std::string("255")}, V{std::string("0.5")}, V{std::string("ignored")}}, "two 255 0.500000"},
        {"SayInt", {V{std::string("2.5")}}, "error: 'SayInt', argument 1: '2.5' is not a whole number"},
        {"SayInt", {V{std::string("1,5")}}, "error: 'SayInt', argument 1: '1,5' is not a whole number"},
        {"SayInt", {V{1e12}}, "error: 'SayInt', argument 1: 1000000000000 is out of the parameter's range"},
        {"SayTwo", {V{std::string("256")}, V{1.0}}, "error: 'SayTwo', argument 1: 256 is out of the parameter's range"},
        {"SayFloat", {V{std::string("abc")}}, "error: 'SayFloat', argument 1: 'abc' is not a number"},
        {"SayFlag", {V{std::string("yes")}}, "error: 'SayFlag', argument 1: 'yes' is neither true nor false"},
        {"SayMood", {V{std::string("Sad")}}, "error: 'SayMood', argument 1: 'Sad' names no value of the enumeration"},
        {"SayMood", {V{7.0}}, "error: 'SayMood', argument 1: an enumeration value is given by its name"},
        {"SayTwo", {V{1.0}}, "error: 'SayTwo' takes 2 arguments, the call gives 1"},
        {"Shout", {}, "error: no method 'Shout' on 'Speaker'"},
        {"Hello", {}, "hello"},
    };
    // Call returns a std::string, so the comparison with expected is by content and not by
    // pointer. The method name is printed to tell which row failed.
    for (const Case& c : cases) EXPECT_EQ(Call(c.method, c.args), c.expected) << c.method;
}

TEST_F(NamedCallsTest, ACallFindsTheTargetsOwnTypeFirstThenItsBases)
{
    auto* loud = Engine::GameObject::Create("Loud")->AddComponent<LoudSpeaker>();
    // Hello is registered for both types; the entry of the derived type must win over the
    // inherited one.
    EXPECT_TRUE(runtime->Calls().Invoke(*loud, "Hello").Succeeded());
    EXPECT_TRUE(runtime->Calls().Invoke(*loud, "SayInt", std::vector<Engine::CallValue>{1.0}).Succeeded());
    EXPECT_THAT(loud->said, ElementsAre("loud hello", "int 1"));
    EXPECT_EQ(runtime->Calls().ParameterCount(*loud, "SayTwo"), 2u);

    // A check converts without calling.
    EXPECT_TRUE(runtime->Calls().Check(*loud, "SayInt", std::vector<Engine::CallValue>{1.0}).Succeeded());
    // The two entries are those of the Invoke calls above; a third would mean that Check had run
    // the method.
    EXPECT_EQ(loud->said.size(), 2u);
}

TEST_F(NamedCallsTest, ACallListRunsItsPersistentCallsThenItsListeners)
{
    runtime->Types().Register<Speaker>("Speaker", [](Speaker&, const Engine::ComponentSettings&) {});
    struct Trigger : Engine::Component {
        Engine::CallList onFire;
    };
    runtime->Types().Register<Trigger>("Trigger", [](Trigger& t, const Engine::ComponentSettings& s) {
        t.onFire = Engine::CallList::Read(s, "onFire");
    });
    // The Trigger on Button refers to its child Voice, which the text describes only after the
    // component, so the reference has to resolve to an object that comes later. The first call
    // names a component and reaches Speaker. The second names none, and SetActive acts on the game
    // object itself.
    runtime->Scenes().RegisterDescription("Calls", Engine::SceneDescription::ParseText(R"({"objects": [
        {"name": "Button", "components": [{"type": "Trigger", "settings": {"onFire": [
            {"target": {"ref": "Voice", "component": "Speaker"}, "method": "SayText", "arguments": ["clicked"]},
            {"target": {"ref": "Voice"}, "method": "SetActive", "arguments": [false]}]}}],
         "children": [{"name": "Voice", "components": ["Speaker"]}]}]})"));
    ASSERT_NE(runtime->Scenes().LoadScene("Calls"), nullptr);
    Engine::GameObject* voice = Engine::GameObject::Find("Button/Voice");
    ASSERT_NE(voice, nullptr);
    auto* trigger = Engine::GameObject::Find("Button")->GetComponent<Trigger>();

    std::vector<std::string> heard;
    // std::to_string turns the bool into 0 or 1. Hearing 0 here proves that the persistent
    // SetActive(false) had already run when the first listener was called.
    trigger->onFire.AddListener(
        [&] { heard.push_back("first, voice active: " + std::to_string(voice->ActiveSelf())); });
    // The returned value is kept because RemoveListener needs it to pick out this one listener.
    const auto second = trigger->onFire.AddListener([&] { heard.push_back("second"); });
    trigger->onFire.Invoke();
    EXPECT_THAT(voice->GetComponent<Speaker>()->said, ElementsAre("text clicked"));
    EXPECT_FALSE(voice->ActiveSelf());
    EXPECT_THAT(heard, ElementsAre("first, voice active: 0", "second"));

    trigger->onFire.RemoveListener(second);
    heard.clear();
    trigger->onFire.Invoke();
    EXPECT_THAT(heard, ElementsAre("first, voice active: 0"));

    // Removes the listeners but leaves the persistent calls in place. Invoke ran three times in
    // all, so Speaker ends with three entries, two of them recorded while Voice was already
    // inactive.
    trigger->onFire.RemoveAllListeners();
    heard.clear();
    trigger->onFire.Invoke();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(voice->GetComponent<Speaker>()->said.size(), 3u);
}

TEST_F(NamedCallsTest, APersistentCallThatCannotGoThroughFailsTheLoadWithItsPlace)
{
    struct Trigger : Engine::Component {
        Engine::CallList onFire;
    };
    runtime->Types().Register<Speaker>("Speaker");
    runtime->Types().Register<Trigger>("Trigger", [](Trigger& t, const Engine::ComponentSettings& s) {
        t.onFire = Engine::CallList::Read(s, "onFire");
    });
    // Each row pairs one faulty call with the end of the message it must cause. The faults are an
    // unknown method, an argument that does not convert, a missing target and an unknown key. Bad
    // arguments are thus found at load, before anything invokes the list.
    for (const auto& [call, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"target": {"ref": ".", "component": "Speaker"}, "method": "Sing"})",
              "onFire[0].method: no method 'Sing' on 'Root'"},
             {R"({"target": {"ref": ".", "component": "Speaker"}, "method": "SayInt", "arguments": ["x"]})",
              "onFire[0].method: 'SayInt', argument 1: 'x' is not a whole number"},
             {R"({"method": "Hello"})", "onFire[0].target: a call needs a target"},
             {R"({"target": {"ref": "."}, "method": "SetActive", "arguments": [true], "delay": 1})",
              "onFire[0]: unknown setting \"delay\""}}) {
        // Created anew for each row, so that a message logged for an earlier row cannot satisfy
        // the check.
        LogCapture log;
        // The name "Bad" is registered again in each round, and the later description must replace
        // the earlier one for the expected message to appear.
        runtime->Scenes().RegisterDescription(
            "Bad", Engine::SceneDescription::ParseText(
                       R"({"objects": [{"name": "Root", "components": ["Speaker", {"type": "Trigger", "settings": {
                "onFire": [)" +
                       call + "]}}]}]}"));
        EXPECT_EQ(runtime->Scenes().LoadScene("Bad"), nullptr);
        // Speaker is component 0 of Root and Trigger is component 1, hence the index in the path
        // that precedes the row's message.
        EXPECT_THAT(log.Messages(Engine::LogType::Error),
                    ::testing::Contains(HasSubstr("objects[0].components[1].settings." + message)));
    }
}

} // namespace
} // namespace TestSupport
