/*
 * Opens the room map scene by its registered name and plays it through the map object the scene
 * holds: into the first room, east into the second, then through two won battle waves. SetUp
 * registers the component types, pumps frames until the asset catalogue is ready, then adds the
 * scene and the design data. TearDown empties the process-wide holders again. Each step on the map
 * is followed by a run of frames before anything is checked, so that work spread over frames can
 * finish.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Addressables/AssetSystem.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Playables/PlayablesTypes.h"
#include "Game/Presentation/Overlay/BattleUI.h"
#include "Game/Presentation/PresentationTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/Rooms/Dev/RoomMapShowcase.h"
#include "Game/Rooms/Map/MainMap.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Rooms::Dev::RoomMapShowcase;

// The scene as `--scene Dev/RoomMap` opens it, over the shipped content and a runtime of its own.
class RoomMapShowcaseTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Singletons outlive a single test, so whatever an earlier test in the same process left
        // is dropped before the types register.
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Rooms::RoomsTypes::Register(*runtime);
        Game::Playables::RegisterPlayables(*runtime);
        Game::Presentation::PresentationTypes::Register(*runtime);
        Game::Elements::ElementTypes::Register(runtime->Types());
        Game::Presentation::StatusTypes::Register(runtime->Types());
        auto init = runtime->AssetsByAddress().InitializeAsync();
        // Loading advances with the frames, so the test must pump them; the bound ends the wait
        // after 50 frames instead of hanging the run.
        for (int i = 0; i < 50 && !init.IsDone(); ++i) Frame();
        RoomMapShowcase::Register(runtime->Scenes());
        // The design data's own notes are not the scene's.
        TestSupport::LogCapture quiet;
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse()));
    }
    void TearDown() override
    {
        Game::UserHolder::ResetUser();
        Game::Translator::Singleton().ClearAll();
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }
    // Runs a fixed number of frames and waits for no condition, so a step that needs longer than
    // this fails in the check that follows.
    void Settle(int frames = 300)
    {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Needs map to be set. The result is null without an overlay or without arguments on it, and
    // points into what the overlay holds, so ask again after each step instead of keeping it.
    const Game::Presentation::BattleUI::PreBattleArgs* Prebattle() const
    {
        const Game::Presentation::BattleUI* overlay = map->Overlay.Get();
        return overlay && overlay->CurrentPreBattleArgs() ? &*overlay->CurrentPreBattleArgs() : nullptr;
    }

    // Being a member, the root is in place before SetUp runs and stays until after TearDown, so
    // the catalogue and the design data are both read under it.
    TestSupport::ScopedResourcesRoot resources{TestSupport::ShippedResources()};
    RoomMapShowcase* showcase = nullptr;
    Game::Rooms::Map::MainMap* map = nullptr;
};

TEST_F(RoomMapShowcaseTest, TheFirstLocationOpensAndItsSecondRoomPlaysTheQuestsTwoWavesToTheResult)
{
    // Opened before the load, so the empty error and exception lists at the end cover the whole
    // run, loading included.
    TestSupport::LogCapture log;
    ASSERT_NE(runtime->Scenes().LoadScene(std::string(RoomMapShowcase::sceneName)), nullptr);
    auto showcases = runtime->Scenes().FindObjectsOfTypeIncludingDisabled<RoomMapShowcase>();
    ASSERT_EQ(showcases.size(), 1u);
    showcase = showcases.front();
    map = showcase->map.Get();
    ASSERT_NE(map, nullptr);
    Settle();
    ASSERT_EQ(map->CurrentRoom(), "loc1room1");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Dev/RoomMap: city1_loc1 shows room loc1room1"));

    map->TryGoToDirection(Game::Direction::East);
    Settle();
    ASSERT_EQ(map->CurrentRoom(), "loc1room2");
    ASSERT_TRUE(map->IsInPrebattle());
    ASSERT_NE(Prebattle(), nullptr);
    EXPECT_EQ(Prebattle()->CurrentWave, 1);
    EXPECT_EQ(Prebattle()->CountWave, 2);

    // The win is handed straight to the map in place of a fought battle: after wave 1 of 2 the
    // next offer must appear, after wave 2 none.
    map->PrebattleToBattle(PBattleResult_Win);
    Settle();
    EXPECT_EQ(showcase->WavesWon(), 1);
    ASSERT_TRUE(map->IsInPrebattle()) << "wave 2 is offered at once";
    ASSERT_NE(Prebattle(), nullptr);
    EXPECT_EQ(Prebattle()->CurrentWave, 2);

    map->PrebattleToBattle(PBattleResult_Win);
    Settle();
    EXPECT_EQ(showcase->WavesWon(), 2);
    EXPECT_FALSE(map->IsInPrebattle()) << "the room is free";
    // The run is expected to end with this warning, which is why only errors and exceptions must
    // be absent.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "battle result dialog"));
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
    EXPECT_THAT(log.Messages(Engine::LogType::Exception), ::testing::IsEmpty());
}

} // namespace
