/*
 * Drives the developer panel through a headless runtime and checks what it shows, stores and
 * sends. Most tests get a panel bound to fresh debug settings from the fixture, put text in the
 * panel's input row, call a command or step frames, then read the panel, the settings or the
 * recorded requests. The fixture's services stand in for the server and the restarts: a request is
 * recorded and answered at once with a shared answer, and a restart only raises a counter.
 * TakeSent empties the record as it reads it, so a test calls it first to drop requests left by
 * earlier steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Debug/DebugConsole.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"
#include "DebugPanelTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::DebugMainPanelTabType;
using Game::DebugPanel::DebugMainPanel;

// Whether a sent line holds the part, blanks left out of both.
bool Has(const std::vector<std::string>& sent, std::string part)
{
    // The part is taken by value, so stripping it leaves the caller's string alone. Without blanks
    // on either side, a match does not depend on how the message text is spaced.
    std::erase(part, ' ');
    for (std::string line : sent) {
        std::erase(line, ' ');
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

std::vector<bool> ShownTabs(const DebugMainPanel& panel)
{
    // Reads each tab's own active flag, which can be set while the panel object itself is hidden,
    // so the tabs can be checked without opening the panel.
    std::vector<bool> shown;
    for (const auto& content : panel.tabContents) shown.push_back(content.Get()->ActiveSelf());
    return shown;
}

// The second call gets its own settings object, so a panel that rebound itself would show it in
// two ways: the click would write its tab into the new settings, or two handlers would send two
// list requests. The single request also shows that starting on the Admin tab asked for no list.
TEST_F(DebugPanelTest, ASecondInitializeBindsNothing)
{
    auto& panel = InitializedPanel();
    ASSERT_TRUE(panel.IsInitialized());
    Game::DebugConfig::Data other(true);
    panel.Initialize(other);
    // Bound once: one click saves once and sends one list request.
    panel.tabButtons[2].Get()->OnClick().Invoke();
    EXPECT_EQ(Settings().DebugPanelTab(), DebugMainPanelTabType::UserSaves);
    EXPECT_EQ(other.DebugPanelTab(), DebugMainPanelTabType::Admin);
    EXPECT_EQ(TakeSent().size(), 1u);
    EXPECT_FLOAT_EQ(panel.alphaSlider.Get()->Value(), 0.8f);
    EXPECT_EQ(panel.LogInUserId.Get()->GetText(), "-");
}

TEST_F(DebugPanelTest, ARefreshShowsTheStoredTabOnly)
{
    auto& panel = InitializedPanel();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        panel.SelectTab(static_cast<DebugMainPanelTabType>(tab));
        // One flag for each of the five tabs, with just the selected one set: tab 2 expects false,
        // false, true, false, false. Comparing whole vectors also catches an old tab left showing.
        std::vector<bool> expected(5, false);
        expected[static_cast<std::size_t>(tab)] = true;
        EXPECT_EQ(ShownTabs(panel), expected);
    }
    // Each refresh on the saves tab asks for the list again.
    TakeSent();
    // Selecting the tab counts as one refresh and the explicit call as another, hence two
    // requests. The request sent when the loop passed over tab 2 was dropped just before.
    panel.SelectTab(DebugMainPanelTabType::UserSaves);
    panel.Refresh();
    EXPECT_EQ(TakeSent().size(), 2u);

    // The settings store 7 without complaint, so the refresh is what has to reject it. It throws
    // with the number in its message and leaves all five contents hidden, not the last good tab on
    // screen.
    Settings().SetDebugPanelTab(static_cast<DebugMainPanelTabType>(7));
    try {
        panel.Refresh();
        ADD_FAILURE() << "a tab out of range refreshes";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected tabType:7");
    }
    EXPECT_EQ(ShownTabs(panel), std::vector<bool>(5, false));
}

// Covers both ways to open the panel, Control with D and three fingers, each of which must act on
// its start and not again on every frame it is held. The alpha slider tells a repeated display
// apart: the first opening leaves it at 0.8, while a display over an open panel raises it to 1.
TEST_F(DebugPanelTest, TheGestureOpensThePanelOncePerGesture)
{
    auto& panel = InitializedPanel();
    Frame();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    auto& queue = Engine::Input::Queue();
    queue.KeyDown(Engine::Key::LeftControl);
    queue.KeyDown(Engine::Key::D);
    Frame();
    Frame();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    panel.Hide();
    // D held with Control held: no new press, no new display.
    Frame();
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    // The keys are let go before the touches begin, so the next opening can come only from the
    // three fingers.
    queue.KeyUp(Engine::Key::D);
    queue.KeyUp(Engine::Key::LeftControl);
    Frame();

    // Three fingers held for many frames open it once: the alpha is raised only by a display over an open panel.
    LogCapture log;
    for (int finger = 0; finger < 3; ++finger) queue.PointerDown(finger, {10.0f * static_cast<float>(finger), 10.0f});
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Fix alpha"), 0);
    EXPECT_FLOAT_EQ(panel.alphaSlider.Get()->Value(), 0.8f);
    // Lifting all three fingers and stepping frames ends the first gesture. Without that, the next
    // touches would be part of the same hold and not a second gesture.
    for (int finger = 0; finger < 3; ++finger) queue.PointerUp(finger, {10.0f * static_cast<float>(finger), 10.0f});
    Frame();
    Frame();
    // A second gesture over the open panel lifts the transparency.
    for (int finger = 0; finger < 3; ++finger) queue.PointerDown(finger, {10.0f * static_cast<float>(finger), 10.0f});
    Frame();
    Frame();
    EXPECT_NEAR(panel.alphaSlider.Get()->Value(), 1.0f, 1e-5f);
}

// Values under 0.1 are raised to 0.1 and the rest pass unchanged: 0.05 gives 0.1, while 0.5 stays
// 0.5. The panel therefore stays visible even with a value of zero.
TEST_F(DebugPanelTest, TheContentNeverFadesBelowATenth)
{
    auto& panel = InitializedPanel();
    for (auto [value, alpha] :
         std::vector<std::pair<float, float>>{{0.0f, 0.1f}, {0.05f, 0.1f}, {0.5f, 0.5f}, {1.0f, 1.0f}}) {
        panel.SetContentAlpha(value);
        EXPECT_FLOAT_EQ(panel.content.Get()->Alpha(), alpha) << value;
    }
}

TEST_F(DebugPanelTest, TheServerButtonShowsTheVariantAndIsDeadWithoutSwitching)
{
    auto& panel = InitializedPanel();
    struct Case {
        Game::GameConfig::ServerModeKind variant;
        const char* name;
        Engine::Color color;
    };
    const Case cases[] = {{Game::GameConfig::ServerModeKind::Local, "Local", {0.5f, 0.5f, 0.5f, 1.0f}},
                          {Game::GameConfig::ServerModeKind::Dazaduror, "Dazaduror", {0.0f, 1.0f, 0.0f, 1.0f}},
                          {Game::GameConfig::ServerModeKind::Production, "Production", {1.0f, 0.0f, 0.0f, 1.0f}}};
    for (const Case& c : cases) {
        // The variant is written straight into the settings, so the button has to be refreshed by
        // hand before its label and colour are read.
        Settings().ServerVariant = c.variant;
        panel.RefreshSwitchServerButton();
        EXPECT_EQ(panel.switchServerLabel.Get()->GetText(), c.name);
        EXPECT_EQ(panel.switchServerButton.Get()->TargetGraphic()->GetColor(), c.color) << c.name;
    }
    // A development build's device is not in the build's list: it cannot switch servers.
    EXPECT_FALSE(Settings().CanSwitchServers);
    EXPECT_FALSE(panel.switchServerButton.Get()->Interactable());
}

// The panel is built without the fixture's initializer and bound to local settings for a device
// that is not a debug one. The services are copied, changed in one member and set again, which
// keeps the request recorder in place.
TEST_F(DebugPanelTest, OffADebugDeviceTheGestureOnlyWarns)
{
    auto& panel = BuildPanel();
    Game::DebugConfig::Data settings(false);
    panel.Initialize(settings);
    auto services = panel.Services();
    services.cheatsEnabled = [] { return false; };
    panel.SetServices(services);
    LogCapture log;
    panel.Display(true);
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "invalidDisplayError:This feature is disabled"));
}

TEST_F(DebugPanelTest, CommandsSendTheirRequestsOrFailBeforeSending)
{
    // The level-up command works out its amount from the current player, so one must be in place
    // before the table runs.
    Game::UserHolder::ReplaceUser(MakeUser());
    auto& panel = InitializedPanel();
    auto& row = *panel.inputPanel.Get();
    struct Case {
        const char* text;
        void (DebugMainPanel::*command)();
        const char* sent; // empty: the command fails and sends nothing
    };
    // Each row pairs an input text with a command and the class name its request must start with.
    // The refused texts sit close to accepted ones: 2147483648 is one above the largest 32-bit
    // int, a booster takes nothing after its semicolon, and arena pets need the semicolon even
    // when the first part is null. Try numbers 0 and 3 have a request, 5 and 6 do not.
    const Case cases[] = {
        {"1000", &DebugMainPanel::AddGold, "AddResourceRequest"},
        {"abc", &DebugMainPanel::AddGold, ""},
        {"2147483648", &DebugMainPanel::AddCrystals, ""},
        {"5", &DebugMainPanel::AddArenaAttacks, "AddArenaAttacksRequest"},
        {"3", &DebugMainPanel::AddElixir, "FillBottleRequest"},
        {"cb_basic;", &DebugMainPanel::AddBooster, "AddBoosterRequest"},
        {"cb_basic;7", &DebugMainPanel::AddBooster, ""},
        {"null;un_cat", &DebugMainPanel::SetArenaPets, "SetBattleTeamRequest"},
        {"un_cat", &DebugMainPanel::SetArenaPets, ""},
        {"4", &DebugMainPanel::MarkHUDNotifAsViewed, "MarkHUDButtonAsViewedRequest"},
        {"9", &DebugMainPanel::MarkHUDNotifAsViewed, ""},
        {"0", &DebugMainPanel::SendTryRequest, "TryGetNewDailyEventsRequest"},
        {"3", &DebugMainPanel::SendTryRequest, "TryRecoveryBottleRequest"},
        {"5", &DebugMainPanel::SendTryRequest, ""},
        {"6", &DebugMainPanel::SendTryRequest, ""},
        {"1 un_cat", &DebugMainPanel::UsePetsHpRegen, "UseObjectsValueRegenRequest"},
        {"2", &DebugMainPanel::UseSkillsEnergyRegen, ""},
        {"un_cat", &DebugMainPanel::HealPet, ""},
        {"q_first", &DebugMainPanel::OpenQuest, "AdminStartQuestRequest"},
        {"", &DebugMainPanel::UserLevelupFull, "AddResourceRequest"},
        {"s1", &DebugMainPanel::SaveUser, "SaveUserRequest"},
        {"x", &DebugMainPanel::AddItem, ""},
        {"", &DebugMainPanel::SetBattlePets, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        row.ShowText(c.text, false);
        TakeSent();
        const bool expectSent = std::string(c.sent).size() > 0;
        try {
            (panel.*c.command)();
            // Reaching this line means the command returned normally. That is right for rows that
            // send, and for the item row with text x, which may send nothing without throwing.
            EXPECT_TRUE(expectSent || std::string(c.text) == "x") << "no failure";
        } catch (const std::exception&) {
            EXPECT_FALSE(expectSent);
        }
        const auto requests = TakeSent();
        if (expectSent) {
            // A recorded line is the class name followed by the message text, so a prefix check
            // names the request and ignores its content. The count guards against a command that
            // sends twice.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_TRUE(requests[0].starts_with(c.sent)) << requests[0];
        } else {
            EXPECT_TRUE(requests.empty()) << requests.front();
        }
    }
}

TEST_F(DebugPanelTest, LevellingFillsTheExperienceOfTheNextLevelAndStopsAtTheTop)
{
    auto user = MakeUser();
    Game::UserHolder::ReplaceUser(user);
    auto& panel = InitializedPanel();
    panel.UserLevelupFull();
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // Level 1 reads the promotion of level 2, 100 experience.
    const int missing = 100 - user->Exp();
    // The closing brace pins the end of the number; without it a count of 6 would also match 60.
    // With 40 experience already earned the count would be 60, and the minus-one command below
    // would send 59.
    EXPECT_TRUE(Has(sent, R"("Kind":"rs_exp","Count":)" + std::to_string(missing) + "}")) << sent[0];
    panel.UserLevelupFullMinusOne();
    EXPECT_TRUE(Has(TakeSent(), R"("Count":)" + std::to_string(missing - 1) + "}"));

    // The level is changed on the same player object the holder was given, so the panel sees it
    // without another replacement. At level 3, and at 5 beyond it, the command throws before any
    // request goes out.
    user->SetLevel(3);
    EXPECT_THROW(panel.UserLevelupFull(), Game::ArgumentOutOfRangeException);
    user->SetLevel(5);
    EXPECT_THROW(panel.UserLevelupFull(), Game::ArgumentOutOfRangeException);
    EXPECT_TRUE(TakeSent().empty());
}

// The answer is filled before the tab is selected, because selecting sends the list request and
// the recorder replies immediately. A click on a row then sends one load request, and the restart
// follows only when that request succeeds.
TEST_F(DebugPanelTest, TheSavesListFillsRowsAndAClickLoadsThenRestarts)
{
    auto& panel = InitializedPanel();
    PProtoEvent event;
    event.mutable_usersavesreceivedprotoevent()->add_usersaves("s1");
    event.mutable_usersavesreceivedprotoevent()->add_usersaves("s2");
    *sent->answer.add_protoevents() = event;
    panel.SelectTab(DebugMainPanelTabType::UserSaves);
    EXPECT_EQ(panel.ShownSaves(), (std::vector<std::string>{"s1", "s2"}));

    // A list without the event leaves the rows as they were.
    sent->answer.clear_protoevents();
    LogCapture log;
    panel.Refresh();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "stop because null userSavesReceivedProtoEvent"));
    EXPECT_EQ(panel.ShownSaves(), (std::vector<std::string>{"s1", "s2"}));

    TakeSent();
    // The prototype row itself is passed as the clicked row. The list requests were dropped just
    // before, so the one remaining request is the load.
    panel.UserSave_ButtonClicked(*panel.userSavePrototype.Get());
    ASSERT_EQ(TakeSent().size(), 1u);
    EXPECT_EQ(gameRestarts, 1);
    // A refused load does not restart.
    sent->fail = true;
    panel.inputPanel.Get()->ShowText("s9", false);
    panel.LoadUser();
    EXPECT_EQ(gameRestarts, 1);
}

TEST_F(DebugPanelTest, TheTimeTabPastesSecondsAndAddsThemBeforeARestart)
{
    auto& panel = InitializedPanel();
    const auto set = [](const Engine::Ref<Engine::TextField>& field, const char* text) { field.Get()->SetText(text); };
    set(panel.daysInputField_Time, "1");
    set(panel.hoursInputField_Time, "0");
    set(panel.minutesInputField_Time, "0");
    set(panel.secondsInputField_Time, "5");
    // One day and five seconds make 86400 + 5 = 86405. The total goes into the input row first,
    // and the add command then sends it and restarts the game.
    panel.AddTimeButton_Time_Clicked();
    EXPECT_EQ(panel.inputPanel.Get()->Text(), "86405");
    const auto requests = TakeSent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(Has(requests, "AddTimeRequest")) << requests[0];
    EXPECT_TRUE(Has(requests, "86405")) << requests[0];
    EXPECT_EQ(gameRestarts, 1);

    // 24856 days wrap to a negative total, which the add refuses.
    set(panel.daysInputField_Time, "24856");
    set(panel.secondsInputField_Time, "");
    // 24856 * 86400 is 2147558400, above the 32-bit limit of 2147483647, and less 4294967296 it
    // becomes -2147408896. The blank seconds field counts as zero. The total is already in the
    // input row when the add throws, so the row keeps it while nothing is sent and no restart
    // happens.
    EXPECT_THROW(panel.AddTimeButton_Time_Clicked(), Game::OverflowException);
    EXPECT_EQ(panel.inputPanel.Get()->Text(), "-2147408896");
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(gameRestarts, 1);
}

TEST_F(DebugPanelTest, LogInAsTakesPlainIdsOnly)
{
    auto& panel = InitializedPanel();
    auto& row = *panel.inputPanel.Get();
    row.ShowText("user_42-x", false);
    panel.LogInButton_Clicked();
    EXPECT_EQ(Settings().LogInAsUserId(), "user_42-x");
    EXPECT_EQ(gameRestarts, 1);
    // An empty id and ids holding a slash, a question mark or dots are refused before the settings
    // change, so the earlier id survives. None of them restarts the game either: the final count
    // of two is the first login plus the reset.
    for (const char* bad : {"", "a/b", "x?y=1", "../admin"}) {
        row.ShowText(bad, false);
        EXPECT_THROW(panel.LogInButton_Clicked(), Game::ArgumentException) << bad;
    }
    EXPECT_EQ(Settings().LogInAsUserId(), "user_42-x");
    panel.LogInResetButton_Clicked();
    EXPECT_FALSE(Settings().LogInAsUserId().has_value());
    EXPECT_EQ(gameRestarts, 2);
}

TEST_F(DebugPanelTest, ASoftRestartLeavesThePanelWithoutSettings)
{
    auto& panel = InitializedPanel();
    Game::ObjectSingletonsContainer::ClearAll();
    // The settings are gone: the tab and the options change nothing and nothing fails.
    panel.SelectTab(DebugMainPanelTabType::Time);
    panel.optionToggles[0].Get()->SetIsOn(true);
    panel.RefreshSwitchServerButton();
    // The settings singleton is made on first use, so this also shows that none of the calls above
    // brought it back by asking for it.
    EXPECT_FALSE(Game::DebugConfig::TryGetSinglton());
}

} // namespace
} // namespace TestSupport

namespace TestSupport {
namespace {

// Records the boxes the panel shows, pressing nothing.
class BoxRecorder final : public Game::SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override
    {
        // Keeping the shared pointer holds the model alive, so a test can read the box after the
        // command has returned.
        shown.push_back(std::move(model));
    }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> shown;
};

// The input row picks the case: 0, 3, 11 and 13 show a box, 100 sends an abort request, and 7 has
// no case and logs an error. The callbacks are only tested for being set, never run.
TEST_F(DebugPanelTest, NumberedTestsShowBoxesAbortOrSayTheNumberIsBad)
{
    auto& panel = InitializedPanel();
    auto boxes = std::make_shared<BoxRecorder>();
    Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(boxes);
    struct Case {
        const char* text;
        const char* title;
        bool isError;
        bool yes;
        bool no;
    };
    for (const Case& c :
         {Case{"0", "title case 0", false, false, false}, Case{"3", "title case 3", false, true, true},
          Case{"11", "title case 11", true, true, false}, Case{"13", "title case 13", true, true, true}}) {
        SCOPED_TRACE(c.text);
        panel.inputPanel.Get()->ShowText(c.text, false);
        panel.ToggleFpsMeterVisibility();
        ASSERT_FALSE(boxes->shown.empty());
        const auto& box = *boxes->shown.back();
        EXPECT_EQ(box.Title, c.title);
        EXPECT_EQ(box.IsError, c.isError);
        EXPECT_EQ(static_cast<bool>(box.YesCallback), c.yes);
        EXPECT_EQ(static_cast<bool>(box.NoCallback), c.no);
    }
    panel.inputPanel.Get()->ShowText("100", false);
    panel.ToggleFpsMeterVisibility();
    const auto sentNow = TakeSent();
    ASSERT_EQ(sentNow.size(), 1u);
    EXPECT_TRUE(sentNow[0].starts_with("AbortBattleRequest"));
    LogCapture log;
    panel.inputPanel.Get()->ShowText("7", false);
    panel.ToggleFpsMeterVisibility();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad caseNum=7"));
    // Four boxes from the four table rows, so neither the abort nor the bad number opened another.
    EXPECT_EQ(boxes->shown.size(), 4u);
    // The window is reached through a singleton, so the recorder is detached before the test ends.
    Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(nullptr);
}

} // namespace
} // namespace TestSupport

namespace TestSupport {
namespace {

TEST_F(DebugPanelTest, WithoutABattleThereIsNoDumpToSave)
{
    auto& panel = InitializedPanel();
    // The marker text shows that a failed save leaves the input row untouched.
    panel.inputPanel.Get()->ShowText("kept", false);
    LogCapture log;
    panel.SaveLastBattleDump();
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "No saved battle dump"));
    EXPECT_EQ(panel.inputPanel.Get()->Text(), "kept");
}

} // namespace
} // namespace TestSupport

namespace TestSupport {
namespace {

// The console starts enabled, so the first toggle turns it off. Turning it on again does not show
// it; that takes the separate display command.
TEST_F(DebugPanelTest, TheFirstConsoleToggleDisablesTheConsoleAndDisplayShowsIt)
{
    auto& panel = InitializedPanel();
    Engine::DebugConsole& console = Engine::DebugConsole::Build(*runtime->Scenes().ActiveScene());
    auto services = panel.Services();
    // The service captures this reference and asks it on every call, so the panel is never handed
    // a bare pointer stored earlier.
    const Engine::Ref<Engine::DebugConsole> held(&console);
    services.console = [held] { return held.Get(); };
    panel.SetServices(services);
    EXPECT_TRUE(console.IsEnabled());
    EXPECT_EQ(console.GetComponent<Engine::Canvas>()->SortingOrder(), Engine::Canvas::maxSortingOrder);

    panel.ToggleConsoleEnabled();
    EXPECT_FALSE(panel.IsConsoleEnabled());
    EXPECT_FALSE(console.IsEnabled());
    panel.ToggleConsoleEnabled();
    EXPECT_TRUE(console.IsEnabled());
    EXPECT_FALSE(console.IsShown());
    panel.DisplayConsole();
    EXPECT_TRUE(console.IsShown());
}

TEST_F(DebugPanelTest, AnObjectFoundByNameStaysReachableWhileInactive)
{
    auto& panel = InitializedPanel();
    Engine::GameObject& object = *Engine::GameObject::Create("Lamp");
    panel.inputPanel.Get()->ShowText("Lamp", false);
    panel.ToggleSceneObjectActive();
    EXPECT_FALSE(object.ActiveSelf());
    // The object is inactive by now, so this call succeeds only if the panel can still reach it.
    // For a name that fits no object the command throws, with the name in quotes in the message.
    panel.ToggleSceneObjectActive();
    EXPECT_TRUE(object.ActiveSelf());

    panel.inputPanel.Get()->ShowText("Nowhere", false);
    try {
        panel.ToggleSceneObjectActive();
        ADD_FAILURE() << "a missing object toggles";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("'Nowhere'"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace TestSupport
