/*
 * Checks the level-up dialog and the queue that feeds it: reached levels wait until the screen is
 * free, show one at a time and leave the queue when shown or impossible to show. The queue is a
 * process-wide singleton listening to the player's level changes, and the dialog's close button
 * moves it on. Other tests call the reward and cell builders directly, or read the open dialog's
 * strip of level cells. Each test starts from a reset queue over a three-level table.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogBuild.h"

namespace TestSupport {
namespace {

using Game::Dialogs::LevelupDialog;
using Game::Dialogs::LevelupDialogSingleton;
namespace Levelup = Game::Dialogs::LevelupTypes;
using ::testing::ElementsAre;

// Levels 1 to 3: level 2 gives the cb_basic pack, level 3 the cat; the queue follows the player.
class LevelupDialogTest : public BoosterDialogTest {
protected:
    // Data comes first, then a player made over that data, then the dialog, and Init last. Reset
    // clears what an earlier test may have left in the queue.
    void SetUp() override
    {
        BoosterDialogTest::SetUp();
        PGameDictionary data = designData;
        for (auto& promotion : *data.mutable_userpromotionlevelinfoitems()) {
            if (promotion.level() == 2) promotion.set_chest("cb_basic");
            if (promotion.level() == 3) promotion.set_pet("un_cat");
        }
        // Level 3's bottle is no larger than level 2's.
        auto* elixir = data.add_elixirinfoitems();
        // Capacities run 200, 300, 300, so the gains are +200, +100 and +0. The last one covers a
        // level that adds nothing.
        elixir->set_level(3);
        elixir->set_capacity(300);
        InstallDesignData(std::move(data));
        UseCharges(0);
        LevelupDialogSingleton::Reset();
        levelup = &Game::Dialogs::LevelupDialogBuild::Build(*container);
        LevelupDialogSingleton::Init();
    }
    void TearDown() override
    {
        // The queue outlives the fixture, so it is reset while the player and the dialog still
        // exist.
        LevelupDialogSingleton::Reset();
        BoosterDialogTest::TearDown();
    }
    // Levels start at 1, so 0 can mean that no level is shown. It also hides the base fixture's
    // Shown(object), which is a different check.
    int Shown() const
    {
        const auto* model = levelup->ShownLevel();
        return levelup->IsVisibleState() && model ? model->Level : 0;
    }

    LevelupDialog* levelup = nullptr;
};

TEST_F(LevelupDialogTest, LevelsReachedInABattleShowOneAfterAnotherOnceTheScreenIsFree)
{
    // The flag stays set to the end, yet the levels do show later. What holds them back here is
    // the open booster dialog.
    world->battleRunning = true;
    dialog->Display(AddBooster(3));
    // The model's own level change, without the analytics report a real one sends.
    user->Events().LevelChangedSubject.OnNext(2);
    user->Events().LevelChangedSubject.OnNext(3);
    // A level reported twice is queued once: 2, 3, 3 leaves 2 and 3.
    user->Events().LevelChangedSubject.OnNext(3);
    EXPECT_THAT(LevelupDialogSingleton::NeedShowLevel(), ElementsAre(2, 3));
    EXPECT_EQ(Shown(), 0) << "the booster dialog holds the screen";
    // No frame is run after this. Hiding refreshes the dialogs, and that refresh takes the next
    // level from the queue.
    dialog->Hide();
    EXPECT_EQ(Shown(), 2) << "the dialogs' refresh after the hide shows the lower level";
    // Closing one level shows the next within the same call.
    levelup->CloseButton_Clicked();
    EXPECT_EQ(Shown(), 3);
    levelup->CloseButton_Clicked();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(LevelupDialogSingleton::NeedShowLevel().empty());
    // Shown levels move to a list of their own, which keeps them from being queued up again.
    EXPECT_THAT(LevelupDialogSingleton::ShowedLevels(), ElementsAre(2, 3));
}

TEST_F(LevelupDialogTest, ALevelWaitsOutACutsceneAndAConversation)
{
    world->cutsceneRunning = true;
    // A refused level is not lost: it goes into the queue, and the later call without an argument
    // finds it there.
    EXPECT_FALSE(LevelupDialogSingleton::TryShowLevelup(2));
    world->cutsceneRunning = false;
    world->conversationActive = true;
    EXPECT_FALSE(LevelupDialogSingleton::TryShowLevelup());
    world->conversationActive = false;
    EXPECT_TRUE(LevelupDialogSingleton::ExistLevelToShow());
    // Without an argument the level comes from the queue, here the 2 refused during the cutscene.
    EXPECT_TRUE(LevelupDialogSingleton::TryShowLevelup());
    EXPECT_EQ(Shown(), 2);
}

TEST_F(LevelupDialogTest, AShownLevelAndALevelThatCannotShowLeaveTheQueue)
{
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(2));
    levelup->CloseButton_Clicked();
    PGameDictionary data = designData;
    // Level 3 now names a pack that the design data does not have, so its rewards cannot be made.
    for (auto& promotion : *data.mutable_userpromotionlevelinfoitems())
        if (promotion.level() == 3) promotion.set_chest("cb_unknown");
    InstallDesignData(std::move(data));
    LogCapture log;
    // Level 2 was already shown and level 3 cannot be, so one attempt uses up both and returns
    // false. A level stuck in the queue would go on holding back whatever waits for it to empty.
    LevelupDialogSingleton::AddLevel(2);
    LevelupDialogSingleton::AddLevel(3);
    EXPECT_FALSE(LevelupDialogSingleton::TryShowLevelup());
    EXPECT_FALSE(LevelupDialogSingleton::ExistLevelToShow()) << "nothing left to hold the pet dialog's upgrades";
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Not found boosterInfo, kind='cb_unknown'"), 1);
    // The second attempt finds an empty queue, so the error count stays at 1.
    EXPECT_FALSE(LevelupDialogSingleton::TryShowLevelup());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Not found boosterInfo"), 1) << "said once";
}

TEST_F(LevelupDialogTest, ClosingLevelTwoSetsTheTutorialStage)
{
    // Asking for a level by number needs no order, so 3 can be shown before 2. Closing it sets no
    // stage.
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(3));
    levelup->CloseButton_Clicked();
    EXPECT_TRUE(world->stages.empty());
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(2));
    levelup->CloseButton_Clicked();
    EXPECT_THAT(world->stages, ElementsAre(PStage_Level2Get));
}

TEST_F(LevelupDialogTest, TheRewardsFollowThePromotionRows)
{
    struct RewardsCase {
        int level;
        std::vector<std::string> names;
    };
    // The number is this level's capacity less the one before: 200 - 0, 300 - 200, 300 - 300. The
    // leading # marks keys missing from the fixture's table, while pack_shop is in it and gives
    // "shop pack".
    const RewardsCase cases[] = {{1, {"#elixir_capacity +200"}},
                                 {2, {"#elixir_capacity +100", "shop pack"}},
                                 {3, {"#elixir_capacity +0", "#un_cat"}}};
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const auto& reward : Levelup::CreateRewards(c.level, 3)) names.push_back(reward.Name);
        EXPECT_EQ(names, c.names) << c.level;
    }
    LogCapture log;
    // The second argument is the highest level, so 4 of 3 gives an empty list and a warning rather
    // than a failure.
    EXPECT_TRUE(Levelup::CreateRewards(4, 3).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "bad level=4"));
    // One cell per level, so index 0 is level 1. With level 2 reached, the first two are opened
    // and the third is not.
    const auto items = Levelup::CreateItems(2, 3);
    ASSERT_EQ(items.size(), 3u);
    // Level 1 gives neither a pack nor a pet, so its cell has no icon.
    EXPECT_FALSE(items[0].Icon.has_value());
    EXPECT_EQ(items[1].Icon, "pack_shop.shop.ui");
    EXPECT_TRUE(items[2].IsPetIcon);
    EXPECT_TRUE(items[1].IsOpened);
    EXPECT_FALSE(items[1].IsPlayAnimator);
    EXPECT_FALSE(items[2].IsOpened);
}

TEST_F(LevelupDialogTest, LevelOneHasNoCellBeforeIt)
{
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(1));
    auto& parts = levelup->GetParts();
    EXPECT_FALSE(parts.oldLevelItem->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.newLevelItem->CurrentModel().Level, 1);
    // Levels 2 and 3 fill the cells after the new one, and nothing stands before it.
    EXPECT_EQ(parts.nextLevelItemPool->InUseCount(), 2);
    EXPECT_EQ(parts.prevLevelItemPool->InUseCount(), 0);
}

TEST_F(LevelupDialogTest, TheStripIsHeldBetweenItsEnds)
{
    // A last cell 100 wide, a content 1000 wide, 300 of cells before the two fixed ones: x in [-850, 400].
    const std::pair<float, float> cases[] = {{500, 400}, {400, 400}, {0, 0}, {-850, -850}, {-900, -850}};
    for (const auto& [x, held] : cases) EXPECT_FLOAT_EQ(Levelup::ClampStripX(x, 100, 1000, 300), held) << x;
}

TEST_F(LevelupDialogTest, APackShowsItsRankAndItsCellTheMaskNamedAfterItsIcon)
{
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(2));
    std::vector<bool> ranked;
    std::vector<std::string> ranks;
    for (auto* reward : levelup->GetParts()
                            .rewardsContainer->GetGameObject()
                            .GetComponentsInChildren<Game::Dialogs::LevelupReward>()) {
        ranked.push_back(reward->boosterRankPanel->ActiveSelf());
        // The text is read just where the panel is visible, so `ranks` has one entry against two
        // in `ranked`. The "2" comes from the view "pack_shop:2".
        if (ranked.back()) ranks.push_back(reward->boosterRankValueText->GetText());
    }
    EXPECT_THAT(ranked, ElementsAre(false, true)) << "the elixir has no rank, the pack its view's";
    EXPECT_THAT(ranks, ElementsAre("2"));
    // The figure part of the icon name is swapped for "mask", and the prefix and the ".shop.ui"
    // ending stay.
    EXPECT_EQ(Game::Dialogs::LevelupItem::MaskSpriteName("pack_shop.shop.ui"), "pack_mask.shop.ui");
    EXPECT_TRUE(levelup->GetParts().newLevelItem->markIconChild->ActiveSelf());
}

TEST_F(LevelupDialogTest, TheStripPlacesItsCellsSideBySide)
{
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(2));
    auto& parts = levelup->GetParts();
    auto rect = [](Engine::Component& part) { return part.GetGameObject().GetComponent<Engine::RectTransform>(); };
    Engine::RectTransform* oldCell = rect(*parts.oldLevelItem);
    Engine::RectTransform* newCell = rect(*parts.newLevelItem);
    // This is the container of the later cells, measured as one part of the row.
    Engine::RectTransform* after = rect(*parts.nextLevelItemPool);
    ASSERT_TRUE(oldCell && newCell && after);
    // Sizes and positions are read right below, so the layout is worked out now instead of being
    // left to a later pass.
    Engine::Layout::RebuildNow(*parts.levelItemsScrollRect->Content());
    // Each part of the row takes its width, the next one starting after it.
    EXPECT_GT(oldCell->GetRect().width, 100.0f);
    EXPECT_GE(newCell->AnchoredPosition().x - oldCell->AnchoredPosition().x, oldCell->GetRect().width);
    EXPECT_GE(after->GetRect().width, newCell->GetRect().width);
    // Half a width is taken off one position and added to the other, which compares the left edge
    // of the later cells with the right edge of the new one.
    EXPECT_GE(after->AnchoredPosition().x - after->GetRect().width / 2,
              newCell->AnchoredPosition().x + newCell->GetRect().width / 2);
}

TEST_F(LevelupDialogTest, TheShippedTableNamesEveryLabel)
{
    // SetUp has already written a table at this path, and copy_file fails on an existing target
    // unless told to overwrite. The copy has to come before Init, and both before the dialog is
    // shown.
    std::filesystem::copy_file(ShippedResources() / "Localization" / "LangRU.json",
                               resources.Path() / "Localization" / "LangRU.json",
                               std::filesystem::copy_options::overwrite_existing);
    Game::Translator::Singleton().ClearAll();
    Game::Translator::Singleton().Init("RU");
    ASSERT_TRUE(LevelupDialogSingleton::TryShowLevelup(2));
    auto& parts = levelup->GetParts();
    // A key the table lacks shows as "#key".
    for (auto* label : {parts.closeButtonText.Get(), parts.receivedText.Get(), parts.newLevelTitleText.Get(),
                        parts.rewardsTitleText.Get()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty());
        EXPECT_FALSE(label->GetText().starts_with("#")) << label->GetText();
    }
    // The rewards' own texts: the elixir's name and hint, the hints of the pet and the pack (the fixture's kinds
    // are not the shipped ones, so their names are not looked at).
    const auto two = Levelup::CreateRewards(2, 3);
    const auto three = Levelup::CreateRewards(3, 3);
    // The sizes are checked first because the loop below reads index 1 of both lists.
    ASSERT_EQ(two.size(), 2u);
    ASSERT_EQ(three.size(), 2u);
    for (const std::string& text :
         {two[0].Name, two[0].HintArgs.Name, two[0].HintArgs.Desc, two[1].HintArgs.Desc, three[1].HintArgs.Desc})
        EXPECT_FALSE(text.starts_with("#")) << text;
}

} // namespace
} // namespace TestSupport
