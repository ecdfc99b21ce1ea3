/*
 * Exercises the widgets that show a pet's progress and the provider that computes their models.
 * Set-up puts a user with one known cat into the global user holder; the provider looks pets up
 * there by id and returns models that later changes to the pet do not touch. The panel passes a
 * model on to its inner bar and adds an amount text, while the stars panel wraps such a panel with
 * an avatar, a mark and a click event. The tick row is tested on its own with templates of its
 * own.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Elements/Progress/CharacterProgressProvider.h"
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Support/LogCapture.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::CharacterProgressProvider;
using Game::Elements::CommonProgressbarPanelView;
using Game::Elements::CommonProgressbarView;
using Game::Elements::ProgressbarDelimiters;
using Game::Elements::StarsProgressPanel;
using BarModel = Game::SimpleProgressbarView::Model;

// The inner bar has separate objects for the filler, the moving highlight, the blackout and the
// label, so each can be checked as active or not. The same text also serves as a child of the
// stars panel further down.
constexpr const char* panelJson = R"({"name": "Panel", "components": [{"type": "RectTransform"},
    {"type": "CommonProgressbarPanelView", "settings": {"progressbarView": {"ref": "Bar", "component": "CommonProgressbarView"},
        "amountTextContainer": {"ref": "Amount", "component": "RectTransform"},
        "amountText": {"ref": "Amount/Text", "component": "Text"}, "upgradePossibleAmountTextColor": "#00FF00"}}],
  "children": [
    {"name": "Bar", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [300, 30]}},
        {"type": "CommonProgressbarView", "settings": {"filler": {"ref": "Filler", "component": "ExImage"},
            "extraFiller": {"ref": "Extra", "component": "Image"}, "extraBlackout": {"ref": "Blackout"},
            "maxLabel": {"ref": "MaxLabel", "component": "Text"}, "defaultFillerSpriteStr": "filler.icons.ui",
            "upgradePossibleFillerSpriteStr": "filler_up.icons.ui"}}],
     "children": [
        {"name": "Filler", "components": [{"type": "RectTransform"}, {"type": "ExImage"}]},
        {"name": "Extra", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "Blackout", "components": [{"type": "RectTransform"}]},
        {"name": "MaxLabel", "components": [{"type": "RectTransform"}, {"type": "Text", "settings": {"text": "MAX"}}]}]},
    {"name": "Amount", "components": [{"type": "RectTransform"}],
     "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

class ProgressPanelsTest : public ModelElementsTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the user with the cat is the last one placed in the
        // holder before a test body starts.
        ModelElementsTest::SetUp();
        ReplaceCat(2, 45);
    }
    // Builds a whole new user instead of editing the current pet, so a pointer obtained from Cat()
    // before this call does not show the new level or experience. Call Cat() again afterwards.
    void ReplaceCat(int level, int experience)
    {
        PUser record = FixtureUserRecord();
        PPet cat = FixturePetRecord("un_cat");
        cat.set_level(level);
        cat.set_experience(experience);
        // Two cards in the first slot are the source of the 2/1 that the star checks expect.
        cat.mutable_slots(0)->set_cards(2);
        *record.add_pets() = cat;
        Game::UserHolder::ReplaceUser(MakeUser(std::move(record)));
    }
    std::shared_ptr<Game::Pet> Cat() { return Game::UserHolder::User()->GetPet("un_cat"); }
    CommonProgressbarPanelView& MakePanel() { return *Build(panelJson).GetComponent<CommonProgressbarPanelView>(); }
    static CommonProgressbarView& BarOf(CommonProgressbarPanelView& panel)
    {
        return *Part(panel, "Bar").GetComponent<CommonProgressbarView>();
    }
};

TEST_F(ProgressPanelsTest, ThePanelShowsAmountUpgradeLoopAndMaxLabel)
{
    struct Case {
        const char* name;
        BarModel model;
        const char* amount;
        bool amountShown;
        bool loop;
        bool maxLabel;
        float scale;
        const char* sprite;
    };
    // An upgrade is possible when the current value reaches the maximum and the level is not
    // final. So 5/5 starts the loop and turns the text green, while 7/7 with the final flag hides
    // the amount and the filler and shows the label instead. The amount text is still written in
    // that case, only its container is inactive.
    const Case cases[] = {
        {"Partway", BarModel(3, 12, false, ""), "3/12", true, false, false, 0.25f, "filler.icons.ui"},
        {"Upgradable", BarModel(5, 5, false, ""), "5/5", true, true, false, 1.0f, "filler_up.icons.ui"},
        {"OverrideSprite", BarModel(1, 2, false, "second.icons.ui"), "1/2", true, false, false, 0.5f,
         "second.icons.ui"},
        {"FinalLevel", BarModel(7, 7, true, ""), "7/7", false, false, true, 1.0f, "filler.icons.ui"},
    };
    for (const Case& c : cases) {
        CommonProgressbarPanelView& panel = MakePanel();
        panel.Display(c.model);
        Frames(5);
        CommonProgressbarView& bar = BarOf(panel);
        EXPECT_EQ(TextOf(panel, "Amount/Text"), c.amount) << c.name;
        EXPECT_EQ(Part(panel, "Amount").ActiveSelf(), c.amountShown) << c.name;
        // The green comes from the template's #00FF00. The other rows must stay white, so the
        // colour may not be applied to every model.
        EXPECT_EQ(Part(panel, "Amount/Text").GetComponent<Engine::Text>()->GetColor(),
                  c.loop ? Engine::Color(0, 1, 0, 1) : Engine::Color::White())
            << c.name;
        EXPECT_EQ(bar.IsMaxAnimPlaying(), c.loop) << c.name;
        EXPECT_EQ(Part(bar, "Extra").ActiveSelf(), c.loop) << c.name;
        EXPECT_EQ(Part(bar, "Blackout").ActiveSelf(), c.loop) << c.name;
        EXPECT_EQ(Part(bar, "MaxLabel").ActiveSelf(), c.maxLabel) << c.name;
        EXPECT_EQ(Part(bar, "Filler").ActiveSelf(), !c.maxLabel) << c.name;
        // This bar fills by horizontal scale: 3/12 gives 0.25. Exact comparison works because the
        // expected fractions 0.25, 0.5 and 1 have exact float values.
        EXPECT_EQ(Part(bar, "Filler").GetTransform().LocalScale().x, c.scale) << c.name;
        EXPECT_EQ(Shown(*Part(bar, "Filler").GetComponent<Engine::Image>()), c.sprite) << c.name;
        // The highlight carries the filler's sprite even in the rows where it is inactive.
        EXPECT_EQ(Shown(*Part(bar, "Extra").GetComponent<Engine::Image>()), c.sprite) << c.name;
    }
}

TEST_F(ProgressPanelsTest, TheHighlightLoopsWhileEnabledAndRestartsFromItsBeginning)
{
    CommonProgressbarPanelView& panel = MakePanel();
    panel.Display(BarModel(5, 5, false, ""));
    CommonProgressbarView& bar = BarOf(panel);
    Engine::Transform& extra = Part(bar, "Extra").GetTransform();
    // Five frames of 0.1 s add up to 0.5 s, at which point the highlight has grown to half width.
    // The tolerance absorbs the rounding of repeated 0.1 steps.
    Frames(5, 0.1f);
    EXPECT_NEAR(extra.LocalScale().x, 0.5f, 1e-4f);
    bar.GetGameObject().SetActive(false);
    EXPECT_FALSE(bar.IsMaxAnimPlaying());
    // Enabling the bar must restart the loop by itself, as no new Display is made. The scale is
    // read before any frame runs, so it has to be reset at once.
    bar.GetGameObject().SetActive(true);
    EXPECT_TRUE(bar.IsMaxAnimPlaying());
    EXPECT_EQ(extra.LocalScale().x, 0.0f) << "from its beginning again";
    // 25 frames make 2.5 s. One round takes 2 s, so the highlight is 0.5 s into the second round
    // and back at half width.
    Frames(25, 0.1f);
    EXPECT_NEAR(extra.LocalScale().x, 0.5f, 1e-4f) << "one round of two seconds, then the next";
    // A model that allows no upgrade has to stop the loop and also bring the highlight back to
    // zero, or a partly grown strip would remain over the bar.
    panel.Refresh(BarModel(1, 5, false, ""));
    EXPECT_FALSE(bar.IsMaxAnimPlaying());
    EXPECT_EQ(extra.LocalScale().x, 0.0f);
}

TEST_F(ProgressPanelsTest, TicksCutTheBarIntoEqualParts)
{
    // The row is 400 wide and each tick 4 wide. T2 starts inactive, so Display has to switch ticks
    // on as well as off.
    const std::string json = R"({"name": "Ticks", "components": [{"type": "RectTransform"},
        {"type": "ProgressbarDelimiters", "settings": {"delimitersContainer": {"ref": "Row", "component": "HorizontalLayout"}}}],
      "children": [{"name": "Row", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [400, 20]}},
          {"type": "HorizontalLayout", "settings": {"childAlignment": "middleCenter"}}],
        "children": [
          {"name": "T1", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [4, 20]}}]},
          {"name": "T2", "active": false, "components": [{"type": "RectTransform", "settings": {"sizeDelta": [4, 20]}}]},
          {"name": "T3", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [4, 20]}}]},
          {"name": "T4", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [4, 20]}}]},
          {"name": "T5", "components": [{"type": "RectTransform", "settings": {"sizeDelta": [4, 20]}}]}]}]})";
    struct Case {
        int count;
        float spacing;
        int shown;
        const char* error;
    };
    // With n ticks there are n + 1 parts, and the gap between ticks is 400 / (n + 1) - 4. Three
    // ticks give 100 - 4 = 96, and none gives 396. A count of 9 is cut to the five ticks that
    // exist and a negative one counts as 0, both with an error.
    const Case cases[] = {
        {0, 396.0f, 0, nullptr},
        {3, 96.0f, 3, nullptr},
        {5, 400.0f / 6.0f - 4.0f, 5, nullptr},
        {9, 400.0f / 6.0f - 4.0f, 5, "big modelCount=9, delimiters.Length=5"},
        {-2, 396.0f, 0, "negative modelCount=-2"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // Every round builds a new row, so no round inherits tick states or spacing from the one
        // before.
        auto& ticks = *Build(json).GetComponent<ProgressbarDelimiters>();
        ticks.Display(ProgressbarDelimiters::Model{c.count});
        auto* row = Part(ticks, "Row").GetComponent<Engine::HorizontalLayout>();
        EXPECT_EQ(row->Spacing(), c.spacing) << c.count;
        int shown = 0;
        for (const char* name : {"Row/T1", "Row/T2", "Row/T3", "Row/T4", "Row/T5"})
            shown += Part(ticks, name).ActiveSelf();
        // The expected number is worked out once by rule and compared once with the table, which
        // also guards the table itself against a wrong entry.
        EXPECT_EQ(shown, c.count < 0 ? 0 : std::min(c.count, 5)) << c.count;
        EXPECT_EQ(shown, c.shown);
        // A row without an error text demands that no error at all is logged.
        if (c.error)
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.error)) << c.count;
        else
            EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << c.count;
    }

    // Here the container is the object itself and has no children. Display must stop before it
    // computes anything, so the spacing of 7 from the template has to survive.
    LogCapture log;
    auto& empty = *Build(R"({"name": "Empty", "components": [{"type": "RectTransform"},
        {"type": "ProgressbarDelimiters", "settings": {"delimitersContainer": {"ref": ".", "component": "HorizontalLayout"}}},
        {"type": "HorizontalLayout", "settings": {"spacing": 7}}]})")
                       .GetComponent<ProgressbarDelimiters>();
    empty.Display(ProgressbarDelimiters::Model{2});
    EXPECT_EQ(empty.GetGameObject().GetComponent<Engine::HorizontalLayout>()->Spacing(), 7.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because no delimiters"));
}

TEST_F(ProgressPanelsTest, ProvidersSnapshotTheCollection)
{
    // The second argument is a number of cards added on top of the owned ones: 2 + 0 gives 2, and
    // the preview below gives 2 + 3 = 5.
    const BarModel stars = CharacterProgressProvider::GetPetStarsCardsProgress("un_cat", 0);
    EXPECT_EQ(stars.Progress.Cur(), 2);
    EXPECT_EQ(stars.Progress.Max(), 1);
    EXPECT_TRUE(stars.UpgradePossible());
    const BarModel preview = CharacterProgressProvider::GetPetStarsCardsProgress("un_cat", 3);
    EXPECT_EQ(preview.Progress.Cur(), 5);
    // The card count changes after the model was made. A live model would now report 0.
    Cat()->StarsSlot()->SetCardsField(0);
    EXPECT_EQ(stars.Progress.Cur(), 2) << "a snapshot";

    // The cat has 45 experience at level 2, but the bar reads 15 of 30. It counts only what was
    // gained within the current level, so 30 of the 45 are left out.
    const BarModel level = CharacterProgressProvider::GetPetLevelExperienceProgress("un_cat");
    EXPECT_EQ(level.Progress.Cur(), 15);
    EXPECT_EQ(level.Progress.Max(), 30);
    EXPECT_FALSE(level.IsFullMax());

    const auto abilities = CharacterProgressProvider::GetAbilitiesProgress("un_cat");
    std::vector<std::string> kinds;
    for (const auto& [kind, bar] : abilities) kinds.push_back(kind);
    // The expected keys are collected from the pet itself, ability slots and passive slots
    // together, and compared without regard to order.
    std::vector<std::string> slots;
    for (const auto& slot : Cat()->AbilitySlots()) slots.push_back(slot->Kind());
    for (const auto& slot : Cat()->PassiveSlots()) slots.push_back(slot->Kind());
    EXPECT_THAT(kinds, testing::UnorderedElementsAreArray(slots));
    // Two empty lists would also match each other, so one known kind must be present.
    EXPECT_THAT(kinds, testing::Contains("ab_fireball"));

    LogCapture log;
    // An unknown pet gives an empty bar. Its maximum is 1 and not 0, which leaves the fraction
    // defined as 0.
    const BarModel none = CharacterProgressProvider::GetPetLevelExperienceProgress("un_nobody");
    EXPECT_EQ(none.Progress.Cur(), 0);
    EXPECT_EQ(none.Progress.Max(), 1);
    EXPECT_EQ(none.Progress.Normalized(), 0.0f);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no pet"));
    // An unknown skill falls back the opposite way from an unknown pet: the stub counts as full
    // and final.
    const BarModel stub = CharacterProgressProvider::GetSkillProgress("oc_none", 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "card is null, stub will be used"));
    EXPECT_TRUE(stub.IsFullMax());
}

TEST_F(ProgressPanelsTest, AtTheLastLevelTheExperienceBarIsFullAndLooksUpgradable)
{
    // Level 4 is the last one for this pet, and both numbers come out as 30. The model reports a
    // possible upgrade, so unlike a skill card at its last level it does not carry the
    // full-maximum flag.
    ReplaceCat(4, 130);
    const BarModel level = CharacterProgressProvider::GetPetLevelExperienceProgress("un_cat");
    EXPECT_EQ(level.Progress.Cur(), 30);
    EXPECT_EQ(level.Progress.Max(), 30);
    EXPECT_TRUE(level.UpgradePossible());
}

TEST_F(ProgressPanelsTest, TheStarsPanelMarksAnUpgradableStarAndReportsTaps)
{
    // In a format string doubled braces stand for single ones. The panel template goes in as the
    // argument {0}, whose text is not parsed again, so its own braces stay single.
    Engine::GameObject& root = Build(fmt::format(R"({{"name": "Stars", "components": [{{"type": "RectTransform"}},
        {{"type": "StarsProgressPanel", "settings": {{"avatar": {{"ref": "Avatar", "component": "Image"}},
            "progressbarPanelView": {{"ref": "Panel", "component": "CommonProgressbarPanelView"}},
            "notification": {{"ref": "Mark"}}}}}}],
      "children": [{{"name": "Avatar", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}},
                   {{"name": "Mark", "components": [{{"type": "RectTransform"}}]}}, {0}]}})",
                                                 panelJson));
    auto& stars = *root.GetComponent<StarsProgressPanel>();
    int taps = 0;
    // The comparison adds 1 only when the sender is this very panel, so a wrong sender would leave
    // the count at 0. The counter is declared before the subscription and therefore outlives the
    // handler that refers to it.
    auto subscription = stars.Clicked().Subscribe([&](StarsProgressPanel& sender) { taps += &sender == &stars; });
    stars.Display(StarsProgressPanel::Model::Create(*Cat()));
    // The cat owns 2 star cards and needs 1, so the mark must show.
    EXPECT_TRUE(Part(stars, "Mark").ActiveSelf());
    EXPECT_EQ(TextOf(stars, "Panel/Amount/Text"), "2/1");
    EXPECT_EQ(stars.CurrentModel().Avatar, "un_cat.avatars.ui");
    Engine::PointerEventData tap;
    // The handler is called directly, so the test needs no event system and no hit area on the
    // panel.
    stars.OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
    Cat()->StarsSlot()->SetCardsField(0);
    // A new model is created after the change, since the check is about what Display does with it
    // and not about a live update.
    stars.Display(StarsProgressPanel::Model::Create(*Cat()));
    EXPECT_FALSE(Part(stars, "Mark").ActiveSelf());
}

} // namespace
} // namespace TestSupport
