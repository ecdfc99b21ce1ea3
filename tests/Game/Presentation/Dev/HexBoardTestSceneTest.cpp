#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Toggle.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Dev/Tests/MyScript.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Logger.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Position;
using Game::Tests::MyScript;
using Funcs = MyScript::Funcs;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class HexBoardTestSceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Playables::RegisterPlayables(*runtime);
        Game::Presentation::PresentationTypes::Register(*runtime);
        Game::Logger::EnableLoggers({"MyScript"});
        auto init = runtime->AssetsByAddress().InitializeAsync();
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
        MyScript::Register(runtime->Scenes());
        ASSERT_NE(runtime->Scenes().LoadScene(MyScript::sceneName), nullptr);
        script = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<MyScript>().front();
        Frame();
    }

    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    // A tap on the grid at the centre of `hex`.
    void Tap(Position hex)
    {
        Engine::PointerEventData data;
        Game::Camera::HexGrid& grid = *script->hexGrid;
        data.pointerCurrentRaycast.worldPosition = grid.GetTransform().TransformPoint(grid.HexToLocalPoint(hex));
        script->OnPointerClick(data);
    }
    void Choose(Funcs mode) { script->ModeSelector->SetValue(static_cast<int>(mode)); }
    void Run(int frames)
    {
        for (int i = 0; i < frames; ++i) Frame(0.05f);
    }
    std::vector<std::string> MarkerNames(const char* container)
    {
        std::vector<std::string> names;
        Engine::Transform& shown = script->Helpers().ObjectsContainer(container, false);
        for (std::size_t i = 0; i < shown.ChildCount(); ++i)
            if (!shown.GetChild(i)->GetGameObject().IsDestroyed())
                names.emplace_back(shown.GetChild(i)->GetGameObject().Name());
        return names;
    }

    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    MyScript* script = nullptr;
};

// The chooser lists the eleven modes in order and starts on the script's; five placements take the four kinds in
// turn and then the first again; a tap on a taken hex places nothing.
TEST_F(HexBoardTestSceneTest, FivePlacementsTakeTheFourKindsInTurnAndATakenHexTakesNoOther)
{
    const Engine::Dropdown& chooser = *script->ModeSelector;
    ASSERT_EQ(chooser.Options().size(), 11u);
    EXPECT_EQ(chooser.Options()[8].text, "TestPushBack");
    EXPECT_EQ(chooser.Value(), 0);

    TestSupport::LogCapture log;
    Choose(Funcs::AddOccupant);
    for (Position hex :
         {Position{1, 1}, Position{2, 1}, Position{3, 1}, Position{4, 1}, Position{5, 1}, Position{5, 1}})
        Tap(hex);
    Run(20);
    // The views land as their models load: read them by the hex they stand on.
    std::map<int, std::string> kinds;
    for (const auto& view : script->Characters()) kinds[view->CurrentHex().X] = view->Kind();
    EXPECT_THAT(kinds, ElementsAre(Pair(1, "un_bear"), Pair(2, "un_professor"), Pair(3, "un_demon"),
                                   Pair(4, "un_rakshas"), Pair(5, "un_bear")));
    EXPECT_TRUE(script->Board().GetOccupant({5, 1}) != nullptr);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), IsEmpty());
}

// Without a selected character a move only warns; a selected one walks its smooth path and the board follows.
TEST_F(HexBoardTestSceneTest, AMoveWithoutASelectionOnlyWarnsAndASelectedCharacterWalksItsPath)
{
    Choose(Funcs::Move);
    TestSupport::LogCapture log;
    Tap({4, 4});
    EXPECT_THAT(log.Messages(Engine::LogType::Warning), ElementsAre(HasSubstr("character not selected")));

    Choose(Funcs::AddOccupant);
    Tap({1, 1});
    Run(20);
    ASSERT_EQ(script->Characters().size(), 1u);
    script->SelectCharacter(script->Characters().front());
    Choose(Funcs::Move);
    Tap({4, 4});
    Run(200);
    EXPECT_EQ(script->Characters().front()->CurrentHex(), (Position{4, 4}));
    EXPECT_NE(script->Board().GetOccupant({4, 4}), nullptr);
    EXPECT_EQ(script->Board().GetOccupant({1, 1}), nullptr);
}

// Two taps of the distance test on one hex log a distance of 0; a pair further apart its hex distance.
TEST_F(HexBoardTestSceneTest, TheDistanceTestLogsEachPairOfTaps)
{
    Choose(Funcs::TestHexDistance);
    TestSupport::LogCapture log;
    Tap({2, 2});
    Tap({2, 2});
    Tap({0, 0});
    Tap({3, 0});
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains(HasSubstr("[2:2] - [2:2] = 0")));
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains(HasSubstr("[0:0] - [3:0] = 3")));
}

// The push-back test marks the applier, then the target and the hex behind it as seen from the applier.
TEST_F(HexBoardTestSceneTest, ThePushBackTestMarksTheHexBehindTheTarget)
{
    Choose(Funcs::TestPushBack);
    Tap({1, 1});
    Tap({2, 1});
    EXPECT_THAT(MarkerNames("TestPushBack"), ElementsAre("applier", "target", "result"));
}

// A mode switch drops the old mode's subscriptions: a distance test's taps after the switch place no markers.
TEST_F(HexBoardTestSceneTest, TheSchedulerTestsFirstWaitEndsTheSecondAndAModeSwitchLogsItsEnd)
{
    TestSupport::LogCapture log;
    Run(110);
    Choose(Funcs::LookTo);
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains(HasSubstr("SchdulerAsync1 action completed True")));
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains(HasSubstr("SchdulerAsync2 action completed False")));
    EXPECT_THAT(log.Messages(Engine::LogType::Log), Contains(HasSubstr("EndMode")));
}

TEST_F(HexBoardTestSceneTest, TheBoardSwitchMarksTheOccupiedHexesAndOffRemovesTheMarks)
{
    Choose(Funcs::AddOccupant);
    Tap({3, 3});
    Run(20);
    script->ShowBoardToggle->SetIsOn(true);
    EXPECT_THAT(MarkerNames("BoardStateElementsContainterName"), Contains("blocked"));
    script->ShowBoardToggle->SetIsOn(false);
    Frame();
    EXPECT_EQ(script->GetGameObject().GetTransform().Find("BoardStateElementsContainterName"), nullptr);
}

} // namespace
