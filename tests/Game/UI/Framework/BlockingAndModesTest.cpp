/*
 * Tests three parts of the interface that decide what the player sees and can touch: the blocking
 * overlay, the waiting view with its delay, and the global UI modes. The overlay is up as long as
 * at least one key is held, and the modes of the held keys decide whether its inner view shows.
 * The waiting view counts frame time from each enable before it shows its content. The mode tests
 * watch a recording HUD and world while dialogs open and close, and check that a mode which ends
 * also stops reacting.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"
#include "Game/UI/Framework/Blocking/TopCanvas.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Modes/GlobalUIModeController.h"
#include "Game/UI/Framework/Modes/UIModeHooks.h"
#include "Game/UI/Framework/Root/LoadingView.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UIBase/GlobalBlockingUI/BlockingKey.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::BlockingKey;
using Game::BlockingKeyMode;

class BlockingTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Starts from fresh singletons, so keys or an overlay left by an earlier test cannot hold
        // this one up.
        Game::ObjectSingletonsContainer::ClearAll();
        auto* top = Engine::GameObject::Create("TopCanvas");
        top->AddComponent<Engine::Canvas>();
        canvas = top->AddComponent<Game::TopCanvas>();
        overlayObject = Engine::GameObject::Create("Overlay", top->GetTransform());
        // The overlay must begin inactive: the tests read its active flag as the sign that a key
        // is held.
        overlayObject->SetActive(false);
        overlayObject->AddComponent<Engine::Image>();
        view = Engine::GameObject::Create("View", overlayObject->GetTransform());
        debug = Engine::GameObject::Create("Debug", overlayObject->GetTransform())->AddComponent<Engine::Text>();
        overlay = overlayObject->AddComponent<Game::GlobalBlockingOverlay>();
        overlay->Bind(view, debug);
        // Comes last, when the parts are bound, because from here on the keys given to the server
        // drive this overlay.
        overlay->Install();
    }
    void TearDown() override
    {
        // Cleared while the runtime still exists, before the base class takes it down.
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // Asked for anew each time and not stored, because installing or destroying the overlay
    // changes which object answers.
    static Game::IGlobalBlockingUI& Blocker() { return Game::GameServer::Singleton().GlobalBlockingUI(); }

    Game::TopCanvas* canvas = nullptr;
    Engine::GameObject* overlayObject = nullptr;
    Engine::GameObject* view = nullptr;
    Engine::Text* debug = nullptr;
    Game::GlobalBlockingOverlay* overlay = nullptr;
};

struct KeySetCase {
    const char* name;
    // The other values are cast to BlockingKeyMode: 0 tries to show the view, 1 tries to hide it
    // and 2 forces it hidden.
    std::vector<int> modes; // -1 a plain text key
    bool viewShown;
};

std::ostream& operator<<(std::ostream& out, const KeySetCase& c)
{
    return out << c.name;
}

class KeySets : public BlockingTest, public testing::WithParamInterface<KeySetCase> {};

TEST_P(KeySets, TheViewFollowsTheModesAndTheOverlayIsUpWhileAKeyIsHeld)
{
    std::vector<Game::BlockingKeyObject> keys;
    for (int mode : GetParam().modes) {
        if (mode < 0)
            keys.emplace_back("plain");
        else
            keys.emplace_back(std::make_shared<BlockingKey>("k", static_cast<BlockingKeyMode>(mode)));
        // The key object is kept in the list so that the same one can be released afterwards.
        Blocker().Activate(keys.back());
    }
    EXPECT_TRUE(overlayObject->ActiveSelf());
    EXPECT_EQ(view->ActiveSelf(), GetParam().viewShown);
    for (const auto& key : keys) Blocker().Deactivate(key);
    EXPECT_FALSE(overlayObject->ActiveSelf());
}

// A forced hide beats everything, as in -1, 0, 2. A mere try to hide works only when no other kind
// of key is held: 1, 1 hides the view, but 1 with a plain key shows it. The overlay itself is up
// in all five cases.
INSTANTIATE_TEST_SUITE_P(Cases, KeySets,
                         testing::Values(KeySetCase{"Plain", {-1}, true}, KeySetCase{"TryDisplay", {0}, true},
                                         KeySetCase{"TryHideOnly", {1, 1}, false},
                                         KeySetCase{"ForceHideWins", {-1, 0, 2}, false},
                                         KeySetCase{"TryHideAndPlain", {1, -1}, true}),
                         [](const testing::TestParamInfo<KeySetCase>& info) { return std::string(info.param.name); });

TEST_F(BlockingTest, TheTopCanvasSortsAboveEverythingAndTheImageCatchesEveryTap)
{
    // The largest signed 16-bit number, the top of the sorting range.
    EXPECT_EQ(canvas->GetComponent<Engine::Canvas>()->SortingOrder(), 32767);
    Blocker().Activate("x");
    auto* image = overlayObject->GetComponent<Engine::Image>();
    EXPECT_TRUE(image->RaycastTarget());
    // Fully transparent but still a raycast target, so the image takes the taps without being
    // seen.
    EXPECT_EQ(image->GetColor().a, 0.0f);
}

TEST_F(BlockingTest, TheSingletonHandsOutTheOverlayOfItsObjectAndNeverAddsOne)
{
    overlayObject->AddComponent<Game::GlobalBlockingUISingleton>();
    EXPECT_EQ(&Game::GlobalBlockingUISingleton::Component(), overlay);
    EXPECT_FALSE(overlayObject->ActiveSelf());

    Engine::Object::Destroy(overlayObject);
    // The old overlay is gone only after this frame; then a holder without an overlay must throw
    // instead of creating one.
    Frame();
    Engine::GameObject::Create("Holder")->AddComponent<Game::GlobalBlockingUISingleton>();
    EXPECT_THROW(Game::GlobalBlockingUISingleton::Component(), Game::KeyNotFoundException);
}

TEST_F(BlockingTest, KeysHeldAcrossTheInstallStayHeldAndGoBackWithTheOverlay)
{
    Game::ObjectSingletonsContainer::ClearAll();
    // No overlay is installed at this point, so the server keeps the key in its own list. The
    // install below takes the key over and raises the overlay at once.
    Blocker().Activate("request");
    overlay->Install();
    EXPECT_TRUE(overlayObject->ActiveSelf());
    Engine::Object::Destroy(overlayObject);
    Frame();
    // With the overlay destroyed the server answers with its own list again, and the key held
    // through it has come back.
    auto* list = dynamic_cast<Game::GlobalBlockingUI*>(&Blocker());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->BlockingKeys().size(), 1u);
}

TEST_F(BlockingTest, TheDebugTextListsTheKeysOnADebugDeviceOnly)
{
    auto key = std::make_shared<BlockingKey>("GBUI", BlockingKeyMode::TryHideView);
    Blocker().Activate(key);
    // The debug settings are left as they are in this test, and the text object then stays off
    // even while a key is held.
    EXPECT_FALSE(debug->GetGameObject().ActiveSelf());
    EXPECT_EQ(key->ToString(), "[BlockingKey: Key=GBUI, Mode=TryHideView]");
}

TEST_F(BlockingTest, TheDebugKeyIsHeldForFiveSecondsAndABadVariantRegistersNothing)
{
    LogCapture logs;
    overlay->Debug_ActivateOnSomeTime(3);
    EXPECT_TRUE(overlayObject->ActiveSelf());
    EXPECT_FALSE(view->ActiveSelf());
    // 24 frames of 0.2 make 4.8 seconds, just short of the five. Two more reach 5.2, so the end
    // does not hang on whether 25 rounded steps add up to exactly 5.
    for (int i = 0; i < 24; ++i) Frame(0.2f);
    EXPECT_TRUE(overlayObject->ActiveSelf());
    Frame(0.2f);
    Frame(0.2f);
    EXPECT_FALSE(overlayObject->ActiveSelf());
    // The overlay stays down after the throw, so the variant is checked before any key is
    // registered.
    EXPECT_THROW(overlay->Debug_ActivateOnSomeTime(4), Game::ArgumentException);
    EXPECT_FALSE(overlayObject->ActiveSelf());
}

TEST_F(BlockingTest, TheDebugTimerDiesWithTheOverlay)
{
    overlay->Debug_ActivateOnSomeTime(0);
    Engine::Object::Destroy(overlayObject);
    Frame();
    auto* list = dynamic_cast<Game::GlobalBlockingUI*>(&Blocker());
    ASSERT_NE(list, nullptr);
    // Six seconds, longer than the debug key's five: a timer that outlived the overlay would have
    // released the key by now.
    for (int i = 0; i < 30; ++i) Frame(0.2f);
    // The key went back to the server's own list and stays until its owner (the debug panel) is told.
    EXPECT_EQ(list->BlockingKeys().size(), 1u);
}

class WaitingViewTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        object = Engine::GameObject::Create("Waiting");
        object->SetActive(false);
        content = Engine::GameObject::Create("Content", object->GetTransform());
        view = object->AddComponent<Game::LoadingView>();
        // The delay is half a second, which the frame steps of the tests below are chosen around.
        view->Bind(content, nullptr, 0.5f);
    }

    Engine::GameObject* object = nullptr;
    Engine::GameObject* content = nullptr;
    Game::LoadingView* view = nullptr;
};

TEST_F(WaitingViewTest, TheContentShowsOnlyAfterTheDelayAndAReEnableStartsItAgain)
{
    object->SetActive(true);
    EXPECT_FALSE(content->ActiveSelf());
    Frame(0.3f);
    object->SetActive(false);
    object->SetActive(true);
    // 0.6 seconds have passed since the first enable but only 0.3 since the second, so the content
    // must stay hidden. The next frame brings the second count to 0.6, past the delay.
    Frame(0.3f);
    EXPECT_FALSE(content->ActiveSelf());
    Frame(0.3f);
    EXPECT_TRUE(content->ActiveSelf());
    object->SetActive(false);
    object->SetActive(true);
    // Enabling again hides content that was already showing, so the delay starts from nothing each
    // time.
    EXPECT_FALSE(content->ActiveSelf());
    object->SetActive(false);
    // 1.5 seconds while disabled must not bring the content up: the count does not go on in an
    // inactive object.
    for (int i = 0; i < 5; ++i) Frame(0.3f);
    EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(WaitingViewTest, AForcedHideKeepsTheTimingAndScalesTheContentToNothing)
{
    view->SetIsForceHide(true);
    object->SetActive(true);
    for (int i = 0; i < 4; ++i) Frame(0.2f);
    // The delay has run out after 0.8 seconds and the content is active as usual; only the zero
    // scale hides it. Lifting the forced hide therefore shows it at once, without a new wait.
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(content->GetTransform().LocalScale().x, 0.0f);
    view->SetIsForceHide(false);
    EXPECT_EQ(content->GetTransform().LocalScale().x, 1.0f);
}

class ModesTest : public DialogRuntimeTest {
protected:
    void SetUp() override
    {
        DialogRuntimeTest::SetUp();
        Game::UIModeHooks::SetHud(hud);
        Game::UIModeHooks::SetWorld(world);
    }

    std::shared_ptr<Game::AbsentModeHud> hud = std::make_shared<Game::AbsentModeHud>();
    std::shared_ptr<Game::AbsentModeWorld> world = std::make_shared<Game::AbsentModeWorld>();
};

TEST_F(ModesTest, TheDefaultModeHidesTheHudWhileADialogIsUpAndOffersABoosterOtherwise)
{
    auto& modes = Game::GlobalUIModeController::Singleton();
    modes.ActivateDefault(true);
    // The HUD is not up right after this activation; it appears when the dialog is hidden.
    EXPECT_FALSE(hud->IsShown());
    auto& a = MakeDialog("A");
    a.Display();
    EXPECT_FALSE(hud->IsShown());
    a.Hide();
    EXPECT_TRUE(hud->IsShown());
    EXPECT_TRUE(hud->Last().ShowMiniMap);
    // A lower bound, because this test does not fix how often the offer is made, only that it is.
    EXPECT_GE(world->boosterOffers, 1);
}

TEST_F(ModesTest, TheGlobalMapShowsTheHudWithoutTheMiniMap)
{
    auto& modes = Game::GlobalUIModeController::Singleton();
    modes.ActivateGlobalMap();
    EXPECT_TRUE(world->globalMapUIShown);
    EXPECT_FALSE(hud->Last().ShowMiniMap);
    auto& a = MakeDialog("A");
    a.Display();
    EXPECT_FALSE(hud->IsShown());
    a.Hide();
    EXPECT_TRUE(hud->IsShown());
    EXPECT_FALSE(hud->Last().ShowMiniMap);
    modes.DeactivateCurrent();
    EXPECT_FALSE(world->globalMapUIShown);
    EXPECT_EQ(modes.Current(), nullptr);
    // With no mode active, opening and closing a dialog must not bring the HUD back: the ended
    // mode no longer listens.
    a.Display();
    a.Hide();
    EXPECT_FALSE(hud->IsShown());
}

TEST_F(ModesTest, TheSameModeTwiceDeactivatesInBetweenAndDoublesNoSubscription)
{
    auto& modes = Game::GlobalUIModeController::Singleton();
    modes.ActivateDefault(false);
    modes.ActivateDefault(false);
    const int offers = world->boosterOffers;
    // One event must raise the count by exactly one. If the first activation's subscription had
    // survived the second, it would rise by two.
    Game::DialogsManager::Singleton().FireDialogsRefreshed();
    EXPECT_EQ(world->boosterOffers, offers + 1);
}

// A battle mode installed from above, counting what it is asked.
class RecordingBattleMode final : public Game::AbstractUIModeController<Game::BattleModeActivationArgs> {
public:
    std::vector<std::string> calls;

protected:
    void InternalActivate(const Game::BattleModeActivationArgs& args) override
    {
        calls.push_back(args.BattlePerformer ? "activate" : "activate without a performer");
    }
    // Tells the two kinds of deactivation apart: one that runs inside an activation is noted as a
    // reset, one from outside as a real end.
    void InternalDeactivate() override { calls.push_back(IsActivateRunning() ? "reset" : "deactivate"); }
};

TEST_F(ModesTest, ABattleModeIsOnlyWhatIsInstalledAndTheNextModeDeactivatesIt)
{
    auto& modes = Game::GlobalUIModeController::Singleton();
    // The framework only hands the performer on: any address stands for one here.
    auto* performer = reinterpret_cast<Game::Presentation::BattlePerformer*>(&modes);
    modes.ActivateDefault(false);
    const Game::IUIModeController* before = modes.Current();
    // With no battle mode installed the call returns null and leaves the default mode in place.
    EXPECT_EQ(modes.ActivateBattle(*performer), nullptr);
    EXPECT_EQ(modes.Current(), before) << "without a battle mode the current mode stays";

    auto battleMode = std::make_shared<RecordingBattleMode>();
    Game::UIModeHooks::SetBattleMode(battleMode);
    EXPECT_EQ(modes.ActivateBattle(*performer), battleMode.get());
    EXPECT_EQ(modes.Current(), battleMode.get());
    modes.ActivateDefault(false);
    // The activation first resets the mode itself, then activates it with the performer, and the
    // switch to the default mode deactivates it once.
    EXPECT_EQ(battleMode->calls, (std::vector<std::string>{"reset", "activate", "deactivate"}));
    // The hook is shared state, so the mode is taken out again for the tests that follow.
    Game::UIModeHooks::SetBattleMode(nullptr);
}

TEST_F(ModesTest, AFloatingMessageStartsAboveTheElementAsTheMainCanvasCameraSeesIt)
{
    auto* root = Engine::GameObject::Create("MainUI");
    auto* camera = Engine::GameObject::Create("Camera", root->GetTransform())->AddComponent<Engine::Camera>();
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Game::MainUI::Parts parts;
    // Only the camera is filled in, as the start position of the message needs nothing else of the
    // main UI.
    parts.mainCanvasCamera = camera;
    root->AddComponent<Game::MainUI>()->Bind(std::move(parts));
    root->AddComponent<Game::MainUISingleton>();
    auto messages = std::make_shared<Game::AbsentFlyingMessages>();
    Game::UIModeHooks::SetFlyingMessages(messages);
    auto* element = Engine::GameObject::Create("Element")->AddComponent<Engine::RectTransform>();
    element->SetSizeDelta({100.0f, 40.0f});
    element->GetTransform().SetPosition({2.0f, 3.0f, 0.0f});

    Game::GlobalUIModeController::Singleton().DisplayMessage(*element, "+5", nullptr, nullptr);
    ASSERT_EQ(messages->messages.size(), 1u);
    const auto& message = messages->messages[0];
    EXPECT_EQ(message.tickableGroupId, 3);
    EXPECT_EQ(message.target, element);
    EXPECT_EQ(message.text, "+5");
    // The centre is the pivot; 0.75 of the height above it.
    const Engine::Vector3 expected = camera->WorldToViewportPoint({2.0f, 33.0f, 0.0f});
    EXPECT_FLOAT_EQ(message.targetPosition().x, expected.x);
    EXPECT_FLOAT_EQ(message.targetPosition().y, expected.y);
    EXPECT_TRUE(message.isTargetAvailable());
}

} // namespace
} // namespace TestSupport
