/*
 * Covers the special card's dialog at three levels: the model that CreateModel builds from the
 * design data and the player's record, the built dialog with its arrows, price and upgrade button,
 * and the small hint that shows the same stats. Each test puts its player in place with
 * MakePlayer, and the description or changed design data where it needs them, before it creates a
 * model or displays a kind. Upgrades go to the fixture's performer, which keeps the request until
 * the test answers it, so a test can look at what was sent or see that nothing was.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Net/Requests/Cards/UpgradeCardEntityRequest.h"
#include "Game/UI/Dialogs/Characters/CardDialogsFixture.h"
#include "Game/UI/Dialogs/Characters/CharacterDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/OnyraSkillHint.h"
#include "Game/UI/Dialogs/Characters/SkillDialogScript.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Framework/Root/UiBuild.h"

namespace TestSupport {
namespace {

using Game::Dialogs::SkillDialogScript;
using Stat = Game::Widgets::OnyraSkillStatsPanelTypes::StatModel;

// Two rows match when both are absent or both values are equal. The first line settles every case
// with an absent side, so the second can dereference both: an absent row against {0, 0} is a
// mismatch, not a zero.
bool Same(const std::optional<Stat>& row, std::optional<Stat> expected)
{
    if (!row || !expected) return !row && !expected;
    return row->Value1 == expected->Value1 && row->Value2 == expected->Value2;
}

class SkillDialogTest : public CardDialogsTest {
protected:
    // Puts the description of oc_fire into the shared bank. It has to run before the model is
    // created: without it the model has no text and drops the optional rows, as the test without a
    // description shows.
    void DescribeFire(bool hasDamage = true)
    {
        Game::UIDescriptionsManager::Singleton().MutableOnyraSkillUIDescriptionBank().Add(
            Description("oc_fire", hasDamage, "fire_desc", {"s.damage"}));
    }
};

// oc_fire: level 1 mana 5, strength 8, intelligence 4, 20 energy a charge, 3 charges; level 2 mana 6,
// strength 10, 25 a charge, 4 charges.
TEST_F(SkillDialogTest, TheStatsNowAndWhatTheNextLevelChanges)
{
    DescribeFire();
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 2, 0)});
    const auto model = SkillDialogScript::CreateModel("oc_fire");
    EXPECT_FALSE(model->IsLocked());
    EXPECT_EQ(model->Level(), 1);
    // The text arrives with its one argument, s.damage, already filled in as 15.
    EXPECT_EQ(model->Description(), "Огонь 15");
    const auto& now = model->CurStatsPanel;
    // In the panel of the current level a row carries its value in Value1 and leaves Value2 at 0.
    // A stat the card lacks, such as healing here, is an absent row.
    EXPECT_FALSE(now.IsFullInfo);
    EXPECT_TRUE(Same(now.Strength, Stat{8, 0}));
    EXPECT_TRUE(Same(now.Healing, std::nullopt));
    EXPECT_TRUE(Same(now.Charges, Stat{3, 0}));
    EXPECT_TRUE(Same(now.Application, Stat{5, 0}));
    EXPECT_TRUE(Same(now.EnergyPerCharge, Stat{20, 0}));
    EXPECT_TRUE(Same(now.Concentration, Stat{4, 0}));
    ASSERT_TRUE(model->NextStatsPanel);
    const auto& next = *model->NextStatsPanel;
    EXPECT_TRUE(next.IsFullInfo);
    // In the panel of the next level Value1 is the gain and Value2 the new total: strength goes
    // from 8 to 10, so the row is {2, 10}, and the energy per charge from 20 to 25, so it is {5,
    // 25}.
    EXPECT_TRUE(Same(next.Strength, Stat{2, 10}));
    EXPECT_TRUE(Same(next.Charges, Stat{1, 4}));
    EXPECT_TRUE(Same(next.Application, Stat{1, 6}));
    EXPECT_TRUE(Same(next.EnergyPerCharge, Stat{5, 25}));
    // Intelligence stays 4: no row.
    EXPECT_TRUE(Same(next.Concentration, std::nullopt));
    // The record holds 2 of the 5 cards the step to level 2 costs, so the progress is not full.
    EXPECT_EQ(model->Card.ProgressCur, 2);
    EXPECT_EQ(model->Card.ProgressMax, 5);
    EXPECT_FALSE(model->Card.IsFullScore);
}

TEST_F(SkillDialogTest, ACardWithoutADescriptionShowsNoOptionalRowsAndQuestionMarks)
{
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    const auto model = SkillDialogScript::CreateModel("oc_fire");
    EXPECT_EQ(model->Description(), "?");
    // Strength and intelligence are in the design data, yet their rows depend on the description
    // and vanish with it. The mana row does not, and still reads 5.
    EXPECT_TRUE(Same(model->CurStatsPanel.Strength, std::nullopt));
    EXPECT_TRUE(Same(model->CurStatsPanel.Concentration, std::nullopt));
    EXPECT_TRUE(Same(model->CurStatsPanel.Application, Stat{5, 0}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "UIDescriptionBank: Not found item with kind: oc_fire"));
}

TEST_F(SkillDialogTest, NoEnergyPerChargeReadsNoChargesWithAnErrorNamingTheKind)
{
    // The edit is made on a copy, with every step set to 0 so that the result does not depend on
    // the card's level, and installed before the model reads it.
    PGameDictionary data = designData;
    for (auto& card : *data.mutable_onyraskillconfigs())
        if (card.kind() == "oc_ice")
            for (auto& step : *card.mutable_energyincharge()) step.set_value(0);
    InstallDesignData(data);
    MakePlayer({});
    const auto model = SkillDialogScript::CreateModel("oc_ice");
    // The row is present with 0 charges: an absent one would fail this comparison. The error is
    // the sign that the data and not the card is the cause.
    EXPECT_TRUE(Same(model->CurStatsPanel.Charges, Stat{0, 0}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the energy per charge is 0, kind=oc_ice"));
}

TEST_F(SkillDialogTest, ACardThePlayerLacksShowsLockedAndTheArrowsStepThroughTheOwnedCards)
{
    DescribeFire();
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 0)});
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildSkillDialog(*container);
    EXPECT_THROW(dialog.Display(std::string()), Game::ArgumentNullException);
    // A kind is what this dialog displays; a bool is refused with an exception of its own.
    EXPECT_THROW(dialog.Display(true), Game::NotSupportedException);

    // The player's record has oc_fire alone, so oc_ice is displayed as locked.
    dialog.Display("oc_ice");
    const auto& parts = dialog.GetParts();
    EXPECT_TRUE(dialog.CurrentModel()->IsLocked());
    EXPECT_TRUE(parts.lockedIcon->ActiveSelf());
    EXPECT_TRUE(parts.lockedContent->ActiveSelf());
    EXPECT_FALSE(parts.nextLevelContent->ActiveSelf());
    EXPECT_FALSE(parts.levelPanel->ActiveSelf());
    EXPECT_FALSE(parts.backgroundDecoration->ActiveSelf());
    EXPECT_FALSE(parts.upgradeButton->GetGameObject().ActiveSelf());
    // The label is set for the locked state even though the button that carries it is hidden.
    EXPECT_EQ(parts.upgradeButtonText->GetText(), "Открыть");
    EXPECT_FALSE(parts.leftArrow->Interactable());
    // The locked card is not among the owned ones. From it the right arrow leads to the owned
    // oc_fire, while the left one leads nowhere.
    EXPECT_TRUE(parts.rightArrow->Interactable());

    dialog.RefreshForOtherSkill(1);
    EXPECT_EQ(dialog.CurrentModel()->SkillKind, "oc_fire");
    EXPECT_FALSE(dialog.CurrentModel()->IsLocked());
    EXPECT_EQ(parts.upgradeButtonText->GetText(), "Улучшить");
    // A single card: both arrows off, and a step stays on it.
    EXPECT_FALSE(parts.leftArrow->Interactable());
    EXPECT_FALSE(parts.rightArrow->Interactable());
    dialog.RefreshForOtherSkill(1);
    EXPECT_EQ(dialog.CurrentModel()->SkillKind, "oc_fire");
    // The argument is a direction, not a distance, so 2 is refused and its value logged.
    EXPECT_THROW(dialog.RefreshForOtherSkill(2), Game::ArgumentException);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected direction = 2"));
}

TEST_F(SkillDialogTest, MissingResourcesKeepTheButtonEnabledAndATapSendsNothing)
{
    DescribeFire();
    // 1 -> 2 costs 5 cards and 50 gold.
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 5, 0)}, 1, 10);
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildSkillDialog(*container);
    dialog.Display("oc_fire");
    const auto& parts = dialog.GetParts();
    EXPECT_EQ(parts.upgradeButtonText->Material(), parts.defaultUpgradeButtonTextMaterial);
    EXPECT_EQ(parts.priceText->GetText(), "50");
    // With 10 gold against a price of 50 the colour of the price is what tells the player; the
    // button's text keeps its default material.
    EXPECT_EQ(parts.priceText->GetColor(), parts.priceDisabled);
    dialog.UpgradeButton_Clicked().Forget();
    // The tap ends in a message window instead of a request, so the check on the window goes with
    // the one on the empty list.
    EXPECT_TRUE(performer->requests.empty());
    EXPECT_FALSE(window->models.empty());
    // The searched text stops at the equals sign, which leaves the particular result type open.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "UpgradeButton_Clicked: stop, because upgradeResultType="));
}

TEST_F(SkillDialogTest, TheUpgradeSendsTheCardWithItsOwnKindAsThePetKind)
{
    DescribeFire();
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 5, 0)});
    auto& dialog = Game::Dialogs::CharacterDialogsBuild::BuildSkillDialog(*container);
    dialog.Display("oc_fire");
    // The fixture's default gold covers the price of 50, so here the price has its enabled colour.
    EXPECT_EQ(dialog.GetParts().priceText->GetColor(), dialog.GetParts().priceEnabled);
    dialog.UpgradeButton_Clicked().Forget();
    // An ASSERT, because the next line indexes the first request.
    ASSERT_EQ(performer->requests.size(), 1u);
    const auto& sent = performer->requests[0]->ProtoRequest().upgradecardentityrequest();
    EXPECT_EQ(sent.type(), PBaseCardType_OnyraCard);
    EXPECT_EQ(sent.kind(), "oc_fire");
    // The request has a field for a pet's kind, and a special card fills it with its own kind.
    EXPECT_EQ(sent.petkind(), "oc_fire");
    // Answers the held request, so that the upgrade routine is not left waiting when the test
    // ends.
    performer->AnswerAll();
}

// 45 energy at 20 a charge is 2 of the 3 charges.
TEST_F(SkillDialogTest, TheSpecialCardHintShowsTheDialogsStatsNowAndTheChargesItHas)
{
    DescribeFire();
    // The last number of the record is the card's energy: 45 / 20 gives 2 full charges, and the 5
    // left over do not count.
    MakePlayer({FixtureSkillRecord("oc_fire", 1, 0, 45)});
    const auto stats = Game::Dialogs::OnyraSkillHint::CreateStats("oc_fire");
    EXPECT_EQ(stats.Strength, 8);
    EXPECT_EQ(stats.Application, 5);
    EXPECT_EQ(stats.Concentration, 4);
    EXPECT_FALSE(stats.Healing);
    ASSERT_TRUE(stats.Charges);
    // The pair is the charges held now, then the most the card can hold.
    EXPECT_EQ(*stats.Charges, std::pair(2, 3));

    // The canvas, the hints and the special card's hint have to be built before TryShowItemHint,
    // which is given just the kind and the item's rectangle and must find the hint to show.
    Engine::GameObject& canvas = Game::UiBuild::Child(*container, "Canvas");
    auto& hints = Game::BuildItemHints(canvas);
    auto& hint = Game::Dialogs::OnyraSkillHint::Build(hints);
    auto& item = Game::UiBuild::Child(canvas, "Item");
    ASSERT_TRUE(Game::MainUISingleton::TryShowItemHint("oc_fire", item.GetComponent<Engine::RectTransform>(), 0, 0.5f,
                                                       false, false));
    EXPECT_TRUE(hint.GetGameObject().ActiveSelf());
    EXPECT_EQ(hint.levelText->GetText(), "1");
    EXPECT_EQ(hint.descText->GetText(), "Огонь 15");
    EXPECT_FALSE(hint.healing.panel->ActiveSelf());
    // The maximum has a label of its own, which brings the slash with it.
    EXPECT_EQ(hint.chargesValue2Text->GetText(), "/3");
}

} // namespace
} // namespace TestSupport
