/*
 * Builds a small battle with its board, character views and presentation performer, and lets a
 * test put a debug performer on top of it. SetUp prepares all but the debug performer, which Start
 * creates, and a test may call Start again to begin anew over the same battle. Time moves when the
 * test runs a frame, through the world tick group that WorldGroup looks up. Stored makes dumps to
 * replay, and TearDown takes the layers apart from the top down.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/Debug/BattleDump.h"
#include "Game/Battle/BattleLogic/States/State.h"
#include "Game/BattleTools/Standalone/BattleDebugPerformer.h"
#include "Game/Camera/Hexes/HexGrid.h"
#include "Game/Camera/Hexes/HexGridSingleton.h"
#include "Game/Presentation/Battle/BattlePerformer.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/Battle/BattleFixtures.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

using Game::BattleLogic::CFighter;
using Game::BattleLogic::StateKind;
using Game::BattleLogic::Debug::BattleDump;
using Game::BattleTools::BattleDebugPerformer;
using DumpMode = BattleDump::DumpMode;

// A battle of the fixtures' fighters (1 and 2 on the player's side, 11 and 12 enemies) on a 7x7 board, shown by
// the presentation performer under the debug performer; the battle is not run, the performer is driven by hand.
class DebugBattleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject* board = Engine::GameObject::Create("Board");
        // The board stays inactive while the grid is added and sized, so the settings are in place
        // by the time it is activated.
        board->SetActive(false);
        grid = board->AddComponent<Game::Camera::HexGrid>();
        grid->SetHexGridSettings({0.86f, Game::Camera::HexGridKind::Flat, 3});
        grid->SetRows(7);
        grid->SetColumns(7);
        board->SetActive(true);
        // Registers the grid before the views and the battle are created; TearDown clears the
        // singletons again.
        Game::Camera::HexGridSingleton::SetBoard(grid);
        container = std::make_unique<Game::Presentation::Views::CharacterViewsContainer>(
            grid, &Engine::GameObject::Create("Characters")->GetTransform());
        const TestSupport::BattleFixtures fixtures;
        // The generator is built from the same constants for each test, so tests do not share its
        // state or depend on the order in which they run.
        battle = std::make_unique<Game::BattleLogic::Battle>(Game::BattleLogic::BattleConfig::FromTeams(
            {fixtures.Fighter("melee", 1, {1, 2}), fixtures.Fighter("range", 2, {1, 4})},
            {fixtures.Fighter("bandit_melee", 11, {5, 2}), fixtures.Fighter("boss_toxic", 12, {5, 4})},
            fixtures.MonsterLookup(), fixtures.StateLookup(), {}, nullptr, true,
            std::make_shared<Game::BattleLogic::BRandom>(7, Game::BattleLogic::DrawLog::Full)));
        presentation = std::make_unique<Game::Presentation::BattlePerformer>(*container, PBattleType_Quest);
        presentation->SetUIModeActivator([](Game::Presentation::BattlePerformer&) { return nullptr; });
    }
    void TearDown() override
    {
        // The order matters: the debug performer was built on the presentation and started on the
        // battle, so it goes first, then the presentation, and the battle is disposed of before it
        // is freed.
        debug.reset();
        presentation.reset();
        battle->Dispose();
        battle.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        RuntimeTest::TearDown();
    }

    BattleDebugPerformer& Start(bool paused = false, std::shared_ptr<const BattleDump> dump = nullptr,
                                bool validate = false, bool manual = false)
    {
        // The new performer is fully constructed before the assignment destroys the old one, so
        // for a moment both exist. The returned reference is good until the next Start or
        // TearDown.
        debug = std::make_unique<BattleDebugPerformer>(*presentation, paused, std::move(dump), validate, manual);
        debug->StartBattle(*battle, true);
        // Whole milliseconds per frame from here on: the battle's own speed-up is not what is tested.
        WorldGroup().SetTimeCoef(1.0f);
        return *debug;
    }
    // A dump read back: its steps, no orders and no log.
    static std::shared_ptr<const BattleDump> Stored(DumpMode mode, std::optional<std::vector<float>> steps,
                                                    std::shared_ptr<Game::BattleLogic::Debug::LogList> logs = nullptr)
    {
        // A caller may pass records for the replay to be compared with; otherwise the dump gets an
        // empty list and not a null one.
        if (!logs) logs = std::make_shared<Game::BattleLogic::Debug::LogList>();
        return std::make_shared<BattleDump>(
            "0d1e2f30-0000-4000-8000-000000000000", mode, nullptr, Game::BattleLogic::BattleResult::None,
            std::vector<Game::BattleLogic::Debug::DCFighterState>{},
            std::vector<Game::BattleLogic::Debug::DCFighterState>{}, std::move(steps), std::move(logs), std::nullopt);
    }
    static Game::TickableManager::Group& WorldGroup()
    {
        // The group is fetched by its number on each call and not stored here, so it is the same
        // one before and after a second Start.
        return Game::TickableManagerSingleton::Component().GetOrCreateGroup(1);
    }
    // The id has to be 1, 2, 11 or 12, as the result of the lookup is dereferenced directly.
    CFighter& Fighter(int id) const { return *battle->GetFighter(id); }
    static std::vector<StateKind> Kinds(const CFighter& fighter)
    {
        std::vector<StateKind> kinds;
        // Keeps the order of the fighter's own list, so tests can compare the kinds as a sequence.
        for (const auto& state : fighter.States()) kinds.push_back(state->Kind);
        return kinds;
    }

    // Being a member, it is in effect before SetUp loads the fixtures and lasts until after
    // TearDown.
    TestSupport::ScopedResourcesRoot shipped{TestSupport::ShippedResources()};
    Game::Camera::HexGrid* grid = nullptr;
    std::unique_ptr<Game::Presentation::Views::CharacterViewsContainer> container;
    std::unique_ptr<Game::BattleLogic::Battle> battle;
    std::unique_ptr<Game::Presentation::BattlePerformer> presentation;
    // Empty until Start is called.
    std::unique_ptr<BattleDebugPerformer> debug;
};

} // namespace TestSupport
