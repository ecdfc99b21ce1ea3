/*
 * Checks the upper-casing of a text's first character, the label call that uses it, and how a
 * button keeps and runs its listeners. A button's AddListener returns a handle that owns the
 * listener: dropping or disposing of it removes the listener, so the tests hold their handles in
 * variables for as long as the listeners should run. A click works on the listeners present when
 * it starts, whatever they add or remove meanwhile.
 */
#include <gmock/gmock.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {
namespace {

using Engine::Text;

TEST(TextTest, TheFirstCharacterIsMadeUpperCaseAsACharacter)
{
    // The letters cover cases where a fixed offset goes wrong: ÿ has its capital in another block,
    // ς shares Σ with σ, and ÷ sits among the Latin letters but would become × if shifted like
    // them. ß has no one-character capital here and stays. Broken UTF-8 comes back byte for byte:
    // a lead byte with nothing after it, one followed by a space, and the overlong form C0 B1.
    const std::pair<const char*, const char*> cases[] = {
        {"привет", "Привет"},
        {"ёж", "Ёж"},
        {"ѣ", "Ѣ"},
        {"abc", "Abc"},
        {"élan", "Élan"},
        {"ÿ", "Ÿ"},
        {"ļ", "Ļ"},
        {"ω", "Ω"},
        {"ς", "Σ"},
        {"Уже", "Уже"},
        {"", ""},
        {"1 кот", "1 кот"},
        {"ßa", "ßa"},
        {"日本", "日本"},
        {"\xD0", "\xD0"},
        {"\xD0\x20x", "\xD0\x20x"},
        {"\xC0\xB1", "\xC0\xB1"},
        {"÷", "÷"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Text::FirstCharToUpper(in), out) << in;
}

using TextLabelTest = RuntimeTest;

TEST_F(TextLabelTest, SetTextFixedUpperCasesUnlessAskedNotTo)
{
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Text>();
    label->SetTextFixed("жук");
    EXPECT_EQ(label->GetText(), "Жук");
    // The second argument turns the upper-casing off.
    label->SetTextFixed("жук", false);
    EXPECT_EQ(label->GetText(), "жук");
    label->SetTextFixed("");
    EXPECT_EQ(label->GetText(), "");
}

using ButtonTest = RuntimeTest;

TEST_F(ButtonTest, AClickRunsTheListenersOfThatMomentInOrder)
{
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Engine::Button>();
    std::vector<std::string> calls;
    // Declared outside the listener that fills it; a handle local to that listener would take "c"
    // away again as soon as it returned.
    Engine::Subscription rearmed;
    auto a = button->AddListener([&] { calls.push_back("a"); });
    auto b = button->AddListener([&] {
        calls.push_back("b");
        // A retry button re-arming itself: the new listener runs from the next click.
        button->RemoveAllListeners();
        rearmed = button->AddListener([&] { calls.push_back("c"); });
    });
    // A null listener is accepted but not added, so the count stays at two.
    auto none = button->AddListener(nullptr);
    EXPECT_EQ(button->ListenerCount(), 2u);
    button->Click();
    EXPECT_THAT(calls, ::testing::ElementsAre("a", "b"));
    // Both "a" and "b" were removed during the first click, so this one adds just "c".
    button->Click();
    EXPECT_THAT(calls, ::testing::ElementsAre("a", "b", "c"));
    button->RemoveAllListeners();
    button->Click();
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ButtonTest, EachOwnerRemovesItsOwnListenerOnly)
{
    auto* button = Engine::GameObject::Create("Button")->AddComponent<Engine::Button>();
    std::vector<std::string> calls;
    auto dialog = button->AddListener([&] { calls.push_back("dialog"); });
    auto tutorial = button->AddListener([&] { calls.push_back("tutorial"); });
    {
        // A listener whose handle is dropped goes with it.
        auto hint = button->AddListener([&] { calls.push_back("hint"); });
    }
    button->Click();
    EXPECT_THAT(calls, ::testing::ElementsAre("dialog", "tutorial"));

    // The dialog closes: its listener goes, the tutorial's stays; a second dispose changes nothing.
    dialog.Dispose();
    dialog.Dispose();
    button->Click();
    EXPECT_THAT(calls, ::testing::ElementsAre("dialog", "tutorial", "tutorial"));
    EXPECT_EQ(button->ListenerCount(), 1u);

    // A listener removing itself while the button is clicked still runs this once.
    Engine::Subscription once;
    once = button->AddListener([&] {
        calls.push_back("once");
        once.Dispose();
    });
    button->Click();
    button->Click();
    // The click that runs "once" adds "tutorial" and "once"; the next adds "tutorial" alone.
    EXPECT_THAT(calls, ::testing::ElementsAre("dialog", "tutorial", "tutorial", "tutorial", "once", "tutorial"));

    // A handle kept past the button does nothing when it goes.
    Engine::Object::DestroyImmediate(&button->GetGameObject());
    tutorial.Dispose();
}

} // namespace
} // namespace TestSupport
