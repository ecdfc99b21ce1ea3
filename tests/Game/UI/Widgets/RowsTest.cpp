/*
 * Builds the row and tile views of several dialogs in code, gives them models and reads back their
 * texts, colours and active parts. The base fixture supplies a translation file in a temporary
 * folder and an inactive root object; the derived fixtures or the tests add the parts a view
 * refers to and then activate the root. Views take their state from models passed to Display or
 * Refresh, and report clicks through events that the tests subscribe to. The daily task tests also
 * run an animation clip, whose end event completes a wait.
 */
#include <functional>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Root/UiBuild.h"
#include "Game/UI/Widgets/Rows/ArenaRows.h"
#include "Game/UI/Widgets/Rows/DailyTask.h"
#include "Game/UI/Widgets/Rows/OnyraSkillStatsPanel.h"
#include "Game/UI/Widgets/Rows/ProfileRows.h"
#include "Game/UIBase/GlobalUIConstants/UserAvatars.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using namespace Game::Widgets;
using Game::UiBuild::Child;

Engine::Ref<Engine::Text> Label(Engine::GameObject& parent, const char* name)
{
    return Game::UiBuild::Label(Child(parent, name), 30, "#FFFFFF");
}
// Returns the string as stored, markup included. What a reader would see has to be parsed from it,
// as the nickname test does.
std::string TextOf(const Engine::Ref<Engine::Text>& label)
{
    return label->GetText();
}

// Views over a small translation table; each view is built inactive, given its parts, then woken.
class RowsTest : public RuntimeTest {
protected:
    // The order matters: old singletons go first, so that no translator of an earlier test is
    // reused, and the language file must be on disk before Init reads it.
    void SetUp() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::SetUp();
        // Both placeholders of dq_kill are filled with the same number, the required count. The
        // words are in lower case here, while most views show them with a capital: "damage"
        // appears as "Damage".
        WriteFile(texts.Path() / "Localization" / "LangRU.json",
                  R"({"dq_kill": "kill __COUNT__ of __COUNT__", "daily_tasks_dialog_reward_label": "reward",
                      "daily_task_take_reward_btn": "take", "to_battle": "to battle", "damage": "damage",
                      "healing": "healing", "application": "application", "energy_per_charge": "energy",
                      "concentration": "concentration", "charges": "charges", "settings_sound": "sound"})");
        Game::Translator::Singleton().Init("RU");
    }
    // The base fixture is torn down first, while the translator still has its texts, and the
    // singletons are cleared last.
    void TearDown() override
    {
        RuntimeTest::TearDown();
        Game::Translator::Singleton().ClearAll();
        Game::ObjectSingletonsContainer::ClearAll();
    }
    // The caller must activate the object after setting the last reference, because a component
    // may read its parts when it wakes.
    static Engine::GameObject& Root(const char* name)
    {
        Engine::GameObject& root = *Engine::GameObject::Create(name);
        root.SetActive(false);
        root.AddComponent<Engine::RectTransform>();
        return root;
    }

    // Must stay declared before the resources root, whose initializer uses this folder's path.
    TempFolder texts;
    ScopedResourcesRoot textsRoot{texts.Path()};
};

// ---- daily task row

PDailyTask Task(int current, int required, bool taken = false)
{
    // The counts go in unchecked, so tests can pass zero, negative or too large ones. The reward
    // is always 40, the number the progress row shows.
    PDailyTask task;
    task.set_kind("dq_kill");
    task.set_countcurrent(current);
    task.set_countrequired(required);
    task.set_isrewardtaken(taken);
    task.mutable_reward()->set_kind("rs_gold");
    task.mutable_reward()->set_count(40);
    return task;
}

class DailyTaskTest : public RowsTest {
protected:
    // `endEvent` false leaves the take-reward clip without the call at its end.
    DailyTask& Row(bool endEvent = true)
    {
        Engine::GameObject& root = Root("DailyTask");
        auto controller = std::make_shared<Engine::AnimatorController>();
        auto& layer = controller->AddLayer("Base");
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetLength(0.5f);
        // The event sits at 0.5 s, the very end of the clip. The row waits for this call to
        // complete PlayTakeReward.
        if (endEvent) clip->AddEvent({0.5f, DailyTask::takeRewardEnd, std::nullopt});
        // The default state has no clip, so just the take-reward state has something to play.
        controller->AddState(layer, DailyTask::defaultState, nullptr, false);
        controller->AddState(layer, DailyTask::takeRewardState, clip, false);
        auto* animator = root.AddComponent<Engine::Animator>();
        animator->SetController(controller);
        auto& row = *root.AddComponent<DailyTask>();
        row.animator = Engine::Ref<Engine::Animator>(animator);
        Engine::GameObject& progress = Child(root, "InProgress");
        row.inProgressContent = Engine::Ref<Engine::GameObject>(&progress);
        row.titleText_InProgress = Label(progress, "Title");
        row.rewardCountText_InProgress = Label(progress, "Reward");
        row.currentCountText_InProgress = Label(progress, "Current");
        row.requiredCountText_InProgress = Label(progress, "Required");
        row.currentCountFiller_InProgress =
            Engine::Ref<Engine::Image>(Child(progress, "Filler").AddComponent<Engine::Image>());
        Engine::GameObject& take = Child(root, "TakeReward");
        row.takeRewardContent = Engine::Ref<Engine::GameObject>(&take);
        row.titleText_TakeReward = Label(take, "Title");
        row.takeButtonText_TakeReward = Label(take, "Take");
        Engine::GameObject& button = Child(take, "Button");
        row.takeButton_TakeReward = Engine::Ref<Engine::Button>(button.AddComponent<Engine::Button>());
        Engine::GameObject& done = Child(root, "Completed");
        row.completedContent = Engine::Ref<Engine::GameObject>(&done);
        row.titleText_Completed = Label(done, "Title");
        root.SetActive(true);
        return row;
    }
    // Works out the state from the content blocks alone, as a check independent of CurState. The
    // first active block in this order decides. ActiveSelf is a block's own flag, so the answer
    // also holds while the whole row is disabled.
    static DailyTask::State Shown(const DailyTask& row)
    {
        if (row.inProgressContent->ActiveSelf()) return DailyTask::State::InProgress;
        if (row.takeRewardContent->ActiveSelf()) return DailyTask::State::TakeReward;
        if (row.completedContent->ActiveSelf()) return DailyTask::State::Completed;
        return DailyTask::State::Unset;
    }
};

TEST_F(DailyTaskTest, TheStateFollowsTheCountAndTheTakenReward)
{
    using State = DailyTask::State;
    struct Case {
        int current;
        int required;
        bool taken;
        State state;
    };
    // The count is compared first, and the taken flag matters only once it is reached: 2 of 5
    // stays in progress even when marked as taken. 7 of 5 counts as reached, and so does 0 of 0.
    const Case cases[] = {{3, 5, false, State::InProgress}, {5, 5, false, State::TakeReward},
                          {5, 5, true, State::Completed},   {7, 5, false, State::TakeReward},
                          {0, 0, false, State::TakeReward}, {2, 5, true, State::InProgress}};
    // One row serves all the cases, so each must also hide the block that the case before it
    // showed.
    DailyTask& row = Row();
    for (const Case& c : cases) {
        row.Display(DailyTask::Model{Task(c.current, c.required, c.taken)});
        EXPECT_EQ(row.CurState(), c.state) << c.current << "/" << c.required;
        EXPECT_EQ(Shown(row), c.state) << c.current << "/" << c.required;
    }
}

TEST_F(DailyTaskTest, AProgressShowsItsCountsFillAndTitle)
{
    DailyTask& row = Row();
    row.Display(DailyTask::Model{Task(3, 5)});
    EXPECT_EQ(TextOf(row.currentCountText_InProgress), "3");
    EXPECT_EQ(TextOf(row.requiredCountText_InProgress), "/5");
    EXPECT_EQ(TextOf(row.rewardCountText_InProgress), "40");
    // 3 / 5 = 0.6.
    EXPECT_FLOAT_EQ(row.currentCountFiller_InProgress->FillAmount(), 0.6f);
    EXPECT_EQ(TextOf(row.titleText_InProgress), "Kill 5 of 5");
}

TEST_F(DailyTaskTest, TheFillIsHeldToItsRangeWhateverTheCounts)
{
    struct Case {
        int current;
        int required;
        float fill;
    };
    // 7 / 5 = 1.4 is cut to 1 and -2 / 5 = -0.4 is raised to 0. A required count of zero or less
    // gives 0 whatever the current count is, so there is no division by zero.
    const Case cases[] = {{3, 5, 0.6f}, {7, 5, 1.0f}, {-2, 5, 0.0f}, {1, 0, 0.0f}, {2, -3, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DailyTask::Fill(Task(c.current, c.required)), c.fill) << c.current;
}

TEST_F(DailyTaskTest, RefreshesWhileDisabledShowTheLatestOnceAtEnable)
{
    DailyTask& row = Row();
    row.Display(DailyTask::Model{Task(1, 5)});
    row.GetGameObject().SetActive(false);
    row.Refresh(DailyTask::Model{Task(2, 5)});
    row.Refresh(DailyTask::Model{Task(5, 5)});
    // Neither refresh has touched the blocks yet: the row still shows 1 of 5.
    EXPECT_EQ(Shown(row), DailyTask::State::InProgress);
    row.GetGameObject().SetActive(true);
    // Enabling applies the model given last, 5 of 5; the 2 of 5 before it has been replaced.
    EXPECT_EQ(Shown(row), DailyTask::State::TakeReward);
}

TEST_F(DailyTaskTest, TheTakeRewardWaitEndsWithTheClipOrIsCancelledByARefresh)
{
    DailyTask& row = Row();
    row.Display(DailyTask::Model{Task(5, 5)});
    const auto played = row.PlayTakeReward();
    // The title of the completed block is filled in as soon as playing starts, before the clip has
    // ended.
    EXPECT_EQ(TextOf(row.titleText_Completed), "Kill 5 of 5");
    // At most ten frames of 0.1 s, twice the length of the clip, so a wait that never ends fails
    // the check below instead of hanging the test.
    for (int i = 0; i < 10 && !played.IsCompleted(); ++i) Frame(0.1f);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_FALSE(played.IsFaulted());

    // Any stop of the row's display cancels the wait; the caller gets the cancellation.
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"refresh", [&row] { row.Refresh(); }},
        {"hide", [&row] { row.Hide(); }},
        {"disable", [&row] { row.GetGameObject().SetActive(false); }}};
    for (const auto& [name, stop] : stops) {
        // The stop before may have left the row disabled, so each round starts by enabling it.
        row.GetGameObject().SetActive(true);
        row.Display(DailyTask::Model{Task(5, 5)});
        const auto cancelled = row.PlayTakeReward();
        stop();
        // No frame runs after the stop, so the wait has to end within the call itself.
        EXPECT_TRUE(cancelled.IsCompleted()) << name;
        EXPECT_TRUE(cancelled.IsCanceled() || cancelled.IsFaulted()) << name;
    }
}

TEST_F(DailyTaskTest, AClipWithoutItsEndEventIsReportedAtInitialization)
{
    // The capture must exist before the row is built, because the clip is checked while the row
    // wakes.
    LogCapture log;
    Row(false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "never calls Call_TakeRewardCompleted"));
}

TEST_F(DailyTaskTest, TheTakeButtonTellsWhichRow)
{
    DailyTask& row = Row();
    row.Display(DailyTask::Model{Task(5, 5)});
    DailyTask* sender = nullptr;
    // The event carries the row itself, so one handler can serve a whole list of rows.
    auto watch = row.TakeRewardClicked().Subscribe([&sender](const DailyTask::EventArgs& e) { sender = e.Sender; });
    row.takeButton_TakeReward->Click();
    EXPECT_EQ(sender, &row);
}

// ---- arena rows

class ArenaRowsTest : public RowsTest {
protected:
    ArenaUserInfoPanel& Row()
    {
        Engine::GameObject& root = Root("ArenaRow");
        auto& row = *root.AddComponent<ArenaUserInfoPanel>();
        row.highlightImage = Engine::Ref<Engine::Image>(Child(root, "Highlight").AddComponent<Engine::Image>());
        Engine::GameObject& position = Child(root, "Position");
        row.positionTextContainer = Engine::Ref<Engine::GameObject>(&position);
        row.positionText = Label(position, "Text");
        row.avatarImage = Engine::Ref<Engine::Image>(Child(root, "Avatar").AddComponent<Engine::Image>());
        row.starsText = Label(root, "Stars");
        row.nicknameText = Label(root, "Nickname");
        row.pointsText = Label(root, "Points");
        Engine::GameObject& battle = Child(root, "Battle");
        row.battleButtonContainer = Engine::Ref<Engine::GameObject>(&battle);
        row.battleButton = Engine::Ref<Engine::Button>(battle.AddComponent<Engine::Button>());
        row.battleButtonText = Label(battle, "Text");
        root.SetActive(true);
        return row;
    }
    // Every user has level 12 and 345 points. The level is what the row's stars label shows.
    static PArenaUser User(const char* nickname, const char* avatar = "")
    {
        PArenaUser user;
        user.set_id("u7");
        user.set_nickname(nickname);
        user.set_avatar(avatar);
        user.set_level(12);
        user.set_points(345);
        return user;
    }
};

TEST_F(ArenaRowsTest, RatingAndAttackRowsShowTheirParts)
{
    ArenaUserInfoPanel& row = Row();
    const PArenaUser user = User("nick");
    // After the user come the position, whether the row offers a battle, and whether it is
    // highlighted.
    row.Display(ArenaUserInfoPanel::Model(&user, 3, false, true));
    EXPECT_TRUE(row.highlightImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(row.positionTextContainer->ActiveSelf());
    EXPECT_EQ(TextOf(row.positionText), "3");
    EXPECT_FALSE(row.battleButtonContainer->ActiveSelf());
    EXPECT_EQ(TextOf(row.starsText), "12");
    EXPECT_EQ(TextOf(row.pointsText), "345");
    EXPECT_EQ(TextOf(row.battleButtonText), "To battle");

    // Without a position the whole container is hidden, not just its text. The same row goes from
    // rating to attack use, so parts shown before must be switched off again.
    row.Refresh(ArenaUserInfoPanel::Model(&user, std::nullopt, true, false));
    EXPECT_FALSE(row.highlightImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.positionTextContainer->ActiveSelf());
    EXPECT_TRUE(row.battleButtonContainer->ActiveSelf());
    EXPECT_THROW(ArenaUserInfoPanel::Model(nullptr, 1, false, false), std::invalid_argument);
}

TEST_F(ArenaRowsTest, ANicknameShowsExactlyAsWritten)
{
    ArenaUserInfoPanel& row = Row();
    // The names look like markup, and the last one has a closing tag that would end a block meant
    // to keep markup from being read. The first shows that a name, unlike a translated label, gets
    // no capital.
    for (const char* nickname : {"lowercase", "<color=red>boss</color>", "a<b>c", "</noparse>x"}) {
        const PArenaUser user = User(nickname);
        row.Display(ArenaUserInfoPanel::Model(&user, std::nullopt, true, false));
        const std::string written(nickname);
        // Compares the characters left after parsing the markup with the name as typed. Each char
        // is widened by itself, so this comparison suits plain ASCII names only.
        EXPECT_EQ(Engine::TextMarkup::Parse(TextOf(row.nicknameText)).Characters(),
                  std::u32string(written.begin(), written.end()))
            << nickname;
    }
}

TEST_F(ArenaRowsTest, AnAvatarThatNamesNoCharacterShowsTheDefaultOne)
{
    struct Case {
        const char* avatar;
        const char* sprite;
    };
    // A name is used when the prefix "un_" is followed by a plain name, as in "un_fox". A missing
    // prefix, nothing after the prefix, or dots, slashes and markup all lead to the default
    // sprite, so such a value never becomes part of a sprite name.
    const Case cases[] = {{"", "ch_onyra.avatars.ui"},
                          {"un_fox", "un_fox.avatars.ui"},
                          {"../../secret", "ch_onyra.avatars.ui"},
                          {"un_fox.other.ui", "ch_onyra.avatars.ui"},
                          {"fox", "ch_onyra.avatars.ui"},
                          {"un_", "ch_onyra.avatars.ui"},
                          {"../../etc/passwd", "ch_onyra.avatars.ui"},
                          {"<color=red>x", "ch_onyra.avatars.ui"}};
    for (const Case& c : cases) EXPECT_EQ(Game::GlobalUIConstants::GetUserAvatarTotalStr(c.avatar, true), c.sprite);
}

TEST_F(ArenaRowsTest, AfterClearEventsClicksRaiseNothing)
{
    ArenaUserInfoPanel& row = Row();
    const PArenaUser user = User("nick");
    row.Display(ArenaUserInfoPanel::Model(&user, std::nullopt, true, false));
    int battles = 0;
    auto watch = row.BattleClicked().Subscribe([&battles](const ArenaUserInfoPanel::ClickedEventArgs& e) {
        EXPECT_EQ(e.Model.Id(), "u7");
        ++battles;
    });
    row.BattleBt()->Click();
    // The subscription object is still held here, yet the second click no longer reaches the
    // handler, so the count stays at 1.
    row.ClearEvents();
    row.BattleBt()->Click();
    EXPECT_EQ(battles, 1);
}

TEST_F(ArenaRowsTest, APetTileShowsItsAvatarLevelAndStars)
{
    Engine::GameObject& root = Root("Pet");
    auto& pet = *root.AddComponent<ArenaEnemyUserPet>();
    pet.levelText = Label(root, "Level");
    pet.starsText = Label(root, "Stars");
    root.SetActive(true);
    // The level comes before the stars: 9 and 3.
    pet.Display(ArenaEnemyUserPet::Model("un_fox", 9, 3));
    EXPECT_EQ(TextOf(pet.levelText), "9");
    EXPECT_EQ(TextOf(pet.starsText), "3");
    EXPECT_THROW(ArenaEnemyUserPet::Model(nullptr, 1, 1), std::invalid_argument);
}

// ---- special-card stats

TEST_F(RowsTest, StatsShowValuesOrSignedChangesAndHideWhatIsMissing)
{
    Engine::GameObject& root = Root("Stats");
    auto& panel = *root.AddComponent<OnyraSkillStatsPanel>();
    // Runs parallel to `names` below: entry i of both describes the same row, so they must be
    // changed together.
    OnyraSkillStatsPanel::StatRow* rows[] = {&panel.strength,        &panel.healing,       &panel.application,
                                             &panel.energyPerCharge, &panel.concentration, &panel.charges};
    const char* names[] = {"Strength", "Healing", "Application", "Energy", "Concentration", "Charges"};
    for (int i = 0; i < 6; ++i) {
        Engine::GameObject& row = Child(root, names[i]);
        *rows[i] = {Engine::Ref<Engine::GameObject>(&row), Label(row, "Title"), Label(row, "Value1"),
                    Label(row, "Value2")};
    }
    root.SetActive(true);
    using Stat = OnyraSkillStatsPanel::StatModel;
    // The leading false asks for plain values, so 12 is shown without a sign. The model's order is
    // not that of the `rows` array above: its third stat goes to charges, which shows 3, and its
    // fourth to application. A missing stat hides its whole row.
    panel.Display(OnyraSkillStatsPanel::Model{false, Stat{12, 0}, std::nullopt, Stat{3, 0}, Stat{5, 0}, Stat{2, 0},
                                              std::nullopt});
    EXPECT_TRUE(panel.strength.panel->ActiveSelf());
    EXPECT_FALSE(panel.healing.panel->ActiveSelf());
    EXPECT_FALSE(panel.concentration.panel->ActiveSelf());
    EXPECT_EQ(TextOf(panel.strength.titleText), "Damage");
    EXPECT_EQ(TextOf(panel.strength.value1Text), "12");
    EXPECT_EQ(TextOf(panel.strength.value2Text), "");
    EXPECT_EQ(TextOf(panel.charges.value1Text), "3");
    EXPECT_EQ(TextOf(panel.energyPerCharge.titleText), "Energy");

    struct Case {
        int change;
        int next;
        const char* value1;
        const char* value2;
    };
    // With the leading true of the model a stat shows its change and, in brackets, the value after
    // it: 4 and 16 give "+4" and "(16)". Only a gain gets a plus; zero stands without a sign.
    const Case cases[] = {{4, 16, "+4", "(16)"}, {-2, 3, "-2", "(3)"}, {0, 7, "0", "(7)"}};
    for (const Case& c : cases) {
        panel.Refresh(OnyraSkillStatsPanel::Model{true, std::nullopt, std::nullopt, std::nullopt,
                                                  Stat{c.change, c.next}, std::nullopt, std::nullopt});
        // Strength was visible after the first display, so a refresh must also hide rows whose
        // stat is now missing.
        EXPECT_FALSE(panel.strength.panel->ActiveSelf());
        EXPECT_EQ(TextOf(panel.application.value1Text), c.value1);
        EXPECT_EQ(TextOf(panel.application.value2Text), c.value2);
    }
}

// ---- profile rows

TEST_F(RowsTest, ASettingRowHighlightsTheSideItIsOnAndTellsOncePerTap)
{
    Engine::GameObject& root = Root("Setting");
    auto& row = *root.AddComponent<UserSettingPanel>();
    // Puts an image on the button's own object, since the row colours that image as the button's
    // background.
    const auto button = [&](const char* name) {
        Engine::GameObject& object = Child(root, name);
        object.AddComponent<Engine::Image>();
        return Engine::Ref<Engine::Button>(object.AddComponent<Engine::Button>());
    };
    row.LButton = button("LButton");
    row.RButton = button("RButton");
    row.LButtonIcon = Engine::Ref<Engine::Image>(Child(root, "LIcon").AddComponent<Engine::Image>());
    row.RButtonIcon = Engine::Ref<Engine::Image>(Child(root, "RIcon").AddComponent<Engine::Image>());
    row.Text = Label(root, "Caption");
    row.OnBGSpriteColor = Engine::Color(0, 1, 0, 1);
    row.OffBGSpriteColor = Engine::Color(0.5f, 0.5f, 0.5f, 1);
    root.SetActive(true);
    auto data =
        std::make_shared<UserSettingPanel::ViewData>(UserSettingPanel::ViewData{"on.others.ui", "off.others.ui"});
    const auto model = std::make_shared<UserSettingPanel::Model>("settings_sound", true, data);
    row.Display(model);
    const auto background = [](const Engine::Ref<Engine::Button>& b) {
        return b->GetGameObject().GetComponent<Engine::Image>()->GetColor();
    };
    // The setting is on, which colours the right button as on and the left one as off.
    EXPECT_EQ(background(row.RButton), row.OnBGSpriteColor);
    EXPECT_EQ(background(row.LButton), row.OffBGSpriteColor);
    // The caption is the translation as written, without the capital that the stat titles get.
    EXPECT_EQ(row.Text->GetText(), "sound");

    // A dialog that subscribes at each display clears first: one tap, one toggle.
    int taps = 0;
    std::vector<Engine::Subscription> subscriptions;
    for (int display = 0; display < 2; ++display) {
        // Both subscriptions stay in the list, but the first no longer receives anything. Without
        // this call a tap would be counted twice.
        row.ClearEvents();
        subscriptions.push_back(row.Clicked().Subscribe([&taps, model](const UserSettingPanel::ClickedEventArgs& e) {
            // Compares shared pointers, so the event must carry the very model that was displayed
            // and not an equal copy.
            EXPECT_EQ(e.Model, model);
            ++taps;
        }));
    }
    row.LButton->Click();
    EXPECT_EQ(taps, 1);
    // The right side is the one already on, and a tap there is reported all the same.
    row.RButton->Click();
    EXPECT_EQ(taps, 2);
    EXPECT_THROW(UserSettingPanel::Model(nullptr, true, data), std::invalid_argument);
    EXPECT_THROW(UserSettingPanel::Model("k", true, nullptr), std::invalid_argument);
}

TEST_F(RowsTest, AnAvatarShowsItsSelectionAndLock)
{
    Engine::GameObject& root = Root("Avatar");
    auto& view = *root.AddComponent<UserAvatarView>();
    view.icon = Engine::Ref<Engine::Image>(Child(root, "Icon").AddComponent<Engine::Image>());
    view.frame = Engine::Ref<Engine::GameObject>(&Child(root, "Frame"));
    view.lockIcon = Engine::Ref<Engine::Image>(Child(root, "Lock").AddComponent<Engine::Image>());
    view.lockedIconMaterial = "UI/Grey";
    root.SetActive(true);
    // The flags after the name are selected and locked, in this order.
    const auto model = std::make_shared<UserAvatarView::Model>("un_fox", false, true);
    view.Display(model);
    EXPECT_FALSE(view.frame->ActiveSelf());
    EXPECT_TRUE(view.lockIcon->GetGameObject().ActiveSelf());
    // The lock also changes how the icon is drawn: it takes the material named in
    // lockedIconMaterial.
    EXPECT_EQ(view.icon->Material(), "UI/Grey");
    view.SetSelected(true);
    // The view writes the selection into the shared model, so whoever holds that model sees it as
    // well.
    EXPECT_TRUE(model->IsSelected);
    EXPECT_TRUE(view.frame->ActiveSelf());
    // The comparison takes the full sprite name, not the short name the model was made with.
    EXPECT_TRUE(view.IsMyAvatar("un_fox.avatars.ui"));
    EXPECT_FALSE(view.IsMyAvatar("un_cat.avatars.ui"));
    // The new model is not locked, so the material set for the lock must not stay on the icon.
    view.Refresh(std::make_shared<UserAvatarView::Model>("un_fox", false, false));
    EXPECT_EQ(view.icon->Material(), "");
}

TEST_F(RowsTest, AnItemShowsItsCount)
{
    Engine::GameObject& root = Root("Item");
    auto& view = *root.AddComponent<UserItemView>();
    view.countText = Label(root, "Count");
    root.SetActive(true);
    view.Display(UserItemView::Model("qi_bone_big", 4));
    // The count is shown with an "x" before it, so 4 reads "x4".
    EXPECT_EQ(TextOf(view.countText), "x4");
    EXPECT_THROW(UserItemView::Model(nullptr, 1), std::invalid_argument);
}

} // namespace
} // namespace TestSupport
