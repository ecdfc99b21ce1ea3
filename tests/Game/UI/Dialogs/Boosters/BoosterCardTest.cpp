/*
 * Exercises single cards of a displayed booster through their states: closed, waiting, opening and
 * opened. A waiting card repeats its wait until an opened model arrives, finishes the wait in
 * progress, and then turns; a card that is not waiting turns at once. The remaining tests check
 * which front side and icon a reward gets, and that the tap's arguments refuse null.
 */
#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Game/UI/Elements/Boosters/BoosterCardToViewModelMapper.Map.h"

namespace TestSupport {
namespace {

using Game::Dialogs::BoosterCard;
using State = Game::Dialogs::BoosterCardTypes::State;
using CardModel = Game::Dialogs::BoosterCardTypes::Model;
namespace Elements = Game::Elements;

// The booster shown opened (its first card opened), so that its card views run.
class BoosterCardTest : public BoosterDialogTest {
protected:
    // The base must run first, because it provides the dialog. The opened card 0 makes the dialog
    // show its cards immediately, without the opening delay.
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        booster = AddBooster(1);
        dialog->Display(booster);
    }
    // Builds the model through the real mapper from a record with a reward. The id is fixed, so it
    // does not follow the index of the card view that receives it.
    std::shared_ptr<CardModel> Opened(PRewardCard reward)
    {
        auto record = std::make_shared<PBoosterCard>();
        record->set_id(2);
        record->set_kind("bc_common");
        *record->mutable_rewardcard() = reward;
        return std::make_shared<CardModel>(Game::BoosterCardToViewModelMapper::Map(Game::BoosterCard(record)));
    }
    // Starts from a gold reward and replaces only the kind, so the kind alone decides the icon.
    static PRewardCard Resource(const char* kind)
    {
        PRewardCard reward = Gold(5);
        reward.set_kind(kind);
        return reward;
    }

    std::shared_ptr<Game::Booster> booster;
};

TEST_F(BoosterCardTest, AClosedCardShowsOnlyItsBack)
{
    BoosterCard& card = CardView(1);
    EXPECT_EQ(card.CurrentState(), State::IdleClosed);
    EXPECT_EQ(card.ShownFrontSide(), nullptr);
    EXPECT_TRUE(card.GetParts().backSide->GetGameObject().ActiveSelf());
    EXPECT_NE(CardView(0).ShownFrontSide(), nullptr) << "the opened card shows its front";
}

TEST_F(BoosterCardTest, AWaitingCardRepeatsItsWaitUntilTheAnswerAndTurnsOnlyAtTheEndOfAWait)
{
    BoosterCard& card = CardView(1);
    card.PlayWait();
    Seconds(1.0f);
    EXPECT_EQ(card.CurrentState(), State::Waiting);
    // One second is longer than a single wait, so a wait still playing means that it was started
    // again.
    EXPECT_TRUE(card.GetParts().waitingPDH->IsPlaying()) << "the wait plays again";
    // Arrives in the middle of a wait, so the model is kept as pending and the card turns only
    // when that wait ends, within the next 0.45 s.
    card.Open(Opened(Gold(5)));
    EXPECT_EQ(card.CurrentState(), State::Waiting);
    EXPECT_TRUE(card.HasPendingOpen());
    Seconds(0.45f);
    EXPECT_EQ(card.CurrentState(), State::Opening);
    EXPECT_NE(card.ShownFrontSide(), nullptr);
    Seconds(0.55f);
    EXPECT_EQ(card.CurrentState(), State::IdleOpened);
}

TEST_F(BoosterCardTest, OpenOnACardThatIsNotWaitingTurnsItAtOnce)
{
    LogCapture log;
    BoosterCard& card = CardView(2);
    card.Open(Opened(Gold(5)));
    EXPECT_EQ(card.CurrentState(), State::Opening);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "immediate callback because bad state"));
}

TEST_F(BoosterCardTest, AnOpeningStoppedEarlyStaysOpening)
{
    BoosterCard& card = CardView(2);
    card.Open(Opened(Gold(5)));
    Frames(3);
    // Begins capturing after Open, which logs a warning of its own on a card that is not waiting.
    LogCapture log;
    // Stops the director before its end. Only a completed opening leads to IdleOpened, so the
    // state stays where it was.
    card.GetParts().openingPDH->Stop();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "stop because not completed OpeningPDH"));
    EXPECT_EQ(card.CurrentState(), State::Opening);
}

TEST_F(BoosterCardTest, AWaitOfNoLengthPlaysAgainOncePerFrame)
{
    BoosterCard& card = CardView(3);
    // A timeline without tracks has no length, so each wait ends as soon as it starts. Replaying
    // within the end callback could go round without leaving the frame; the limits of 5 and 12
    // plays over 10 frames show that it is spread over frames.
    auto empty = std::make_shared<Engine::TimelineAsset>();
    card.GetParts().waitingPDH->SetTimeline(empty);
    int plays = 0;
    auto counting = card.GetParts().waitingPDH->Played().Subscribe([&plays](Engine::Director&) { ++plays; });
    card.PlayWait();
    Frames(10);
    EXPECT_GE(plays, 5);
    EXPECT_LE(plays, 12);
    EXPECT_EQ(card.CurrentState(), State::Waiting);
}

TEST_F(BoosterCardTest, AResourceFrontShowsThePetFragmentIconOnlyForFragments)
{
    BoosterCard& card = CardView(2);
    auto& resource = *card.GetParts().resource;
    struct FrontCase {
        const char* kind;
        bool fragment;
    };
    // The same card is used twice, fragment first, so the second pass also proves that the
    // fragment icon is switched off again.
    for (const FrontCase c : {FrontCase{"rs_pet_fragment", true}, FrontCase{"rs_gold", false}}) {
        card.Open(Opened(Resource(c.kind)));
        EXPECT_EQ(card.ShownFrontSide(), &resource) << c.kind;
        EXPECT_EQ(resource.petFragmentIcon->GetGameObject().ActiveSelf(), c.fragment) << c.kind;
        EXPECT_EQ(resource.defaultIcon->GetGameObject().ActiveSelf(), !c.fragment) << c.kind;
    }
}

TEST_F(BoosterCardTest, KindsThatAreNoResourceTypeTakeTheDefaultIcon)
{
    for (const char* kind : {"elixir", "energy", "stub"})
        EXPECT_FALSE(Game::Dialogs::ResourceBoosterCardFrontSide::IsPetFragment(kind)) << kind;
    // Sets a type and a value but no kind, so the front has to be chosen without a resource kind.
    PRewardCard elixir;
    elixir.set_type(PRewardCard::Elixir);
    elixir.set_value(30);
    elixir.set_iscollected(true);
    BoosterCard& card = CardView(2);
    card.Open(Opened(elixir));
    EXPECT_EQ(card.ShownFrontSide(), card.GetParts().resource.Get());
    EXPECT_TRUE(card.GetParts().resource->defaultIcon->GetGameObject().ActiveSelf());
}

TEST_F(BoosterCardTest, TheTapCarriesTheCardAndItsModel)
{
    // Each call leaves out one of the two arguments, so both null checks are covered separately.
    EXPECT_THROW(Game::Dialogs::BoosterCardTypes::EventArgs(nullptr, std::make_shared<CardModel>()),
                 Game::ArgumentNullException);
    EXPECT_THROW(Game::Dialogs::BoosterCardTypes::EventArgs(&CardView(0), nullptr), Game::ArgumentNullException);
}

} // namespace
} // namespace TestSupport
