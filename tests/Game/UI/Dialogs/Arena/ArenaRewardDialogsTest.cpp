/*
 * Tests the two arena reward dialogs, for a finished competition and for the daily reward, and the
 * view that draws their rows. Rows come from resources given with the alert or, without them, from
 * the design data's awards. Each Display call adds an item with a pre-hide and a post-hide task,
 * and further items wait until the shown one is gone. OK runs the pre-hide, hides the item, runs
 * the post-hide and then brings the next item, and the journal of the tasks shows this order.
 */
#include <gmock/gmock.h>

#include "ArenaDialogsFixture.h"
#include "Engine/Tasks/TaskCompletionSource.h"

namespace TestSupport {
namespace {

using Game::Dialogs::ArenaRewardView;
using Reward = Game::Dialogs::ArenaRewardViewTypes::Model;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Keeps the order of the list and merges nothing, so the expected rows can be written in the same
// order.
google::protobuf::RepeatedPtrField<PResource> Resources(std::vector<std::pair<std::string, int>> list)
{
    google::protobuf::RepeatedPtrField<PResource> resources;
    for (auto& [kind, count] : list) {
        auto* resource = resources.Add();
        resource->set_kind(kind);
        resource->set_count(count);
    }
    return resources;
}

// The returned task writes its line when it is run, not when it is made, and completes at once. It
// holds the journal by reference, so the journal must outlive the dialog's use of the task, while
// the line is copied.
Game::Dialogs::ArenaDialogsShared::HideTask Record(std::vector<std::string>& journal, std::string line)
{
    return [&journal, line] {
        journal.push_back(line);
        return Engine::Task<void>::CompletedTask();
    };
}

class ArenaRewardDialogsTest : public ArenaDialogsTest {
protected:
    // Gives 0 when the dialog is hidden or has no item, which cannot be mistaken for a place
    // because the tests count places from 1.
    int ShownPosition() const
    {
        const auto* item = competition->ShownItem();
        return competition->IsVisibleState() && item ? item->Position : 0;
    }
};

TEST_F(ArenaRewardDialogsTest, EachRewardKindShowsItsPictureSmallIconOrName)
{
    // The fields of reward are the kind, its view and the count. For gold and crystals the large
    // picture differs from the view, for pet fragments the view "any" is ignored, and for booster
    // charges the view itself is the picture.
    struct Case {
        Reward reward;
        std::string avatar;
        std::string smallIcon;
    };
    const std::vector<Case> resources{
        {{"rs_gold", "rs_coins_icon_2.common.ui", 100}, "sh_golds_1.shop.ui", "rs_coins_icon_2.common.ui"},
        {{"rs_crystal", "rs_crystals_icon.common.ui", 5}, "sh_crystals_1.shop.ui", "rs_crystals_icon.common.ui"},
        {{"rs_pet_fragment", "any", 3}, "icon_piece_guard_normal.other.ui", "icon_piece_guard.other.ui"},
        {{"rs_booster_charge", "ic_key_small.other.ui", 2}, "ic_key_small.other.ui", "ic_key_small.other.ui"},
    };
    for (const Case& c : resources) {
        SCOPED_TRACE(c.reward.Kind);
        EXPECT_EQ(ArenaRewardView::ResourceAvatar(c.reward), c.avatar);
        // The small icon depends on the kind alone, which is why the whole reward is not passed.
        EXPECT_EQ(ArenaRewardView::ResourceSmallIcon(c.reward.Kind), c.smallIcon);
    }
    // A pack is named by its view; a count other than one follows in white.
    EXPECT_EQ(ArenaRewardView::NameText({"cb_basic", "pack_shop.shop.ui", 1}), "shop pack");
    EXPECT_EQ(ArenaRewardView::NameText({"cb_basic", "pack_shop.shop.ui", 3}), "shop pack <color=white>x3</color>");
    // A count of 0 is written out too, since only 1 is left off. The kind has no translation in
    // the fixture and appears behind a number sign.
    EXPECT_EQ(ArenaRewardView::NameText({"rs_unlisted", "", 0}), "#rs_unlisted <color=white>x0</color>");
    EXPECT_EQ(ArenaRewardView::ResourceSmallIcon("rs_unlisted"), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "rs_unlisted"));
}

TEST_F(ArenaRewardDialogsTest, RowsComeFromTheAlertOrFromTheLeagueAndDailyAwards)
{
    using Dialog = Game::Dialogs::ArenaCompetitionFinishedDialog;
    const auto done = [] { return Engine::Task<void>::CompletedTask(); };
    const auto given = Resources({{"rs_gold", 70}, {"cb_basic", 2}});
    // Given resources win over the design data: gold stays at 70 instead of the daily 100, and the
    // new league adds no row.
    const auto fromAlert = Dialog::CreateItemModel(&given, true, 2, 1, 2, done, done).Items;
    EXPECT_EQ(fromAlert, (std::vector<Reward>{{"rs_gold", "rs_coins_icon_2.common.ui", 70},
                                              {"cb_basic", "pack_shop.shop.ui", 2}}));
    // The new league's rows first, then the day's award of the old league at the place.
    EXPECT_EQ(
        Dialog::CreateItemModel(nullptr, true, 2, 1, 2, done, done).Items,
        (std::vector<Reward>{{"cb_basic", "pack_shop.shop.ui", 1}, {"rs_gold", "rs_coins_icon_2.common.ui", 100}}));
    // With the flag off and no given resources, the design data is not consulted and the list
    // stays empty.
    EXPECT_EQ(Dialog::CreateItemModel(nullptr, false, 2, 1, std::nullopt, done, done).Items, std::vector<Reward>{});
    // No award entry below league 2, and no daily award at place 9: logged, no row, the rest goes on.
    log.records.clear();
    // Place 9 lies outside the daily entry's range of 1 to 3, and league 1 has no entry among the
    // league awards. Both lookups fail in one call, so both errors must appear.
    const auto missing = Dialog::CreateItemModel(nullptr, true, 9, 1, 1, done, done);
    EXPECT_THAT(missing.Items, IsEmpty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "league award"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null awardInfo, league=1, position=9"));
    // An award text the reader refuses gives no row, named in the error.
    log.records.clear();
    Reward unread;
    // The second word is not a number, so the text is refused as a whole instead of giving gold
    // with a default count.
    EXPECT_FALSE(Game::Dialogs::ArenaRewardItems::TryParseItem("rs_gold lots", unread));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "rs_gold lots"));
    EXPECT_THROW(Dialog::CreateItemModel(nullptr, true, 1, 1, std::nullopt, nullptr, done),
                 Game::ArgumentNullException);
}

TEST_F(ArenaRewardDialogsTest, QueuedEndsShowOneAfterAnotherAroundTheirTasks)
{
    std::vector<std::string> journal;
    // Place 1 in league 1 with a rise to league 2 gives two rows: the pack for reaching league 2
    // and the 100 gold of the day.
    competition->Display(nullptr, 1, 1, 2, Record(journal, "pre 1"), Record(journal, "post 1"));
    // Called while the first end is on screen, so it must wait and leave the shown position at 1.
    competition->Display(nullptr, 3, 1, std::nullopt, Record(journal, "pre 3"), Record(journal, "post 3"));
    EXPECT_EQ(ShownPosition(), 1);
    const auto& parts = competition->GetParts();
    EXPECT_TRUE(Shown(parts.newLeagueLabelText));
    EXPECT_TRUE(parts.newLeagueIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.itemViewPool->InUseCount(), 2);
    // The recorded tasks complete at once, so the pre-hide, the hide, the post-hide and the next
    // display have all happened when this call returns.
    competition->OkButton_Clicked();
    EXPECT_EQ(ShownPosition(), 3) << "the first OK shows the waiting end";
    EXPECT_FALSE(Shown(parts.newLeagueLabelText)) << "no new league: its label and icon go";
    EXPECT_FALSE(parts.newLeagueIcon->GetGameObject().ActiveSelf());
    competition->OkButton_Clicked();
    EXPECT_FALSE(competition->IsVisibleState());
    EXPECT_THAT(journal, ElementsAre("pre 1", "post 1", "pre 3", "post 3"));
    EXPECT_THROW(competition->Display(true), Game::NotSupportedException);
}

TEST_F(ArenaRewardDialogsTest, ASecondTapWhileThePreHideRunsIsDroppedAndAFailedOneKeepsTheReward)
{
    // Keeps the first pre-hide unfinished until the test completes it, which opens the gap in
    // which a second tap can fall.
    Engine::TaskCompletionSource<void> pending;
    int firstCalls = 0;
    int secondCalls = 0;
    std::vector<std::string> journal;
    daily->Display(
        2, Resources({{"rs_gold", 100}}),
        [&]() -> Engine::Task<void> {
            ++firstCalls;
            return pending.GetTask();
        },
        Record(journal, "post 2"));
    daily->Display(
        4, Resources({{"cb_basic", 1}}),
        [&]() -> Engine::Task<void> {
            // Fails on the first call and succeeds on the second, so the same reward goes through
            // a refused OK and then an accepted one.
            if (++secondCalls == 1)
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("refused")));
            return Engine::Task<void>::CompletedTask();
        },
        Record(journal, "post 4"));
    EXPECT_EQ(daily->GetParts().subtitleText->GetText(), "Daily reward for place 2");
    EXPECT_EQ(daily->GetParts().itemViewPool->InUseCount(), 1);
    daily->OkButton_Clicked();
    // The second tap comes through the real button, the first through the handler, and both meet
    // the same check for a running pre-hide.
    daily->GetParts().okButton->Click();
    EXPECT_EQ(firstCalls, 1) << "the second tap while the first waits does nothing";
    // Completing the task lets the first OK go on: item 2 is hidden, its post-hide runs and item 4
    // is shown. The dropped tap was not stored, otherwise it would act on item 4 now.
    pending.TrySetResult();
    ASSERT_NE(daily->ShownItem(), nullptr);
    EXPECT_EQ(daily->ShownItem()->UserPosition, 4) << "one OK, one item";
    EXPECT_THAT(journal, ElementsAre("post 2"));

    daily->OkButton_Clicked();
    EXPECT_EQ(daily->ShownItem()->UserPosition, 4) << "a failed pre-hide keeps the reward for another OK";
    EXPECT_TRUE(daily->IsVisibleState());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "refused"));
    EXPECT_THAT(journal, ElementsAre("post 2")) << "no post-hide without a hide";
    // The check for a running OK must be released after the failure too, or this tap would be
    // dropped and the reward could not be closed.
    daily->OkButton_Clicked();
    EXPECT_FALSE(daily->IsVisibleState());
    EXPECT_THAT(journal, ElementsAre("post 2", "post 4"));
}

} // namespace
} // namespace TestSupport
