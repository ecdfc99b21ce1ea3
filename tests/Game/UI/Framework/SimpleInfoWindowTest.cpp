/*
 * Checks the scene message box through the global window that game code calls. A display goes from
 * Front() to the installed box, which shows it or queues it behind the open one; a click, close or
 * back key answers it, and then the next message appears or the "hide" state plays and switches
 * the object off. Tests drive this with Display calls, clicks and frames, and read back callbacks,
 * texts, animator state and log. The box must be built and installed after the translator is
 * ready, as SetUp does.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Text/TextMarkup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Input/Input.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/MessageBox/SceneSimpleInfoWindow.h"
#include "Game/UI/Framework/MessageBox/SimpleInfoWindowBuild.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::CommonElements;
using Game::SceneSimpleInfoWindow;
using Game::SimpleInfoWindow;
using ButtonType = CommonElements::ButtonType;
using ButtonSubType = CommonElements::ButtonSubType;

// Logged when an error box with a yes callback and no no callback refuses to be closed without an
// answer.
constexpr const char* onlyYesWarning = "CloseButton_Clicked: stop because IsOnlyYesEnabled=True";

class SimpleInfoWindowTest : public DialogRuntimeTest {
protected:
    // The table tests also call this by hand for each row, right after the framework's own call,
    // and call TearDown at the end of the row. Both must therefore stand being run twice in a row,
    // and nothing noted in one round may remain in the next.
    void SetUp() override
    {
        DialogRuntimeTest::SetUp();
        notes.clear();
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"yes": "Да", "no": "Нет", "close": "Закрыть"})");
        Game::Translator::Singleton().Init("RU");
        box = &Game::SimpleInfoWindowBuild::Build(*container->GetScene());
        // Connects the built box to the global window, so that Front() delivers its messages here.
        box->Install();
    }

    // Tests display through this rather than through box, so the path from the global window to
    // the scene is covered too.
    SimpleInfoWindow& Front() { return Game::GameServer::Singleton().SimpleInfoWindow(); }

    // A message named by its title's letter: "E" an error with only a yes, "K" blocks cancelling, "P" has no
    // callback, "X" throws from yes, any other letter has yes and no. Each callback notes itself.
    void Show(const std::string& title)
    {
        // The inner lambda copies title, because the box calls it long after Show has returned;
        // what points to a string literal and stays valid.
        const auto note = [this, title](const char* what) { return [this, title, what] { Note(title + "." + what); }; };
        SimpleInfoWindow::Callback yes = note("yes");
        SimpleInfoWindow::Callback no = note("no");
        bool isError = false;
        bool block = false;
        if (title == "E") {
            isError = true;
            no = {};
        } else if (title == "K") {
            block = true;
        } else if (title == "P") {
            yes = {};
            no = {};
        } else if (title == "X") {
            // Notes itself before throwing, so the notes prove that the callback was reached.
            yes = [this] {
                Note("X.yes");
                throw std::runtime_error("the purchase failed");
            };
        }
        // The "pre" callback is passed for every title, so even "P", which has neither yes nor no,
        // leaves the note "P.pre".
        Front().Display(title, "text of " + title, isError, {}, yes, {}, no, note("pre"), nullptr,
                        ButtonSubType::Default, ButtonSubType::Default, true, {}, block);
    }
    void Note(std::string what)
    {
        if (!notes.empty()) notes += ",";
        notes += what;
    }

    // Looks the button up on each call, since the current elements change with the look of the
    // message. It returns the Default style, which is hidden when a message asks for another one.
    Engine::Button& Button(ButtonType type)
    {
        return *box->CurrentCommonElements()->GetButtons(type, ButtonSubType::Default).cur.Button;
    }
    Engine::Text& ButtonLabel(ButtonType type)
    {
        return *box->CurrentCommonElements()->GetButtons(type, ButtonSubType::Default).cur.ButtonText;
    }
    // The object stays active while "hide" plays, so a box that has been answered still counts as
    // open until that state ends.
    bool Open() const { return box->GetGameObject().ActiveSelf(); }
    std::string State() const { return box->GetParts().animator->GetCurrentAnimatorStateInfo(0).name; }

    // Runs a step of a script; an answer that throws is noted.
    void Step(const std::string& step)
    {
        try {
            if (step == "yes") {
                Button(ButtonType::Yes).Click();
            } else if (step == "no") {
                Button(ButtonType::No).Click();
            } else if (step == "close") {
                box->GetParts().closeButton->Click();
            } else if (step == "back") {
                // Takes the path of the back key through the global window, whereas "close" clicks
                // the button in the box itself.
                Front().CloseButton_Clicked();
            } else if (step == "wait") {
                // Longer than "show" and "hide".
                for (int i = 0; i < 25; ++i) Frame(0.02f);
            } else {
                // Any other step is a title to display. Time moves on by one frame here and by 25
                // frames of 0.02, half a second, for "wait"; clicks move no time, so after {"A",
                // "yes"} the box is still in "hide".
                Show(step);
                Frame();
            }
        } catch (const std::runtime_error& e) {
            // Noting the error lets the script go on, so a following step can show that the box
            // still takes an answer.
            Note(std::string("threw:") + e.what());
        }
    }

    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    // Belongs to the scene, not to the fixture. The pointer is dead once its object or the runtime
    // is destroyed, until SetUp sets it again.
    SceneSimpleInfoWindow* box = nullptr;
    std::string notes;
};

TEST_F(SimpleInfoWindowTest, ScriptsOfDisplaysAndAnswers)
{
    struct Script {
        const char* name;
        std::vector<std::string> steps;
        // Callbacks in the order they ran, joined by commas. The answer comes first and "pre"
        // after it; when the answer throws, "pre" does not run.
        const char* notes;
        // Title of the current model, which stays set after the box has closed: "C" is still there
        // at the end of the first script.
        const char* title;
        // Messages given but not yet shown; the one on display is not counted.
        std::size_t waiting;
        bool open;
        const char* state;
        // One for each refused attempt: "E" with close and back gives 2. The blocked "K" refuses
        // both without a warning, so its count is 0.
        int onlyYesWarnings;
        // Counts displays that arrive while "hide" plays. The new message is then shown at once
        // instead of being lost with the closing box.
        int fixWarnings;
    };
    // In the first script B and C wait behind A; yes answers A and brings up B, no answers B and
    // brings up C, and yes on C finds nothing waiting, so "wait" plays "hide" to its end. An
    // answer counts once per message: a second tap on A does nothing, but after B has replaced A,
    // back is a fresh answer for B. A throwing callback gives the answer back, which is why "X"
    // can be tapped twice.
    const Script scripts[] = {
        {"ThreeInARowAnsweredInTurn",
         {"A", "B", "C", "yes", "no", "yes", "wait"},
         "A.yes,A.pre,B.no,B.pre,C.yes,C.pre",
         "C",
         0,
         false,
         "hidden",
         0,
         0},
        {"NextShownAtOnceWithoutHide", {"A", "B", "yes"}, "A.yes,A.pre", "B", 0, true, "show", 0, 0},
        {"TwoTapsAnswerOnce", {"A", "yes", "yes", "wait"}, "A.yes,A.pre", "A", 0, false, "hidden", 0, 0},
        {"TapsAndBackDuringHideDoNothing",
         {"A", "yes", "no", "close", "back"},
         "A.yes,A.pre",
         "A",
         0,
         true,
         "hide",
         0,
         0},
        {"BackAfterATapOfTheNextMessageAnswersIt",
         {"A", "B", "yes", "back"},
         "A.yes,A.pre,B.no,B.pre",
         "B",
         0,
         true,
         "hide",
         0,
         0},
        {"CloseRunsTheNoCallback", {"A", "close", "wait"}, "A.no,A.pre", "A", 0, false, "hidden", 0, 0},
        {"OnlyYesErrorRefusesCloseAndBack", {"E", "close", "back"}, "", "E", 0, true, "show", 2, 0},
        {"OnlyYesErrorClosesOnYes", {"E", "close", "yes", "wait"}, "E.yes,E.pre", "E", 0, false, "hidden", 1, 0},
        {"BlockedCancelIgnoresCloseAndBackSilently",
         {"K", "close", "back", "no"},
         "K.no,K.pre",
         "K",
         0,
         true,
         "hide",
         0,
         0},
        {"NoCallbacksTheNoButtonOnlyCloses", {"P", "no", "wait"}, "P.pre", "P", 0, false, "hidden", 0, 0},
        {"DisplayDuringHideShowsTheNewMessage", {"A", "yes", "B"}, "A.yes,A.pre", "B", 0, true, "show", 0, 1},
        {"DisplayDuringHideThenItsAnswer",
         {"A", "yes", "B", "wait", "yes", "wait"},
         "A.yes,A.pre,B.yes,B.pre",
         "B",
         0,
         false,
         "hidden",
         0,
         1},
        {"AThrowingCallbackGivesTheAnswerBack",
         {"X", "yes", "yes"},
         "X.yes,threw:the purchase failed,X.yes,threw:the purchase failed",
         "X",
         0,
         true,
         "show",
         0,
         0},
        {"DisplayWhileOpenQueuesAndRestartsShow", {"A", "wait", "B"}, "", "A", 1, true, "show", 0, 0},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        SetUp();
        // Starts after SetUp, so the warning counts belong to the script alone.
        LogCapture log;
        for (const std::string& step : script.steps) Step(step);
        EXPECT_EQ(notes, script.notes);
        // ASSERT, because the next line reads through this pointer.
        ASSERT_NE(box->CurrentModel(), nullptr);
        EXPECT_EQ(box->CurrentModel()->Title, script.title);
        EXPECT_EQ(box->WaitingCount(), script.waiting);
        EXPECT_EQ(Open(), script.open);
        EXPECT_EQ(Front().IsShown(), script.open);
        EXPECT_EQ(State(), script.state);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, onlyYesWarning), script.onlyYesWarnings);
        EXPECT_EQ(log.Count(Engine::LogType::Warning, "fix because has nextModels:1"), script.fixWarnings);
        TearDown();
    }
}

TEST_F(SimpleInfoWindowTest, ButtonsAndTheirTexts)
{
    struct Case {
        const char* name;
        bool isError;
        bool yes;
        bool no;
        const char* yesText;
        const char* noText;
        bool yesShown;
        bool noShown;
        const char* yesLabel;
        const char* noLabel;
    };
    // Yes shows just when it has a callback. No shows in every row except the error with only a
    // yes; its own text falls back to "no" when it has a callback and to "close" when it has none.
    // Given texts get a capital first letter, so "buy" becomes "Buy".
    const Case cases[] = {
        {"NoCallbacks", false, false, false, "", "", false, true, "", "Закрыть"},
        {"NoCallbacksGivenNoText", false, false, false, "", "ok then", false, true, "", "Ok then"},
        {"YesAndNo", false, true, true, "", "", true, true, "Да", "Нет"},
        {"OwnTexts", false, true, true, "buy", "later", true, true, "Buy", "Later"},
        {"OnlyYes", false, true, false, "", "", true, true, "Да", "Закрыть"},
        {"OnlyYesError", true, true, false, "", "", true, false, "Да", ""},
        {"ErrorWithoutCallbacks", true, false, false, "", "", false, true, "", "Закрыть"},
        {"OnlyNo", false, false, true, "", "", false, true, "", "Нет"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Does nothing, because the buttons depend on whether a callback is present, not on what
        // it does.
        const SimpleInfoWindow::Callback callback = [] {};
        Front().Display("title", "message", c.isError, c.yesText, c.yes ? callback : SimpleInfoWindow::Callback{},
                        c.noText, c.no ? callback : SimpleInfoWindow::Callback{});
        EXPECT_EQ(Button(ButtonType::Yes).GetGameObject().ActiveSelf(), c.yesShown);
        EXPECT_EQ(Button(ButtonType::No).GetGameObject().ActiveSelf(), c.noShown);
        // A label is compared only for a visible button; the empty labels in the table are
        // placeholders for hidden ones.
        if (c.yesShown) {
            EXPECT_EQ(ButtonLabel(ButtonType::Yes).GetText(), c.yesLabel);
        }
        if (c.noShown) {
            EXPECT_EQ(ButtonLabel(ButtonType::No).GetText(), c.noLabel);
        }
        EXPECT_EQ(box->CurrentCommonElements()->ButtonsContainer()->ActiveSelf(), c.yesShown || c.noShown);
        // All three conditions are needed: "OnlyYes" lacks the error and "ErrorWithoutCallbacks"
        // lacks the yes, so both can be closed.
        EXPECT_EQ(box->IsOnlyYesEnabled(), c.isError && c.yes && !c.no);
        TearDown();
    }
}

TEST_F(SimpleInfoWindowTest, TheOtherStyleOfAButtonIsHiddenAndLosesItsHandlers)
{
    bool yes = false;
    Front().Display(
        "title", "message", false, {}, [&] { yes = true; }, {}, {}, {}, nullptr, ButtonSubType::Type2,
        ButtonSubType::Default);
    CommonElements& elements = *box->CurrentCommonElements();
    Engine::Button& second = *elements.GetButtons(ButtonType::Yes, ButtonSubType::Type2).cur.Button;
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    // The helper returns the Default style, here the one not chosen. It must be hidden and hold no
    // listeners, or a click on it could still answer the message.
    EXPECT_FALSE(Button(ButtonType::Yes).GetGameObject().ActiveSelf());
    EXPECT_EQ(Button(ButtonType::Yes).ListenerCount(), 0u);
    // GetButtons splits the yes buttons into the requested style and the rest; with four styles,
    // three are left over.
    EXPECT_EQ(elements.GetButtons(ButtonType::Yes, ButtonSubType::Type2).allOther.size(), 3u);
    second.Click();
    EXPECT_TRUE(yes);
}

TEST_F(SimpleInfoWindowTest, TheLooksAndTheirIcons)
{
    using Icon = SimpleInfoWindow::IconType;
    const SceneSimpleInfoWindow::Parts& parts = box->GetParts();
    // One digit for each icon in index order, so "010000000" means that just the icon at index 1
    // is active.
    const auto iconsShown = [&] {
        std::string shown;
        for (std::size_t i = 0; i < SceneSimpleInfoWindow::IconCount; ++i)
            shown += parts.typeIcons_Default[i]->GetGameObject().ActiveSelf() ? "1" : "0";
        return shown;
    };
    const auto show = [&](std::shared_ptr<const SimpleInfoWindow::IArgs> args) {
        // Switching the box off first makes the next display show at once; with the box open it
        // would be queued and the looks would not change.
        box->GetGameObject().SetActive(false);
        Front().Display("title", "message", false, {}, {}, {}, {}, {}, std::move(args));
    };

    show(std::make_shared<SimpleInfoWindow::DefaultArgs>(Icon::Crystals));
    EXPECT_EQ(iconsShown(), "010000000");
    EXPECT_TRUE(parts.typeIconContainer_Default->ActiveSelf());
    EXPECT_FALSE(parts.numberTypeText_Default->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parts.defaultContent->ActiveSelf());
    EXPECT_FALSE(parts.congratulationContent->ActiveSelf());

    show(std::make_shared<SimpleInfoWindow::DefaultArgs>(Icon::Number));
    // The number look has no picture: it clears the crystals icon left by the previous look and
    // uses the text instead.
    EXPECT_EQ(iconsShown(), "000000000");
    EXPECT_TRUE(parts.numberTypeText_Default->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.numberTypeText_Default->GetText(), "0") << "a number look without a number";

    show(std::make_shared<SimpleInfoWindow::DefaultArgs>(Icon::Number, 250));
    EXPECT_EQ(parts.numberTypeText_Default->GetText(), "250");

    // Without a look the icons stay as they were; only their container goes.
    show(nullptr);
    EXPECT_FALSE(parts.typeIconContainer_Default->ActiveSelf());
    EXPECT_TRUE(parts.defaultContent->ActiveSelf());
    EXPECT_EQ(box->CurrentCommonElements(), parts.defaultCommonElements.Get());

    show(std::make_shared<SimpleInfoWindow::CongratulationArgs>("coin.common.ui"));
    EXPECT_FALSE(parts.defaultContent->ActiveSelf());
    EXPECT_TRUE(parts.congratulationContent->ActiveSelf());
    // The congratulation look has its own set of title, message and buttons, so texts must be read
    // through CurrentCommonElements() after the look has changed.
    EXPECT_EQ(box->CurrentCommonElements(), parts.congratulationCommonElements.Get());
    EXPECT_EQ(box->CurrentCommonElements()->TitleText()->GetText(), "Title");
}

TEST_F(SimpleInfoWindowTest, AnotherLookIsRefusedAndNothingShows)
{
    // A valid IArgs that is neither of the two looks used above, which brings out the refusal.
    struct StrangeArgs final : SimpleInfoWindow::IArgs {};
    LogCapture log;
    Front().Display("title", "message", false, {}, {}, {}, {}, {}, std::make_shared<StrangeArgs>());
    EXPECT_FALSE(Open());
    // The refusal comes before the message is taken over, so the box has neither opened nor gained
    // a model.
    EXPECT_EQ(box->CurrentModel(), nullptr);
    const auto errors = log.Messages(Engine::LogType::Error);
    // ASSERT protects the access to errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("unexpected args='"));
}

TEST_F(SimpleInfoWindowTest, AnErrorIsLoggedAndTheTextsStartUpperCased)
{
    LogCapture log;
    Front().Display("<color=red>error</color>", "the server is away", true);
    // The log keeps the texts as given, "the server", while the box shows "The server".
    EXPECT_EQ(
        log.Count(Engine::LogType::Warning,
                  "SimpleInfoWindow -> Display Error, Title=<color=red>error</color>, Message=the server is away"),
        1);
    // The title begins with a tag, not a letter, and stays unchanged; the capital is not applied
    // to the word inside the tag.
    EXPECT_EQ(box->CurrentCommonElements()->TitleText()->GetText(), "<color=red>error</color>");
    EXPECT_EQ(box->CurrentCommonElements()->MessageText()->GetText(), "The server is away");
}

TEST_F(SimpleInfoWindowTest, AnotherPlayersTextShowsAsWrittenInsideTheBoxsRichText)
{
    // Contains a complete tag pair and a tag left open, both of which must appear as plain
    // characters.
    const std::string nickname = "<color=red>Bob</color><b>";
    Front().Display("Duel", "<b>" + Engine::Text::Escape(nickname) + "</b> calls you out", false);
    // Strip removes the box's own bold tags and leaves what the player reads. Had the name not
    // been escaped, its tags would vanish here as well.
    const std::string shown = Engine::TextMarkup::Strip(box->CurrentCommonElements()->MessageText()->GetText());
    EXPECT_EQ(shown, nickname + " calls you out");
}

TEST_F(SimpleInfoWindowTest, TheBoxStaysHiddenAfterHideAndKeepsItsLastMessage)
{
    // After the full hide the object is off but the model remains, so a present model does not
    // mean that a message is showing.
    Show("A");
    Frame();
    Step("yes");
    Step("wait");
    EXPECT_FALSE(Open());
    ASSERT_NE(box->CurrentModel(), nullptr);
    EXPECT_EQ(box->CurrentModel()->Title, "A");
    // Hidden, a display shows at once again.
    Show("B");
    EXPECT_TRUE(Open());
    EXPECT_EQ(box->CurrentModel()->Title, "B");
    EXPECT_EQ(State(), "show");
}

TEST_F(SimpleInfoWindowTest, EnablingRaisesEnabledEachTime)
{
    int enabled = 0;
    // Held in a local so that the handler stays subscribed for the whole test.
    Engine::Subscription subscription = box->Enabled().Subscribe([&](SceneSimpleInfoWindow& sender) {
        EXPECT_EQ(&sender, box);
        ++enabled;
    });
    Show("A");
    Frame();
    // Switched off directly, without an answer, so that the second display has to enable the
    // object again: two displays, two events.
    box->GetGameObject().SetActive(false);
    Show("B");
    EXPECT_EQ(enabled, 2);
}

TEST_F(SimpleInfoWindowTest, TheStateBehaviourNamesOnlyShowAndHide)
{
    LogCapture log;
    Engine::AnimatorStateInfo state;
    state.name = "hide";
    EXPECT_EQ(Game::SimpleInfoWindowSMB::GetStateName(state), "hide");
    state.name = "show";
    EXPECT_EQ(Game::SimpleInfoWindowSMB::GetStateName(state), "show");
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    // Any name other than the two known ones gives a fixed error text instead of the name itself,
    // and logs one error.
    state.name = "idle";
    EXPECT_EQ(Game::SimpleInfoWindowSMB::GetStateName(state), "ERR, BAD NAME");
    ASSERT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ERR, BAD NAME"));
    // The box ignores any state but "hide".
    Show("A");
    // Called directly, as if these states had ended; closing on the end of "show" would take the
    // message away as soon as it had appeared.
    box->OnStateExit("show");
    box->OnStateExit("ERR, BAD NAME");
    EXPECT_TRUE(Open());
}

TEST_F(SimpleInfoWindowTest, TheWindowGoesBackToTheLogWhenTheBoxGoes)
{
    Show("A");
    Frame();
    EXPECT_TRUE(Front().IsShown());
    // From here on box points to a destroyed object, so the rest of the test goes through Front()
    // alone.
    Engine::Object::DestroyImmediate(&box->GetGameObject());
    EXPECT_FALSE(Front().IsShown());
    LogCapture log;
    // With the box gone the call must still work, and the error reaches the log even though there
    // is nothing to show it on.
    Front().Display("after", "the box", true);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "SimpleInfoWindow -> Display Error, Title=after, Message=the box"),
              1);
}

TEST_F(SimpleInfoWindowTest, TheBackKeyAsksToQuitClosesTheBoxAndTheQuitAnswersOnce)
{
    WriteFile(resources.Path() / "Localization" / "LangRU.json",
              R"({"alert_app_quit_title": "Выход", "alert_app_quit_message": "Выйти из игры?",
                  "alert_app_quit_ok_btn": "Выйти", "alert_app_quit_no_btn": "Остаться"})");
    // The translator still holds the texts loaded in SetUp, so it is emptied before it is filled
    // from the new file.
    Game::Translator::Singleton().ClearAll();
    Game::Translator::Singleton().Init("RU");
    Game::BackButtonHandler::Singleton().Init();
    const auto pressBack = [this] {
        // The press is merely queued; frames have to run before its effect on the box can be
        // checked.
        Engine::Input::Queue().Press(Engine::Key::Escape);
        Frame();
        Frame();
    };
    pressBack();
    ASSERT_TRUE(Open());
    CommonElements& elements = *box->CurrentCommonElements();
    EXPECT_EQ(elements.TitleText()->GetText(), "Выход");
    EXPECT_EQ(elements.MessageText()->GetText(), "Выйти из игры?");
    EXPECT_EQ(ButtonLabel(ButtonType::Yes).GetText(), "Выйти");
    EXPECT_EQ(ButtonLabel(ButtonType::No).GetText(), "Остаться");
    // The key again closes the box, and it is not asked again while "hide" plays.
    pressBack();
    EXPECT_EQ(State(), "hide");
    Step("wait");
    EXPECT_FALSE(Open());
    pressBack();
    ASSERT_TRUE(Open());
    Button(ButtonType::Yes).Click();
    // The yes answer requests the quit within the click, before "hide" has played.
    EXPECT_TRUE(runtime->QuitRequested());
    // A second tap or the key during "hide" answers nothing more.
    Button(ButtonType::Yes).Click();
    pressBack();
    EXPECT_EQ(State(), "hide");
    // Together with the "hide" state this shows that the extra press did not bring up a new
    // message.
    EXPECT_EQ(box->CurrentModel()->Title, "Выход");
}

class SimpleInfoWindowOutsidePlayTest : public SimpleInfoWindowTest {
protected:
    // Repeats the setup steps instead of calling the parent's version, because the runtime has to
    // be created with playMode off before any object exists in it.
    void SetUp() override
    {
        Engine::RuntimeSettings settings;
        settings.playMode = false;
        MakeRuntime(settings);
        // Drops singletons left from earlier, so the box built below does not meet objects of
        // another runtime.
        Game::ObjectSingletonsContainer::ClearAll();
        container = Engine::GameObject::Create("Dialogs");
        WriteFile(resources.Path() / "Localization" / "LangRU.json", R"({"yes": "Да", "close": "Закрыть"})");
        Game::Translator::Singleton().Init("RU");
        box = &Game::SimpleInfoWindowBuild::Build(*container->GetScene());
        box->Install();
    }
};

TEST_F(SimpleInfoWindowOutsidePlayTest, TextsAreTheKeysAndClosingDeactivatesAtOnce)
{
    Front().Display("title", "message", false, {}, [] {});
    // The file does have a translation for "yes", yet outside play the key itself is shown, with a
    // capital first letter.
    EXPECT_EQ(ButtonLabel(ButtonType::Yes).GetText(), "Yes");
    // No callback was given for no, so its key is "close" rather than "no".
    EXPECT_EQ(ButtonLabel(ButtonType::No).GetText(), "Close");
    // No frame runs between this call and the check: outside play, closing does not wait for the
    // "hide" state.
    box->Hide();
    EXPECT_FALSE(Open());
}

} // namespace
} // namespace TestSupport
