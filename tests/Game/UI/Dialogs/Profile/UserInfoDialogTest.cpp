/*
 * Drives the profile dialog through its items, avatar, nickname, settings and support panels. The
 * base fixture builds the dialog over a known player and replaces its surroundings: items come
 * from a member vector, requests are recorded and can be refused, and message windows and the
 * blocking overlay are recorded too. Most tests open the dialog, pick a panel with
 * SetAndRefreshState, act through the parts and step frames so that pending tasks finish. The
 * support tests post over real HTTP to a local server, so they also pump the HTTP client.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Net/HttpClient.h"
#include "Engine/Runtime/Clipboard.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/GameConfig.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Requests/Profile/SetNicknameRequest.h"
#include "Game/Net/Requests/Profile/SetPlayerAvatarRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialog.h"
#include "Game/UI/Dialogs/Profile/UserInfoDialogBuild.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Support/LogCapture.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ParamNames.h"
#include "../../Framework/GameDialogFixtures.h"
#include "../../Settings/RecordingBlocker.h"

namespace TestSupport {
namespace {

using Game::Dialogs::UserInfoDialog;
using ContentType = Game::Dialogs::UserInfoDialogTypes::ContentType;
using Phase = Game::Dialogs::UserInfoDialogTypes::SupportPhaseType;
using ::testing::ElementsAre;

// The profile as the game builds it over the fixture's player (id "player-0123456789", avatar un_cat), the
// fixture's pet classes un_cat and un_dog, the requests answered at once by the test and the message box recorded.
class UserInfoDialogTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        // The shipped configuration, for its build kind, which a test changes and puts back.
        const std::filesystem::path config = "GameConfig/GameConfig/GameConfig.asset";
        // The copy needs its folder to exist, since copy_file doesn't create parent folders.
        std::filesystem::create_directories((resources.Path() / config).parent_path());
        std::filesystem::copy_file(ShippedResources() / config, resources.Path() / config);
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"settings_version": "version", "settings_user_id": "id", "copied_0": "copied",
                      "alert_bad_email_title": "bad e-mail", "alert_support_empty_text_title": "empty",
                      "alert_send_support_ok_title": "sent", "alert_send_support_err_title": "not sent",
                      "close": "close", "qi_bone": "bone", "qi_bone_desc": "a bone"})");
        // The translator is emptied and loaded again so that the texts come from the table just
        // written. Its values are in lower case, and expected titles such as "Bad e-mail" show
        // that the dialog capitalises them.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        PUser record = FixtureUserRecord();
        record.mutable_userbase()->set_id("player-0123456789");
        record.set_playeravatar("un_cat");
        record.set_nickname("Old");
        user = MakeUser(std::move(record));
        // The holder must have this player before the dialog is built and displayed, as the id,
        // avatar and nickname on screen are expected to be his.
        Game::UserHolder::ReplaceUser(user);
        window = std::make_shared<InfoWindow>();
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        blocker = std::make_shared<RecordingBlocker>();
        Game::GameServer::Singleton().SetGlobalBlockingUI(blocker);
        dialog = &Game::Dialogs::UserInfoDialogBuild::Build(container->GetTransform());
        // The vector is read when the dialog asks for it, so a test can change items and see the
        // change at the next Open().
        dialog->SetItemsSource([this] { return items; });
        dialog->SetRequestSender([this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<PResponse> {
            // Recorded before the refusal, so a refused request still counts as sent.
            sent.push_back(request);
            if (refuse) throw std::runtime_error("refused");
            co_return PResponse{};
        });
    }

    const UserInfoDialog::Parts& Parts() const { return dialog->GetParts(); }
    void Open()
    {
        // Also used to open the dialog again after Hide; dropping the model first makes each
        // opening start afresh.
        dialog->UnsetModel();
        dialog->Display(true);
        Frame();
    }
    void Seconds(double seconds)
    {
        // Counts in frames of 0.02 s. The cast cuts off the fraction, and the extra frame makes
        // sure the whole time has passed: 1.1 s takes at least 55 frames.
        for (int i = 0; i < static_cast<int>(seconds / 0.02) + 1; ++i) Frame();
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& model : window->models) titles.push_back(model->Title);
        return titles;
    }
    std::string SentNickname() const
    {
        const auto* request = sent.empty() ? nullptr : dynamic_cast<Game::SetNicknameRequest*>(sent.back().get());
        return request ? request->ProtoData().nickname() : "<none>";
    }
    // A reference to no object counts as hidden.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

    UserInfoDialog* dialog = nullptr;
    std::shared_ptr<InfoWindow> window;
    std::shared_ptr<RecordingBlocker> blocker;
    std::vector<std::shared_ptr<Game::IRequest>> sent;
    std::vector<std::pair<std::string, int>> items;
    bool refuse = false;
};

// The typed text decides whether the button is enabled, while the tidied text is what gets sent,
// so the two are expected separately.
struct NicknameCase {
    std::string name;
    std::string typed;
    bool enabled;
    // What the apply button sends.
    std::string sent;
};

// The base fixture is already a Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class UserInfoDialogNicknameTest : public UserInfoDialogTest, public ::testing::WithParamInterface<NicknameCase> {};

TEST_P(UserInfoDialogNicknameTest, TheRawTextEnablesTheButtonAndTheTidiedTextIsSent)
{
    const NicknameCase& c = GetParam();
    Open();
    dialog->SetAndRefreshState(ContentType::Nickname);
    // The editor starts from the player's nickname.
    EXPECT_EQ(Parts().nicknameInputField->GetText(), "Old");
    Parts().nicknameInputField->SetText(c.typed);
    EXPECT_EQ(Parts().applyNicknameButton->IsInteractable(), c.enabled);
    // Called directly and not through the button, so that the cases with a disabled button also
    // show which text would be sent.
    dialog->ApplyNickname().Forget();
    Frame();
    EXPECT_EQ(SentNickname(), c.sent);
    EXPECT_EQ(dialog->StateType(), ContentType::Items);
}

// The limits of 3 and 16 apply to the raw text. "  bob   the  " has 13 characters and is enabled;
// tidying cuts the ends and joins the inner spaces into one. Four spaces are long enough as well,
// although nothing is left of them to send.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserInfoDialogNicknameTest,
    ::testing::Values(NicknameCase{"TwoIsTooShort", "ab", false, "ab"},
                      NicknameCase{"ThreeIsEnough", "abc", true, "abc"},
                      NicknameCase{"SixteenIsTheMost", std::string(16, 'n'), true, std::string(16, 'n')},
                      NicknameCase{"SeventeenIsTooLong", std::string(17, 'n'), false, std::string(17, 'n')},
                      NicknameCase{"SpacesAreTidied", "  bob   the  ", true, "bob the"},
                      NicknameCase{"OnlySpacesSendTheEmptyName", "    ", true, ""}),
    NamedCase{});

TEST_F(UserInfoDialogTest, EachDisplayOpensOnTheItemsAndTheAvatarsStartWithTheDefault)
{
    Open();
    EXPECT_EQ(dialog->StateType(), ContentType::Items);
    EXPECT_TRUE(Shown(Parts().ItemsPanel));
    // The items vector is still empty here, so the panel shows its placeholder text and no views.
    EXPECT_TRUE(Shown(Parts().noItemsText));
    EXPECT_TRUE(dialog->ItemViews().empty());
    EXPECT_EQ(Parts().curNicknameText->GetText(), "Old");

    dialog->SetAndRefreshState(ContentType::Avatars);
    EXPECT_FALSE(Shown(Parts().ItemsPanel));
    EXPECT_TRUE(Shown(Parts().AvatarsPanel));
    EXPECT_FALSE(Parts().chooseAvatarButton->GetGameObject().ActiveSelf());
    std::vector<std::pair<std::string, bool>> avatars;
    for (const auto* view : dialog->AvatarViews())
        avatars.emplace_back(view->CurrentModel()->Kind, view->CurrentModel()->IsSelected);
    // The default avatar comes before the two pet classes of the fixture, and the selection starts
    // on the player's own avatar.
    EXPECT_THAT(avatars,
                ElementsAre(std::pair{"ch_onyra", false}, std::pair{"un_cat", true}, std::pair{"un_dog", false}));
    // A pick moves the frame; apply sends it and goes back to the items.
    dialog->AvatarViews()[2]->Clicked().Raise({dialog->AvatarViews()[2]->CurrentModel()});
    // The model is read again from the view, since the pick has to clear the old selection as well
    // as set the new one.
    EXPECT_FALSE(dialog->AvatarViews()[1]->CurrentModel()->IsSelected);
    dialog->ApplyAvatar().Forget();
    Frame();
    ASSERT_EQ(sent.size(), 1u);
    const auto* avatar = dynamic_cast<Game::SetPlayerAvatarRequest*>(sent[0].get());
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->ProtoData().avatar(), "un_dog");
    EXPECT_EQ(dialog->StateType(), ContentType::Items);

    // The dialog is left on another panel and hidden, to show that the next display doesn't return
    // there.
    dialog->SetAndRefreshState(ContentType::Settings);
    dialog->Hide();
    // Set before Open(), because the items are expected on screen right after the display.
    items = {{"qi_bone", 3}};
    Open();
    EXPECT_EQ(dialog->StateType(), ContentType::Items);
    ASSERT_EQ(dialog->ItemViews().size(), 1u);
    EXPECT_EQ(dialog->ItemViews()[0]->countText->GetText(), "x3");
    EXPECT_FALSE(Shown(Parts().noItemsText));
}

TEST_F(UserInfoDialogTest, ARefusedRenameKeepsTheEditorOpen)
{
    Open();
    dialog->SetAndRefreshState(ContentType::Nickname);
    Parts().nicknameInputField->SetText("Newname");
    refuse = true;
    dialog->ApplyNickname().Forget();
    Frame();
    EXPECT_EQ(sent.size(), 1u);
    // The failed request leaves the panel as it is, whereas an accepted one goes back to the
    // items.
    EXPECT_EQ(dialog->StateType(), ContentType::Nickname);
}

TEST_F(UserInfoDialogTest, TheItemHintHidesAfterASecondAndWithTheDisplay)
{
    items = {{"qi_bone", 1}};
    Open();
    Game::Widgets::UserItemView& view = *dialog->ItemViews()[0];
    view.Clicked().Raise({view.CurrentModel()});
    EXPECT_TRUE(dialog->IsItemsHintShown());
    EXPECT_EQ(Parts().itemsHintTitleText->GetText(), "Bone");
    EXPECT_EQ(Parts().itemsHintDescText->GetText(), "A bone");
    // Just over the hint's one second.
    Seconds(1.1);
    EXPECT_FALSE(dialog->IsItemsHintShown());

    // Shown again and the dialog closed before its second: the hint goes with the display, and its timer too.
    view.Clicked().Raise({view.CurrentModel()});
    dialog->Hide();
    EXPECT_FALSE(dialog->IsItemsHintShown());
    // The time passes while the dialog is hidden, so a timer left over from the hint would run out
    // here and not after the reopening.
    Seconds(1.1);
    Open();
    EXPECT_FALSE(dialog->IsItemsHintShown());
}

TEST_F(UserInfoDialogTest, TheSettingsFlipTheStoredFlagsAndShowTheShortId)
{
    std::vector<bool> switched;
    // Replaces the real notification switch with a recorder, so the test sees the value that is
    // passed on.
    Game::UserSettingsManager::Singleton().SetNotificationsSwitch([&switched](bool on) { switched.push_back(on); });
    Open();
    dialog->SetAndRefreshState(ContentType::Settings);
    EXPECT_TRUE(Shown(Parts().SettingsPanel));
    EXPECT_TRUE(Parts().VerifPanel->CurrentModel()->IsOn);
    // Five characters are kept at each end of "player-0123456789".
    EXPECT_EQ(Parts().userIdText->GetText(), "Id\nplaye...56789");

    Parts().VerifPanel->RButton->Click();
    EXPECT_FALSE(Game::UserSettingsManager::Singleton().IsConfirmPurchases());
    EXPECT_FALSE(Parts().VerifPanel->CurrentModel()->IsOn);
    // The refresh keeps the settings on screen.
    EXPECT_EQ(dialog->StateType(), ContentType::Settings);
    // The panel above was clicked on its right button and this one on its left; either button
    // turns the setting off.
    Parts().NotifPanel->LButton->Click();
    EXPECT_FALSE(Game::UserSettingsManager::Singleton().IsAllowNotifications());
    EXPECT_THAT(switched, ElementsAre(false));

    // The build kind is static and outlasts the test, so it is saved here and put back at the end.
    // The checks between are EXPECTs, which carry on after a failure; a failing ASSERT would
    // return before the value is restored.
    const bool production = Game::GameConfig::IsProductionBuild();
    Game::GameConfig::SetIsProductionBuild(true);
    Parts().userIdButton->Click();
    EXPECT_EQ(Engine::Clipboard::Text(), "player-0123456789");
    EXPECT_TRUE(Shown(Parts().rightHint.container));
    Game::GameConfig::SetIsProductionBuild(false);
    Parts().userIdButton->Click();
    // Outside a production build the copied text has a second line with the device id; in
    // production it is the id alone.
    EXPECT_THAT(Engine::Clipboard::Text(), ::testing::StartsWith("player-0123456789\ndevice id: '"));
    Game::GameConfig::SetIsProductionBuild(production);
}

TEST_F(UserInfoDialogTest, AnIdTooShortToShortenIsShownWhole)
{
    using Game::Dialogs::UserInfoDialogTypes::ShortUserId;
    EXPECT_EQ(ShortUserId("abc"), "abc");
    EXPECT_EQ(ShortUserId("0123456789"), "0123456789");
    // Ten characters are just the two kept ends of five, so eleven is the first length that is
    // shortened.
    EXPECT_EQ(ShortUserId("0123456789A"), "01234...6789A");
}

TEST_F(UserInfoDialogTest, TheSupportFormChecksTheAddressAndKeepsTheMessageAcrossPhases)
{
    // Stored before the panel opens, because the address field is filled from the settings.
    Game::UserSettingsManager::Singleton().SetEmail("old@mail.io");
    Open();
    dialog->SetAndRefreshState(ContentType::Support);
    // One field serves both phases, so its text is replaced whenever the phase changes.
    Engine::TextField& field = *Parts().supportInputField;
    EXPECT_EQ(dialog->SupportPhase(), Phase::Email);
    EXPECT_EQ(field.GetText(), "old@mail.io");

    field.SetText("not an address");
    Parts().sendSupportButton->Click();
    EXPECT_THAT(Titles(), ElementsAre("Bad e-mail"));
    // A rejected address is reported but not stored; the earlier one stays in the settings.
    EXPECT_EQ(Game::UserSettingsManager::Singleton().Email(), "old@mail.io");

    field.SetText("me@mail.io");
    Parts().sendSupportButton->Click();
    EXPECT_EQ(dialog->SupportPhase(), Phase::Message);
    EXPECT_EQ(Game::UserSettingsManager::Singleton().Email(), "me@mail.io");
    field.SetText("it crashed");
    Parts().cancelSupportButton->Click();
    EXPECT_EQ(dialog->SupportPhase(), Phase::Email);
    Parts().sendSupportButton->Click();
    // Cancelling put the address back in the field and kept the draft, so sending the address
    // again brings the draft back.
    EXPECT_EQ(field.GetText(), "it crashed");

    // Only spaces: the empty-text window, nothing posted.
    field.SetText("     ");
    Parts().sendSupportButton->Click();
    Frame();
    EXPECT_THAT(Titles(), ElementsAre("Bad e-mail", "Empty"));
    // A post turns the overlay on first, so an empty list means that none was started.
    EXPECT_TRUE(blocker->events.empty());
    // Cancel of the e-mail phase goes back to the settings.
    Parts().cancelSupportButton->Click();
    // The first cancel leaves the message phase for the e-mail phase, and this second one leaves
    // the form.
    Parts().cancelSupportButton->Click();
    EXPECT_EQ(dialog->StateType(), ContentType::Settings);
}

class UserInfoDialogPostTest : public UserInfoDialogTest {
protected:
    void OpenMessage(const std::string& text)
    {
        // With a valid address stored, the first click on send passes the e-mail phase and the
        // text set afterwards is the message.
        Game::UserSettingsManager::Singleton().SetEmail("me@mail.io");
        Open();
        dialog->SetAndRefreshState(ContentType::Support);
        Parts().sendSupportButton->Click();
        Parts().supportInputField->SetText(text);
    }
    void Pump(int rounds = 200)
    {
        for (int i = 0; i < rounds; ++i) {
            // Waits up to 10 ms for an answer, hands it over and then steps a frame so that the
            // dialog can react. The default 200 rounds wait about 2 s at most.
            Engine::HttpClient::Main().WaitForResults(std::chrono::milliseconds(10));
            Engine::HttpClient::Main().Pump();
            Frame();
        }
    }
};

TEST_F(UserInfoDialogPostTest, ASentMessageShowsTheSuccessAndAFailedOneTheError)
{
    struct Case {
        int status;
        std::string title;
    };
    for (const Case& c : {Case{200, "Sent"}, Case{500, "Not sent"}}) {
        LoopbackHttpServer server([&c](const RecordedRequest&) { return LoopbackAnswer::Status(c.status); });
        dialog->SetSupportEndpoint(server.Url("/support/"));
        // The windows of the previous case would otherwise end the wait below before this answer
        // has come.
        window->models.clear();
        OpenMessage("  help   me & you ");
        Parts().sendSupportButton->Click();
        // Stops at the first window; the bound makes a lost answer fail the test instead of
        // hanging it.
        for (int i = 0; i < 200 && window->models.empty(); ++i) Pump(1);
        ASSERT_EQ(server.Requests().size(), 1u) << c.status;
        EXPECT_THAT(server.Requests()[0].body, ::testing::HasSubstr("&message=App%20Version%3A%20"));
        // The message is tidied to "help me & you" and follows the version line after a line break
        // (%0A). Its ampersand must be encoded as %26, or the form would read it as the start of
        // another field.
        EXPECT_THAT(server.Requests()[0].body, ::testing::HasSubstr("%0Ahelp%20me%20%26%20you"));
        EXPECT_THAT(Titles(), ElementsAre(c.title)) << c.status;
        EXPECT_FALSE(dialog->IsSupportSending());
        if (c.status == 200) {
            EXPECT_EQ(Parts().supportInputField->GetText(), "");
            EXPECT_EQ(dialog->SupportLastMessage(), "");
            // Stands for the player dismissing the window; only then does the dialog go back to
            // the items.
            window->models[0]->NoCallback();
            EXPECT_EQ(dialog->StateType(), ContentType::Items);
        } else {
            EXPECT_TRUE(window->models[0]->IsError);
        }
        dialog->Hide();
    }
}

TEST_F(UserInfoDialogPostTest, ADestroyedDialogDropsItsPostReleasesTheOverlayAndShowsNothing)
{
    // The answer takes 5 s, far longer than the rounds pumped below, so the post is still under
    // way when the dialog is destroyed.
    LoopbackHttpServer slow([](const RecordedRequest&) { return LoopbackAnswer::Ok().After(std::chrono::seconds(5)); });
    dialog->SetSupportEndpoint(slow.Url("/support/"));
    OpenMessage("help");
    Parts().sendSupportButton->Click();
    Pump(5);
    ASSERT_TRUE(dialog->IsSupportSending());
    EXPECT_THAT(blocker->events, ElementsAre("on UserInfoDialog.SendSupport"));
    Engine::Object::Destroy(&dialog->GetGameObject());
    Pump(20);
    // The overlay belongs to the server object and not to the dialog, so it would stay on if the
    // destroyed dialog didn't release it, and exactly one release is expected.
    EXPECT_THAT(blocker->events, ElementsAre("on UserInfoDialog.SendSupport", "off UserInfoDialog.SendSupport"));
    EXPECT_TRUE(window->models.empty());
}

} // namespace
} // namespace TestSupport
