/*
 * Loads the real card template and drives it through shared reactive values. The fixture owns
 * mana, its maximum and energy, and the models built from it hold the same properties, so a
 * SetValue after Display still reaches the card. Display takes the model and counts its charges at
 * once, while later changes of a value show up after the next Frame. The tests therefore set
 * values, call Display, run a Frame and then read back the fill, colour, panels, charge marks and
 * animator state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/Utils/Exceptions.h"
#include "PlayablesFixture.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Playables::SkillCard;
using Model = SkillCard::Model;

// The shipped card over live mana and energy.
class SkillCardTest : public PlayablesTest::PlayablesFixture {
protected:
    // The fixture's own SetUp goes first because the registration right after it needs the
    // runtime. The element types are registered before the template that uses them is loaded and
    // instantiated.
    void SetUp() override
    {
        PlayablesFixture::SetUp();
        Game::Elements::ElementTypes::Register(runtime->Types());
        prefab = Engine::ObjectTemplate::Load("UI/Battle/SkillCard");
        card = prefab->Instantiate().GetComponent<SkillCard>();
    }
    // Position 2 and kind oc_rage are fixed, so models made here share one key whatever their
    // prices and charges. Mana, its maximum and energy are the fixture's properties, but the
    // energy maximum is a fresh property per model and cannot be changed by a test afterwards.
    std::shared_ptr<const Model> MakeModel(int price, int energyMax, int perCharge, int maxCharges, bool battle = true)
    {
        return std::make_shared<Model>(2, "oc_rage", price, mana, manaMax,
                                       Game::SimpleProgressbarView::Model(energy, energyMaxRP(energyMax), nullptr, {}),
                                       perCharge, maxCharges, battle, info);
    }
    Game::CurMaxProgress::IntRP energyMaxRP(int max) { return std::make_shared<Engine::ReactiveProperty<int>>(max); }
    // Reads the object's own flag, so an inactive parent does not turn the answer to false. The
    // path has to exist under the card, as the result of Find is used unchecked.
    bool Active(const char* path) const { return card->GetTransform().Find(path)->GetGameObject().ActiveSelf(); }
    Engine::Image& Filler() const
    {
        return *card->GetTransform().Find("Value/Filler")->GetGameObject().GetComponent<Engine::Image>();
    }
    // Adds each mark's enabled flag as 0 or 1, so the marks need not be lit in any order for the
    // count to be right.
    int MarksOn() const
    {
        int on = 0;
        for (const auto& mark : card->Charges()) on += mark->Enabled();
        return on;
    }
    // Looks at layer 0 and returns a name instead of a flag, so that a failed comparison prints
    // the state that was found. A state other than the two known ones reads as "other".
    std::string State() const
    {
        const Engine::AnimatorStateInfo info = card->animator->GetCurrentAnimatorStateInfo(0);
        return info.IsName("bounce_1") ? "bounce_1" : info.IsName("idle") ? "idle" : "other";
    }

    // Members are built before SetUp runs, so the resource root is in place when the template is
    // loaded. Being declared first, it is also destroyed after the other members of this class.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::shared_ptr<const Engine::ObjectTemplate> prefab;
    // Not owned here: it points at a component of the object instantiated in SetUp.
    SkillCard* card = nullptr;
    // Mana is fractional while its maximum is whole, which lets a case use 37.9 against a price of
    // 100.
    std::shared_ptr<Engine::ReactiveProperty<float>> mana = std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    std::shared_ptr<Engine::ReactiveProperty<int>> manaMax = std::make_shared<Engine::ReactiveProperty<int>>(100);
    std::shared_ptr<Engine::ReactiveProperty<int>> energy = std::make_shared<Engine::ReactiveProperty<int>>(0);
    std::shared_ptr<Engine::ReactiveProperty<bool>> info = std::make_shared<Engine::ReactiveProperty<bool>>(false);
};

TEST_F(SkillCardTest, AModelLackingAStreamNamesItAndItsKeyIsTheDeckPositionAndKind)
{
    // Built from plain numbers, so the bar brings no streams of its own and the exception can
    // concern the card's arguments alone.
    const auto bar = Game::SimpleProgressbarView::Model(0, 0, false, {});
    struct Case {
        // Wrapping the constructor call delays it until the loop runs it inside the try block;
        // built directly in the table, the model would throw before any check.
        std::function<void()> make;
        const char* missing;
    };
    const Case cases[] = {
        {[&] { Model(0, "", 1, mana, manaMax, bar, 1, 1, true, info); }, "kind"},
        {[&] { Model(0, "oc_rage", 1, nullptr, manaMax, bar, 1, 1, true, info); }, "userManaCur"},
        {[&] { Model(0, "oc_rage", 1, mana, nullptr, bar, 1, 1, true, info); }, "userManaMax"},
        {[&] { Model(0, "oc_rage", 1, mana, manaMax, bar, 1, 1, true, nullptr); }, "isInfoModeRP"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            // Reached when the constructor accepted the argument. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << c.missing;
        } catch (const Game::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.missing);
        }
    }
    EXPECT_EQ(Model::CreateObjectKey(2, "oc_rage"), "i=2_kind=oc_rage");
    // Price and energy figures take no part in the key, so this model gets the same text as the
    // direct call above.
    EXPECT_EQ(MakeModel(10, 100, 100, 1)->ObjectKey, "i=2_kind=oc_rage");
}

TEST_F(SkillCardTest, ThePriceFillerTheColourAndTheCastableChargesFollowManaAndEnergy)
{
    struct Case {
        const char* name;
        int price;
        float mana;
        int energy;
        int perCharge;
        int maxCharges;
        bool battle;
        // The share of the price that mana covers, capped at one: 37.9 of 100 gives 0.379, and 250
        // of 100 gives 1. A price of 0 divides nothing: no mana expects 0 and 5 mana expects 1.
        float fill;
        bool fullColour;
        // How many casts mana and energy allow together. With 250 mana at a price of 100 and 250
        // energy at 100 a charge, both allow 2 whole casts.
        int castable;
        bool valuePanel;
        // Stands for two objects, IconBlackout and NotEnough, which are expected to switch
        // together.
        bool blackout;
        // Follows energy without regard to mana: the case short of the price has 300 energy, so 3
        // marks are lit though nothing is castable.
        int marksOn;
    };
    const Case cases[] = {
        {"free and no mana", 0, 0.0f, 100, 100, 1, false, 0.0f, true, 0, false, false, 1},
        {"free with mana", 0, 5.0f, 200, 100, 3, true, 1.0f, true, 2, true, false, 2},
        {"250 of energy, 100 a charge", 100, 250.0f, 250, 100, 3, true, 1.0f, true, 2, true, false, 2},
        {"short of the price", 100, 37.9f, 300, 100, 3, true, 0.379f, false, 0, true, false, 3},
        {"no full charge", 100, 500.0f, 50, 100, 3, true, 1.0f, true, 0, false, true, 0},
        {"a charge of nothing", 100, 500.0f, 50, 0, 3, true, 1.0f, true, 0, true, false, 0},
    };
    // One card serves all rows, so every row after the first also checks that nothing of the
    // previous model lingers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mana->SetValue(c.mana);
        energy->SetValue(c.energy);
        card->Display(MakeModel(c.price, 300, c.perCharge, c.maxCharges, c.battle));
        Frame();
        EXPECT_NEAR(Filler().FillAmount(), c.fill, 1e-6f);
        EXPECT_EQ(Filler().GetColor(), c.fullColour ? card->fullValueColor : card->defaultValueColor);
        // The bar counts castable cards out of the maximum charges, not raw energy, so 250 of
        // energy reads as 2 of 3.
        EXPECT_EQ(card->energyProgressbarView->CurrentModel().Progress.Cur(), c.castable);
        EXPECT_EQ(card->energyProgressbarView->CurrentModel().Progress.Max(), c.maxCharges);
        EXPECT_EQ(Active("Value"), c.valuePanel);
        EXPECT_EQ(Active("IconBlackout"), c.blackout);
        EXPECT_EQ(Active("NotEnough"), c.blackout);
        EXPECT_EQ(MarksOn(), c.marksOn);
    }
}

TEST_F(SkillCardTest, BecomingCastableBouncesOnceAndTheFirstRefreshNever)
{
    // Mana covers the price exactly once and energy holds 3 charges, so the card is castable from
    // its very first refresh. There is no earlier count to compare with, hence no bounce.
    mana->SetValue(100.0f);
    energy->SetValue(300);
    card->Display(MakeModel(100, 300, 100, 3));
    Frame();
    EXPECT_EQ(State(), "idle") << "a bar that never had a model";

    // Half the price drops the castable count to 0, which makes the return to 100 a rise from 0 to
    // 1, the change that bounces.
    mana->SetValue(50.0f);
    Frame();
    EXPECT_EQ(State(), "idle");
    mana->SetValue(100.0f);
    Frame();
    EXPECT_EQ(State(), "bounce_1");

    // The animator is put back by hand; otherwise the state left by the first bounce would hide
    // whether a second one started.
    card->animator->Play("idle");
    mana->SetValue(200.0f);
    Frame();
    EXPECT_EQ(State(), "idle") << "1 to 2 is no new castable card";
}

TEST_F(SkillCardTest, ManyChangesInAFrameRefreshOnceAndTheLayoutSharesTheWidth)
{
    card->Display(MakeModel(100, 300, 100, 3));
    Frame();
    const Engine::GridLayout& grid = *card->chargesContainer;
    // 120 wide over 3 marks of 16: 24 spacing, padding the integer part of 12.5.
    EXPECT_FLOAT_EQ(grid.Spacing().x, 24.0f);
    EXPECT_FLOAT_EQ(grid.Padding().left, 12.0f);

    // Four changes across three streams fall into one frame. The final values count: 150 mana
    // against 100 fills the bar, and 150 energy at 100 a charge makes one whole charge. The 10 set
    // first would have shown a fill of 0.1.
    mana->SetValue(10.0f);
    mana->SetValue(150.0f);
    energy->SetValue(150);
    manaMax->SetValue(200);
    EXPECT_NEAR(Filler().FillAmount(), 0.0f, 1e-6f) << "nothing before the frame ends";
    Frame();
    EXPECT_NEAR(Filler().FillAmount(), 1.0f, 1e-6f);
    EXPECT_EQ(card->energyProgressbarView->CurrentModel().Progress.Cur(), 1);
}

TEST_F(SkillCardTest, ATapRaisesClickedWithTheModelUntilTheEventsAreClearedOrTheCardDisabled)
{
    const auto model = MakeModel(100, 300, 100, 3);
    card->Display(model);
    std::vector<std::string> heard;
    auto watch = card->Clicked().Subscribe([&](SkillCard& sender, const SkillCard::EventArgs& e) {
        EXPECT_EQ(&sender, card);
        // A missing model is recorded as "none" rather than dereferenced, so it would show up in
        // the final comparison.
        heard.push_back(e.Model ? e.Model->ObjectKey : "none");
    });
    card->Button()->Click();
    card->SetDisable();
    EXPECT_FALSE(card->Button()->IsInteractable());
    EXPECT_EQ(card->icon->Material(), "ui_grayscale");
    // The card is enabled again before the second click, so the silence after it is owed to
    // ClearEvents and not to a disabled button.
    card->SetEnable();
    EXPECT_TRUE(card->icon->Material().empty());
    card->ClearEvents();
    card->Button()->Click();
    EXPECT_EQ(heard, std::vector<std::string>{"i=2_kind=oc_rage"});
}

TEST_F(SkillCardTest, MoreChargesThanMarksUsesTheMarksWithAnError)
{
    TestSupport::LogCapture logs;
    // 900 energy at 100 a charge asks for 9 marks while the card has 5. No Frame is run here: the
    // error is already logged when Display returns.
    energy->SetValue(900);
    card->Display(MakeModel(100, 900, 100, 9));
    EXPECT_EQ(MarksOn(), 5);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "big modelCount=9, charges.Length=5"));
}

TEST_F(SkillCardTest, AChargeOfNoEnergyCountsNoChargesAndKeepsTheGrid)
{
    // Zero would break the division of energy by charge size, and a negative size would give a
    // negative count. Mana covers the price five times, so the expected 0 comes from the charge
    // size.
    for (const int perCharge : {0, -50}) {
        SCOPED_TRACE(perCharge);
        energy->SetValue(300);
        mana->SetValue(500.0f);
        card->Display(MakeModel(100, 300, perCharge, 3));
        Frame();
        EXPECT_EQ(MarksOn(), 0);
        EXPECT_EQ(card->energyProgressbarView->CurrentModel().Progress.Cur(), 0);
        EXPECT_FLOAT_EQ(card->chargesContainer->Spacing().x, 4.0f) << "the template's spacing";
    }
}

} // namespace
