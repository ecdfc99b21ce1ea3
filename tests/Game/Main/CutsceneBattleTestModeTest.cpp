/*
 * Runs the cutscene battle test mode on shipped data, from choosing an enemy's kind to fighting a
 * whole battle. The fixture supplies what the battle finds through singletons and scene objects,
 * above all the board. DoBattleTestMode returns a task that moves on as the tests step frames, and
 * its result is read only once it has completed. Without a board the task has already failed when
 * it is returned.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Main/CutsceneBattleTestMode.h"
#include "Game/Main/GameTypes.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Framework/FlyingMessages/FlyingMessageView.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::CutsceneBattleTestMode;

// The shipped design data and character templates over a 7 by 7 board, as a room map gives them, with the
// camera, the floating texts' canvas and the translations of the game around it.
class CutsceneBattleTestModeTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The types are registered before any character template is instantiated, because
        // templates build their components from them.
        Game::GameTypes::Register(*runtime);
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
        Engine::GameObject* object = Engine::GameObject::Create("Board");
        board = object->AddComponent<Game::Camera::HexGrid>();
        board->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
        board->SetRows(7);
        board->SetColumns(7);
        // The battle takes its board from this singleton and not from the scene, which is why the
        // last test only has to clear it here.
        Game::Camera::HexGridSingleton::SetBoard(board);
        Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>()->SetMainCamera(true);
        Engine::GameObject& texts = *Engine::GameObject::Create("FlyingMessages");
        texts.AddComponent<Engine::RectTransform>();
        texts.AddComponent<Game::FlyingMessagesCanvas>()->Bind(
            Engine::Ref<Engine::Canvas>(texts.AddComponent<Engine::Canvas>()));
        texts.AddComponent<Game::FlyingMessagesCanvasSingleton>();
        Game::Translator::Singleton().Init(Game::Translator::LangRU);
    }
    void TearDown() override
    {
        // The order matters: singleton components are destroyed while the runtime still exists,
        // then the runtime goes, and then the remaining static state is emptied so that the next
        // test starts without this board or these battle settings.
        Game::MonoSingletonsContainer::DestroyAll();
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::BattleLogic::BattleSettings::Init(nullptr);
        RuntimeTest::TearDown();
    }
    // A shipped character standing where the cutscene left it, named as its binding.
    Game::Playables::ObjectAnimations& Placed(const std::string& kind, Game::Position hex)
    {
        // The template is kept in the fixture so that it lives as long as the characters made from
        // it. The kind has to name a shipped character with ObjectAnimations, since neither is
        // checked here.
        templates.push_back(Engine::ObjectTemplate::Load("Characters/" + kind));
        Engine::GameObject& object = templates.back()->Instantiate();
        object.SetName(kind);
        // HexToPoint gives a point in the board's own space, so it is taken through the board's
        // transform to get the world position.
        object.GetTransform().SetPosition(board->GetTransform().TransformPoint(board->HexToPoint(hex)));
        return *object.GetComponent<Game::Playables::ObjectAnimations>();
    }

    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    // Belongs to its game object; the fixture only points to it.
    Game::Camera::HexGrid* board = nullptr;
    std::vector<std::shared_ptr<const Engine::ObjectTemplate>> templates;
};

TEST_F(CutsceneBattleTestModeTest, AnOldEnemyKindIsReplacedWithAWarningAndAnyOtherIsItsId)
{
    // warned tells whether the replacement message is expected. en_bandit_bb becomes
    // en_bandit_melee with it, while en_boss_toxic comes back unchanged without it.
    struct Case {
        const char* id;
        const char* kind;
        bool warned;
    };
    for (const Case& c :
         {Case{"en_bandit_bb", "en_bandit_melee", true}, Case{"en_boss_toxic", "en_boss_toxic", false}}) {
        SCOPED_TRACE(c.id);
        TestSupport::LogCapture log;
        EXPECT_EQ(CutsceneBattleTestMode::EnemyKind(c.id), c.kind);
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "replace enemy kind, 'en_bandit_bb' -> 'en_bandit_melee'"),
                  c.warned);
    }
}

TEST_F(CutsceneBattleTestModeTest, TheMadeUpTeamFightsTheCutscenesEnemiesWhereTheyStandToTheEnd)
{
    Game::Playables::ObjectAnimations& bandit = Placed("en_bandit_melee", {5, 3});
    // Only the enemies' bindings join the battle.
    std::vector<Game::Cutscenes::ObjectAnimationsBinding> bindings{
        {"en_bandit_melee", Engine::Ref<Game::Playables::ObjectAnimations>(&bandit)}, {"ch_jess", {}}};
    // A Ref can be tested after the frames have run, so the play count is read only if the battle
    // has left the object alive.
    const Engine::Ref<Game::Playables::ObjectAnimations> kept(&bandit);
    // Taken before the battle starts, so animations played while the bandit was being placed do
    // not count as fighting.
    const int playedBefore = bandit.PlayCount();
    TestSupport::LogCapture log;
    CutsceneBattleTestMode services;
    auto fought = services.DoBattleTestMode(bindings, {"un_wolf"});
    for (int i = 0; i < 10; ++i) Frame(0.05f);
    EXPECT_NE(Engine::GameObject::Find(std::string(CutsceneBattleTestMode::ViewsContainerObjectName)), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_GT(kept->PlayCount(), playedBefore) << "the bandit fights on the cutscene's own object";
    // The limit of 20000 frames of 0.05 seconds gives the battle 1000 seconds of game time. One
    // that never ends then fails the check below instead of hanging the run.
    for (int i = 0; i < 20000 && !fought.IsCompleted(); ++i) Frame(0.05f);
    ASSERT_TRUE(fought.IsCompleted());
    // A completed task may still have failed; GetResult throws in that case, as the next test
    // shows.
    EXPECT_NO_THROW(fought.GetResult());
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ::testing::IsEmpty());
}

TEST_F(CutsceneBattleTestModeTest, WithoutABoardTheBattleFailsBeforeAnythingIsShown)
{
    Game::Camera::HexGridSingleton::SetBoard(nullptr);
    CutsceneBattleTestMode services;
    auto fought = services.DoBattleTestMode({}, {"un_wolf"});
    // No frame is stepped here, so the failure has to come within the call itself, before the
    // container for the views is created.
    ASSERT_TRUE(fought.IsCompleted());
    EXPECT_THROW(fought.GetResult(), std::exception);
    EXPECT_EQ(Engine::GameObject::Find(std::string(CutsceneBattleTestMode::ViewsContainerObjectName)), nullptr);
}

} // namespace
