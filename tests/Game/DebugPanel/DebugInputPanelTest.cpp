#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/DebugPanel/DebugInputPanel.h"
#include "Game/Global/NamesCollections.h"
#include "Game/Utils/Exceptions.h"
#include "DebugPanelTestSupport.h"

namespace TestSupport {
namespace {

using Game::DebugPanel::DebugInputPanel;

constexpr Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Engine::Color red = Engine::Color::Red();
constexpr Engine::Color white = Engine::Color::White();

class DebugInputPanelTest : public DebugPanelTest {
protected:
    DebugInputPanel& Row()
    {
        auto& panel = BuildPanel();
        panel.GetGameObject().SetActive(true);
        Frame();
        return *panel.inputPanel.Get();
    }
    // The colour at the start of each step of 0.1 s.
    std::vector<Engine::Color> Colours(DebugInputPanel& row, int steps)
    {
        std::vector<Engine::Color> colours;
        for (int i = 0; i < steps; ++i) {
            colours.push_back(row.CurrentColor());
            Frame(0.1f);
        }
        return colours;
    }
};

TEST_F(DebugInputPanelTest, AReadFlashesGreenTwiceAndAFailedOneRedFiveTimes)
{
    auto& row = Row();
    row.ShowText("42", false);
    EXPECT_EQ(row.GetInt32FromInputField(), 42);
    EXPECT_EQ(Colours(row, 6), (std::vector<Engine::Color>{white, green, white, green, white, white}));
    EXPECT_EQ(row.RunningFlashes(), 0u);

    row.ShowText("", false);
    EXPECT_THROW(row.GetInt32FromInputField(), Game::ArgumentException);
    const auto colours = Colours(row, 11);
    std::vector<Engine::Color> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(i % 2 ? red : white);
    expected.push_back(white);
    EXPECT_EQ(colours, expected);
}

TEST_F(DebugInputPanelTest, StepsLastAtLeastATenthOfASecondOfRealTime)
{
    auto& row = Row();
    row.StartHighlightInputField(true);
    // Short frames: the first step holds until 0.1 s have passed.
    for (int i = 0; i < 4; ++i) Frame(0.02f);
    EXPECT_EQ(row.CurrentColor(), white);
    Frame(0.02f);
    EXPECT_EQ(row.CurrentColor(), green);
}

TEST_F(DebugInputPanelTest, TwoFlashesBothRunAndDisablingEndsThemAtRest)
{
    auto& row = Row();
    row.StartHighlightInputField(true);
    Frame(0.05f);
    row.StartHighlightInputField(false);
    EXPECT_EQ(row.RunningFlashes(), 2u);
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_EQ(row.RunningFlashes(), 1u);
    for (int i = 0; i < 6; ++i) Frame(0.1f);
    EXPECT_EQ(row.RunningFlashes(), 0u);
    EXPECT_EQ(row.CurrentColor(), white);

    row.StartHighlightInputField(false);
    Frame(0.1f);
    EXPECT_EQ(row.CurrentColor(), red);
    row.GetGameObject().SetActive(false);
    EXPECT_EQ(row.CurrentColor(), white);
    EXPECT_EQ(row.RunningFlashes(), 0u);
}

TEST_F(DebugInputPanelTest, TypedTextIsWhatTheCommandsRead)
{
    auto& row = Row();
    row.inputField.Get()->ActivateInputField();
    Engine::Input::Queue().Text("abc");
    Frame();
    EXPECT_EQ(row.Text(), "abc");
    EXPECT_THROW(row.GetFloatFromInputField(), Game::ArgumentException);
    Frame(0.1f);
    EXPECT_EQ(row.CurrentColor(), red);
}

TEST_F(DebugInputPanelTest, StringReadsAndQuickFillButtons)
{
    auto& row = Row();
    row.ShowText("", false);
    EXPECT_EQ(row.GetStringFromInputField(false), "");
    EXPECT_THROW(row.GetStringFromInputField(true), Game::ArgumentNullException);

    // One button per player unit kind, in the collection's order, after the fixed quick texts.
    std::vector<std::string> units;
    for (const std::string& kind : Game::CharacterKindsCollection::Values())
        if (kind.starts_with("un_")) units.push_back(kind);
    EXPECT_EQ(units.size(), 15u);
    std::vector<std::string> labels;
    for (auto* button : row.petsPanel.Get()->GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
        if (button == row.petPrototypeInputButton.Get()) continue;
        labels.push_back(button->GetComponentInChildren<Engine::Text>(true)->GetText());
    }
    EXPECT_EQ(labels, units);
    // Every button under the container fills the field with its label.
    for (auto* button :
         row.inputButtonsContainer.Get()->GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
        const std::string label = button->GetComponentInChildren<Engine::Text>(true)->GetText();
        button->OnClick().Invoke();
        EXPECT_EQ(row.Text(), label);
    }
}

} // namespace
} // namespace TestSupport
