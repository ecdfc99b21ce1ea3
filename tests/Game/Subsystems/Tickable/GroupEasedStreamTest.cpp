/*
 * Checks that an eased stream subscribed on a tickable group advances by the group's scaled time
 * and falls silent once the manager's object is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Animation/EasedStream.h"
#include "Game/Subsystems/Tickable/TickableManager.h"
#include "Game/Subsystems/Tickable/TickableManagerSingleton.h"
#include "Support/EngineTestSupport.h"

namespace {

class GroupEasedStreamTest : public TestSupport::RuntimeTest {};

TEST_F(GroupEasedStreamTest, AStreamOnAGroupFollowsTheGroupsClockAndStopsWhenTheGroupGoes)
{
    Game::TickableManager& manager = Game::TickableManagerSingleton::Component();
    auto& world = manager.GetOrCreateGroup(Game::GlobalTickableGroupIds::World);
    world.SetTimeCoef(0.5f);
    std::vector<float> values;
    auto subscription =
        Engine::EasedStream::AtSpeed(0, 1, 1.0f, Engine::Ease::Linear, &world).Subscribe([&](const float& v) {
            values.push_back(v);
        });
    Frame(0.2f);
    Frame(0.2f);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.1f, 1e-4f); // half the frame time on the group
    EXPECT_NEAR(values[1], 0.2f, 1e-4f);

    // The stream stands at 0.2 on its way to 1, so a group still ticking would push a third value
    // in the next frame.
    Engine::Object::DestroyImmediate(&manager.GetGameObject());
    Frame(0.2f);
    EXPECT_EQ(values.size(), 2u);
}

} // namespace
