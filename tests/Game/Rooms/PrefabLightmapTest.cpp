/*
 * Checks how a room's baked lightmap values come back when its lightmaps are loaded behind those
 * of other rooms. The fixture gives the renderers their values and has the manager save them into
 * records; the tests then spoil or extend those values, call Load with a first index and read the
 * renderers. The save has to come before any Load, and the values before the save.
 */
#include <gtest/gtest.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/World/ShapeRenderer.h"
#include "Game/Rooms/Lighting/PrefabLightmapData.h"
#include "Support/EngineTestSupport.h"
#include "Support/ParamNames.h"

namespace TestSupport {
namespace {

using Engine::Vector4;
using Game::Rooms::PrefabLightmapData;
using Game::Rooms::PrefabLightmapManager;

// A location root with two baked renderers (indices 0 and 1 of its own lightmaps) and one without a record.
class PrefabLightmapTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        root = Engine::GameObject::Create("loc1room1");
        manager = root->AddComponent<PrefabLightmapManager>();
        first = Baked("Wall", 0, {0.5f, 0.5f, 0, 0}, 2);
        second = Baked("Floor", 1, {0.25f, 0.25f, 0.5f, 0.5f}, -1);
        plain = Engine::GameObject::Create("Plain", root->GetTransform())->AddComponent<Engine::ShapeRenderer>();
        plain->SetLightmapIndex(7);
        // All three renderers have their values by now. Taking plain's record away after the save
        // leaves Load nothing to restore it from.
        manager->Save();
        Engine::Object::DestroyImmediate(plain->GetGameObject().GetComponent<PrefabLightmapData>());
    }

    Engine::ShapeRenderer* Baked(const char* name, int index, Vector4 offset, int realtime)
    {
        auto* renderer = Engine::GameObject::Create(name, root->GetTransform())->AddComponent<Engine::ShapeRenderer>();
        renderer->SetLightmapIndex(index);
        renderer->SetLightmapScaleOffset(offset);
        renderer->SetRealtimeLightmapIndex(realtime);
        renderer->SetRealtimeLightmapScaleOffset({2, 2, 0, 0});
        return renderer;
    }

    Engine::GameObject* root = nullptr;
    PrefabLightmapManager* manager = nullptr;
    Engine::ShapeRenderer* first = nullptr;
    Engine::ShapeRenderer* second = nullptr;
    Engine::ShapeRenderer* plain = nullptr;
};

struct LoadCase {
    const char* name;
    int index;
    int first;
    int second;
};

class PrefabLightmapLoadTest : public PrefabLightmapTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(PrefabLightmapLoadTest, BakedIndicesShiftByTheLocationsFirstEntryAndRealTimeOnesStay)
{
    for (Engine::ShapeRenderer* renderer : {first, second}) {
        // No record holds -5, so the indices expected below can only come from Load and not from
        // what SetUp left behind.
        renderer->SetLightmapIndex(-5);
        renderer->SetLightmapScaleOffset({});
        renderer->SetRealtimeLightmapIndex(-5);
    }
    manager->Load(GetParam().index);
    // Baked indices count from the room's own first lightmap: loaded at 3, the wall's 0 becomes 3
    // and the floor's 1 becomes 4.
    EXPECT_EQ(first->LightmapIndex(), GetParam().first);
    EXPECT_EQ(second->LightmapIndex(), GetParam().second);
    EXPECT_EQ(first->LightmapScaleOffset(), (Vector4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(second->LightmapScaleOffset(), (Vector4{0.25f, 0.25f, 0.5f, 0.5f}));
    // Real-time indices are restored as saved, even when Load is given 2 or 3, and so is the
    // floor's -1.
    EXPECT_EQ(first->RealtimeLightmapIndex(), 2);
    EXPECT_EQ(second->RealtimeLightmapIndex(), -1);
    EXPECT_EQ(first->RealtimeLightmapScaleOffset(), (Vector4{2, 2, 0, 0}));
    EXPECT_EQ(plain->LightmapIndex(), 7) << "a renderer without a record is left alone";
}

INSTANTIATE_TEST_SUITE_P(Indices, PrefabLightmapLoadTest,
                         ::testing::Values(LoadCase{"as baked", 0, 0, 1}, LoadCase{"after three", 3, 3, 4},
                                           LoadCase{"second of two rooms", 2, 2, 3}),
                         NamedCase{});

TEST_F(PrefabLightmapTest, ARendererBakedWithoutALightmapStaysWithoutOne)
{
    auto* unlit = Baked("Unlit", -1, {1, 1, 0, 0}, -1);
    // The manager saved before this renderer existed, so its record is added and filled by hand.
    unlit->GetGameObject().AddComponent<PrefabLightmapData>()->Save();
    manager->Load(3);
    // A plain shift would make -1 + 3 = 2, an index belonging to some other room's lightmap.
    EXPECT_EQ(unlit->LightmapIndex(), -1);
    EXPECT_EQ(first->LightmapIndex(), 3);
}

} // namespace
} // namespace TestSupport
