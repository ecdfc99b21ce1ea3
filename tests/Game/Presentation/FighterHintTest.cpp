/*
 * Checks the fighter hint at two levels: first the static functions that build its texts and state
 * keys, which need no scene, then the shipped hint object itself. The fixture creates a fresh hint
 * for each test, and the tests pass a model to Display and read back texts, bar fills, active
 * flags and the animator's state by child path. Closing takes two routes, one through the hide
 * animation and one at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Presentation/Overlay/FighterHint.h"
#include "Game/Presentation/Overlay/FighterHintState.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/Utils/Exceptions.h"
#include "OverlayTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Presentation::FighterHint;
using StateModel = Game::Presentation::FighterHintState::Model;

// The bracket holds the default and the signed difference, which together give the value in front:
// 15 against 10 is 10+5, and 0 against -2 is -2+2. With no difference the bracket is left out.
TEST(FighterHintTextsTest, IntelligenceShowsItsChangeAgainstTheDefault)
{
    struct Case {
        int intelligence;
        int byDefault;
        const char* text;
    };
    const Case cases[] = {{15, 10, "15 (10+5)"}, {7, 10, "7 (10-3)"}, {10, 10, "10"}, {0, -2, "0 (-2+2)"}};
    for (const Case& c : cases) EXPECT_EQ(FighterHint::IntelligenceText(c.intelligence, c.byDefault), c.text);
}

// KindStrOf runs first and WithPrefix works on its result. "b@urn@" becomes "burn" and then
// "state_burn", while "STATE_x" is already "state_x" once lower-cased and gains no second prefix.
TEST(FighterHintTextsTest, AStateKindIsLowerCasedWithoutAtSignsAndPrefixedOnce)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* key;
    };
    const Case cases[] = {{"Poison", "poison", "state_poison"},
                          {"state_Shield", "state_shield", "state_shield"},
                          {"b@urn@", "burn", "state_burn"},
                          {"STATE_x", "state_x", "state_x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StateModel::KindStrOf(c.name), c.kind);
        EXPECT_EQ(StateModel::WithPrefix(StateModel::KindStrOf(c.name)), c.key);
    }
    // A try block is used because the parameter name carried by the exception is checked too;
    // ADD_FAILURE reports the case where nothing is thrown.
    try {
        StateModel(nullptr);
        ADD_FAILURE();
    } catch (const Game::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
}

// The shipped hint, with no player.
class FighterHintTest : public TestSupport::OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        hint = &Make<FighterHint>("FighterHint");
    }
    // The path runs from the hint's own transform and must lead to an object with a Text, since
    // the chain is followed without null checks. Fill and Active have the same need for an
    // existing path.
    std::string Text(const char* path) const
    {
        return hint->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    float Fill(const char* path) const
    {
        return hint->GetTransform().Find(path)->GetGameObject().GetComponent<Engine::Image>()->FillAmount();
    }
    // This reads the object's own flag, so a switched-off parent does not show here.
    bool Active(const char* path) const { return hint->GetTransform().Find(path)->GetGameObject().ActiveSelf(); }
    // Reads layer 0 of the animator; a state that is neither show nor hide comes back as "other",
    // so a mismatch is readable in the failure text.
    std::string State() const
    {
        const Engine::AnimatorStateInfo info = hint->animator->GetCurrentAnimatorStateInfo(0);
        return info.IsName("show") ? "show" : info.IsName("hide") ? "hide" : "other";
    }

    FighterHint* hint = nullptr;
};

// These arguments carry one health value and no maximum, so 340 serves as both and the bar is
// full. The intelligence of 9 likewise reads without a bracket.
TEST_F(FighterHintTest, AHintFromAViewsValuesShowsFullBarsNoChangeNoStatesAndNoPetBlocks)
{
    const auto health = std::make_shared<Engine::ReactiveProperty<int>>(340);
    const Game::Widgets::CommonHintTypes::FighterArgs args(false, "un_bear", 12, 40, health, 25, 9, 6, {}, nullptr);
    hint->Display(FighterHint::Model(args));
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(State(), "show");
    EXPECT_EQ(Text("Card/Name"), "Bear");
    EXPECT_EQ(Text("Card/Level/Value"), "12");
    EXPECT_EQ(Text("Card/Health/Cur"), "340");
    EXPECT_EQ(Text("Card/Health/Max"), "/340");
    EXPECT_FLOAT_EQ(Fill("Card/Health/Filler"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("Card/Endurance/Filler"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("Card/Mana/Filler"), 1.0f);
    EXPECT_EQ(Text("Card/Intelligence/Value"), "9");
    EXPECT_EQ(Text("Card/StatesLabel"), "No states");
    EXPECT_FALSE(Active("Card/Stars")) << "not among the player's pets";
    EXPECT_FALSE(Active("Card/Way"));
}

TEST_F(FighterHintTest, BarsFollowTheirValuesAndANothingMaximumReadsFull)
{
    // After the name, level and stars come pairs of current and maximum: health 30 of 120 gives
    // 0.25, then 0 of 0, then 7 of -1. The last pair is intelligence 15 against its default 10,
    // and the leading true selects the enemy name colour.
    hint->Display(FighterHint::Model(true, "un_bear", 3, 5, 30, 120, 0, 0, 7, -1, 15, 10, {}));
    EXPECT_FLOAT_EQ(Fill("Card/Health/Filler"), 0.25f);
    EXPECT_FLOAT_EQ(Fill("Card/Endurance/Filler"), 1.0f) << "0 over 0";
    EXPECT_FLOAT_EQ(Fill("Card/Mana/Filler"), 0.0f) << "a negative quotient clamps to empty";
    EXPECT_EQ(Text("Card/Intelligence/Value"), "15 (10+5)");
    EXPECT_EQ(hint->nameText->GetColor(), hint->enemyNameColor);
}

TEST_F(FighterHintTest, TheBackgroundStartsTheHideWhoseEndEventClosesTheHint)
{
    hint->Display(FighterHint::Model(false, "un_bear", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, {}));
    hint->bgCloseButton->Click();
    EXPECT_EQ(State(), "hide");
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf()) << "until the animation ends";
    // Twenty frames give the hide animation time to reach its end, which is what switches the
    // object off.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());

    hint->Display(FighterHint::Model(false, "un_bear", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, {}));
    // With false the hide skips the animation: the object is off without a single frame in
    // between. Showing the hint again first proves that it can be reopened after an animated
    // close.
    hint->Hide(false);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

} // namespace
