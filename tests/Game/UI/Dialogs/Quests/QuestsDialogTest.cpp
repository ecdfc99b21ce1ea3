/*
 * Checks the quests dialog from the quest records down to the texts, sizes and visibility of its
 * views. A test usually fills the fake quests, calls Display, and later changes the records and
 * calls Refresh; the views are then read back through the helpers that walk their child objects.
 * Help requests are followed to the recorded travel targets and alerts, and the HUD button to the
 * dialog it opens. The title number, title and row height rules are tested directly on static
 * functions, without a dialog.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game/Protocol/MessageText.h"
#include "Game/UI/Dialogs/Quests/QuestInfoView.h"
#include "Game/UI/Dialogs/Quests/QuestsHudDialogs.h"
#include "QuestsDialogFixture.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::QuestViews::HelpRequest;
using Game::QuestViews::QuestInfoView;
using Game::QuestViews::QuestPrizeElement;
using Game::QuestViews::QuestPrizePanel;
using Game::QuestViews::SubTaskView;
using ::testing::ElementsAre;

// Collects the sub-task rows in child order by walking the container itself, not a list kept by
// the view. A row that a refresh failed to remove would therefore show up in the count.
std::vector<SubTaskView*> Rows(const QuestInfoView& view)
{
    std::vector<SubTaskView*> rows;
    Engine::Transform& parent = view.GetParts().parentSubtask->GetGameObject().GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        rows.push_back(parent.GetChild(i)->GetGameObject().GetComponent<SubTaskView>());
    return rows;
}

// Reads the prize lines in the order they stand on the panel. Like Rows it walks the children, so
// lines left from an earlier quest would appear in the result.
std::vector<std::string> Lines(const QuestPrizePanel& panel)
{
    std::vector<std::string> lines;
    const Engine::Transform& list = *panel.GetParts().prizesList.Get();
    for (std::size_t i = 0; i < list.ChildCount(); ++i)
        lines.push_back(list.GetChild(i)->GetGameObject().GetComponent<QuestPrizeElement>()->text->GetText());
    return lines;
}

float Height(const Engine::Ref<Engine::RectTransform>& rect)
{
    return rect->GetRect().height;
}

// A timeline that counts its plays and never raises Stopped by itself. A dialog that waits for it
// stays in the middle of its transition, which lets a test act in that state.
class NeverEndingTimeline final : public Game::IDialogTimeline {
public:
    void Play() override { ++plays; }
    Engine::Event<bool>& Stopped() override { return stopped; }
    int plays = 0;
    Engine::Event<bool> stopped;
};

class QuestsDialogViewTest : public QuestsDialogTest {
protected:
    // Four quests in a fixed order that the tests rely on by index: q_main is records[0], q_side
    // 1, q_chat 2 and q_more 3. The first sub-task of q_side stands at 2 of 2 and is done, the
    // second at 0 of 3 and is open. q_chat holds nothing but a conversation.
    void AddQuests()
    {
        quests->chapterProgress = 33;
        quests->Add("q_main", {Kill("en_bandit_melee", 3, "loc1")}, true, "loc1");
        PQuest& side = quests->Add("q_side", {Kill("en_wolf", 2), Kill("en_fox", 3)}, false, "loc2");
        side.mutable_tasksprogress(0)
            ->mutable_subtasksprogess(0)
            ->mutable_progress()
            ->mutable_progresscount()
            ->set_count(2);
        quests->Add("q_chat", {Conversation()});
        quests->Add("q_more", {Kill("en_fox", 1)}, false, "loc2");
    }
};

TEST_F(QuestsDialogViewTest, AKillRowNamesTheEnemyByTheShippedTableAndAnUnnamedOneByItsKind)
{
    {
        const ScopedResourcesRoot texts(ShippedResources());
        // The English texts loaded by SetUp are dropped first, so the names can come from the
        // shipped Russian table alone.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
    }
    // One enemy has a name in the shipped table and the other has none, so its kind "en_nameless"
    // must appear in place of a name.
    quests->Add("q_main", {Kill("en_bandit_melee", 3, "loc1"), Kill("en_nameless", 2, "loc1")}, true, "loc1");
    dialog->Display();
    ASSERT_NE(dialog->MainQuestView(), nullptr);
    const std::vector<SubTaskView*> rows = Rows(*dialog->MainQuestView());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->GetParts().targetText), "Победите: <b>бандит</b>");
    EXPECT_EQ(Text(rows[1]->GetParts().targetText), "Победите: <b>en_nameless</b>");
}

TEST_F(QuestsDialogViewTest, TheMainQuestShowsOnTopWithItsChapterAndTheOthersBelowInOrder)
{
    AddQuests();
    dialog->Display();
    ASSERT_TRUE(dialog->GetGameObject().ActiveSelf());
    QuestInfoView& main = *dialog->MainQuestView();
    EXPECT_EQ(Text(main.GetParts().questTitle), "Bandits");
    EXPECT_EQ(Text(main.GetParts().chapterCaption), "Chapter: 1");
    EXPECT_EQ(Text(main.GetParts().chapterProgress), "Progress: 33%");
    // The quest's own counter line carries color tags and a trailing space, while the row below
    // shows the bare "0/3" and has its color on the label.
    EXPECT_EQ(Text(main.GetParts().progressText), "<color=#FFFFFFFF>0/3</color> ");
    const std::vector<SubTaskView*> rows = Rows(main);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->GetParts().targetText), "Defeat: <b>en_bandit_melee</b>");
    EXPECT_EQ(Text(rows[0]->GetParts().progressText), "0/3");
    EXPECT_EQ(rows[0]->GetParts().progressText->GetColor().ToHex(), "#FFFFFFFF");
    // The player is where the quest is: the mark shows, the help button does not.
    EXPECT_TRUE(main.GetParts().locationIcon->ActiveSelf());
    EXPECT_FALSE(Shown(main.GetParts().helpButton.Get()));

    // The conversation-only quest gets no view; the others keep their order and their places.
    const std::vector<QuestInfoView*> common = dialog->CommonQuestViews();
    ASSERT_EQ(common.size(), 2u);
    EXPECT_EQ(common[0]->CurrentModel()->Quest->kind(), "q_side");
    EXPECT_EQ(common[1]->CurrentModel()->Quest->kind(), "q_more");
    // Index counts the views and not the records: q_more is the fourth record, but with the main
    // quest and q_chat left out it is the second common view, so its index is 1.
    EXPECT_EQ(common[1]->CurrentModel()->Index, 1);
    // The done counter in yellow after the open one: the last sub-task's counter comes first.
    EXPECT_EQ(Text(common[0]->GetParts().progressText), "<color=#FFFFFFFF>0/3</color> <color=#FFAD28FF>2/2</color> ");
    EXPECT_FALSE(dialog->GetParts().labelNoOrders->ActiveSelf());
    // Before the police orders the common quests are there but transparent.
    EXPECT_FLOAT_EQ(dialog->GetParts().commonCanvasGroup->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(dialog->GetParts().title->OutlineWidth(), 0.15f);
}

TEST_F(QuestsDialogViewTest, WithoutActiveQuestsTheDialogStaysClosedAndWithoutCommonQuestsSaysSo)
{
    LogCapture log;
    // Nothing has been added yet, so this call must leave the dialog closed and log the reason.
    dialog->Display();
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Cannot display QuestsDialog because there are no active quests"));

    // Only a main quest and a quest of conversations: no common view, and no orders is said.
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    quests->Add("q_chat", {Conversation()});
    dialog->Display();
    EXPECT_TRUE(dialog->CommonQuestViews().empty());
    EXPECT_FALSE(dialog->GetParts().labelNoOrders->ActiveSelf()) << "a fake quest still counts as an order";
    // Removes the record of q_chat, the last one added. With q_main alone there is no common quest
    // of any sort, and the label appears on the refresh.
    quests->records.pop_back();
    dialog->Refresh();
    EXPECT_TRUE(dialog->GetParts().labelNoOrders->ActiveSelf());
}

TEST_F(QuestsDialogViewTest, AtThePoliceOrdersTheDialogListsTheQuestsThatFollowTheFirst)
{
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    quests->Add("QCity1_Q3", {Kill("en_wolf", 1)}, false, "loc1");
    PQuestInfo order;
    // The order is described as design data and as the answer to the question what comes next, but
    // it gets no record. The dialog therefore has to make the quest it shows for it.
    order.set_kind("q_order");
    order.set_questgiver("ch_police");
    order.add_tasksqueue()->add_subtasks()->mutable_typesubtask()->mutable_killenemysubtask()->set_needcount(2);
    quests->infos["q_order"] = order;
    quests->next = {order};
    // The stage is set before Display, because it decides which quests are listed: the active
    // QCity1_Q3 gives way to the order that follows q_main.
    user->SetStage(PStage_PoliceOrdersStart);
    dialog->Display();
    // The follow-up is asked for by the kind of the first quest, not by that of QCity1_Q3.
    EXPECT_EQ(quests->nextAskedFor, "q_main");
    const std::vector<QuestInfoView*> common = dialog->CommonQuestViews();
    ASSERT_EQ(common.size(), 1u);
    EXPECT_EQ(common[0]->CurrentModel()->Quest->kind(), "q_order");
    // The player has not taken the order yet, so it is shown in the state that sends them to its
    // giver.
    EXPECT_EQ(common[0]->CurrentModel()->Quest->state(), PQuestState_NeedGoToQuestGiver);
    EXPECT_FALSE(Shown(dialog->MainQuestView()));
    // No main quest: the panel's top is the dialog's.
    EXPECT_FLOAT_EQ(dialog->GetParts().commonQuestsBg->OffsetMax().y, 0.0f);
    EXPECT_FLOAT_EQ(dialog->GetParts().commonCanvasGroup->Alpha(), 1.0f);
}

TEST_F(QuestsDialogViewTest, ARefreshSizesTheScrollByTheNewViewsAndATaskWithoutRowsTakesNoRoom)
{
    AddQuests();
    dialog->Display();
    // Under the container's offset of 10: q_side (two rows: 2 x 64 + 8, plus 65 + 90 + 60 = 351) and q_more
    // (279), each with the spacing of 20.
    const float expected = 10.0f + (351.0f + 20.0f) + (279.0f + 20.0f);
    EXPECT_FLOAT_EQ(Height(dialog->GetParts().commonQuestParent), expected);
    // The height is compared right after the refresh and again one frame later. Both must give
    // 680; counting the views of the previous refresh beside the new ones would make it larger.
    dialog->Refresh();
    EXPECT_EQ(dialog->CommonQuestViews().size(), 2u);
    EXPECT_FLOAT_EQ(Height(dialog->GetParts().commonQuestParent), expected);
    Frame();
    EXPECT_FLOAT_EQ(Height(dialog->GetParts().commonQuestParent), expected);

    // A main quest whose task has no sub-task: no rows, 0 high; the view is its top and description (210).
    quests->records.clear();
    // Records and infos are cleared together, since a quest's state and its description are kept
    // in separate containers under the same kind.
    quests->infos.clear();
    quests->Add("q_main", {}, true, "loc1");
    dialog->Refresh();
    QuestInfoView& main = *dialog->MainQuestView();
    // The spacing between rows must not be counted when there are none, or the height would turn
    // negative.
    EXPECT_FLOAT_EQ(Height(main.GetParts().parentSubtask), 0.0f);
    EXPECT_FLOAT_EQ(main.GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().height, 210.0f);
    // The common panel starts 120 under the main view's bottom.
    EXPECT_FLOAT_EQ(dialog->GetParts().commonQuestsBg->OffsetMax().y, -150.0f - 210.0f - 120.0f);
}

TEST_F(QuestsDialogViewTest, ARefreshShowsTheNewQuestsAndSubTasksOnTheViewsOfTheLastWithThePrizeOnTheLastRowOnly)
{
    AddQuests();
    dialog->Display();
    Frame();
    const std::vector<QuestInfoView*> before = dialog->CommonQuestViews();
    ASSERT_EQ(before.size(), 2u);
    const std::vector<SubTaskView*> rowsBefore = Rows(*before[0]);
    ASSERT_EQ(rowsBefore.size(), 2u);
    // The player left a row and a quest flipped to the prize.
    rowsBefore[1]->GetParts().questionBt->Click();
    before[1]->ShowPrize(true);

    // q_side grows a third sub-task, q_more goes and q_new comes.
    quests->records.erase(quests->records.begin() + 3);
    PQuestInfo& side = quests->infos["q_side"];
    *side.mutable_tasksqueue(0)->add_subtasks() = Kill("en_rat", 4);
    // The new sub-task needs its progress entry too: the description and the progress are parallel
    // lists matched by position. records[1] is q_side, and the empty entry counts as 0 of 4.
    quests->records[1].mutable_tasksprogress(0)->add_subtasksprogess();
    quests->Add("q_new", {Kill("en_wolf", 1)}, false, "loc1");
    dialog->Refresh();
    Frame();
    const std::vector<QuestInfoView*> after = dialog->CommonQuestViews();
    ASSERT_EQ(after.size(), 2u);
    // Compares pointers, so this proves that the same view objects are used again and not that
    // equal ones were made.
    EXPECT_EQ(after, before) << "the views of the last refresh show the quests of this one";
    EXPECT_EQ(after[0]->CurrentModel()->Quest->kind(), "q_side");
    EXPECT_EQ(after[1]->CurrentModel()->Quest->kind(), "q_new");
    EXPECT_FALSE(Shown(after[1]->GetParts().prizePanel.Get())) << "a refresh shows a quest unflipped";
    const std::vector<SubTaskView*> rows = Rows(*after[0]);
    ASSERT_EQ(rows.size(), 3u);
    // The first row is kept as an object as well; the added sub-task gets a row at the end.
    EXPECT_EQ(rows[0], rowsBefore[0]);
    EXPECT_EQ(Text(rows[2]->GetParts().targetText), "Defeat: <b>en_rat</b>");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The second row was the last before and had been flipped. With a third row behind it, it
        // must lose its prize panel and its question button.
        EXPECT_EQ(static_cast<bool>(rows[i]->GetParts().prizePanel), i == 2) << "only the last row flips";
        EXPECT_FALSE(rows[i]->PrizeVisible());
        EXPECT_EQ(Shown(rows[i]->GetParts().questionBt.Get()), i == 2);
    }
    // Counters run from the last sub-task to the first: en_rat 0/4, en_fox 0/3, then the finished
    // en_wolf 2/2 in yellow.
    EXPECT_EQ(Text(after[0]->GetParts().progressText),
              "<color=#FFFFFFFF>0/4</color> <color=#FFFFFFFF>0/3</color> <color=#FFAD28FF>2/2</color> ");

    // Back to one sub-task: the rows left over go at once, the one left is the last and flips.
    side.mutable_tasksqueue(0)->mutable_subtasks()->DeleteSubrange(1, 2);
    // DeleteSubrange takes a start and a count, so (1, 2) removes the second and third entries.
    // Both lists are cut alike and en_wolf stays with its progress.
    quests->records[1].mutable_tasksprogress(0)->mutable_subtasksprogess()->DeleteSubrange(1, 2);
    dialog->Refresh();
    // The rows are read without a frame in between, so a removal put off to the end of the frame
    // would still leave three children here.
    const std::vector<SubTaskView*> one = Rows(*after[0]);
    ASSERT_EQ(one.size(), 1u);
    // The remaining row had no prize panel while it was the first of three; being the last now, it
    // gets one again.
    EXPECT_TRUE(static_cast<bool>(one[0]->GetParts().prizePanel));
    EXPECT_EQ(Text(one[0]->GetParts().targetText), "Defeat: <b>en_wolf</b>");
}

TEST_F(QuestsDialogViewTest, AFadeInOfTheCommonQuestsGivesWayToTheNextShowOrHide)
{
    AddQuests();
    dialog->Display();
    Engine::CanvasGroup& panel = *dialog->GetParts().commonCanvasGroup.Get();
    dialog->ShowCommonQuests(true);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.0f);
    // Six frames of 0.1 s stop the fade on its way. The bounds are wide, as the point is that it
    // has begun and not finished.
    Frames(6, 0.1f);
    const float partway = panel.Alpha();
    EXPECT_GT(partway, 0.2f);
    EXPECT_LT(partway, 0.6f);
    // A second fade-in starts over from transparent; the first no longer writes.
    dialog->ShowCommonQuests(true);
    Frame(0.1f);
    // Had the first fade kept writing, the alpha would be above zero after this frame.
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.0f);
    // Two seconds are enough for the second fade to reach full alpha.
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 1.0f);

    dialog->ShowCommonQuests(true);
    Frames(3, 0.1f);
    dialog->HideCommonQuests();
    // Frames go on after the hide, so that a fade still running would have time to raise the alpha
    // again.
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0.0f);
}

// One help request and its outcome. The quest's state, place, giver and finisher are the input,
// and subTask yields the request; a default HelpRequest stands for no open sub-task. An empty
// target means that no travel may be asked for, an empty alert that no message may be shown.
struct HelpCase {
    std::string name;
    PQuestState state;
    std::string location;
    std::string giver;
    std::string finisher;
    std::function<HelpRequest()> subTask;
    std::string target;
    std::string alert;
};

TEST_F(QuestsDialogViewTest, HelpSendsThePlayerToTheSubTasksPlaceOrSaysThatItIsUnknown)
{
    PQuestGiver giverA;
    giverA.set_kind("ch_a");
    giverA.set_location("locA");
    // Copies the first giver and then replaces both of its fields, so the two givers differ in
    // kind and place.
    PQuestGiver giverB = giverA;
    giverB.set_kind("ch_b");
    giverB.set_location("locB");
    quests->givers = {{"ch_a", giverA}, {"ch_b", giverB}};
    PQuestSubTask level;
    level.mutable_typesubtask()->mutable_getlevelsubtask()->set_level(5);
    PQuestSubTask item;
    item.mutable_typesubtask()->mutable_getitemsubtask()->set_itemkind("st_key");
    // Two rooms, so that the alert has to join them as "r1, r2".
    item.add_roomkinds("r1");
    item.add_roomkinds("r2");
    // The order of choice shows in the cases. A sub-task's own place comes before the quest's:
    // with the sub-task on loc1, where the player stands, and the quest on loc3, there is no
    // travel at all. Without a place of its own the sub-task falls back to the quest's, loc2. A
    // return looks for the finisher first and for the giver when no finisher is named; a finisher
    // without a record leads to an alert, not to the giver.
    const std::vector<HelpCase> cases{
        {"a sub-task elsewhere", PQuestState_Processed, "loc1", "", "", [] { return Kill("en_wolf", 1, "loc2"); },
         "loc2", ""},
        {"a sub-task here", PQuestState_Processed, "loc3", "", "", [] { return Kill("en_wolf", 1, "loc1"); }, "", ""},
        {"the quest's place", PQuestState_Processed, "loc2", "", "", [] { return Kill("en_wolf", 1); }, "loc2", ""},
        {"a return goes to the finisher", PQuestState_ReturnToQuestGiver, "loc1", "ch_a", "ch_b",
         [] { return HelpRequest(); }, "locB", ""},
        {"a return without finisher goes to the giver", PQuestState_ReturnToQuestGiver, "loc1", "ch_a", "",
         [] { return HelpRequest(); }, "locA", ""},
        {"a return to a giver without record", PQuestState_ReturnToQuestGiver, "loc1", "ch_a", "ch_gone",
         [] { return HelpRequest(); }, "", "Message for q_x"},
        {"an enemy of no place", PQuestState_Processed, "", "", "", [] { return Kill("en_wolf", 1); }, "",
         "Местонахождение <b>en_wolf</b> неизвестно, попробуйте найти самостоятельно"},
        {"an item of no place", PQuestState_Processed, "", "", "", [item] { return item; }, "",
         "Местонахождение <b>st_key</b> неизвестно, попробуйте найти <b>r1, r2</b>, и отобрать этот предмет"},
        {"nothing open and no place", PQuestState_Processed, "", "", "", [] { return HelpRequest(); }, "",
         "Message for q_x"},
        {"another kind of no place", PQuestState_Processed, "", "", "", [level] { return level; }, "",
         "Message for " + Game::Protocol::ToString(level)},
    };
    // Without an active quest Display would refuse to open. q_x is never added as a record, so
    // q_main keeps the dialog alive through the cases.
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two recorders are shared by the cases, so both are emptied before each one.
        world->targets.clear();
        quests->alerts.clear();
        int returns = 0;
        const Engine::Subscription watch = dialog->OnReturnToMap().Subscribe([&](const Engine::Unit&) { ++returns; });
        PQuest quest;
        quest.set_kind("q_x");
        quest.set_state(c.state);
        PQuestInfo& info = quests->infos["q_x"];
        info.set_kind("q_x");
        // The info of q_x is the same entry in every round. All its fields are set again, empty
        // values included, so nothing carries over from the case before.
        info.set_location(c.location);
        info.set_questgiver(c.giver);
        info.set_questfinisher(c.finisher);
        // Help closes the dialog, so each case has to open it again.
        dialog->Display();
        dialog->Help(quest, c.subTask());
        if (c.target.empty()) {
            EXPECT_TRUE(world->targets.empty());
            EXPECT_EQ(returns, 0);
        } else {
            // The target is recorded together with the quest's kind, and the return to the map is
            // announced exactly once.
            EXPECT_THAT(world->targets, ElementsAre(std::pair<std::string, std::string>(c.target, "q_x")));
            EXPECT_EQ(returns, 1);
        }
        if (c.alert.empty()) {
            EXPECT_TRUE(quests->alerts.empty());
        } else {
            EXPECT_THAT(quests->alerts, ElementsAre(c.alert));
        }
        EXPECT_FALSE(dialog->GetGameObject().ActiveSelf()) << "help always closes the dialog";
    }
}

TEST_F(QuestsDialogViewTest, AHelpTapWhileTheDialogHidesIsIgnored)
{
    auto hide = std::make_shared<NeverEndingTimeline>();
    // With a hide timeline that never stops, the first help tap leaves the dialog in the Hiding
    // state, ready for the second.
    dialog->Configure({.hidePDH = hide});
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    dialog->Display();
    int returns = 0;
    const Engine::Subscription watch = dialog->OnReturnToMap().Subscribe([&](const Engine::Unit&) { ++returns; });
    // A copy, so the request does not depend on the record staying where it is.
    const PQuest quest = quests->records.front();
    dialog->Help(quest, Kill("en_wolf", 1, "loc2"));
    ASSERT_EQ(dialog->StateType(), Game::AbstractViewStateType::Hiding);
    dialog->Help(quest, Kill("en_wolf", 1, "loc2"));
    // Return, target and hide animation are each counted once, so the second tap had no effect on
    // any of the three.
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(world->targets.size(), 1u);
    EXPECT_EQ(hide->plays, 1);
}

// Stands for the opener installed before the quests dialog's own and writes down which calls reach
// it.
class RecordingHudDialogs final : public Game::HUD::IHudDialogs {
public:
    void DisplayUserInfo() override { calls.push_back("user"); }
    void DisplayCardsCollection() override { calls.push_back("collection"); }
    void DisplayBattleCards() override { calls.push_back("battle"); }
    void DisplayQuests() override { calls.push_back("quests"); }
    void DisplayDailyTasks() override { calls.push_back("daily"); }
    std::vector<std::string> calls;
};

TEST_F(QuestsDialogViewTest, TheHudsQuestsButtonOpensTheDialogAndLeavesTheOtherDialogsToTheirOpener)
{
    auto others = std::make_shared<RecordingHudDialogs>();
    // Must come before Install, which keeps the opener it finds and hands the other dialogs on to
    // it.
    Game::HUD::HudServices::SetDialogs(others);
    Game::QuestViews::QuestsHudDialogs::Install();
    // Installing again must not break the chain: the quests call still opens the dialog, and the
    // collection call still arrives at the recorder once.
    Game::QuestViews::QuestsHudDialogs::Install();
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    Game::HUD::HudServices::Dialogs().DisplayQuests();
    EXPECT_TRUE(dialog->GetGameObject().ActiveSelf());
    Game::HUD::HudServices::Dialogs().DisplayCardsCollection();
    // The list has no "quests" entry, so that call was taken over and not passed on as well.
    EXPECT_THAT(others->calls, ElementsAre("collection")) << "the other dialogs go to the opener installed before";
}

TEST(QuestTitleTest, TheTitleNumberIsTheHashsMagnitudeInFourDigits)
{
    // The number is the magnitude modulo 10000: 12345 and -12345 both give 2345. INT_MIN is the
    // edge case, as its magnitude 2147483648 does not fit a 32-bit int; taken in a wider type it
    // gives 3648.
    const std::pair<std::int32_t, int> cases[] = {
        {0, 0}, {12345, 2345}, {-12345, 2345}, {INT_MAX, 3647}, {INT_MIN, 3648}};
    for (const auto& [hash, number] : cases) EXPECT_EQ(QuestInfoView::TitleNumber(hash), number) << hash;
    // Three rows of 64 with two gaps of 8 make 192 + 16 = 208. Zero rows give 0 and not the -8
    // that the same formula would yield.
    EXPECT_FLOAT_EQ(QuestInfoView::RowsHeight(0, 64, 8), 0.0f);
    EXPECT_FLOAT_EQ(QuestInfoView::RowsHeight(3, 64, 8), 208.0f);
}

TEST_F(QuestsDialogViewTest, AQuestWithoutItsOwnTitleGetsOneMadeFromItsKindAndTask)
{
    PQuestTask dungeon;
    dungeon.add_subtasks()->mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonkind("d_cave");
    // A kill task has no dungeon to build a title from, so it covers the last fallback.
    PQuestTask kill;
    *kill.add_subtasks() = Kill("en_wolf", 1);
    // The hash of "q_dungeon" is 793966104: its number is 6104, on every run.
    EXPECT_EQ(QuestInfoView::Title("q_dungeon", &dungeon), "Dungeon No. 6104");
    // A title of its own wins over the task: the same dungeon task gives "Dungeon No. 6104" for
    // q_dungeon but leaves q_main as "Bandits".
    EXPECT_EQ(QuestInfoView::Title("q_main", &dungeon), "Bandits");
    EXPECT_EQ(QuestInfoView::Title("q_wolf", &kill), "#q_wolf_desc");
}

// A prize setup and what the panel must show for it. The field shown is the prize whose cube
// appears, and empty when the cube is hidden.
struct PrizeCase {
    std::string name;
    std::string prize;
    std::vector<std::string> dungeonPrizes;
    std::vector<std::string> locations;
    std::string shown;
    std::vector<std::string> lines;
};

TEST_F(QuestsDialogViewTest, ThePrizePanelShowsTheCubeOfThePrizeAndALineForTheExperienceAndEachLocation)
{
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    dialog->Display();
    QuestPrizePanel& panel = *dialog->MainQuestView()->GetParts().prizePanel.Get();
    // Without a prize of its own the quest takes the last one named by its dungeon sub-tasks: of
    // "cb_basic", "" and "cb_chest" that is cb_chest. A place without a name in the texts appears
    // as "#loc9".
    const std::vector<PrizeCase> cases{
        {"no prize", "", {}, {}, "", {"60 Xp"}},
        {"the last dungeon prize", "", {"cb_basic", "", "cb_chest"}, {}, "cb_chest", {"60 Xp"}},
        {"two locations", "cb_basic", {}, {"loc2", "loc9"}, "cb_basic", {"60 Xp", "Opens Harbour", "Opens #loc9"}},
        {"a prize the design data lacks", "cb_none", {}, {"loc2"}, "", {"60 Xp", "Opens Harbour"}},
    };
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        PQuestInfo info;
        info.set_kind("q_prize");
        info.set_exp(60);
        info.set_prize(c.prize);
        PQuestTask* task = info.add_tasksqueue();
        for (const std::string& prize : c.dungeonPrizes)
            task->add_subtasks()->mutable_typesubtask()->mutable_windungeonsubtask()->set_dungeonprize(prize);
        LogCapture log;
        // The cases run on one panel, so each Display also has to clear the lines and the cube of
        // the case before it.
        panel.Display(info, c.locations);
        // Refreshing after Display must not add the lines a second time.
        panel.Refresh();
        // The current prize and the visible cube can differ: cb_none stays the current prize
        // although the design data lacks it, and its cube is hidden.
        EXPECT_EQ(panel.CurrentPrize(), c.prize.empty() ? c.shown : c.prize);
        EXPECT_EQ(panel.GetParts().cubeContainer->ActiveSelf(), !c.shown.empty());
        EXPECT_EQ(Lines(panel), c.lines);
        if (c.prize == "cb_none") {
            EXPECT_TRUE(log.Contains(Engine::LogType::Error, "'cb_none', for the prize of quest q_prize"));
        }
    }
    // The rank of "pack_gold:2".
    PQuestInfo ranked;
    // Shows cb_basic with nothing else set. The part after the colon of its view, 2, becomes the
    // rank label.
    ranked.set_prize("cb_basic");
    panel.Display(ranked, {});
    EXPECT_TRUE(panel.GetParts().rankTransform->ActiveSelf());
    EXPECT_EQ(panel.GetParts().rankLabel->GetText(), "2");
}

TEST_F(QuestsDialogViewTest, ThePrizeButtonFlipsTheQuestToItsPrizeAndBack)
{
    quests->Add("q_main", {Kill("en_bandit_melee", 3)}, true, "loc1");
    // The prize goes into the quest's description before Display, so the panel has it when the
    // view is filled.
    quests->infos["q_main"].set_prize("cb_basic");
    dialog->Display();
    Frame();
    QuestInfoView& main = *dialog->MainQuestView();
    EXPECT_FALSE(Shown(main.GetParts().prizePanel.Get()));
    // The caption is set when the view shows, in the language loaded by then.
    EXPECT_EQ(main.GetParts().prizeButton->GetGameObject().GetComponentInChildren<Engine::Text>(true)->GetText(),
              "Reward");
    main.GetParts().prizeButton->Click();
    EXPECT_TRUE(Shown(main.GetParts().prizePanel.Get()));
    // Flipping replaces the title with the caption of the prize side; the back button has to
    // restore the quest's own.
    EXPECT_EQ(Text(main.GetParts().questTitle), "Reward");
    EXPECT_EQ(Lines(*main.GetParts().prizePanel.Get()), (std::vector<std::string>{"60 Xp"}));
    main.GetParts().prizePanel->GetParts().backButton->Click();
    EXPECT_FALSE(Shown(main.GetParts().prizePanel.Get()));
    EXPECT_EQ(Text(main.GetParts().questTitle), "Bandits");
    // A refresh leaves the quest as it was, not flipped.
    dialog->Refresh();
    EXPECT_FALSE(Shown(main.GetParts().prizePanel.Get()));
}

} // namespace
} // namespace TestSupport
