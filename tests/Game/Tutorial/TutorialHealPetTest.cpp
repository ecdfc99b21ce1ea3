/*
 * Checks the lesson that leads the player through healing the team: a speech bubble and a pointer
 * at the battle button, then the heal button if somebody is hurt, then the close button. The fake
 * stage supplies the buttons and team cards and records what the lesson shows, while the tests
 * raise click events and let time pass to move it on. Whether the heal step appears depends on the
 * team as it was read right after the battle button was clicked, and one test covers that rule
 * alone through AnyMemberHurt.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialHealPet.h"

namespace TutorialTest {
namespace {

using Game::Position;
using Game::Tutorial::TutorialHealPet;
using Member = std::optional<TutorialHealPet::TeamMember>;
using Strings = std::vector<std::string>;

class HealStage final : public FakeHud<TutorialHealPet::Stage> {
public:
    void PlaceAvatar(Position hex) override { Note(fmt::format("place {0},{1}", hex.X, hex.Y)); }
    void AvatarLookTo(Position hex, bool force) override
    {
        // The suffix makes a forced turn differ in the record from an ordinary one.
        Note(fmt::format("look {0},{1}{2}", hex.X, hex.Y, force ? " forced" : ""));
    }
    std::vector<Member> TeamMembers() override
    {
        // Reading the team is noted although it changes nothing, so that the tests can pin down
        // when the lesson looks at it.
        Note("members");
        return members;
    }
    // The button getters and subscriptions leave no note, so however often the lesson asks for
    // them the compared record stays the same.
    Engine::Transform* HealAllButton() override { return healAll; }
    Engine::Subscription OnHealAllClicked(LessonHandler handler) override
    {
        return healClicks.Subscribe(std::move(handler));
    }
    Engine::Transform* ClosePanel() override { return closePanel; }
    Engine::Subscription OnClosePanelClicked(LessonHandler handler) override
    {
        return closeClicks.Subscribe(std::move(handler));
    }

    // A place without a value is an empty place in the team.
    std::vector<Member> members;
    Engine::Transform* healAll = nullptr;
    Engine::Transform* closePanel = nullptr;
    Engine::Event<> healClicks;
    Engine::Event<> closeClicks;
};

class TutorialHealPetTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The names given here come back in the recorded panel lines, which is how a test tells
        // which button is pointed at.
        stage->battleButton = Target("BattleButton");
        stage->healAll = Target("HealAll");
        stage->closePanel = Target("ClosePanel");
    }
    static Member Card(float cur, float max) { return TutorialHealPet::TeamMember{cur, max}; }

    std::shared_ptr<HealStage> stage = std::make_shared<HealStage>();
    TutorialHealPet lesson{stage};
};

// A member counts as hurt only if its current value is below its maximum: 3 of 7 is hurt, 7 of 7
// is not. One such member is enough, while empty places and cards without values never count.
TEST_F(TutorialHealPetTest, AMemberIsHurtWhenItsCardShowsLessThanItsMaximum)
{
    struct Case {
        const char* name;
        std::vector<Member> members;
        bool hurt;
    };
    // Left at its defaults, this is a card that is present but has no progress to show, unlike an
    // empty place.
    const TutorialHealPet::TeamMember withoutProgress{};
    for (const Case& c : {Case{"no members", {}, false}, Case{"all full", {Card(10, 10), Card(7, 7)}, false},
                          Case{"one hurt", {Card(10, 10), Card(3, 7)}, true},
                          Case{"empty places skipped", {std::nullopt, Card(5, 5), std::nullopt}, false},
                          Case{"a card without progress is not hurt", {Member(withoutProgress)}, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TutorialHealPet::AnyMemberHurt(c.members), c.hurt);
    }
}

TEST_F(TutorialHealPetTest, AHurtTeamIsHealedBeforeThePlayerLeavesTheDialog)
{
    // 3 of 10 makes the team hurt; the empty place beside it must not matter.
    stage->members = {Card(3, 10), std::nullopt};
    Engine::Task<bool> run = lesson.Run();
    EXPECT_FALSE(lesson.Run().GetResult());
    // Blocking input and placing the avatar happen within Run itself; the turn, the bubble and the
    // pointer follow in later frames.
    EXPECT_EQ(stage->Take(), (Strings{"block", "place 3,3"}));
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"look 3,5 forced", "say T:tutorial_need_heal_my_team 2",
                                      "panel Selection BattleButton Top 200 45 ''"}));

    stage->battleClicks.Raise();
    Frames(1);
    // One click sets stage 280, clears the bubble and the pointer, and reads the team, in that
    // order.
    EXPECT_EQ(stage->Take(), (Strings{"stage 280", "unsay", "hide", "members"}));
    // The pet regains its health meanwhile: the test was made before the waits.
    stage->members = {Card(10, 10)};
    // The lesson pauses before its next pointer. The heal button must still come although everyone
    // is now at 10 of 10, because the team is not read a second time.
    Milliseconds(300);
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection HealAll Top 250 45 'T:tutorial_heal_guard_now'"}));

    stage->healClicks.Raise();
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection ClosePanel Top 280 45 'T:tutorial_heal_return_to_search'"}));
    stage->closeClicks.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
}

// With 10 of 10 and 4 of 4 nobody is hurt, so no panel for the heal button may appear between the
// click and the close button.
TEST_F(TutorialHealPetTest, AHealthyTeamGoesFromTheBattleButtonStraightToTheClosePanel)
{
    stage->members = {Card(10, 10), Card(4, 4)};
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    stage->Take();
    stage->battleClicks.Raise();
    Milliseconds(300);
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"stage 280", "unsay", "hide", "members",
                                      "panel Selection ClosePanel Top 280 45 'T:tutorial_heal_return_to_search'"}));
    stage->closeClicks.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
}

// Destroyed before the battle button is clicked, the lesson must remove both the pointer and the
// bubble. The late click afterwards must set no stage.
TEST_F(TutorialHealPetTest, DestroyedWithItsBubbleUpTheBubbleGoesToo)
{
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    stage->Take();
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    EXPECT_EQ(stage->Take(), (Strings{"hide", "unsay"}));
    stage->battleClicks.Raise();
    EXPECT_TRUE(stage->stages.empty());
}

} // namespace
} // namespace TutorialTest
