/*
 * Checks the battle lesson that explains the mana bar, waits until the mana covers the price of a
 * chosen card, highlights that card on a paused battle and closes with a last message. The fake
 * stage answers from public fields that a test changes between frames, and it journals the
 * lesson's calls in their order. The other tests leave the normal path: the battle ends early, the
 * lesson is destroyed while the battle is paused, or there is no mana value to read.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialOnyraCard.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialOnyraCard;
using Card = TutorialOnyraCard::Card;
using Strings = std::vector<std::string>;

// The base layers supply taps, paused and Take, which the tests use beside the fields below.
class OnyraStage final : public FakeTap<FakeBattleClock<RecordingStage<TutorialOnyraCard::Stage>>> {
public:
    void SetBattle(Game::BattleLogic::Battle*) override { Note("battle"); }
    std::optional<float> Mana() override { return mana; }
    bool IsBattleOver() override { return over; }
    Engine::Transform* ManaBar() override { return manaBar; }
    std::vector<Card> Cards() override { return cards; }
    Engine::Transform* CardView(const std::string& kind) override
    {
        // Uses find and not the index operator, which would add a null view for an unknown kind.
        const auto found = views.find(kind);
        return found == views.end() ? nullptr : found->second;
    }
    Engine::Subscription OnCardClicked(const std::string& kind, LessonHandler handler) override
    {
        // The index operator creates the event at the first subscription. A std::map keeps its
        // elements in place, so adding another kind does not move an event already subscribed to.
        return cardClicks[kind].Subscribe(std::move(handler));
    }
    void SetCardsEnabled(bool enabled) override { Note(enabled ? "cards on" : "cards off"); }
    void SetIgnoreBattlePaused(bool value) override
    {
        // Kept as well as noted, because TapCard reads it when it writes its own entry.
        ignorePause = value;
        Note(value ? "ignore pause" : "heed pause");
    }
    // The panel's own handler, first on the card: it sees the flag as the lesson left it.
    void TapCard(const std::string& kind)
    {
        // The note must come before Raise: the lesson's handler clears the flag, and " while
        // paused" would be lost.
        Note(fmt::format("played {0}{1}", kind, ignorePause ? " while paused" : ""));
        cardClicks[kind].Raise();
    }

    // An empty optional is not the same as 0: with 0 the lesson waits, with no value it fails.
    std::optional<float> mana = 0.0f;
    bool over = false;
    bool ignorePause = false;
    Engine::Transform* manaBar = nullptr;
    std::vector<Card> cards;
    std::map<std::string, Engine::Transform*> views;
    std::map<std::string, Engine::Event<>> cardClicks;
};

class TutorialOnyraCardTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->manaBar = Target("ManaBar");
        // The card the lesson chooses stands second and costs 5, so a mana of 3, enough for the
        // first card, does not bring the highlight.
        stage->cards = {Card{"oc_heal", 3}, Card{"oc_finish_him", 5}};
        stage->views = {{"oc_heal", Target("Heal")}, {"oc_finish_him", Target("FinishHim")}};
    }
    // Through the mana bar's message to the wait for mana.
    void ToTheManaWait()
    {
        // Slightly more than the two seconds the battle plays before the mana bar's message, whose
        // tap is raised next.
        Milliseconds(2060);
        stage->taps.Raise();
        Frames(1);
    }

    std::shared_ptr<OnyraStage> stage = std::make_shared<OnyraStage>();
    TutorialOnyraCard lesson{stage};
};

// ChooseCard takes the first oc_finish_him, or the first card when there is none, and the angle
// follows the place: -45 for the first card, 45 for the second. In the list heal, finish, finish
// it takes the one at index 1, with 45.
TEST_F(TutorialOnyraCardTest, TheCardOfTheLessonAndItsArrow)
{
    struct Case {
        const char* name;
        std::vector<Card> cards;
        std::optional<std::string> kind;
        float angle;
    };
    for (const Case& c : {
             Case{"first of the panel", {Card{"oc_finish_him", 5}, Card{"oc_heal", 3}}, "oc_finish_him", -45.0f},
             Case{"second of the panel", {Card{"oc_heal", 3}, Card{"oc_finish_him", 5}}, "oc_finish_him", 45.0f},
             Case{"the first of two of its kind",
                  {Card{"oc_heal", 3}, Card{"oc_finish_him", 5}, Card{"oc_finish_him", 9}},
                  "oc_finish_him",
                  45.0f},
             Case{"absent: the first card", {Card{"oc_heal", 3}, Card{"oc_shield", 2}}, "oc_heal", -45.0f},
             Case{"no cards", {}, std::nullopt, 0.0f},
         }) {
        SCOPED_TRACE(c.name);
        const auto choice = TutorialOnyraCard::ChooseCard(c.cards);
        // An ASSERT, since the lines below read both optionals and an empty one must not be
        // dereferenced.
        ASSERT_EQ(choice.has_value(), c.kind.has_value());
        if (!choice) continue;
        EXPECT_EQ(choice->Kind, *c.kind);
        EXPECT_EQ(choice->Angle, c.angle);
    }
}

TEST_F(TutorialOnyraCardTest, TheManaBarThenTheCardOnAPausedBattleThenTheLastMessage)
{
    Engine::Task<bool> run = lesson.Run();
    EXPECT_FALSE(lesson.Run().GetResult());
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"cards off"}));
    // Together with the two frames before, this stays short of two seconds; the next 100
    // milliseconds pass that mark.
    Frames(95);
    EXPECT_TRUE(stage->Take().empty()) << "the battle plays two seconds first";
    Milliseconds(100);
    EXPECT_EQ(stage->Take(),
              (Strings{"pause", "panel Selection ManaBar Top 200 45 'T:tutorial_onyra_spell_energy_msg'", "tap on"}));
    stage->taps.Raise();
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "hide", "resume"}));
    EXPECT_FALSE(stage->paused);

    // The highlight comes in the frame the mana covers the card's price.
    stage->mana = 4.9f;
    Frames(2);
    EXPECT_TRUE(stage->Take().empty());
    // Exactly the price is enough, while 4.9 against a price of 5 was not.
    stage->mana = 5.0f;
    Frames(1);
    EXPECT_EQ(stage->Take(),
              (Strings{"cards on", "pause", "panel Selection FinishHim Top 200 45 'T:tutorial_onyra_spell_use_msg'",
                       "ignore pause"}));

    stage->TapCard("oc_finish_him");
    EXPECT_FALSE(stage->ignorePause) << "cleared by the lesson's handler, after the panel played the card";
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"played oc_finish_him while paused", "heed pause", "resume", "hide"}));
    // The battle runs for about two seconds again before the last message pauses it.
    Milliseconds(2040);
    EXPECT_EQ(stage->Take(), (Strings{"pause", "panel All - Top 330 45 'T:tutorial_onyra_spell_last_msg'", "tap on"}));
    stage->taps.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"tap off", "resume", "hide"}));
    EXPECT_FALSE(stage->paused) << "the battle runs on after the lesson";
}

TEST_F(TutorialOnyraCardTest, ManaAlreadyThereShowsTheCardAtOnce)
{
    stage->mana = 10.0f;
    Engine::Task<bool> run = lesson.Run();
    ToTheManaWait();
    // The last entry of the highlight step, so finding it at the end shows that the whole step was
    // done without a further frame.
    EXPECT_EQ(stage->Take().back(), "ignore pause");
}

TEST_F(TutorialOnyraCardTest, ABattleThatEndsBeforeTheManaGivesEverythingBackAndEndsFalse)
{
    Engine::Task<bool> run = lesson.Run();
    ToTheManaWait();
    stage->Take();
    stage->over = true;
    Frames(1);
    EXPECT_TRUE(Ended(run, false));
    // The battle is running during the wait for mana, so there is no pause to undo and only the
    // cards are given back.
    EXPECT_EQ(stage->Take(), (Strings{"cards on"}));
    EXPECT_FALSE(stage->paused);
    // Not left flagged as running: a later battle may run it again.
    Engine::Task<bool> again = lesson.Run();
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"cards off"}));
    // Ends the second run, which would otherwise still be waiting at the end of the test.
    lesson.Destroy();
}

TEST_F(TutorialOnyraCardTest, DestroyedOnAPausedBattleItResumesItAndEnablesTheCards)
{
    Engine::Task<bool> run = lesson.Run();
    ToTheManaWait();
    stage->mana = 5.0f;
    Frames(1);
    stage->Take();
    ASSERT_TRUE(stage->paused);
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    // The cards were enabled together with the highlight, and that entry went with the Take above;
    // what is left to undo is the pause and the flag.
    EXPECT_EQ(stage->Take(), (Strings{"resume", "heed pause"}));
}

TEST_F(TutorialOnyraCardTest, WithoutASpecialCardDeckTheLessonFailsNamingIt)
{
    stage->mana = std::nullopt;
    Engine::Task<bool> run = lesson.Run();
    // The mana is first needed after the message on the mana bar, so the lesson gets this far
    // before it fails.
    ToTheManaWait();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not found Battle.Onyra");
    stage->Take();
    lesson.Destroy();
    EXPECT_EQ(stage->Take(), (Strings{"cards on"})) << "the failure's release enables the cards again";
}

} // namespace
} // namespace TutorialTest
