/*
 * Presses Escape through the input queue and checks who gets the press: a running tutorial
 * swallows it, an open message box closes before a dialog, then the top dialog closes, and with
 * nothing open the player is asked whether to quit. The fixture installs a tutorial with a
 * switchable flag and a message window that records what it is shown, and then starts the handler.
 * Two tests hold a dialog's answer open to see what happens to a press during an unfinished one
 * and after a failed one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Game/Global/Translator.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/BackKey/BackButtonHandler.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::BackButtonHandler;
using Game::DialogsManager;
using testing::ElementsAre;

// The handler's view of a tutorial comes down to the running flag here; the tutorial tasks are
// already complete and starting one does nothing.
class Tutorial final : public Game::ITutorialController {
public:
    bool running = false;
    Engine::Task<void> RunGoToLocationFormQuest() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> RunShopTutorial() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> RunUpgradeTutorial() override { return Engine::Task<void>::CompletedTask(); }
    void TryStartTutorial(PTutorialKind) override {}
    bool IsRun() const override { return running; }
};

class BackButtonHandlerTest : public DialogRuntimeTest {
protected:
    void SetUp() override
    {
        DialogRuntimeTest::SetUp();
        // Written before the translator is initialised, so that the quit question has known texts;
        // the first test expects exactly these strings.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"alert_app_quit_title": "Выход", "alert_app_quit_message": "Выйти из игры?",
                      "alert_app_quit_ok_btn": "Выйти", "alert_app_quit_no_btn": "Остаться"})");
        Game::Translator::Singleton().Init("RU");
        Game::GameControllers::SetTutorial(tutorial);
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        BackButtonHandler::Singleton().Init();
    }

    // A full press and release. Because the key is up again on return, two calls in a row are two
    // separate presses.
    void PressBack()
    {
        Engine::Input::Queue().Press(Engine::Key::Escape);
        // The key goes down in this frame and up in the next.
        Frame();
        Frame();
    }

    TempFolder resources;
    // Must stay below the folder: members are built in this order, and the root takes the folder's
    // path. On destruction the root goes first, while the folder still exists.
    ScopedResourcesRoot root{resources.Path()};
    std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
    std::shared_ptr<InfoWindow> window = std::make_shared<InfoWindow>();
};

TEST_F(BackButtonHandlerTest, WithNothingOpenTheKeyAsksWhetherToQuit)
{
    PressBack();
    ASSERT_EQ(window->models.size(), 1u);
    const auto& model = *window->models[0];
    EXPECT_EQ(model.Title, "Выход");
    EXPECT_EQ(model.Message, "Выйти из игры?");
    EXPECT_EQ(model.YesText, "Выйти");
    EXPECT_EQ(model.NoText, "Остаться");
    EXPECT_FALSE(model.IsError);
    EXPECT_TRUE(model.YesCallback);
    // Declining runs nothing; only the answer yes carries an action.
    EXPECT_FALSE(model.NoCallback);
    EXPECT_TRUE(model.IsShowBgFiller);
}

TEST_F(BackButtonHandlerTest, TheMessageBoxClosesFirstThenTheTopDialog)
{
    auto& a = MakeDialog("A");
    a.Display();
    // The box counts as open above a dialog that is also open. The first press closes just the
    // box, the second reaches the dialog, and the quit question is not asked at all.
    window->shown = true;
    PressBack();
    EXPECT_EQ(window->closes, 1);
    EXPECT_TRUE(a.IsVisibleState());
    PressBack();
    EXPECT_FALSE(a.IsVisibleState());
    EXPECT_TRUE(window->models.empty());
}

TEST_F(BackButtonHandlerTest, DuringATutorialTheKeyDoesNothing)
{
    auto& a = MakeDialog("A");
    a.Display();
    window->shown = true;
    tutorial->running = true;
    PressBack();
    EXPECT_EQ(window->closes, 0);
    EXPECT_TRUE(a.IsVisibleState());
}

TEST_F(BackButtonHandlerTest, AMinimisedDialogAloneDoesNotCount)
{
    auto& a = MakeDialog("A");
    a.Display();
    a.Minimize();
    PressBack();
    // The minimised dialog is passed over, so the press asks the quit question as if nothing were
    // open.
    EXPECT_EQ(window->models.size(), 1u);
}

TEST_F(BackButtonHandlerTest, APressWhileTheLastIsHandledIsDroppedWithAWarning)
{
    LogCapture logs;
    auto& a = MakeDialog("A");
    a.Display();
    // An answer that is not yet complete keeps the first press in progress, so the second one
    // finds the handler busy and is dropped.
    a.answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    PressBack();
    PressBack();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "stop because isClickRunning=True"));
    // The rest of the first press runs inside this call, which is why the dialog is already hidden
    // without another frame.
    a.answer->TrySetResult(true);
    EXPECT_FALSE(a.IsVisibleState());
    // Shows that the busy flag was released: this press is handled, and with no dialog left it
    // brings up the quit question.
    PressBack();
    EXPECT_EQ(window->models.size(), 1u);
}

TEST_F(BackButtonHandlerTest, AFailedHandlingIsLoggedAndTheNextPressIsHandled)
{
    LogCapture logs;
    auto& a = MakeDialog("A");
    a.Display();
    a.answer = std::make_shared<Engine::TaskCompletionSource<bool>>();
    PressBack();
    // The failure reaches the handler through the awaited answer. It is logged, and the busy flag
    // is released on this path too; otherwise the next press would only give the warning.
    a.answer->TrySetException(std::make_exception_ptr(std::runtime_error("refused badly")));
    EXPECT_FALSE(logs.Messages(Engine::LogType::Exception).empty());
    // Without a pending answer the dialog closes at the next press in the ordinary way.
    a.answer = nullptr;
    PressBack();
    EXPECT_FALSE(a.IsVisibleState());
    EXPECT_FALSE(logs.Contains(Engine::LogType::Warning, "stop because isClickRunning=True"));
}

TEST_F(BackButtonHandlerTest, ClearingTheSingletonsStopsTheKey)
{
    Game::ObjectSingletonsContainer::ClearAll();
    // The window is set again after the clearing so that a quit question would still be recorded;
    // otherwise the empty list below would prove nothing.
    Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
    PressBack();
    EXPECT_TRUE(window->models.empty());
}

} // namespace
} // namespace TestSupport
