/*
 * Checks a patrol chest built from the shipped prefab: which panel it shows for its supply, when
 * it reports a touch, and what a clone shares with its source. A supply goes in through Init,
 * which sets the panels, and comes out again through Supply or the touch event. Clicks count only
 * after the chest has lived through a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/Rooms/Patrols/PatrolChest.h"
#include "Game/Rooms/RoomsTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::Rooms::PatrolChest;

PPatrolSupply Supply(PPatrolSupplyKind kind, int value)
{
    PPatrolSupply supply;
    supply.set_kind(kind);
    supply.set_value(value);
    return supply;
}

class PatrolChestTest : public RuntimeTest {
protected:
    // The room component types are registered before a test instantiates the prefab that uses
    // them.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Rooms::RoomsTypes::Register(*runtime);
    }

    PatrolChest& Make()
    {
        const auto made = Engine::ObjectTemplate::Load("Patrol/PatrolChest");
        EXPECT_NE(made, nullptr);
        return *made->Instantiate().GetComponent<PatrolChest>();
    }

    // Makes the shipped resources the root for as long as the test lives; Make loads its prefab
    // from there.
    ScopedResourcesRoot shipped{ShippedResources()};
};

TEST_F(PatrolChestTest, TheChestShowsThePanelOfItsSupplyWhileItHoldsSomething)
{
    struct Case {
        std::string name;
        PPatrolSupply supply;
        bool heal;
        bool energy;
    };
    // Only a value of exactly 0 hides both panels: -1 still shows the heal panel.
    const std::vector<Case> cases{
        {"Elixir", Supply(PPatrolSupplyKind_Elixir, 30), true, false},
        {"Energy", Supply(PPatrolSupplyKind_Energy, 5), false, true},
        {"UsedUp", Supply(PPatrolSupplyKind_Energy, 0), false, false},
        {"Negative", Supply(PPatrolSupplyKind_Elixir, -1), true, false},
    };
    PatrolChest& chest = Make();
    ASSERT_TRUE(chest.healPanel);
    ASSERT_TRUE(chest.energyPanel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chest.Init(c.supply);
        EXPECT_EQ(chest.healPanel->ActiveSelf(), c.heal);
        EXPECT_EQ(chest.energyPanel->ActiveSelf(), c.energy);
        EXPECT_EQ(chest.Supply().value(), c.supply.value());
    }
}

// The click before the first frame is dropped, not queued. The next one reports 30, and after a
// second Init the same subscription reports 0, so an empty chest still answers a touch.
TEST_F(PatrolChestTest, ATouchReportsTheChestsSupplyOnceStarted)
{
    PatrolChest& chest = Make();
    chest.Init(Supply(PPatrolSupplyKind_Elixir, 30));
    std::vector<int> touched;
    auto subscription = chest.OnTouchChest().Subscribe([&](const PPatrolSupply& s) { touched.push_back(s.value()); });
    Engine::PointerEventData data;
    chest.OnPointerClick(data);
    EXPECT_TRUE(touched.empty());
    Frame();
    chest.OnPointerClick(data);
    chest.Init(Supply(PPatrolSupplyKind_Elixir, 0));
    chest.OnPointerClick(data);
    EXPECT_EQ(touched, (std::vector<int>{30, 0}));
}

TEST_F(PatrolChestTest, ACopyKeepsItsOwnPanelsAndSupply)
{
    PatrolChest& chest = Make();
    chest.Init(Supply(PPatrolSupplyKind_Energy, 40));
    Engine::GameObject& copy = Engine::ObjectCloner::Clone(chest.GetGameObject());
    auto* copied = copy.GetComponent<PatrolChest>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Supply().value(), 40);
    ASSERT_TRUE(copied->energyPanel);
    // The clone's reference must lead to its own child; if it still pointed at the source's panel,
    // a later Init on one chest would switch the panel of the other.
    EXPECT_NE(copied->energyPanel.Get(), chest.energyPanel.Get());
    EXPECT_TRUE(copied->energyPanel->ActiveSelf());
}

} // namespace
} // namespace TestSupport
