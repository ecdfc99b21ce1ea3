/*
 * Takes the pet upgrade lesson from its opening conversation through the collection button, a pet
 * card and the enhance button to the star button. Each step waits for an event that the test
 * raises on UpgradeStage, and later targets are lit only after a wait in frames or milliseconds,
 * so the time advanced here has to fit the lesson's pauses. The first three clicks also raise a
 * stage, which the fake keeps both as a log line and in its stages list.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Tutorial/LessonFakes.h"
#include "Game/Tutorial/Lessons/TutorialUpgradePet.h"
#include "Game/Utils/Exceptions.h"
#include "Support/ErrorText.h"

namespace TutorialTest {
namespace {

using Game::Tutorial::TutorialUpgradePet;
using Strings = std::vector<std::string>;

class UpgradeStage final : public FakeConversation<FakeHud<TutorialUpgradePet::Stage>> {
public:
    Engine::Transform* FirstPetCard() override { return petCard; }
    Engine::Subscription OnFirstPetCardClicked(LessonHandler handler) override
    {
        return petClicks.Subscribe(std::move(handler));
    }
    Engine::Transform* EnhanceButton() override { return enhance; }
    Engine::Subscription OnEnhanceClicked(LessonHandler handler) override
    {
        return enhanceClicks.Subscribe(std::move(handler));
    }
    Engine::Transform* UpgradeStarButton() override { return upgradeStar; }
    Engine::Subscription OnUpgradeStarClicked(LessonHandler handler) override
    {
        return upgradeClicks.Subscribe(std::move(handler));
    }

    // A null target stands for one the screen does not have; SetUp fills in all three.
    Engine::Transform* petCard = nullptr;
    Engine::Transform* enhance = nullptr;
    Engine::Transform* upgradeStar = nullptr;
    Engine::Event<> petClicks;
    Engine::Event<> enhanceClicks;
    Engine::Event<> upgradeClicks;
};

class TutorialUpgradePetTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        stage->hudButtons[HudButtonKind::Collection] = Target("CollectionButton");
        stage->petCard = Target("PetCard");
        stage->enhance = Target("Enhance");
        stage->upgradeStar = Target("UpgradeStar");
    }

    std::shared_ptr<UpgradeStage> stage = std::make_shared<UpgradeStage>();
    // Built from the pointer above, so it has to stay declared after stage.
    TutorialUpgradePet lesson{stage};
};

TEST_F(TutorialUpgradePetTest, FromTheConversationThroughTheCollectionToTheUpgradedStars)
{
    stage->hudShowed = false;
    Engine::Task<bool> run = lesson.Run();
    // The conversation starts inside the first Run, before a frame has passed. The refused second
    // Run adds no talk line of its own.
    EXPECT_FALSE(lesson.Run().GetResult());
    EXPECT_EQ(stage->Take(), (Strings{"talk QCity1_Q1_3_onyra_talk/Start"}));
    stage->conversationHidden.Raise();
    Frames(3);
    // Until the HUD has shown itself the overlay blocks everything.
    EXPECT_EQ(stage->Take(), (Strings{"block"}));
    stage->hudShowed = true;
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection CollectionButton Top 200 45 ''"}));

    stage->hudClicks[HudButtonKind::Collection].Raise();
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"stage 410", "hide", "block"}));
    // Brackets the pause before the pet card: still nothing after 380 ms, lit after 420 ms.
    Milliseconds(380);
    EXPECT_TRUE(stage->Take().empty());
    Milliseconds(40);
    EXPECT_EQ(stage->Take(),
              (Strings{"panel Selection PetCard Bottom 200 -135 'T:tutorial_select_guard_for_upgrade'"}));

    stage->petClicks.Raise();
    Frames(3);
    EXPECT_EQ(stage->Take(), (Strings{"stage 420", "panel Selection Enhance Top 200 45 'T:tutorial_upgrade_stars'"}));

    stage->enhanceClicks.Raise();
    Frames(2);
    // Hidden for a frame and half a second before the last button.
    EXPECT_EQ(stage->Take(), (Strings{"stage 430", "hide"}));
    Milliseconds(500);
    Frames(1);
    EXPECT_EQ(stage->Take(), (Strings{"panel Selection UpgradeStar Top 200 45 ''"}));

    stage->upgradeClicks.Raise();
    Frames(1);
    EXPECT_TRUE(Ended(run, true));
    EXPECT_EQ(stage->Take(), (Strings{"hide"}));
    // The same stages as 410, 420 and 430 in the log, here checked by name and order. The last
    // click, on the star button, adds none.
    EXPECT_EQ(stage->stages,
              (std::vector<PStage>{PStage_UpgradeTutorialCollectionButtonClick, PStage_UpgradeTutorialPetClick,
                                   PStage_UpgradeTutorialCharacteristicButtonClick}));
}

TEST_F(TutorialUpgradePetTest, AConversationThatDoesNotShowIsPassedOver)
{
    // No conversationHidden is raised in this test, so the lesson has to reach the collection
    // button without waiting for that event.
    stage->conversationShows = false;
    Engine::Task<bool> run = lesson.Run();
    Frames(2);
    EXPECT_EQ(stage->Take(), (Strings{"talk QCity1_Q1_3_onyra_talk/Start", "block",
                                      "panel Selection CollectionButton Top 200 45 ''"}));
}

TEST_F(TutorialUpgradePetTest, NoUnlockedPetCardFailsTheLessonNamingIt)
{
    stage->petCard = nullptr;
    Engine::Task<bool> run = lesson.Run();
    // The conversation does show here, so without this raise the lesson would still be waiting for
    // it to end.
    stage->conversationHidden.Raise();
    Frames(2);
    stage->hudClicks[HudButtonKind::Collection].Raise();
    // 440 ms goes past the pause that precedes the pet card, so the search for the card has failed
    // by the time of the assertion.
    Milliseconds(440);
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(TestSupport::ErrorText<Game::NullReferenceException>([&run] { run.GetResult(); }),
              "Not found unlocked pet card of the collection");
}

TEST_F(TutorialUpgradePetTest, DestroyLeavesTheOverlayAsItIs)
{
    Engine::Task<bool> run = lesson.Run();
    stage->conversationHidden.Raise();
    Frames(2);
    // Clears the log so that the last check sees only what Destroy adds. It adds nothing, not even
    // a hide, so the panel on the collection button stays up.
    stage->Take();
    lesson.Destroy();
    EXPECT_TRUE(Ended(run, false));
    EXPECT_TRUE(stage->Take().empty());
}

} // namespace
} // namespace TutorialTest
