/*
 * Checks the back of a booster card, its charge pips and the base class of its front, by building
 * small UI trees and reading the state back from their parts. The back and pip tests display
 * models on a component and compare the active flags, sprite, material and colour that result. The
 * front test derives a class from the base, so that the refresh hook leaves a string to read.
 * Displays on one object build on each other: a part that a model leaves alone keeps what the
 * previous display gave it, and the back test relies on that.
 */
#include <gmock/gmock.h>

#include "Game/UI/Elements/Boosters/BaseBoosterCardFrontSide.h"
#include "Game/UI/Elements/Boosters/BoosterCardSides.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::BoosterCardBackSide;
using Game::Elements::BoosterChargeView;

// The refs are paths from the object that holds the component, and the tests reach the parts by
// the same paths. Renaming a child means changing its ref and the Part calls together.
constexpr const char* backJson = R"({"name": "Back", "components": [{"type": "RectTransform"},
    {"type": "BoosterCardBackSide", "settings": {"defaultContainer": {"ref": "Default", "component": "RectTransform"},
        "defaultIcon": {"ref": "Default/Icon", "component": "Image"},
        "case1Container": {"ref": "Case1", "component": "RectTransform"},
        "moneyIcon": {"ref": "Case1/Money", "component": "Image"},
        "petFragmentIcon": {"ref": "Case1/Fragment", "component": "Image"},
        "onyraContainer": {"ref": "Onyra", "component": "RectTransform"}}}],
  "children": [
    {"name": "Default", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Case1", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Money", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                  {"name": "Fragment", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Onyra", "components": [{"type": "RectTransform"}]}]})";

class BoosterCardSidesTest : public ElementsTest {};

TEST_F(BoosterCardSidesTest, TheBackIconPicksTheLook)
{
    // The flags are the expected ActiveSelf of Default, Case1, Money, Fragment and Onyra.
    // ActiveSelf ignores the parents, so true for an icon doesn't mean that its container is
    // active too.
    struct Case {
        const char* icon;
        bool defaultShown, case1, money, fragment, onyra;
    };
    // Each case starts from the pet-fragment look, so that "unchanged" shows.
    const Case cases[] = {
        {"ca_gold.boosters.ui", false, true, true, false, false},
        {"ca_pet_fragment.boosters.ui", false, true, false, true, false},
        {"ca_onyra.boosters.ui", false, false, false, true, true},
        {"first.icons.ui", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        auto& back = *Build(backJson).GetComponent<BoosterCardBackSide>();
        back.Display(BoosterCardBackSide::Model("ca_pet_fragment.boosters.ui"));
        // For ca_onyra this second display turns Case1 off and Onyra on but leaves Fragment as the
        // first display set it, hence the row false, false, false, true, true.
        back.Display(BoosterCardBackSide::Model(c.icon));
        Frames(3);
        EXPECT_EQ(Part(back, "Default").ActiveSelf(), c.defaultShown) << c.icon;
        EXPECT_EQ(Part(back, "Case1").ActiveSelf(), c.case1) << c.icon;
        EXPECT_EQ(Part(back, "Case1/Money").ActiveSelf(), c.money) << c.icon;
        EXPECT_EQ(Part(back, "Case1/Fragment").ActiveSelf(), c.fragment) << c.icon;
        EXPECT_EQ(Part(back, "Onyra").ActiveSelf(), c.onyra) << c.icon;
        if (c.defaultShown) {
            EXPECT_EQ(Shown(*Part(back, "Default/Icon").GetComponent<Engine::Image>()), c.icon);
        }
    }
}

TEST_F(BoosterCardSidesTest, PipsAlternateAndDimBeyondTheAvailableCharges)
{
    auto& pip = *Build(R"({"name": "Pip", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "BoosterChargeView", "settings": {"icon": {"ref": ".", "component": "Image"},
            "disabledMaterial": "UI/Grey"}}]})")
                     .GetComponent<BoosterChargeView>();
    // The icon follows the parity of the index alone (up, down, up), while being on depends on the
    // charges: with 2 available, indexes 0 and 1 are on and 2 is off.
    const std::string expected[] = {BoosterChargeView::upIcon, BoosterChargeView::downIcon, BoosterChargeView::upIcon};
    for (int index = 0; index < 3; ++index) {
        const BoosterChargeView::Model model = BoosterChargeView::CreateModel(index, 2);
        EXPECT_EQ(model.Icon, expected[index]) << index;
        EXPECT_EQ(model.IsOn, index < 2) << index;
        pip.Display(model);
        const Engine::Image& image = *pip.icon;
        // A pip that is on has an empty material name and full alpha. One that is off takes the
        // disabledMaterial of its settings and half alpha.
        EXPECT_EQ(image.Material(), model.IsOn ? "" : "UI/Grey") << index;
        EXPECT_FLOAT_EQ(image.GetColor().a, model.IsOn ? 1.0f : 0.5f) << index;
    }
}

// A front of the kind the booster dialog makes: it shows the count of a resource model.
using ResourceFrontModel = std::shared_ptr<const Game::Elements::ResourceBoosterCardFrontSideTypes::Model>;
class CountFront final : public Game::Elements::BaseBoosterCardFrontSide<ResourceFrontModel> {
public:
    std::string shown;

protected:
    void InternalRefresh() override
    {
        BaseBoosterCardFrontSide::InternalRefresh();
        // The result holds at least the separating space, so an empty string proves that this
        // assignment has not run.
        shown = CurrentModel()->CountText + " " + CurrentModel()->HintArgs().Name;
    }
};

TEST_F(BoosterCardSidesTest, AFrontShowsTheModelItIsGivenAndHasNoneOfItsOwn)
{
    auto& front = *Engine::GameObject::Create("Front")->AddComponent<CountFront>();
    {
        // The capture lives in its own block, so it covers just the display without a model. That
        // display must log an error and return, not throw.
        LogCapture log;
        front.Display();
        EXPECT_EQ(front.shown, "");
        EXPECT_THAT(log.Messages(Engine::LogType::Error),
                    ::testing::Contains(::testing::HasSubstr("default model not supported")));
    }
    front.Display(std::make_shared<const Game::Elements::ResourceBoosterCardFrontSideTypes::Model>(
        "rs_gold", "gold.icons.ui", std::nullopt, "25", Game::Elements::CommonHintTypes::DefaultArgs("Gold", "shiny")));
    EXPECT_EQ(front.shown, "25 Gold");
}

} // namespace
} // namespace TestSupport
