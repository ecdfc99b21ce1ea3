/*
 * Drives the booster dialog the way a player does: it displays a booster, opens it, taps cards and
 * buttons, and advances time to see the cards turn and the charges fly. The fixture supplies the
 * dialog, the faked world and window, and a recorder of sent requests whose answer can be replaced
 * to fail or to open cards. The model's counts decide how many slots are lit and what the forward
 * button does, so the first tests check them without displaying anything. The later ones check the
 * timing, the cancelling on refresh, and the conditions under which a booster may open by itself.
 */
#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BoosterActivationDialog;
using Forward = Game::Dialogs::BoosterActivationDialogTypes::ForwardButtonState;
using Model = Game::Dialogs::BoosterActivationDialogTypes::Model;
using State = Game::Dialogs::BoosterCardTypes::State;
using ::testing::ElementsAre;

// The co_return after the throw is not reached, but it makes the function a coroutine, so the
// exception is raised in the task's body, as it would be for a request that fails.
Engine::Task<void> Refuse(Game::IRequest&)
{
    throw std::runtime_error("refused by the server");
    co_return;
}

// opened, charges and openedFlag are the input; started, openable and forward are the expected
// results.
struct CountsCase {
    const char* name;
    int opened;
    int charges;
    bool openedFlag;
    int started;
    int openable;
    Forward forward;
};

class BoosterCounts : public BoosterDialogTest, public ::testing::WithParamInterface<CountsCase> {};

// 5 cards, 3 of them free.
TEST_P(BoosterCounts, TheChargesCountOnlyOnceTheBoosterIsOpenedAndNeverPastItsClosedCards)
{
    const CountsCase& c = GetParam();
    UseCharges(c.charges);
    auto model = BoosterActivationDialog::CreateModel(AddBooster(c.opened));
    // The flag can only add the opened state: a model that already counts as opened because of its
    // cards stays so.
    model->SetIsOpened(model->IsOpened() || c.openedFlag);
    EXPECT_EQ(model->StartedAdditionalCharges, c.started);
    EXPECT_EQ(model->OpenableCardsCount(), c.openable);
    EXPECT_EQ(model->GetForwardButtonState(), c.forward);
}

// Charges count up to the cards beyond the free ones, here 5 - 3 = 2, so 9 charges still give 2.
// Closed, only the 3 free cards are openable; opened, it is 3 + 2 = 5. With one card opened and no
// charge, 2 of the 4 closed cards can be opened, which leaves the forward button inactive. The
// names go straight into the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoosterCounts,
    ::testing::Values(CountsCase{"ClosedWithTwoCharges", 0, 2, false, 2, 3, Forward::OpenBooster},
                      CountsCase{"OpenedWithTwoCharges", 0, 2, true, 2, 5, Forward::OpenCards},
                      CountsCase{"ManyChargesCountUpToTheExtraCards", 0, 9, true, 2, 5, Forward::OpenCards},
                      CountsCase{"AllFreeCardsOpenedNoCharge", 3, 0, false, 0, 0, Forward::TakeBooster},
                      CountsCase{"OneOpenedOneByOne", 1, 0, false, 0, 2, Forward::Inactive},
                      // Four opened with one charge spent: the last card can still be paid for.
                      CountsCase{"ChargesSpentBefore", 4, 1, false, 1, 1, Forward::OpenCards},
                      CountsCase{"EveryCardOpened", 5, 3, false, 0, 0, Forward::TakeBooster}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoosterDialogTest, ABoosterWhoseCardsAreAllFreeTakesNoCharge)
{
    UseCharges(7);
    PBooster record = FixtureBoosterRecord("cb_chest", 3);
    const Game::Booster chest(record);
    // Charges pay only for cards beyond the free ones. This booster has none of those, so the 7
    // held charges come down to 0.
    EXPECT_EQ(Model::CalcStartedAdditionalCharges(chest, 7), 0);
}

TEST_F(BoosterDialogTest, TheSourceTextFollowsTheSourceType)
{
    LogCapture log;
    struct SourceCase {
        PBoosterSourceType type;
        std::optional<int> value;
        const char* text;
    };
    // The competition case has no value on purpose: the text then reads place 0. The last type has
    // no text of its own, so it takes the default one with the type's name added.
    const SourceCase cases[] = {{PBoosterSourceType_None, std::nullopt, "open the cards"},
                                {PBoosterSourceType_Quest, std::nullopt, "for a quest"},
                                {PBoosterSourceType_ArenaDaily, 4, "day 4"},
                                {PBoosterSourceType_ArenaCompetition, std::nullopt, "place 0"},
                                {PBoosterSourceType_Unset, std::nullopt, "open the cards PBoosterSourceType_Unset"}};
    for (const auto& c : cases) {
        auto booster = AddBooster(0, c.type);
        if (c.value) booster->ProtoData().mutable_value1()->set_value(*c.value);
        EXPECT_EQ(BoosterActivationDialog::RewardTypeText(*booster), c.text) << c.text;
    }
    // Counted over the whole loop: the four known types must not log this error.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "unexpected rewardType=PBoosterSourceType_Unset"), 1);
}

TEST_F(BoosterDialogTest, TheClosedBoosterShowsItsFigureNameSourceAndRank)
{
    dialog->Display(AddBooster());
    auto& parts = dialog->GetParts();
    ASSERT_NE(dialog->ChosenFigure(), nullptr);
    EXPECT_EQ(dialog->ChosenFigure()->GetGameObject().Name(), "pack_shop");
    EXPECT_TRUE(dialog->ChosenFigure()->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.nameText->GetText(), "Shop pack");
    EXPECT_EQ(parts.rewardTypeText->GetText(), "For a quest");
    EXPECT_TRUE(Shown(parts.rankPanel));
    EXPECT_EQ(parts.rankValueText->GetText(), "2");
    EXPECT_EQ(CardsAlpha(), 0.0f);
    EXPECT_EQ(dialog->CurrentForwardButtonState(), Forward::OpenBooster);
    EXPECT_EQ(parts.forwardButtonText->GetText(), "Open");
    // Three slots are lit for the three free cards; the other two cards would need charges.
    EXPECT_THAT(LitSlots(), ElementsAre(true, true, true, false, false));
    EXPECT_FALSE(world->fogActive);
}

TEST_F(BoosterDialogTest, AViewWithoutAFigureUsesTheFirstAndSaysSo)
{
    // Works on a copy, so the fixture's own designData keeps its view. The changed data is
    // installed before the booster is created and displayed.
    PGameDictionary data = designData;
    for (auto& info : *data.mutable_boosterinfoitems())
        if (info.kind() == "cb_basic") info.set_view("pack_unknown");
    InstallDesignData(std::move(data));
    UseCharges(0);
    LogCapture log;
    dialog->Display(AddBooster());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected booster view:pack_unknown , use first..."));
    ASSERT_NE(dialog->ChosenFigure(), nullptr);
    EXPECT_EQ(dialog->ChosenFigure()->GetGameObject().Name(), Game::Dialogs::BoosterDialogsBuild::FigureViews()[0]);
    EXPECT_FALSE(Shown(dialog->GetParts().rankPanel));
}

TEST_F(BoosterDialogTest, OpeningShowsTheCardsAfterTheDelayAndHidesTheFigureAtTheEndOfItsAnimation)
{
    UseCharges(2);
    dialog->Display(AddBooster());
    dialog->OpenBooster();
    EXPECT_EQ(dialog->CurrentForwardButtonState(), Forward::OpenCards);
    EXPECT_FALSE(Shown(dialog->GetParts().rankPanel));
    // The figure's animation and the cards' delay run side by side. At 1.0 s the 0.8 s animation
    // is over while the cards are still transparent; at 1.2 s they are fully visible.
    Seconds(1.0f);
    EXPECT_EQ(CardsAlpha(), 0.0f) << "before the delay";
    EXPECT_FALSE(Shown(dialog->GetParts().boosterContainer)) << "the figure's 0.8 s animation has ended";
    Seconds(0.2f);
    EXPECT_EQ(CardsAlpha(), 1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CardView(i).CurrentState(), State::IdleClosed);
}

TEST_F(BoosterDialogTest, ARefreshBeforeTheCardsAppearShowsTheBoosterClosedAgain)
{
    dialog->Display(AddBooster());
    dialog->OpenBooster();
    // A few frames are enough to be under way but well short of the cards' delay.
    Frames(5);
    dialog->Refresh();
    // Longer than the delay, so a timer that survived the refresh would have shown the cards by
    // now. No card was opened, so the refresh has nothing that marks the booster as opened.
    Seconds(1.5f);
    EXPECT_EQ(CardsAlpha(), 0.0f);
    EXPECT_TRUE(Shown(dialog->GetParts().boosterContainer));
    EXPECT_EQ(dialog->CurrentForwardButtonState(), Forward::OpenBooster);
}

TEST_F(BoosterDialogTest, ATapOpensTheCardFlyingAChargeFromTheLastLitSlot)
{
    auto booster = AddBooster(1);
    // Has to be in place before the tap, because the request is sent and answered within the
    // click: the card's data is already opened on the next lines.
    AnswerOpenings(booster);
    dialog->Display(booster);
    ASSERT_EQ(CardsAlpha(), 1.0f) << "a booster with an opened card shows opened";
    // Three free openings less the one used leave two lit slots. The tap takes the last of them,
    // index 1, at once, while the card itself still waits.
    EXPECT_THAT(LitSlots(), ElementsAre(true, true, false, false, false));
    CardView(2).GetParts().button->Click();
    ASSERT_THAT(sent.names, ElementsAre("OpenBoosterCardRequest"));
    EXPECT_EQ(booster->Cards()[2]->IsOpened(), true);
    EXPECT_EQ(CardView(2).CurrentState(), State::Waiting) << "it turns once its waiting timeline ends";
    EXPECT_EQ(dialog->GetParts().flyingChargePool->InUseCount(), 1);
    EXPECT_THAT(LitSlots(), ElementsAre(true, false, false, false, false));
    Seconds(0.45f);
    EXPECT_EQ(CardView(2).CurrentState(), State::Opening);
    Seconds(0.55f);
    EXPECT_EQ(CardView(2).CurrentState(), State::IdleOpened);
    EXPECT_NE(CardView(2).ShownFrontSide(), nullptr);
}

TEST_F(BoosterDialogTest, ARefusedOpeningClosesTheCardAgain)
{
    dialog->Display(AddBooster(1));
    // Set after the display, so that only the tap's request is refused.
    sent.answer = &Refuse;
    CardView(3).GetParts().button->Click();
    ASSERT_THAT(sent.names, ElementsAre("OpenBoosterCardRequest"));
    EXPECT_EQ(CardView(3).CurrentState(), State::IdleClosed);
    Seconds(1.0f);
    EXPECT_EQ(CardView(3).CurrentState(), State::IdleClosed);
    // The opening was not used up, so both slots are lit again.
    EXPECT_THAT(LitSlots(), ElementsAre(true, true, false, false, false));
}

TEST_F(BoosterDialogTest, WithNoOpeningLeftATapOffersChargesAndSendsNothing)
{
    // The three free cards are used, so the tap on a closed card leads to the purchase question
    // instead of a request.
    dialog->Display(AddBooster(3));
    CardView(4).GetParts().button->Click();
    EXPECT_TRUE(sent.names.empty());
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_EQ(window->models[0]->Title, "no charges");
    EXPECT_EQ(window->models[0]->YesText, "buy");
    // Runs the answer by hand, as the yes button would; the shop opens for booster charges.
    window->models[0]->YesCallback();
    EXPECT_THAT(world->shopOpenings, ElementsAre("booster_charges_"));
    EXPECT_EQ(dialog->CurrentForwardButtonState(), Forward::TakeBooster);
    EXPECT_EQ(dialog->GetParts().forwardButtonText->GetText(), "Pick up");
}

TEST_F(BoosterDialogTest, ATapOnAnOpenedCardSendsNothing)
{
    dialog->Display(AddBooster(1));
    CardView(0).GetParts().button->Click();
    // No shared hint is set up here, and the tap must cope with that: neither a request nor a
    // question follows.
    EXPECT_TRUE(sent.names.empty());
    EXPECT_TRUE(window->models.empty());
}

TEST_F(BoosterDialogTest, ATapOnAnOpenedCardShowsItsHintInTheSharedOne)
{
    Game::Widgets::CommonHint& hint = Game::Widgets::CommonHintBuild::Build(*container);
    // This component makes the hint the shared one that a tapped card looks for.
    hint.GetGameObject().AddComponent<Game::Widgets::CommonHintSingleton>();
    dialog->Display(AddBooster(1));
    CardView(0).GetParts().button->Click();
    ASSERT_TRUE(hint.GetGameObject().ActiveSelf());
    // The cast doubles as a check that the card passed the default kind of arguments; a null
    // result ends the test before the name is read.
    const auto* args = dynamic_cast<const Game::Widgets::CommonHint::DefaultArgs*>(hint.CurArgs().get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->Name, CardView(0).CurrentModel()->FrontSide->HintArgs().Name);
    EXPECT_TRUE(sent.names.empty());
}

TEST_F(BoosterDialogTest, OpenAllFliesFromTheLitSlotsOfTheMomentAndTheRestGetNone)
{
    // Cards 1 and 3 opened: 1 free left and 2 charges make three openings for the three closed cards.
    UseCharges(2);
    auto booster = AddBooster();
    // Opens the cards in the booster's data before the display, so the dialog starts opened and
    // goes straight to the card openings.
    for (int i : {1, 3}) {
        const PRewardCard reward = Gold(1);
        booster->Cards()[static_cast<std::size_t>(i)]->Open(&reward);
    }
    AnswerOpenings(booster);
    dialog->Display(booster);
    ASSERT_EQ(dialog->CurrentForwardButtonState(), Forward::OpenCards);
    // Two slots lit, as if the third charge were still on its way.
    auto slots = dialog->ChargeSlots();
    // Puts out the third slot, which leaves fewer lit slots than cards about to open.
    slots[2]->Display(Game::Elements::BoosterChargeView::CreateModel(2, 2));
    ASSERT_THAT(LitSlots(), ElementsAre(true, true, false, false, false));
    LogCapture log;
    dialog->GetParts().forwardButton->Click();
    // One request covers the three cards; it is not sent once per card.
    ASSERT_THAT(sent.names, ElementsAre("OpenBoosterCardRequest"));
    EXPECT_FALSE(sent.answer == nullptr);
    for (int i : {0, 2, 4}) EXPECT_EQ(CardView(i).CurrentState(), State::Waiting) << i;
    // Slots 0 and 1 send a charge to cards 0 and 2. Card 4 finds no lit slot, so it logs the
    // missing start, but it still waits and opens like the others.
    EXPECT_EQ(dialog->GetParts().flyingChargePool->InUseCount(), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "null value, from='null', to='Card4'"), 1);
    Seconds(1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CardView(i).CurrentState(), State::IdleOpened) << i;
    EXPECT_EQ(dialog->CurrentForwardButtonState(), Forward::TakeBooster);
}

// The button grows in with the cards in 0.4 s; then a charge leaves it every second. Shown with a card opened,
// the booster lights every usable slot at once, so the charges that land light nothing more.
TEST_F(BoosterDialogTest, ChargesFlyInOneAfterAnotherOnceTheButtonHasGrownIn)
{
    UseCharges(2);
    // One card is opened, so 2 free openings and 2 charges light four slots, one for each closed
    // card.
    dialog->Display(AddBooster(1));
    auto& button = *dialog->GetParts().userChargesButton;
    auto& flying = *dialog->GetParts().flyingChargePool;
    EXPECT_THAT(LitSlots(), ElementsAre(true, true, true, true, false));
    // Running total 0.3 s, before the button is fully grown at 0.4 s. The next checks fall at 0.5
    // s, after the first departure; at 1.1 s, before the second; and at 1.6 s, after it at about
    // 1.4 s.
    Seconds(0.3f);
    EXPECT_EQ(button.CurrentModel().ChargesCount, 2);
    EXPECT_EQ(flying.InUseCount(), 0);
    Seconds(0.2f);
    EXPECT_EQ(button.CurrentModel().ChargesCount, 1) << "the first has left";
    EXPECT_EQ(flying.InUseCount(), 1);
    Seconds(0.6f);
    EXPECT_EQ(button.CurrentModel().ChargesCount, 1) << "the second leaves a second after the first";
    Seconds(0.5f);
    EXPECT_EQ(button.CurrentModel().ChargesCount, 0);
    Seconds(1.0f);
    EXPECT_EQ(flying.InUseCount(), 0);
    EXPECT_THAT(LitSlots(), ElementsAre(true, true, true, true, false));
}

TEST_F(BoosterDialogTest, ARefreshCancelsTheFlightsAndTheNextDisplayOfTheButtonStartsAFreshRun)
{
    UseCharges(2);
    dialog->Display(AddBooster(1));
    // Past the first departure at 0.4 s, so the refresh meets a run with one charge in the air.
    Seconds(0.5f);
    auto& button = *dialog->GetParts().userChargesButton;
    ASSERT_TRUE(dialog->HasFlightRun());
    ASSERT_EQ(button.CurrentModel().ChargesCount, 1);
    dialog->Refresh();
    EXPECT_FALSE(dialog->HasFlightRun());
    EXPECT_EQ(dialog->GetParts().flyingChargePool->InUseCount(), 0);
    // The count returns to the 2 charges the user really holds, since the countdown is only for
    // show.
    EXPECT_EQ(button.CurrentModel().ChargesCount, 2);
    // The fresh run sends its first charge about 0.4 s after the refresh. The cancelled one would
    // have sent its second at about 0.9 s, so a surviving run would bring the count to 0 here.
    Seconds(1.0f);
    EXPECT_TRUE(dialog->HasFlightRun());
    EXPECT_EQ(button.CurrentModel().ChargesCount, 1) << "counted down once, by the fresh run";
}

TEST_F(BoosterDialogTest, TakingDropsTheBoosterAndHidesTheDialogUnlessRefused)
{
    auto booster = AddBooster(3);
    dialog->Display(booster);
    // The refusal must leave the dialog open and its button usable, since the same button is
    // clicked again below.
    sent.answer = &Refuse;
    dialog->GetParts().forwardButton->Click();
    ASSERT_THAT(sent.names, ElementsAre("DropBoosterRequest"));
    EXPECT_TRUE(dialog->IsVisibleState());
    sent.answer = nullptr;
    dialog->GetParts().forwardButton->Click();
    EXPECT_FALSE(dialog->IsVisibleState());
    EXPECT_TRUE(world->fogActive);
}

// A level-up waiting is shown first.
class LevelWaiting final : public Game::Dialogs::ILevelupDialogs {
public:
    // Reports a level as pending on each call, so the booster has to give way while this is
    // installed.
    bool ExistLevelToShow() const override { return true; }
    bool TryShowLevelup() override
    {
        ++asked;
        return true;
    }
    // Counts the requests to show the level-up. The test expects exactly one, which proves that
    // the booster handed over the screen and did not just give up.
    int asked = 0;
};

TEST_F(BoosterDialogTest, TheUsersBoosterOpensOnlyWhenTheScreenIsFree)
{
    LogCapture log;
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster()) << "no booster";
    AddBooster();
    auto level = std::make_shared<LevelWaiting>();
    // Each obstacle is set alone and removed before the next, so a refusal can be traced to a
    // single condition. The service is set through a static call and must be cleared, or the later
    // checks would be refused because of it.
    Game::Dialogs::PetDialogsServices::SetLevelupDialogs(level);
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster());
    EXPECT_EQ(level->asked, 1);
    Game::Dialogs::PetDialogsServices::SetLevelupDialogs(nullptr);
    world->cutsceneRunning = true;
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster());
    world->cutsceneRunning = false;
    world->conversationActive = true;
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster());
    world->conversationActive = false;
    world->battleRunning = true;
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster());
    world->battleRunning = false;
    EXPECT_FALSE(dialog->IsVisibleState());
    EXPECT_TRUE(BoosterActivationDialog::TryOpenUserBooster());
    EXPECT_TRUE(dialog->IsVisibleState());
    // The dialog opened by the call above now blocks the next one itself.
    EXPECT_FALSE(BoosterActivationDialog::TryOpenUserBooster()) << "a dialog is on screen";
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "no try display booster dialog because HasRunningCutscene"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "because quests conversation is show"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "because battle not finished"));
}

TEST_F(BoosterDialogTest, OnlyABoosterOpensTheDialog)
{
    // A missing booster and an unsupported argument raise different exceptions, and neither may
    // leave the dialog visible.
    EXPECT_THROW(dialog->Display(std::shared_ptr<Game::Booster>()), Game::ArgumentNullException);
    EXPECT_THROW(dialog->Display(true), Game::NotSupportedException);
    EXPECT_FALSE(dialog->IsVisibleState());
}

} // namespace
} // namespace TestSupport
