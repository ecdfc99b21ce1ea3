#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Timeline/Director.h"
#include "Engine/Timeline/TimelineAsset.h"
#include "Engine/UI/Button.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/CloseUp/BattleUltimateSceneEffect.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialog.h"
#include "Game/Rooms/Dialogue/ConversationDialog/CharactersConversationDialogBuild.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"
#include "Game/Utils/Logger.h"
#include "../Camera/CameraRigFixture.h"
#include "DebugPanelTestSupport.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::DebugPanel::DebugMainPanel;
using Game::Presentation::CloseUp::BattleUltimateSceneEffect;

// The button of a command on the panel's tabs, as a developer presses it.
void Press(DebugMainPanel& panel, const std::string& command)
{
    for (Engine::Button* button : panel.GetGameObject().GetComponentsInChildren<Engine::Button>(true)) {
        if (button->GetGameObject().Name() == command) {
            button->Click();
            return;
        }
    }
    FAIL() << "no button " << command;
}

TEST_F(DebugPanelTest, TheConversationButtonOpensTheSampleOfBothSidesWithItsFirstLine)
{
    Game::DialogServices::SetCameraStates(std::make_shared<Game::AbsentDialogCameraStates>());
    auto& panel = InitializedPanel();
    panel.Display(true);
    Engine::GameObject& dialogs = *Engine::GameObject::Create("Dialogs");
    Game::Dialogs::CharactersConversationDialog& dialog =
        Game::Dialogs::CharactersConversationDialogBuild::Build(dialogs);
    Press(panel, "ShowCharactersConversationDialog");
    ASSERT_TRUE(dialog.IsShown());
    const auto* conversation = dialog.Current();
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->myKinds, (std::vector<std::string>{"un_naga", "un_razor"}));
    EXPECT_EQ(conversation->otherKinds, (std::vector<std::string>{"un_bear", "un_boom_boom"}));
    ASSERT_EQ(conversation->allMessages.size(), 34u);
    EXPECT_EQ(conversation->allMessages.back().LangKind, "4 (t)");
    EXPECT_EQ(dialog.Bubbles().size(), 1u);
    // A tap goes on in the same conversation: the sample is a real one, not a stand-in.
    dialog.Tap();
    EXPECT_EQ(dialog.Bubbles().size(), 2u);
}

TEST_F(DebugPanelTest, TheConversationDisplayWithoutTheDialogNamesIt)
{
    auto& panel = InitializedPanel();
    EXPECT_NE(FailureOf([&] { panel.ShowCharactersConversationDialog(); }).find("CharactersConversationDialog"),
              std::string::npos);
}

TEST_F(DebugPanelTest, TheRefusedDisplaysFailAloneThroughTheirButtons)
{
    auto& panel = InitializedPanel();
    panel.Display(true);
    struct Case {
        const char* button;
        const char* failure;
    };
    for (const Case& c : {Case{"DisplayArenaCompetitionFinishedDialog", "DisplayArenaCompetitionFinishedDialog"},
                          Case{"DisplayArenaOpponentSelectionDialog", "DisplayArenaOpponentSelectionDialog"},
                          Case{"DisplayBackButton", "DisplayBackButton"}}) {
        SCOPED_TRACE(c.button);
        LogCapture log;
        Press(panel, c.button);
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, c.failure));
        EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
    }
}

// The pause tests tell one object alone: the entry object (200, 201) or the battle overlay (202, 203). Nobody
// else hears them, the application's own pause event included.
TEST_F(DebugPanelTest, ThePauseTestsReachTheirOneObjectAlone)
{
    auto& panel = BuildPanel();
    std::vector<std::string> entry;
    Game::DebugPanel::DebugMainPanelServices services = panel.Services();
    services.pauseEntryObject = [&entry](bool paused) { entry.push_back(paused ? "pause" : "resume"); };
    panel.SetServices(std::move(services));
    Engine::Ref<DebugMainPanel> held(&panel);
    Game::DebugConfig::SetPanelInitializer([held](Game::DebugConfig::Data& data) {
        if (auto* live = held.Get()) live->Initialize(data);
    });
    Game::DebugConfig::Singleton();

    Engine::GameObject& overlayObject = *Engine::GameObject::Create("BattleUI");
    auto* overlay = overlayObject.AddComponent<Game::Presentation::BattleUI>();
    overlayObject.AddComponent<Game::Presentation::BattleUISingleton>();
    Journal others;
    Engine::GameObject& other = *Engine::GameObject::Create("Other");
    other.AddComponent<Recorder>(others, "other");
    std::vector<bool> told;
    Engine::Subscription heard =
        Engine::Application::PauseChanged().Subscribe([&](bool paused) { told.push_back(paused); });

    struct Case {
        const char* caseNum;
        std::vector<std::string> entry;
        bool overlayPaused;
    };
    const Case cases[] = {
        {"200", {"pause"}, false},
        {"201", {"pause", "resume"}, false},
        // Coming back leaves the battle paused: the overlay's own answer, now seen apart.
        {"203", {"pause", "resume"}, false},
        {"202", {"pause", "resume"}, true},
        {"203", {"pause", "resume"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caseNum);
        panel.inputPanel.Get()->ShowText(c.caseNum, false);
        panel.ToggleFpsMeterVisibility();
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(overlay->IsBattlePaused(), c.overlayPaused);
    }
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(others, (Journal{"other.Awake", "other.OnEnable"}));
    // Gone while its journal lives.
    Engine::Object::DestroyImmediate(&other);
}

TEST_F(DebugPanelTest, APauseTestWithoutItsObjectNamesIt)
{
    auto& panel = InitializedPanel();
    struct Case {
        const char* caseNum;
        const char* named;
    };
    for (const Case& c : {Case{"200", "Main"}, Case{"201", "Main"}, Case{"202", "BattleUI"}, Case{"203", "BattleUI"}}) {
        panel.inputPanel.Get()->ShowText(c.caseNum, false);
        EXPECT_NE(FailureOf([&] { panel.ToggleFpsMeterVisibility(); }).find(c.named), std::string::npos) << c.caseNum;
    }
    // An overlay that does not run hears nothing, as from the platform.
    Engine::GameObject& overlayObject = *Engine::GameObject::Create("BattleUI");
    auto* overlay = overlayObject.AddComponent<Game::Presentation::BattleUI>();
    overlayObject.AddComponent<Game::Presentation::BattleUISingleton>();
    overlay->SetEnabled(false);
    LogCapture log;
    panel.inputPanel.Get()->ShowText("202", false);
    panel.ToggleFpsMeterVisibility();
    EXPECT_FALSE(overlay->IsBattlePaused());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "does not run"));
}

// The World and WorldUltima groups stepped by hand and a character that plays a one-second timeline "ult" on
// World; the camera rig the close-up moves is there when a test builds it.
class DebugUltimateTest : public DebugPanelTest {
protected:
    void SetUp() override
    {
        DebugPanelTest::SetUp();
        // The run and stop callbacks say themselves in the panel's log.
        Game::Logger::EnableLoggers({"DebugMainPanel"});
        Game::TickableManager& scheduler = Game::TickableManagerSingleton::Component();
        scheduler.MoveGroupToManual(static_cast<int>(Game::GlobalTickableGroupIds::World));
        scheduler.MoveGroupToManual(static_cast<int>(Game::GlobalTickableGroupIds::WorldUltima));

        Engine::GameObject* character = Engine::GameObject::Create("un_naga");
        character->AddComponent<Engine::BoxCollider>();
        character->AddComponent<Engine::Animator>();
        Engine::GameObject* timelines = Engine::GameObject::Create("Timelines", character->GetTransform());
        auto* director = Engine::GameObject::Create("ult", timelines->GetTransform())->AddComponent<Engine::Director>();
        director->SetPlayOnAwake(false);
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->CreateTrack<Engine::ControlTrack>("Control").CreateDefaultClip().SetDuration(1.0);
        director->SetTimeline(timeline);
        animations = character->AddComponent<Game::Playables::ObjectAnimations>();
        animations->complexAnimationsContainer = Engine::Ref<Engine::Transform>(&timelines->GetTransform());
        auto idle = std::make_shared<Engine::AnimationClip>();
        idle->SetLength(1.0f);
        animations->simpleAnimations.emplace_back("idle", Game::Playables::AnimationWrapMode::Loop, idle);
    }
    void TearDown() override
    {
        BattleUltimateSceneEffect::Singleton().Stop();
        Game::Logger::ResetConfiguration();
        DebugPanelTest::TearDown();
    }
    static void Step(float delta) { Game::TickableManagerSingleton::Component().ManualUpdate(delta); }
    static bool WorldPaused()
    {
        return Game::TickableManagerSingleton::Component()
            .GetOrCreateGroup(Game::GlobalTickableGroupIds::World)
            .IsPaused();
    }

    Game::Playables::ObjectAnimations* animations = nullptr;
};

TEST_F(DebugUltimateTest, TheCloseUpRunsOnThePlayingCharacterAndEndsWithItsAnimation)
{
    BuildSceneCameraRig();
    auto& panel = InitializedPanel();
    panel.Display(true);
    animations->Play("ult");
    ASSERT_TRUE(animations->IsPlayed());
    LogCapture log;
    panel.RunBattleUltimateSceneEffect();
    auto& closeUp = BattleUltimateSceneEffect::Singleton();
    EXPECT_TRUE(closeUp.IsRunned());
    EXPECT_TRUE(WorldPaused());
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "onRunCallback un_naga"));
    // A second run over the running close-up leaves one stop subscription and the close-up as it was.
    panel.RunBattleUltimateSceneEffect();
    EXPECT_TRUE(panel.HasUltimateStopSubscription());
    EXPECT_EQ(log.Count(Engine::LogType::Log, "onRunCallback"), 1);

    // The animation ticks on in the close-up's own group while the world waits, and its end stops the close-up.
    for (int i = 0; i < 60 && closeUp.IsRunned(); ++i) Step(0.05f);
    EXPECT_FALSE(closeUp.IsRunned());
    EXPECT_FALSE(WorldPaused());
    EXPECT_FALSE(panel.HasUltimateStopSubscription());
    EXPECT_EQ(log.Count(Engine::LogType::Log, "onStopCallback un_naga"), 1);
}

TEST_F(DebugUltimateTest, AGonePanelLeavesTheCloseUpToItsOwnStop)
{
    BuildSceneCameraRig();
    auto& panel = InitializedPanel();
    animations->Play("ult");
    panel.RunBattleUltimateSceneEffect();
    auto& closeUp = BattleUltimateSceneEffect::Singleton();
    ASSERT_TRUE(closeUp.IsRunned());
    Engine::Object::DestroyImmediate(&panel.GetGameObject());
    // The animation's end finds no panel to call: the close-up runs until it is stopped by hand.
    for (int i = 0; i < 60; ++i) Step(0.05f);
    EXPECT_TRUE(closeUp.IsRunned());
    closeUp.Stop();
    EXPECT_FALSE(WorldPaused());
}

TEST_F(DebugUltimateTest, TheCloseUpWithoutACameraRigSubscribesNothing)
{
    auto& panel = InitializedPanel();
    animations->Play("ult");
    EXPECT_NE(FailureOf([&] { panel.RunBattleUltimateSceneEffect(); }).find("CameraController"), std::string::npos);
    EXPECT_FALSE(panel.HasUltimateStopSubscription());
    EXPECT_FALSE(BattleUltimateSceneEffect::Singleton().IsRunned());
}

} // namespace
} // namespace TestSupport
