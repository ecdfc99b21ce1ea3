/*
 * Tests the pet dialog together with its level-up alert: what it shows for owned and locked pets,
 * how the bottom panel changes mode, and how a star upgrade runs from the click through the
 * request to a notice or to the level-up animation and alert. Open prepares the player and gold,
 * builds both dialogs and starts the display. AnswerStarUpgrade then scripts what the request does
 * to the pet, and Run moves time past the delays. Test doubles enter through shared services,
 * which have to be restored after use.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Dialogs/Characters/CharacterInfoDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsBuild.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "PetDialogsFixture.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Game::Dialogs::CharacterInfoDialog;
using Game::Dialogs::PetDialogsBuild;
using Mode = CharacterInfoDialog::BottomPanelMode;

std::string TextOf(const Engine::Ref<Engine::Text>& text)
{
    return text ? text->GetText() : std::string("<none>");
}

// A missing reference counts as not shown, so a false result alone does not prove that the part
// exists.
bool Shown(const Engine::Ref<Engine::Text>& text)
{
    return text && text->GetGameObject().ActiveSelf();
}

bool Shown(const Engine::Ref<Engine::GameObject>& object)
{
    return object && object->ActiveSelf();
}

// A level is waiting for the player's level-up dialog.
class WaitingLevel final : public Game::Dialogs::ILevelupDialogs {
public:
    bool ExistLevelToShow() const override { return true; }
    // Declining means that no level-up dialog comes up, so the tests see just what the pet dialog
    // does about a level that is waiting.
    bool TryShowLevelup() override { return false; }
};

// A preview whose displays complete when the test says so.
class PendingPreview final : public Game::IDialogPreview {
public:
    bool Exists() const override { return true; }
    // Each call adds one entry to kinds and one to pending, so the same index in both refers to
    // the same display, and a test can complete the displays in any order.
    Engine::Task<> Display(const void*, std::string kind) override
    {
        kinds.push_back(kind);
        pending.push_back(std::make_shared<Engine::TaskCompletionSource<bool>>());
        return Wait(pending.back());
    }
    void TryHide(const void*) override {}
    bool HasCharacter() const override { return true; }
    bool CharacterIsDestroyed() const override { return false; }
    void PlayVictoryAndThenIdle() override { ++victories; }
    Engine::Transform* CameraPivot() const override { return nullptr; }

    // The source is taken by value so that the suspended coroutine shares ownership of it. A
    // reference into the pending vector could dangle once another display makes the vector grow.
    static Engine::Task<> Wait(std::shared_ptr<Engine::TaskCompletionSource<bool>> source)
    {
        co_await source->GetTask();
    }
    std::vector<std::string> kinds;
    std::vector<std::shared_ptr<Engine::TaskCompletionSource<bool>>> pending;
    int victories = 0;
};

// The pet dialog as the game builds it, over the fixture's cat (and dog), with the gold the test sets.
class CharacterInfoDialogTest : public PetDialogsTest {
protected:
    void SetUp() override
    {
        PetDialogsTest::SetUp();
        // The dialog's texts are expected with a capital first letter, so "ранг" must appear as
        // "Ранг". The entry "УР." must appear as "Ур.", which shows that the letters after the
        // first are lowered too.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"rank": "ранг", "upgrade_1": "улучшить", "hide": "скрыть", "at_the_next_level": "дальше",
                      "strength": "сила", "health": "здоровье", "endurance": "выносливость",
                      "intelligence": "интеллект", "mana_capacity": "мана", "pet_star_upgraded": "новый ранг",
                      "level_short_1": "УР.", "close": "закрыть"})");
        // The translator is a singleton and may still hold strings from an earlier test. It is
        // cleared first, and Init comes after the language file has been written, because it loads
        // that file.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
    }
    // These services outlive the test, so the doubles are taken out before the base class tears
    // down the scene.
    void TearDown() override
    {
        Game::Dialogs::PetDialogsServices::SetLevelupDialogs(nullptr);
        Game::DialogServices::SetPreview(nullptr);
        PetDialogsTest::TearDown();
    }
    // The player and the gold are set before the build and the display, which read them. The kind
    // does not have to be among the owned pets; one that is not opens as a locked preview.
    // DisplayForPet is a task that nobody waits for, and the frame after it lets the display get
    // done before the test looks.
    CharacterInfoDialog& Open(const std::vector<std::string>& pets, const std::string& kind, int gold = 100)
    {
        UsePlayer(pets);
        SetGold(gold);
        dialog = &PetDialogsBuild::BuildCharacterInfo(container->GetTransform());
        alert = &PetDialogsBuild::BuildLevelUpAlert(container->GetTransform());
        CharacterInfoDialog::DisplayForPet(Engine::Ref<CharacterInfoDialog>(dialog), kind).Forget();
        Frame();
        return *dialog;
    }
    void SetGold(int amount)
    {
        PResource gold;
        gold.set_kind("rs_gold");
        gold.set_count(amount);
        user->ReplaceResource(&gold);
    }
    const CharacterInfoDialog::Parts& P() const { return dialog->GetParts(); }
    // Time passes in frames of 0.1 s instead of one long step, so delays and animation events take
    // effect one after another. The margin absorbs float rounding: repeated additions of 0.1 may
    // end just below the target, which would otherwise cost an extra frame. Run(0.9f) therefore
    // gives nine frames.
    void Run(float seconds)
    {
        for (float passed = 0; passed < seconds - 1e-4f; passed += 0.1f) Frame(0.1f);
    }
    // The cat's stars card with enough copies for its next star.
    void GiveStarCards(int cards)
    {
        // Slot 0 is the stars card. The record is edited as a copy and put back as a new pet,
        // because replacing the pet is the change the dialog reacts to.
        PPet record = user->GetPet("un_cat")->ProtoData();
        record.mutable_slots(0)->set_cards(cards);
        user->ReplacePet(std::make_shared<Game::Pet>(record));
    }
    // The answer to a star upgrade: one more star with the star's gains (1 of each but health), strength and
    // health changed by the given amounts, and the level raised by `levels`.
    void AnswerStarUpgrade(int levels, int strength, int health)
    {
        // The amounts are captured by value because this runs later, when the request is sent. The
        // pet is replaced before the finished task is returned, so the dialog already finds the
        // new values in the model when its wait ends.
        sent.answer = [this, levels, strength, health](Game::IRequest&) {
            PPet record = user->GetPet("un_cat")->ProtoData();
            record.mutable_slots(0)->set_level(record.slots(0).level() + 1);
            record.set_level(record.level() + levels);
            record.set_strength(record.strength() + strength);
            record.set_maxhealth(record.maxhealth() + health);
            // These three rise by exactly the star's own gain, so nothing of them is left over to
            // appear as a gain of the new level.
            record.set_endurance(record.endurance() + 1);
            record.set_intelligence(record.intelligence() + 1);
            record.set_manacapacity(record.manacapacity() + 1);
            user->ReplacePet(std::make_shared<Game::Pet>(record));
            return Engine::Task<void>::CompletedTask();
        };
    }
    // Joins title, gain and new total of each row, as in "Сила: +2 (13)". The alert keeps unused
    // rows as inactive objects, so those are skipped. A row with fewer than three texts makes at()
    // throw, which fails the test.
    std::vector<std::string> AlertRows() const
    {
        std::vector<std::string> rows;
        for (const auto& item : alert->StatItems()) {
            if (!item->GetGameObject().ActiveSelf()) continue;
            auto texts = item->GetGameObject().GetComponentsInChildren<Engine::Text>();
            rows.push_back(texts.at(0)->GetText() + " " + texts.at(1)->GetText() + " " + texts.at(2)->GetText());
        }
        return rows;
    }

    // Open sets both. A test that builds the dialog itself has to set dialog before it calls P,
    // which dereferences it; alert then stays null.
    CharacterInfoDialog* dialog = nullptr;
    Game::Dialogs::PetLevelUpAlert* alert = nullptr;
};

TEST_F(CharacterInfoDialogTest, AnOwnedPetShowsItsTextsGoldAndTheNextStarsGains)
{
    // The capture starts before Open because the warning checked below would be logged during the
    // build.
    LogCapture log;
    Open({"un_cat", "un_dog"}, "un_cat", 1234567);
    // The bars the build makes fill an image that can take a sprite by name.
    EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "Need ExImage"));
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(P().enhanceButtonText), "Ранг");
    EXPECT_EQ(TextOf(P().starPanel.buttonText), "Улучшить");
    EXPECT_EQ(TextOf(P().statDescriptionsButtonText), "Скрыть");
    EXPECT_EQ(TextOf(P().nextLevelLabels.front()), "Дальше:");
    EXPECT_EQ(TextOf(P().userPanelText), "1 234 567");
    // The cat's next star gives 1 of each and 10 health.
    std::vector<std::string> next;
    // Title and value are joined for each index, so a value that ended up beside the wrong title
    // fails as well.
    for (int i = 0; i < CharacterInfoDialog::statsCount; ++i)
        next.push_back(TextOf(P().nextStatTitleTexts[i]) + " " + TextOf(P().nextStatValueTexts[i]));
    EXPECT_EQ(next,
              (std::vector<std::string>{"Сила: +1", "Здоровье: +10", "Выносливость: +1", "Интеллект: +1", "Мана: +1"}));
    EXPECT_TRUE(Shown(P().prevButton->GetGameObject().GetComponentInChildren<Engine::Text>()));
    EXPECT_FALSE(Shown(P().lockedPetContainer));
    EXPECT_TRUE(Shown(P().levelContainer));
    // Three ability slots and three passive slots.
    EXPECT_EQ(dialog->ActiveCards().size(), 6u);
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::Abilities);
}

TEST_F(CharacterInfoDialogTest, APetWithoutStarRowsHidesEveryNextStarRow)
{
    Open({"un_cat", "un_dog"}, "un_dog");
    for (int i = 0; i < CharacterInfoDialog::statsCount; ++i) {
        // The value is still written, as "+0"; the row disappears because its objects are switched
        // off, so the title and the value are checked separately.
        EXPECT_EQ(TextOf(P().nextStatValueTexts[i]), "+0");
        EXPECT_FALSE(Shown(P().nextStatValueTexts[i]));
        EXPECT_FALSE(Shown(P().nextStatTitleTexts[i]));
    }
}

TEST_F(CharacterInfoDialogTest, APetNotOwnedShowsTheLockedPreviewWithoutArrowsOrUpgrades)
{
    Open({"un_cat"}, "un_dog");
    EXPECT_TRUE(Shown(P().lockedPetContainer));
    EXPECT_FALSE(P().prevButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(P().nextButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(P().enhanceButtonArea));
    EXPECT_FALSE(Shown(P().levelContainer));
    EXPECT_FALSE(Shown(P().starContainer));
    ASSERT_FALSE(dialog->ActiveCards().empty());
    // A card opens its panel, the "open" one, but nothing can be bought for a pet not owned.
    dialog->CardClicked(dialog->ActiveCards().front()->CurrentModel());
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::AbilityUpgrade);
    // The language table loaded in SetUp has no "open" entry, so the key appears with a '#'. It
    // still tells this panel from the one that offers an upgrade.
    EXPECT_EQ(TextOf(P().abilityPanel.buttonText), "#open");
    EXPECT_FALSE(P().abilityPanel.button->GetGameObject().ActiveSelf());
}

TEST_F(CharacterInfoDialogTest, CardClicksAreRefusedOnTheDescriptionsPageAndInThePetUpgrade)
{
    Open({"un_cat"}, "un_cat");
    // The model is copied once, so the same card can be clicked again in each of the states below.
    const auto card = dialog->ActiveCards().front()->CurrentModel();
    LogCapture log;
    dialog->StatDescriptionsClicked();
    ASSERT_TRUE(dialog->IsShowStatDescriptionsMode());
    dialog->CardClicked(card);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because isShowStatDescriptionsMode=True"), 1);
    // The button is a toggle, and this second press leaves the descriptions page. The next refusal
    // then comes from the panel's mode and not from the page.
    dialog->StatDescriptionsClicked();
    dialog->EnhanceButton_Clicked();
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::PetUpgrade);
    EXPECT_FALSE(Shown(P().jumperText));
    dialog->CardClicked(card);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because canClickOnCard=False, bottomPanelMode=PetUpgrade"), 1);
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::PetUpgrade);
    EXPECT_EQ(dialog->CurrentAbility(), nullptr);
    // The close panel takes the star panel away again.
    dialog->ClosePanelClicked(Game::ClosePanel::State::Hide);
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::Abilities);
    // With no panel open there is nothing to close, so a click above it is refused with a warning.
    dialog->AboveBottomPanelClicked();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because bad mode, bottomPanelMode=Abilities"), 1);
}

TEST_F(CharacterInfoDialogTest, ASecondCardSwitchesThePanelAndMovesTheSelectionMark)
{
    Open({"un_cat"}, "un_cat");
    auto cards = dialog->ActiveCards();
    ASSERT_GE(cards.size(), 2u);
    // Reads each card's alpha and horizontal scale in card order, counting a card without a
    // CanvasGroup as opaque. It is a function because the values have to be read afresh after each
    // click. A scale of 1.2 marks the selected card and 1.0 a card that is not selected.
    auto marks = [&] {
        std::vector<std::pair<float, float>> out;
        for (auto* card : dialog->ActiveCards())
            out.emplace_back(card->GetGameObject().GetComponent<Engine::CanvasGroup>()
                                 ? card->GetGameObject().GetComponent<Engine::CanvasGroup>()->Alpha()
                                 : 1.0f,
                             card->GetTransform().LocalScale().x);
        return out;
    };
    dialog->CardClicked(cards[0]->CurrentModel());
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::AbilityUpgrade);
    EXPECT_FLOAT_EQ(marks()[0].second, 1.2f);
    EXPECT_FLOAT_EQ(marks()[1].second, 1.0f);
    EXPECT_EQ(TextOf(P().abilityPanel.levelLabelText), "Ур.");
    // The panel is still open for the first card. The click goes straight to the other ability
    // without passing through Abilities mode, and the enlarged scale has to leave the old card as
    // it reaches the new one.
    dialog->CardClicked(cards[1]->CurrentModel());
    EXPECT_EQ(dialog->CurrentAbility()->Kind(), cards[1]->CurrentModel().Kind);
    EXPECT_FLOAT_EQ(marks()[0].second, 1.0f);
    EXPECT_FLOAT_EQ(marks()[1].second, 1.2f);
    // The panel is up at once: the switch has no animation.
    EXPECT_TRUE(P().abilityPanel.panel->GetGameObject().ActiveSelf());
    LogCapture log;
    // The descriptions page can be opened from Abilities mode but not over an open ability panel.
    dialog->StatDescriptionsClicked();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because bad mode, bottomPanelMode=AbilityUpgrade"), 1);
    // Closing has to reset three things together: the mode, the current ability and the selection
    // mark.
    dialog->AboveBottomPanelClicked();
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::Abilities);
    EXPECT_EQ(dialog->CurrentAbility(), nullptr);
    EXPECT_FLOAT_EQ(marks()[0].second, 1.0f);
}

// A debug panel that counts what its owners do with it.
class CountingDebugPanel final : public Game::Elements::CardViewTypes::IDebugPetSlotPanel {
public:
    // Keeps the kind and the numeric card type, so a test can tell which slot was shown and not
    // just that something was.
    void Display(const std::string& kind, PBaseCardType type, State, const std::optional<std::string>&,
                 std::optional<int>) override
    {
        shown.push_back(kind + ":" + std::to_string(static_cast<int>(type)));
    }
    void Hide() override { ++hides; }
    void ClearEvents() override { ++clears; }
    std::vector<std::string> shown;
    int hides = 0;
    int clears = 0;
};

// The real text model of a card, and the ability info dialogs asked for counted.
class CountingOpeners final : public Game::Dialogs::IPetDialogsOpeners {
public:
    void DisplaySkillDialog(const std::string&) override {}
    void DisplayAbilityInfoDialog(std::function<std::shared_ptr<Game::BaseCard>()> card,
                                  std::shared_ptr<Game::CharacterUIAdapter>) override
    {
        abilityInfos.push_back(card ? card()->Kind() : std::string("<none>"));
    }
    Game::Dialogs::AbilityPanelInfo CreateAbilityInfo(std::function<std::shared_ptr<Game::BaseCard>()> card,
                                                      std::shared_ptr<Game::CharacterUIAdapter> adapter) override
    {
        // Passed on to the real openers, so the ability panel still gets its proper content while
        // the info dialogs are merely counted.
        return Game::Dialogs::CardDialogsOpeners().CreateAbilityInfo(std::move(card), std::move(adapter));
    }
    std::vector<std::string> abilityInfos;
};

// The developer's switch, off at set-up, opens the ability info dialog beside the panel for the card clicked.
TEST_F(CharacterInfoDialogTest, TheDebugSwitchAlsoOpensTheAbilityInfoOfTheCardClicked)
{
    auto openers = std::make_shared<CountingOpeners>();
    // SetOpeners returns the openers it replaces. This fixture's TearDown does not reset them, so
    // the test puts them back itself at the end.
    auto previous = Game::Dialogs::PetDialogsServices::SetOpeners(openers);
    Open({"un_cat"}, "un_cat");
    EXPECT_FALSE(dialog->IsOpenAbilityInfoOnCardClick());
    auto cards = dialog->ActiveCards();
    ASSERT_GE(cards.size(), 2u);
    dialog->CardClicked(cards[0]->CurrentModel());
    EXPECT_TRUE(openers->abilityInfos.empty());
    dialog->SetOpenAbilityInfoOnCardClick(true);
    // A different card is clicked than before, so the recorded kind must come from this click and
    // not from the one made with the switch off.
    dialog->CardClicked(cards[1]->CurrentModel());
    EXPECT_EQ(openers->abilityInfos, std::vector<std::string>{cards[1]->CurrentModel().Kind});
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::AbilityUpgrade);
    Game::Dialogs::PetDialogsServices::SetOpeners(previous);
}

// The tiles show or hide their debug panels by the debug setting; the dialog only drops the handlers the previous
// owner left on them. The star panel's debug panel follows the same setting, here off.
TEST_F(CharacterInfoDialogTest, TheCardsKeepTheirDebugPanelsAndTheStarPanelRefreshesItsOwn)
{
    Open({"un_cat"}, "un_cat");
    std::vector<std::shared_ptr<CountingDebugPanel>> panels;
    for (auto* card : dialog->ActiveCards()) {
        panels.push_back(std::make_shared<CountingDebugPanel>());
        card->SetDebugPetSlotPanel(panels.back());
    }
    ASSERT_FALSE(panels.empty());
    auto star = std::make_shared<CountingDebugPanel>();
    // Bind takes the whole set of parts, so the current ones are copied and one is exchanged.
    // Binding a set with nothing but the debug panel would lose the rest.
    CharacterInfoDialog::Parts parts = P();
    parts.petDebugPanel = star;
    dialog->Bind(std::move(parts));
    dialog->Refresh();
    for (const auto& panel : panels) {
        EXPECT_EQ(panel->clears, 1);
        EXPECT_EQ(panel->hides, 1);
    }
    // Bind and Refresh may already have hidden the star's panel, so the check counts from here:
    // opening the star panel must add exactly one hide.
    const int before = star->hides;
    dialog->EnhanceButton_Clicked();
    EXPECT_EQ(star->hides, before + 1);
    EXPECT_TRUE(star->shown.empty());
}

// The slot cards made from a character's battle data: ability i in slot i + 1, passive i in slot i + 4, with the
// data's kind and level and no cards.
TEST_F(CharacterInfoDialogTest, TheBattleDataOfACharacterBecomesItsSlotCards)
{
    UsePlayer({"un_cat"});
    const auto pet = user->GetPet("un_cat");
    const auto abilities = pet->Abilities();
    const auto passives = pet->Passives();
    ASSERT_GE(abilities.size(), 2u);
    ASSERT_FALSE(passives.empty());
    // Index 1 gives slot 2, and passive index 0 below gives slot 4. With three slots of each sort,
    // abilities take slots 1 to 3 and passives 4 to 6, so the two never share a number.
    const auto ability = CharacterInfoDialog::AbilityToPetSlot(1, *abilities[1]);
    EXPECT_EQ(ability->Type(), PBaseCardType_Ability);
    EXPECT_EQ(ability->ProtoData().slotid().value(), 2);
    EXPECT_EQ(ability->Kind(), abilities[1]->Kind());
    EXPECT_EQ(ability->Level(), abilities[1]->Level());
    EXPECT_EQ(ability->ProtoData().cards(), 0);
    const auto passive = CharacterInfoDialog::PassiveStateToPetSlot(0, *passives[0]);
    EXPECT_EQ(passive->Type(), PBaseCardType_Passive);
    EXPECT_EQ(passive->ProtoData().slotid().value(), 4);
    EXPECT_EQ(passive->Kind(), passives[0]->Kind());
    EXPECT_EQ(passive->Level(), passives[0]->Level());
}

// The gold, star level and number of cards are the inputs of the upgrade check; the remaining
// fields are the look expected from its result. The price is compared as the text on the button.
struct LookCase {
    std::string name;
    int gold;
    int starLevel;
    int cards;
    std::string material;
    std::string price;
    bool priceRed;
    bool indicator;
};

class UpgradeLookTest : public CharacterInfoDialogTest, public testing::WithParamInterface<LookCase> {};

// The button looks enabled when only gold is missing (the press tells why); only then the price turns red.
TEST_P(UpgradeLookTest, TheStarButtonFollowsTheUpgradeCheck)
{
    const LookCase& c = GetParam();
    Open({"un_cat"}, "un_cat", c.gold);
    PPet record = user->GetPet("un_cat")->ProtoData();
    record.mutable_slots(0)->set_level(c.starLevel);
    record.mutable_slots(0)->set_cards(c.cards);
    // The dialog is already open here, so the look must follow the replaced pet and not the one it
    // was displayed with.
    user->ReplacePet(std::make_shared<Game::Pet>(record));
    dialog->EnhanceButton_Clicked();
    EXPECT_EQ(P().starPanel.buttonText->FontMaterial(), c.material);
    EXPECT_EQ(TextOf(P().starPanel.priceText), c.price);
    // Red is recognised by a green channel below 0.5, so the test does not depend on the exact
    // shade.
    EXPECT_EQ(P().starPanel.priceText->GetColor().g < 0.5f, c.priceRed);
    EXPECT_EQ(Shown(P().enhanceIndicator), c.indicator);
}

// Five cards are enough for the step from star level 1, which costs 50. With no cards the button
// looks disabled although 100 gold would pay for it, and the price keeps its normal colour. Level
// 3 is the last one: there is no next price, and the text reads "null" even with gold and cards at
// hand.
INSTANTIATE_TEST_SUITE_P(Results, UpgradeLookTest,
                         testing::Values(LookCase{"Success", 100, 1, 5, "text_default", "50", false, true},
                                         LookCase{"NotEnoughGold", 10, 1, 5, "text_default", "50", true, true},
                                         LookCase{"NotEnoughCards", 100, 1, 0, "text_disabled", "50", false, false},
                                         LookCase{"MaxLevel", 100, 3, 5, "text_disabled", "null", false, false}),
                         NamedCase{});

TEST_F(CharacterInfoDialogTest, AStarWithoutANewLevelShowsTheNoticeAndLocksForTheDelayOnly)
{
    Open({"un_cat"}, "un_cat");
    GiveStarCards(5);
    // The level stays the same, and the gains of 1 strength and 10 health are just what the star
    // itself gives, so there is nothing for an alert to report.
    AnswerStarUpgrade(0, 1, 10);
    dialog->EnhanceButton_Clicked();
    dialog->StarUpgradeClicked();
    EXPECT_EQ(sent.names, (std::vector<std::string>{"UpgradeCardEntityRequest"}));
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::Abilities);
    EXPECT_TRUE(P().upgradeNotice->GetGameObject().ActiveSelf());
    EXPECT_EQ(P().upgradeNotice->GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Новый ранг");
    EXPECT_TRUE(dialog->IsLockerOn());
    // The lock lasts about one second: it is still on after 0.9 s and gone by 1.1 s. The two
    // further seconds leave time for an alert to appear, if one had been scheduled by mistake.
    Run(0.9f);
    EXPECT_TRUE(dialog->IsLockerOn());
    Run(0.2f);
    EXPECT_FALSE(dialog->IsLockerOn());
    Run(2.0f);
    EXPECT_FALSE(alert->GetGameObject().ActiveSelf());
    // The level-up state still stands at its end, where the display put it.
    EXPECT_FLOAT_EQ(P().animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f);
}

// An answer that changed nothing the dialog follows still leaves the dialog refreshed, with a warning.
TEST_F(CharacterInfoDialogTest, AnAnswerWithoutARefreshIsFollowedByAManualOne)
{
    Open({"un_cat"}, "un_cat");
    GiveStarCards(5);
    LogCapture log;
    // No answer is scripted yet, so the request completes with the pet unchanged, and the dialog
    // has to refresh itself.
    dialog->StarUpgradeClicked();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "manual refresh "), 1);
    // This answer replaces the pet, which refreshes the dialog on its own. The warning count must
    // therefore stay at 1 after the second upgrade.
    AnswerStarUpgrade(0, 1, 10);
    dialog->StarUpgradeClicked();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "manual refresh "), 1);
    EXPECT_EQ(sent.names.size(), 2u);
}

// The star's own gains are in the "before", so the alert shows only what the new level added.
TEST_F(CharacterInfoDialogTest, ANewLevelShowsTheOldValuesThenPlaysTheLevelUpAndItsAlert)
{
    Open({"un_cat"}, "un_cat");
    GiveStarCards(5);
    const int level = user->GetPet("un_cat")->Level();
    const int strength = user->GetPet("un_cat")->Strength();
    // Strength rises by 1 for the star and by 2 for the new level. From an old strength of 10 the
    // alert would count from 11 and show "+2 (13)". All 10 points of health belong to the star, so
    // health gets no row.
    AnswerStarUpgrade(1, 1 + 2, 10);
    dialog->EnhanceButton_Clicked();
    dialog->StarUpgradeClicked();
    // The model already has the new level here, but the dialog keeps the old one on view until the
    // animation has played.
    EXPECT_EQ(TextOf(P().levelValueText), std::to_string(level));
    // This passes the one-second delay into the animation: the experience bar is full and the lock
    // is still on, because with a new level it lasts beyond the delay.
    Run(1.1f);
    EXPECT_EQ(P().animator->GetCurrentAnimatorStateInfo(1).name, "level_up");
    EXPECT_TRUE(dialog->IsLockerOn());
    EXPECT_EQ(P().experienceBar->GetParts().text->GetText(), "100%");
    // About 2.6 s after the click the animation has called for its alert. The new level is on
    // view, and the lock is released with the alert open.
    Run(1.5f);
    EXPECT_EQ(TextOf(P().levelValueText), std::to_string(level + 1));
    EXPECT_FALSE(dialog->IsLockerOn());
    ASSERT_TRUE(alert->GetGameObject().ActiveSelf());
    EXPECT_EQ(AlertRows(), (std::vector<std::string>{fmt::format("Сила: +2 ({0})", strength + 3)}));
}

TEST_F(CharacterInfoDialogTest, AWaitingPlayerLevelClosesTheDialogsAfterTheDelay)
{
    Open({"un_cat"}, "un_cat");
    GiveStarCards(5);
    AnswerStarUpgrade(1, 3, 10);
    Game::Dialogs::PetDialogsServices::SetLevelupDialogs(std::make_shared<WaitingLevel>());
    dialog->StarUpgradeClicked();
    // Once the delay is over, the dialog gives way to the waiting player level. The pet's own
    // level-up animation must not start, although the answer raised the pet's level as well.
    Run(1.1f);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_NE(P().animator->GetCurrentAnimatorStateInfo(1).name, "level_up");
}

// Hidden while its request waited, the dialog gets nothing of the upgrade's end: no notice, no lock, and the
// dialog opened since stays open although a player level waits.
TEST_F(CharacterInfoDialogTest, AnUpgradeWhoseDisplayEndedWhileItsRequestWaitedStops)
{
    Open({"un_cat"}, "un_cat");
    GiveStarCards(5);
    auto answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    // The request stays pending until the test sets the result, so Hide can fall between the click
    // and the answer.
    sent.answer = [answer](Game::IRequest&) { return PendingPreview::Wait(answer); };
    Game::Dialogs::PetDialogsServices::SetLevelupDialogs(std::make_shared<WaitingLevel>());
    dialog->EnhanceButton_Clicked();
    dialog->StarUpgradeClicked();
    dialog->Hide();
    TestGameDialog& other = MakeDialog("Other");
    other.Display(std::make_shared<Score>());
    answer->TrySetResult(true);
    // Runs past the one-second delay, so that an effect which was merely postponed, such as
    // closing the dialogs, would show up in the checks.
    Run(1.5f);
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog->IsLockerOn());
    EXPECT_FALSE(P().upgradeNotice->GetGameObject().ActiveSelf());
}

// Of two openings overlapping while the preview loads, the one started last shows its pet.
TEST_F(CharacterInfoDialogTest, TheLatestPetOpeningWinsOverAnOlderOneThatFinishesLater)
{
    auto preview = std::make_shared<PendingPreview>();
    Game::DialogServices::SetPreview(preview);
    UsePlayer({"un_cat", "un_dog"});
    dialog = &PetDialogsBuild::BuildCharacterInfo(container->GetTransform());
    CharacterInfoDialog::DisplayForPet(Engine::Ref<CharacterInfoDialog>(dialog), "un_dog").Forget();
    CharacterInfoDialog::DisplayForPet(Engine::Ref<CharacterInfoDialog>(dialog), "un_cat").Forget();
    // Both openings have to be waiting in the preview at this point, or there would be no overlap
    // to test.
    ASSERT_EQ(preview->pending.size(), 2u);
    // The displays complete in reverse order. The cat, opened last, finishes first; the dog's
    // older opening then ends and must not replace it.
    preview->pending[1]->TrySetResult(true);
    Frame();
    preview->pending[0]->TrySetResult(true);
    Frame();
    ASSERT_TRUE(dialog->CurrentModel());
    EXPECT_EQ(dialog->CurrentModel()->Kind, "un_cat");
}

// A dir of 1 steps to the next pet and -1 to the previous one; SwitchPet throws on 2, as a test
// below checks.
struct SwitchCase {
    std::string name;
    std::string from;
    int dir;
    std::string to;
};

class PetSwitchTest : public CharacterInfoDialogTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(PetSwitchTest, TheArrowsStepThroughTheOwnedPetsAndWrap)
{
    Open({"un_cat", "un_dog"}, GetParam().from);
    // Opens the pet upgrade so that the panel is not in its default mode. Without this, a display
    // that reset the panel to Abilities would go unnoticed.
    dialog->EnhanceButton_Clicked();
    dialog->SwitchPet(GetParam().dir);
    Frame();
    EXPECT_EQ(dialog->CurrentModel()->Kind, GetParam().to);
    // A refresh, not a display: the bottom panel keeps its mode.
    EXPECT_EQ(dialog->CurrentBottomPanelMode(), Mode::PetUpgrade);
}

// With two pets, a step in either direction lands on the other one. The cases differ in where they
// start and whether the step has to wrap around the end of the list.
INSTANTIATE_TEST_SUITE_P(Directions, PetSwitchTest,
                         testing::Values(SwitchCase{"NextFromTheFirst", "un_cat", 1, "un_dog"},
                                         SwitchCase{"NextFromTheLastWraps", "un_dog", 1, "un_cat"},
                                         SwitchCase{"PreviousFromTheFirstWraps", "un_cat", -1, "un_dog"}),
                         NamedCase{});

TEST_F(CharacterInfoDialogTest, WithoutOwnedPetsTheArrowsDoNothingButWarn)
{
    // The player owns no pet, so the cat is open as a locked preview, and it has to stay on view
    // after the refused step.
    Open({}, "un_cat");
    LogCapture log;
    dialog->SwitchPet(1);
    Frame();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no pets to step through, dir=1"), 1);
    EXPECT_EQ(dialog->CurrentModel()->Kind, "un_cat");
}

TEST_F(CharacterInfoDialogTest, AnyOtherDirectionIsRefused)
{
    Open({"un_cat"}, "un_cat");
    EXPECT_THROW(dialog->SwitchPet(2), Game::InvalidOperationException);
    // The dialog needs to know which pet to show, so it is opened through DisplayForPet and
    // refuses the call without a model.
    EXPECT_THROW(dialog->Display(), Game::NotSupportedException);
}

// A level-up animation that never calls for its alert would keep the dialog locked: the lock ends with it.
TEST_F(CharacterInfoDialogTest, TheLockEndsWithALevelUpAnimationThatNeverCallsItsAlert)
{
    Open({"un_cat"}, "un_cat");
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState(controller->AddLayer("Base"), "idle", nullptr, false);
    // The dialog looks for the state "level_up" on layer 1, so this layer has to be added after
    // "Base", which takes index 0.
    auto& effects = controller->AddLayer("Effects");
    controller->AddState(effects, "none", nullptr, false);
    auto clip = std::make_shared<Engine::AnimationClip>();
    // The clip carries no event, so nothing in it asks for the alert. After the delay of one
    // second it plays for 0.5 s: the dialog is still locked at 1.1 s and must be free by 1.7 s.
    clip->SetLength(0.5f);
    controller->AddState(effects, "level_up", clip, false);
    P().animator->SetController(controller);
    GiveStarCards(5);
    AnswerStarUpgrade(1, 3, 10);
    dialog->StarUpgradeClicked();
    Run(1.1f);
    EXPECT_TRUE(dialog->IsLockerOn());
    Run(0.6f);
    EXPECT_FALSE(dialog->IsLockerOn());
}

TEST_F(CharacterInfoDialogTest, WithoutALevelUpAnimationTheNewValuesAndTheAlertComeAtOnce)
{
    Open({"un_cat"}, "un_cat");
    // The controller is taken away after Open, so the dialog was displayed normally and misses the
    // animation at the moment the level-up is due.
    P().animator->SetController(nullptr);
    GiveStarCards(5);
    const int level = user->GetPet("un_cat")->Level();
    AnswerStarUpgrade(1, 3, 10);
    dialog->StarUpgradeClicked();
    // The warning comes after the delay and not on the click, so a capture that starts here still
    // catches it.
    LogCapture log;
    Run(1.1f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "stop because no state 'level_up' on layer 1"), 1);
    EXPECT_FALSE(dialog->IsLockerOn());
    EXPECT_TRUE(alert->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(P().levelValueText), std::to_string(level + 1));
}

// The drag is given in screen widths, positive to the right. Each entry of degrees is the turn
// expected from one step, so its length also sets the number of steps.
struct TurnCase {
    std::string name;
    float drag;
    std::vector<float> degrees;
};

class TurnTest : public CharacterInfoDialogTest, public testing::WithParamInterface<TurnCase> {};

// A screen width is one turn, played out at most one turn a second (frames of 0.2 s here).
TEST_P(TurnTest, ADragTurnsThePetAtMostATurnASecond)
{
    Open({"un_cat"}, "un_cat");
    Engine::PointerEventData data({0, 0});
    // The delta is in pixels, so the share of a width is multiplied by the current screen width,
    // and the result holds at any resolution.
    data.delta = {GetParam().drag * static_cast<float>(Engine::Screen::Width()), 0};
    dialog->OnBeginDrag(data);
    dialog->OnDrag(data);
    // The drag ends before the first step, so the whole turn has to play out after the pointer is
    // released.
    dialog->OnEndDrag(data);
    std::vector<float> turned;
    for (std::size_t i = 0; i < GetParam().degrees.size(); ++i) turned.push_back(dialog->StepCharacterRotation(0.2f));
    ASSERT_EQ(turned.size(), GetParam().degrees.size());
    for (std::size_t i = 0; i < turned.size(); ++i) EXPECT_NEAR(turned[i], GetParam().degrees[i], 1e-3f) << i;
    // The steps have used up the whole drag. A remainder here would go on turning the pet or be
    // added to the next drag.
    EXPECT_FLOAT_EQ(dialog->CharacterDragAccum(), 0.0f);
}

// One turn a second allows 360 * 0.2 = 72 degrees a step. Half a width is 180 degrees, played out
// as 72, 72 and the remaining 36. A quarter to the left is -90, played out as -72 and -18, so the
// limit holds in both directions.
INSTANTIATE_TEST_SUITE_P(Drags, TurnTest,
                         testing::Values(TurnCase{"HalfAWidthRight", 0.5f, {72, 72, 36}},
                                         TurnCase{"AQuarterLeft", -0.25f, {-72, -18}}),
                         NamedCase{});

} // namespace
} // namespace TestSupport
