/*
 * Checks the first version of the level-up dialog, a vertical track of levels with a player
 * marker, a filler and reward blocks, and the smaller dialog that shows one level's rewards.
 * Display starts a timed run: the filler grows to the new level's row, then the blocks scale up in
 * turn. Tests step through it by frames and read the scales. Further levels wait for the close
 * button, and once none is left the booster dialog may take the screen.
 */
#include <gmock/gmock.h>

#include "BoosterDialogFixture.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1.h"
#include "Game/UI/Dialogs/Progression/LevelupDialogV1Build.h"

namespace TestSupport {
namespace {

namespace V1 = Game::Dialogs::v1;
using ::testing::ElementsAre;

// Levels 1 to 3 on the track: level 2 gives the cb_basic pack, level 3 the cat.
class LevelupDialogV1Test : public BoosterDialogTest {
protected:
    // The base has already loaded its own data and texts, so both are replaced here and the player
    // is made again over the new data.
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
        elixir->set_level(3);
        elixir->set_capacity(300);
        InstallDesignData(std::move(data));
        UseCharges(0);
        // This overwrites the base's table, so from here on only these three keys have a text.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"will_open_at_level": "opens at level __LEVEL__", "ok": "ok", "level": "level"})");
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        track = &V1::LevelupDialogV1Build::Build(*container);
        info = &V1::LevelupDialogV1Build::BuildInfo(*container);
    }
    // Gives 0 when the track is hidden or has no level, which no real level can be mistaken for.
    int Shown() const
    {
        const auto* model = track->ShownLevel();
        return track->IsVisibleState() && model ? model->Level : 0;
    }
    // The filler grows by its vertical scale, so its height is read from there.
    float Filler() { return track->GetParts().levelsProgressFiller->LocalScale().y; }
    // Hidden blocks are left out, so an index counts active blocks alone. Level 1 has no pet and
    // gives three entries: pack, restored elixir, capacity.
    std::vector<float> RewardScales()
    {
        std::vector<float> scales;
        auto& rewards = *track->GetParts().rewardsContent;
        for (auto* block : {&rewards.chestRewardContainer, &rewards.elixirRestoredRewardContainer,
                            &rewards.elixirCapacityRewardContainer, &rewards.petRewardContainer})
            if ((*block)->ActiveSelf()) scales.push_back((*block)->GetTransform().LocalScale().x);
        return scales;
    }

    V1::LevelupDialog* track = nullptr;
    V1::LevelupInfoDialog* info = nullptr;
};

TEST_F(LevelupDialogV1Test, TheTrackStandsHighestFirstWithTheMarkerAboveTheNewLevel)
{
    track->Display(2);
    const auto rows = track->Rows();
    std::vector<int> levels;
    std::vector<bool> reached;
    for (auto* row : rows) {
        levels.push_back(row->CurrentModel().Level);
        reached.push_back(row->CurrentModel().IsActive);
    }
    // Rows run from the highest level down, so rows[0] is level 3 and rows[2] is level 1.
    EXPECT_THAT(levels, ElementsAre(3, 2, 1));
    EXPECT_THAT(reached, ElementsAre(false, true, true));
    EXPECT_EQ(track->GetParts().playerItemViewContainer->GetSiblingIndex() + 1,
              rows[1]->GetTransform().GetSiblingIndex())
        << "the marker stands directly above the new level's row";
    const auto& cat = rows[0]->CurrentModel();
    EXPECT_EQ(cat.MainRewardKind, "un_cat");
    EXPECT_EQ(cat.ExtraRewardIcon, "sund2.common.ui");
    EXPECT_EQ(rows[1]->CurrentModel().MainRewardKind, "cb_basic");
    EXPECT_TRUE(rows[1]->CurrentModel().ExtraRewardIcon.empty());
    // The blackout covers the rewards of a level not yet reached; level 1 lies below the new level
    // and is uncovered.
    EXPECT_TRUE(rows[0]->rewardsBgBlackout->ActiveSelf());
    EXPECT_FALSE(rows[2]->rewardsBgBlackout->ActiveSelf());
}

TEST_F(LevelupDialogV1Test, TheRewardsAppearOneByOneOnlyOnceTheFillerReachedTheNewLevel)
{
    track->Display(1);
    EXPECT_FLOAT_EQ(Filler(), 0.0f) << "level 1 has no row before it";
    // The frames add up: 0.04 seconds here, 0.76 after the next wait, then 1.68, 2.20 and 4.22.
    // The filler is still moving at 0.76 and has arrived by 1.68.
    Frames(2);
    EXPECT_FALSE(track->Rows().back()->markIcon->ActiveSelf()) << "hidden while the filler runs";
    Seconds(0.7f);
    const float target = track->Rows().back()->HeightMark();
    ASSERT_GT(target, 0.0f);
    EXPECT_GT(Filler(), 0.0f);
    EXPECT_LT(Filler(), target);
    // While the filler runs the blocks are active but scaled to zero, so they take part in the
    // list without being seen.
    for (float scale : RewardScales()) EXPECT_EQ(scale, 0.0f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(Filler(), target);
    EXPECT_TRUE(track->Rows().back()->markIcon->ActiveSelf());
    Seconds(0.5f);
    auto scales = RewardScales();
    ASSERT_EQ(scales.size(), 3u) << "the card pack, the restored elixir and the bottle's capacity; no pet";
    // Only the start of the growth is checked, as the exact scale at this moment depends on the
    // animation's curve.
    EXPECT_NE(scales[0], 0.0f);
    EXPECT_EQ(scales[2], 0.0f) << "the third block waits for the first two";
    Seconds(2.0f);
    for (float scale : RewardScales()) EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_FALSE(track->IsTrackRunning());
}

TEST_F(LevelupDialogV1Test, APetShowsItsBlockInsteadOfTheSpacers)
{
    struct SpacerCase {
        int level;
        bool pet;
        std::string delta;
    };
    // The gains are 300 - 200 for level 2 and 300 - 300 for level 3. A zero gain is still written
    // out, as "+0".
    const SpacerCase cases[] = {{2, false, "+100"}, {3, true, "+0"}};
    for (const auto& c : cases) {
        info->Display(c.level);
        auto& rewards = *info->GetParts().rewardsContent;
        EXPECT_EQ(rewards.petRewardContainer->ActiveSelf(), c.pet) << c.level;
        EXPECT_EQ(rewards.extraSpacer1->ActiveSelf(), !c.pet) << c.level;
        EXPECT_EQ(rewards.extraSpacer2->ActiveSelf(), !c.pet) << c.level;
        EXPECT_EQ(rewards.elixirCapacityRewardValueText->GetText(), c.delta) << c.level;
        info->Hide();
    }
}

TEST_F(LevelupDialogV1Test, ARowTapOpensItsLevelsRewardsOverTheTrack)
{
    track->Display(2);
    // The front row is the highest level, so this tap asks for level 3 while the track stays on
    // level 2.
    track->Rows().front()->button->Click();
    ASSERT_TRUE(info->IsVisibleState());
    // The level takes the place of __LEVEL__, and the first letter of the table's text is turned
    // into a capital.
    EXPECT_EQ(info->GetParts().titleText->GetText(), "Opens at level 3");
    EXPECT_TRUE(track->IsVisibleState());
    EXPECT_EQ(info->GetParts().rewardsContent->PetKind(), "un_cat");
}

TEST_F(LevelupDialogV1Test, EachCloseShowsTheNextLevelAndAsksForTheFirstCardPack)
{
    AddBooster();
    track->Display(2);
    // A display during another does not replace it: level 3 waits until level 2 is closed.
    track->Display(3);
    EXPECT_EQ(Shown(), 2);
    track->CloseButton_Clicked();
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(dialog->IsVisibleState()) << "the track still holds the screen";
    track->CloseButton_Clicked();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(dialog->IsVisibleState()) << "the free screen gets the player's booster";
}

TEST_F(LevelupDialogV1Test, ALevelAboveTheTrackHoldsTheMarkerWithoutAFillerRun)
{
    LogCapture log;
    track->Display(7);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "level=7 outside the track of 3 levels"));
    // Sibling index 0 is the very top of the track, above the row of level 3.
    EXPECT_EQ(track->GetParts().playerItemViewContainer->GetSiblingIndex(), 0u);
    // The filler's resting height is not fixed here, so the test compares it with itself after a
    // second.
    const float before = Filler();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(Filler(), before);
}

TEST_F(LevelupDialogV1Test, TheTrackStopsWithTheDialog)
{
    track->Display(2);
    Frames(3);
    ASSERT_TRUE(track->IsTrackRunning());
    track->Hide();
    EXPECT_FALSE(track->IsTrackRunning());
    // Gives a run that had survived the hide enough time to grow the blocks. They are still at
    // zero, so hiding really ended it.
    Seconds(4.0f);
    for (float scale : RewardScales()) EXPECT_EQ(scale, 0.0f);
}

} // namespace
} // namespace TestSupport
